#pragma once
// What the home screen needs of the game manager (GameMgr): starting the current main level, the
// home music, the banner, rewarded videos, the word-pass points earned since the last visit and
// the shared flag that a home screen is open. The level rewards that features leave for the
// home screen's fly-in come from HomeLevelRewards (each feature's counter, read once).
//
// The game wires its implementations in its composition root; reading one before that is a
// fault of the set-up (base::ServiceNotWired):
//
//   base::Service<HomeHost>::Wire(std::make_shared<GameMgrHomeHost>());
//   HomeHost::Current().StartGameLevel();
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "base/Service.h"
#include "config/PropEnum.h"

namespace MainGame {

class HomeHost {
 public:
  virtual ~HomeHost() = default;

  // The wired host.
  static HomeHost& Current() { return base::Service<HomeHost>::Get(); }

  // GameMgr.isHomePanelShow: true exactly while a home screen is open.
  virtual bool isHomePanelShow() const = 0;
  virtual void set_isHomePanelShow(bool value) = 0;
  // GameMgr.StartGameLevel: starts the current main level.
  virtual void StartGameLevel() = 0;
  // GameMgr.PlayBgm and GameMgr.ShowBanner.
  virtual void PlayBgm() = 0;
  virtual void ShowBanner() = 0;
  // GameMgr.ShowReward(callback): a rewarded video; false when none could start. The callback
  // hears (info, earned), possibly later and after the screen that asked has closed.
  virtual bool ShowReward(std::function<void(const std::string&, bool)> callback) = 0;
  // GameMgr.wordPassDelta: word-pass points earned since the last home visit. They stay pending
  // until the word-pass item lands on its icon (CreditWordPass).
  virtual int32_t WordPassDelta() const = 0;
  virtual void SetWordPassDelta(int32_t value) = 0;

  // GameMgr.IsTaskStarGuide: the daily star-task screen asked for its light trail on the next
  // home screen. The daily tasks set it; until they do, it is never set.
  virtual bool IsTaskStarGuide() const { return m_TaskStarGuide; }
  virtual void SetTaskStarGuide(bool value) { m_TaskStarGuide = value; }

  // Adds the pending points as WordPass props (without prop events) and clears them.
  void CreditWordPass();

 private:
  bool m_TaskStarGuide = false;
};

// The level rewards that features leave for the home screen's fly-in. Each counter is read once
// and cleared: the stamp tickets (Ticket), the tournament badges (Badges, only while a
// tournament runs), the garden butterflies (Butterfly), the pet's sunlight (SunLight) and
// gingerbread (GingerBread), the hidden temple's pickaxes (Pickaxes). The props themselves were
// granted when the level was cleared.
class HomeLevelRewards {
 public:
  virtual ~HomeLevelRewards() = default;
  static HomeLevelRewards& Current() { return base::Service<HomeLevelRewards>::Get(); }
  virtual int32_t TakeLevelReward(PropEnum prop) = 0;
};

}  // namespace MainGame
