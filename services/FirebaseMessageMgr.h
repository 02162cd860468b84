#pragma once
// Cloud messaging: the device's push token, kept in the player record and registered with the
// game's back-end ("/fcm/collect/") whenever it changes. Messages that arrive while the game runs
// are only logged.
//
//   FirebaseMessageMgr::S().Init();   // the start-up's outside-services step
//
// Once the analytics service is ready (FirebaseMgr::TryAddInitAction) the token is asked for and
// the token and message notices are subscribed; every token, from the request or a notice, goes
// to CheckToken on the main thread, which stores and registers it only when it differs from the
// stored one, so a token seen twice is sent once. The registration is one POST of
//   {"uuid":…,"fcm_token":…,"utc_offset":"05:30:00","location_info":{…}|null,
//    "platform":"android","push_flag":"1"|"0"}
// (the device id, the stored token, the zone's standard offset without daylight saving, the IP
// lookup, the switch), 20 s time-out. A failure is logged ("fcm post failed") and not retried: the
// token is stored before the send, so it goes again only once it changes.
//
// Logs never hold the token, the device id or the body: the token lines and "fcm url:" give the
// path and the token's length. Main thread, except the notices, which arrive on the messaging
// service's thread and are handed over.
#include <cstdint>
#include <optional>
#include <string>

#include "base/Json.h"
#include "engine/Routine.h"
#include "framework/app/TSingleton.h"

namespace MainGame {

class FirebaseMessageMgr : public TesselFramework::TSingleton<FirebaseMessageMgr> {
 public:
  static constexpr const char* kCollectApi = "/fcm/collect/";
  static constexpr int kTimeOutSeconds = 20;

  void Init();
  void CheckToken(const std::string& token);
  void UpdateFCMToken();

  // The registration body for the stored token, as sent.
  static base::Json RegistrationBody(const std::string& token);
  // The local zone's standard offset from UTC at that moment: "08:00:00", "-05:00:00".
  static std::string UtcOffsetText(int64_t unixMs);

 private:
  void GetToken();
  engine::Routine UpdateToken();
};

}  // namespace MainGame
