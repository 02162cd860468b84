/*
 * Supplies fixed notification answers through the service registry, so the prompt can open without
 * the game's own host. Only the on/off switch can change.
 */
#include <memory>

#include "app/preview/Preview.h"
#include "base/Service.h"
#include "services/NotificationHost.h"

namespace app {
namespace {

// The notification prompt on its own: the switch on, nothing unlocked, the banner untouched and
// no prompt opened from it.
class PreviewNotificationHost final : public SdkAdapter::NotificationHost {
 public:
  bool IsNotiOpen() const override { return m_Open; }
  void SetNotiOpen(bool open) override { m_Open = open; }
  bool DcUnlockTiped() const override { return false; }
  bool TopicUnlocked() const override { return false; }
  // Read from the clock at each call, so no time has passed since the last opening whenever it is
  // asked.
  base::DateTime LastOpenTime() const override { return base::DateTime::Now(); }
  bool IsDailyTaskUnlocked() const override { return false; }
  bool IsTournamentUnlocked() const override { return false; }
  bool IsStampUnlocked() const override { return false; }
  bool IsThanksgivingUnlocked() const override { return false; }
  bool IsGardenMissionUnlocked() const override { return false; }
  bool IsNewDay() const override { return false; }
  int32_t OpenDays() const override { return 3; }
  void HideBanner() override {}
  void ShowBanner() override {}
  bool OpenPrePermissionPanel() override { return false; }

 private:
  // Starts on and keeps what SetNotiOpen stores; each WireFlowPreview call makes a new host, so
  // the switch is on again.
  bool m_Open = true;
};

}  // namespace

void WireFlowPreview() {
  base::Service<SdkAdapter::NotificationHost>::Wire(std::make_shared<PreviewNotificationHost>());
}

}  // namespace app
