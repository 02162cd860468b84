#pragma once
// What the local notifications read of the game above them: the player record's switch and
// flags, which features are open, the start-up's new-day mark, the days the app was opened, the
// banner, and the pre-permission prompt. Wired in the composition root (app/services).
#include <cstdint>

#include "base/DateTime.h"
#include "base/Service.h"

namespace SdkAdapter {

class NotificationHost {
 public:
  virtual ~NotificationHost() = default;
  static NotificationHost& Current() { return base::Service<NotificationHost>::Get(); }

  // GameData.isNotiOpen and GameData.SetNotiOpen: the game's notification switch.
  virtual bool IsNotiOpen() const = 0;
  virtual void SetNotiOpen(bool open) = 0;
  virtual bool DcUnlockTiped() const = 0;
  virtual bool TopicUnlocked() const = 0;
  // The player record's last-open time, local.
  virtual base::DateTime LastOpenTime() const = 0;

  virtual bool IsDailyTaskUnlocked() const = 0;
  virtual bool IsTournamentUnlocked() const = 0;
  virtual bool IsStampUnlocked() const = 0;
  virtual bool IsThanksgivingUnlocked() const = 0;
  virtual bool IsGardenMissionUnlocked() const = 0;

  // GameVersionMgr.isNewDay and ForAnalyseData.openDays.
  virtual bool IsNewDay() const = 0;
  virtual int32_t OpenDays() const = 0;

  // GameMgr.HideBanner / ShowBanner, around the prompt.
  virtual void HideBanner() = 0;
  virtual void ShowBanner() = 0;
  // Opens NotiPrePermissionPanel; false when it cannot open.
  virtual bool OpenPrePermissionPanel() = 0;
};

}  // namespace SdkAdapter
