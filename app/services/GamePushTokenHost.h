#pragma once
// What the push-token registration reads of the game: the player record's token and switch, the
// back-end's signed address and the application manager as its routine host.
#include <optional>
#include <string>

#include "services/PushTokenHost.h"

namespace app {

class GamePushTokenHost final : public MainGame::PushTokenHost {
 public:
  std::optional<std::string> StoredToken() const override;
  void StoreToken(const std::string& token) override;
  bool IsNotiOpen() const override;
  std::string RegistrationUrl() const override;
  void StartRoutine(engine::Routine routine) override;
};

}  // namespace app
