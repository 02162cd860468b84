#pragma once
// The home screen's host in the running game: the game manager starts the level, plays the music
// and shows the banner, and keeps the flag that a home screen is open.
#include <cstdint>
#include <functional>
#include <string>

#include "home/HomeHost.h"

namespace app {

class GameMgrHomeHost : public MainGame::HomeHost {
 public:
  bool isHomePanelShow() const override;
  void set_isHomePanelShow(bool value) override;
  void StartGameLevel() override;
  void PlayBgm() override;
  void ShowBanner() override;
  int32_t WordPassDelta() const override;
  void SetWordPassDelta(int32_t value) override;
  bool ShowReward(std::function<void(const std::string&, bool)> callback) override;
};

}  // namespace app
