#pragma once
// The buttons of the open home screen that the game manager presses for a start argument: the
// level button (the gifts 1 to 3 are handed out over the level in play) and the six feature
// buttons (4 to 9). The home screen sits above the game flow, so the game manager reaches it
// through this interface, which the composition root wires.
//
//   HomeScreenButtons& home = HomeScreenButtons::Current();
//   if (home.IsOpen()) home.PressFeatureButton(HomeScreenButtons::Feature::Themes);
//
// Main thread only.
#include "base/Service.h"

namespace MainGame {

class HomeScreenButtons {
 public:
  // In the order of the start arguments 4 to 9.
  enum class Feature { DailyChallenge, Stamps, Tournament, DailyTasks, GardenRace, Themes };

  virtual ~HomeScreenButtons() = default;
  static HomeScreenButtons& Current() { return base::Service<HomeScreenButtons>::Get(); }

  // Whether a home screen is open.
  virtual bool IsOpen() const = 0;
  // The open home screen's level button, or one of its feature buttons; nothing without one.
  virtual void PressLevelButton() = 0;
  virtual void PressFeatureButton(Feature feature) = 0;
};

}  // namespace MainGame
