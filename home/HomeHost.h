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
#include <memory>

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

 private:
  bool m_IsHomePanelShow = false;
};

}  // namespace MainGame
