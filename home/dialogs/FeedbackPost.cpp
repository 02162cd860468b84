/*
 * Builds the JSON bodies of the feedback posts and sends a finished body as a coroutine. The
 * builders return plain strings, so a dialog can read its controls, build the body and close while
 * Send is still running. Send resolves the address first, then reports the outcome through done.
 */
#include "home/dialogs/FeedbackPost.h"

#include <memory>

#include "base/Json.h"
#include "base/Utf16.h"
#include "flow/backend/WordNetHelper.h"
#include "framework/net/NetHelper.h"
#include "platform/Device.h"
#include "presentation/localisation/I18NMgr.h"

namespace MainGame {
namespace {

std::string LanCode() {
  return TesselFramework::I18NMgr::GetLanCode(TesselFramework::I18NMgr::S().language());
}

}  // namespace

std::string FeedbackPost::FeedBody(const std::string& name, const std::string& email,
                                   const std::string& content) {
  base::Json body = base::Json::object();
  body["name"] = name;
  body["email"] = email;
  body["content"] = content;
  body["version"] = platform::Device::versionName();
  return base::DumpJson(body);
}

std::string FeedbackPost::FormBody(const std::string& functions, const std::string& content) {
  base::Json body = base::Json::object();
  body["language"] = LanCode();
  body["version"] = platform::Device::versionName();
  body["functions"] = functions;
  // Counted in UTF-16 units: 1000 plain letters fit, but only 500 emoji that take two units each.
  body["content"] = base::Utf16Substring(content, 0, kMaxFormContent);
  body["deviceType"] = WordNetHelper::GetSystemCode();
  return base::DumpJson(body);
}

std::string FeedbackPost::WordsBody(int32_t level, const std::vector<std::string>& words,
                                    int32_t wordListTag) {
  base::Json body = base::Json::object();
  body["language"] = LanCode();
  body["version"] = platform::Device::versionName();
  body["level"] = level;
  // Starts as an array so that an empty word list is sent as [] and not as null.
  base::Json list = base::Json::array();
  for (const std::string& word : words)
    list.push_back(word);
  body["words"] = std::move(list);
  // Sent as a string, unlike level: 3 becomes "3".
  body["wordListTag"] = std::to_string(wordListTag);
  body["deviceType"] = WordNetHelper::GetSystemCode();
  return base::DumpJson(body);
}

// The parameters are taken by value because the coroutine outlives the call; references to a
// caller's temporaries would dangle once it suspends.
engine::Routine FeedbackPost::Send(std::string api, std::string body, Done done) {
  const std::string url = WordNetHelper::GetRequestUrl(api, nullptr, WordNetHelper::urlKey());
  if (url.empty()) {
    if (done) done(false, {});
    co_return;
  }
  // This local keeps the request alive across the co_await. Both callbacks hold their own copy of
  // done, which may be empty.
  std::shared_ptr<TesselFramework::CustomWebRequest> request =
      TesselFramework::NetHelper::GetWebPost(
          url, body, kTimeOutSeconds,
          [done](const std::string& reply) {
            if (done) done(true, reply);
          },
          [done] {
            if (done) done(false, {});
          });
  engine::Routine send = request->SendWebRequest();
  co_await std::move(send);
}

}  // namespace MainGame
