#pragma once
// The home screen's feature buttons lead into screens of their own features: the daily
// challenge, the stamp album, the tournament, the daily star tasks, the garden race and the
// themes. Each feature decides what its entry does (its checks, reports, toasts and the screen
// it opens) and answers whether the home screen gives way to it (closes). The home screen's
// click operations and the start arguments 4 to 9 come here.
//
//   if (HomeFeatureEntries::Current().OpenThemes()) CloseSelfPanel();
//
// Main thread only.
#include "base/Service.h"

namespace MainGame {

class HomeFeatureEntries {
 public:
  virtual ~HomeFeatureEntries() = default;
  static HomeFeatureEntries& Current() { return base::Service<HomeFeatureEntries>::Get(); }

  // Each: true when the home screen closes for the feature's screen.
  virtual bool OpenDailyChallenge() = 0;
  virtual bool OpenStamps() = 0;
  virtual bool OpenTournament() = 0;
  virtual bool OpenDailyTasks() = 0;
  virtual bool OpenGardenRace() = 0;
  virtual bool OpenThemes() = 0;
};

}  // namespace MainGame
