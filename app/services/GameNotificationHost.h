#pragma once
// What the local notifications read of the game: the player record, the feature unlocks, the
// user groups' new-day mark, the usage statistics, the banner and the prompt panel.
#include "playerdata/FeatureServices.h"
#include "services/NotificationHost.h"

namespace app {

class GameNotificationHost final : public SdkAdapter::NotificationHost {
 public:
  bool IsNotiOpen() const override;
  void SetNotiOpen(bool open) override;
  bool DcUnlockTiped() const override;
  bool TopicUnlocked() const override;
  base::DateTime LastOpenTime() const override;
  bool IsDailyTaskUnlocked() const override;
  bool IsTournamentUnlocked() const override;
  bool IsStampUnlocked() const override;
  bool IsThanksgivingUnlocked() const override;
  bool IsGardenMissionUnlocked() const override;
  bool IsNewDay() const override;
  int32_t OpenDays() const override;
  void HideBanner() override;
  void ShowBanner() override;
  bool OpenPrePermissionPanel() override;
};

// The player record's daily-challenge tip, handed to the native notification switch.
class GameNotificationBridge final : public MainGame::NotificationBridge {
 public:
  void SetDcOpenState(bool open) override;
};

}  // namespace app
