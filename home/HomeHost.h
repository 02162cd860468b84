#pragma once
// What the home screen needs of the game manager (GameMgr): starting the current main level, the
// home music, the banner and the shared flag that a home screen is open. The game connects its
// own host when its game manager starts (Install); until then this base class answers the way a
// game without a game manager can: the flag is kept here, a level start is a log line (the home
// screen closes and nothing opens), the music and the banner do nothing.
//
//   HomeHost::Install(std::make_shared<GameMgrHomeHost>());
//   HomeHost::Current().StartGameLevel();
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "playerdata/PropItem.h"

namespace MainGame {

class HomeHost {
 public:
  virtual ~HomeHost() = default;

  static HomeHost& Current();
  // Replaces the host (null puts the stand-in back).
  static void Install(std::shared_ptr<HomeHost> host);

  // GameMgr.isHomePanelShow: true exactly while a home screen is open.
  virtual bool isHomePanelShow() const { return m_IsHomePanelShow; }
  virtual void set_isHomePanelShow(bool value) { m_IsHomePanelShow = value; }
  // GameMgr.StartGameLevel: starts the current main level.
  virtual void StartGameLevel();
  // GameMgr.PlayBgm and GameMgr.ShowBanner.
  virtual void PlayBgm() {}
  virtual void ShowBanner() {}
  // GameMgr.ShowReward(callback): a rewarded video; false when none could start. The callback
  // hears (info, earned), possibly later and after the screen that asked has closed. The
  // stand-in asks the ad manager directly.
  virtual bool ShowReward(std::function<void(const std::string&, bool)> callback);

  // The daily star tasks (DailyTaskMgr): the stars box i needs (20, 40 ... 140), the states of
  // the seven boxes (1 collected; the daily-task record's), the box's rewards (none until the
  // daily tasks bring their table, so no box is ever due), the stars still to be animated in
  // after a level, and whether box i can be claimed (enough stars, not collected).
  virtual int32_t GetBoxNeedStar(int32_t index) const { return 20 * (index + 1); }
  virtual std::vector<int32_t> GetTaskBoxState() const;
  virtual std::vector<PropItem> GetBoxRewards(int32_t /*index*/) const { return {}; }
  virtual int32_t GetStarNums() const { return m_StarNums; }
  virtual void SetStarNums(int32_t value) { m_StarNums = value; }
  virtual bool IsCanClaimBox(int32_t index) const;

  // The level rewards that features leave for the home screen's fly-in. Each counter is read
  // once and cleared here: the stamp tickets (Ticket), the tournament badges (Badges, only while
  // a tournament runs), the garden butterflies (Butterfly), the pet's sunlight (SunLight) and
  // gingerbread (GingerBread), the hidden temple's pickaxes (Pickaxes). The props themselves
  // were granted when the level was cleared. None of those features is part of the game yet, so
  // this answers 0.
  virtual int32_t TakeLevelReward(PropEnum /*prop*/) { return 0; }
  // GameMgr.wordPassDelta: word-pass points earned since the last home visit. They stay pending
  // until the word-pass item lands on its icon (CreditWordPass).
  virtual int32_t WordPassDelta() const { return m_WordPassDelta; }
  virtual void SetWordPassDelta(int32_t value) { m_WordPassDelta = value; }
  // Adds the pending points as WordPass props (without prop events) and clears them.
  void CreditWordPass();

 private:
  bool m_IsHomePanelShow = false;
  int32_t m_StarNums = 0;
  int32_t m_WordPassDelta = 0;
};

}  // namespace MainGame
