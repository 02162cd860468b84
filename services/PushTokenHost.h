#pragma once
// What the push-token registration reads of the game above it: the token kept in the player
// record, the notification switch, the signed address of the registration and the routine host
// that outlives every screen. Wired in the composition root (app/services).
#include <optional>
#include <string>

#include "base/Service.h"
#include "engine/Routine.h"

namespace MainGame {

class PushTokenHost {
 public:
  virtual ~PushTokenHost() = default;
  static PushTokenHost& Current() { return base::Service<PushTokenHost>::Get(); }

  // GameData.fcmToken; storing marks the record dirty.
  virtual std::optional<std::string> StoredToken() const = 0;
  virtual void StoreToken(const std::string& token) = 0;
  // GameData.isNotiOpen.
  virtual bool IsNotiOpen() const = 0;
  // "/fcm/collect/" signed by WordNetHelper.GetRequestUrl with the app mode's URL key; empty
  // while the game plays offline.
  virtual std::string RegistrationUrl() const = 0;
  // Runs the routine on the application manager.
  virtual void StartRoutine(engine::Routine routine) = 0;
};

}  // namespace MainGame
