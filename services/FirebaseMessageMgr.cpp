/*
 * Fetches the push token from the messaging SDK and posts it to the back-end when it is new. Init
 * places GetToken behind FirebaseMgr's ready gate; both token sources then meet in CheckToken,
 * which stores the token and starts the UpdateToken routine. That routine takes the token from
 * PushTokenHost rather than as an argument, so storing must come before sending.
 */
#include "services/FirebaseMessageMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "base/DebugLog.h"
#include "framework/logging/Log.h"
#include "framework/net/CustomWebRequest.h"
#include "framework/net/NetHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Clock.h"
#include "platform/MessagingSdk.h"
#include "presentation/localisation/LocationMgr.h"
#include "services/FirebaseMgr.h"
#include "services/NativeMgr.h"
#include "services/PushTokenHost.h"

namespace MainGame {

using platform::MessagingSdk;
using TesselFramework::Log;

namespace {

std::string TokenLength(const std::string& token) {
  return "(" + std::to_string(token.size()) + " characters)";
}

}  // namespace

void FirebaseMessageMgr::Init() {
  FirebaseMgr::S().TryAddInitAction([] { FirebaseMessageMgr::S().GetToken(); });
}

void FirebaseMessageMgr::GetToken() {
  try {
    Log::i("fcm get token", Log::SDK);
    MessagingSdk& messaging = MessagingSdk::S();
    messaging.GetTokenAsync([](MessagingSdk::TaskStatus status, std::string token) {
      // A failed or cancelled request and an empty token are dropped without a log line; a later
      // token notice can still deliver one.
      if (status != MessagingSdk::TaskStatus::RanToCompletion || token.empty()) return;
      TesselFramework::ThreadMgr::RunOnHalvarThread([token = std::move(token)] {
        Log::i("fcm async token = " + TokenLength(token), Log::SDK);
        FirebaseMessageMgr::S().CheckToken(token);
      });
    });
    messaging.SetTokenReceived([](const std::string& token) {
      Log::i("fcm token = " + TokenLength(token), Log::Normal);
      TesselFramework::ThreadMgr::RunOnHalvarThread(
          [token] { FirebaseMessageMgr::S().CheckToken(token); });
    });
    messaging.SetMessageReceived(
        [](const std::string& from) { Log::i("fcm message from: " + from, Log::Normal); });
  } catch (const std::exception& e) {
    Log::e(std::string("firebase message error:") + e.what(), Log::SDK_ERROR);
  }
}

void FirebaseMessageMgr::CheckToken(const std::string& token) {
  PushTokenHost& host = PushTokenHost::Current();
  // With nothing stored the optional is empty and equals no string, so a first token always goes
  // on to be stored and sent.
  if (host.StoredToken() == token) return;
  host.StoreToken(token);
  UpdateFCMToken();
}

void FirebaseMessageMgr::UpdateFCMToken() {
  PushTokenHost::Current().StartRoutine(UpdateToken());
}

std::string FirebaseMessageMgr::UtcOffsetText(int64_t unixMs) {
  // The standard offset is the smaller of midwinter's and midsummer's, on either hemisphere.
  const int year = platform::Clock::ToLocal(unixMs).year;
  // Noon in mid-month keeps both samples well away from midnight and the usual clock changes. New
  // York gives -5 h in January and -4 h in July, so -5 h; Sydney gives +11 h and +10 h, so +10 h.
  const int64_t january = platform::Clock::FromLocal(year, 1, 15, 12);
  const int64_t july = platform::Clock::FromLocal(year, 7, 15, 12);
  const int64_t offsetMs =
      std::min(platform::Clock::LocalOffsetMs(january), platform::Clock::LocalOffsetMs(july));
  // The sign is written separately, since dividing a negative number would put a minus in each
  // field. An offset of -12600000 ms becomes 12600 s, split into 3, 30 and 0: "-03:30:00".
  const int64_t seconds = std::llabs(offsetMs) / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", offsetMs < 0 ? "-" : "",
                static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                static_cast<long long>(seconds % 60));
  return text;
}

base::Json FirebaseMessageMgr::RegistrationBody(const std::string& token) {
  // Stays null, and is sent so, while the IP lookup has no result.
  base::Json location = nullptr;
  if (const auto& info = TesselFramework::LocationMgr::S().ipInfo()) {
    location = base::Json{
        {"city", info->city},        {"country", info->country}, {"countryCode", info->countryCode},
        {"query", info->query},      {"region", info->region},   {"status", info->status},
        {"timezone", info->timezone}};
  }
  return base::Json{{"uuid", SdkAdapter::NativeMgr::S().GetDeviceId()},
                    {"fcm_token", token},
                    {"utc_offset", UtcOffsetText(platform::Clock::NowUnixMs())},
                    {"location_info", location},
                    {"platform", "android"},
                    {"push_flag", PushTokenHost::Current().IsNotiOpen() ? "1" : "0"}};
}

engine::Routine FirebaseMessageMgr::UpdateToken() {
  PushTokenHost& host = PushTokenHost::Current();
  const std::string token = host.StoredToken().value_or("");
  const std::string url = host.RegistrationUrl();
  if (url.empty()) {
    // Playing offline: the token is kept and goes out with the next change.
    Log::i("fcm url: no back-end");
    co_return;
  }
  const std::string body = RegistrationBody(token).dump();
  Log::i("fcm url:" + TesselFramework::NetHelper::UrlPath(url) + " body: token " +
         TokenLength(token) + "]");
  // The request is a local of the coroutine, so it lives across the wait until the send is
  // finished.
  auto request = TesselFramework::NetHelper::GetWebPost(
      url, body, kTimeOutSeconds,
      [](const std::string& text) { Log::i("fcm post success:" + text); },
      [] { base::DebugLogError("fcm post failed"); });
  co_await request->SendWebRequest();
}

}  // namespace MainGame
