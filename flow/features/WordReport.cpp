/*
 * Builds the JSON for a reported word and posts it from a coroutine. Send looks up the address
 * first, and only with one does it call Body and start the request; whichever way it ends, the
 * outcome is logged before the caller hears of it.
 */
#include "flow/features/WordReport.h"

#include "base/Json.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/features/WordFeatureHost.h"
#include "framework/logging/Log.h"
#include "framework/net/NetHelper.h"
#include "platform/Device.h"

namespace MainGame {
namespace {

using TesselFramework::Log;

constexpr int kTimeOutSeconds = 5;

}  // namespace

std::string WordReport::Body(const std::string& word) {
  const WordFeatureHost& host = WordFeatureHost::Current();
  base::Json body = base::Json::object();
  body["language"] = host.LanCode();
  body["version"] = platform::Device::versionName();
  body["level"] = host.CurrentLevelNum();
  body["words"] = base::Json::array({word});
  body["wordListTag"] = host.WordListTag();
  body["deviceType"] = WordNetHelper::GetSystemCode();
  return base::DumpJson(body);
}

// Both parameters are taken by value because the coroutine can outlive the caller's variables;
// references could dangle once it is suspended.
engine::Routine WordReport::Send(std::string word, std::function<void(bool)> done) {
  const std::string url =
      WordNetHelper::GetRequestUrl(WordNetHelper::misspelled, nullptr, WordNetHelper::urlKey());
  if (url.empty()) {
    Log::ErrorLog_Net("新版反馈提交失败");
    // Runs before any suspension in this routine, so the caller must be ready for an answer
    // without a wait.
    if (done) done(false);
    co_return;
  }
  std::shared_ptr<TesselFramework::CustomWebRequest> request =
      TesselFramework::NetHelper::GetWebPost(
          url, Body(word), kTimeOutSeconds,
          [done](const std::string&) {
            Log::Log_Net("新版反馈提交成功");
            if (done) done(true);
          },
          [done] {
            Log::ErrorLog_Net("新版反馈提交失败");
            if (done) done(false);
          });
  // The request stays in a local of the coroutine, which keeps it alive until the awaited send is
  // over.
  engine::Routine send = request->SendWebRequest();
  co_await std::move(send);
}

}  // namespace MainGame
