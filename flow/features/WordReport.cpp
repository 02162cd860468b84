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

engine::Routine WordReport::Send(std::string word) {
  std::shared_ptr<TesselFramework::CustomWebRequest> request =
      TesselFramework::NetHelper::GetWebPost(
          WordNetHelper::GetRequestUrl(WordNetHelper::misspelled, nullptr, WordNetHelper::urlKey()),
          Body(word), kTimeOutSeconds, [](const std::string&) { Log::Log_Net("新版反馈提交成功"); },
          [] { Log::ErrorLog_Net("新版反馈提交失败"); });
  engine::Routine send = request->SendWebRequest();
  co_await std::move(send);
}

}  // namespace MainGame
