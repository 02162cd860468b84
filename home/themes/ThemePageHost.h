#pragma once
// What the theme page and its cells reach of features the home screen does not own: the daily
// tasks' first-unlock mark and their star screen, the word pass's skin dialog and the hidden
// temple's guide. The program wires one (app/services).
//
//   if (ThemePageHost::Current().DailyTaskFirstUnlock()) ...
//
// Main thread only.
#include "base/Service.h"

namespace MainGame {

class ThemePageHost {
 public:
  virtual ~ThemePageHost() = default;
  static ThemePageHost& Current() { return base::Service<ThemePageHost>::Get(); }

  // DailyTaskMgr.firstUnlock: the daily tasks got unlocked in this run and the block-skin tab
  // has not been opened since.
  virtual bool DailyTaskFirstUnlock() const = 0;
  virtual void ClearDailyTaskFirstUnlock() = 0;
  // Whether the game has the daily star-task screen, and opening it as from outside the home
  // screen (the argument [2]).
  virtual bool HasDailyTaskStarPanel() const = 0;
  virtual void OpenDailyTaskStarPanel() = 0;
  // The word pass's skin dialog, queued (skin 32 not won yet).
  virtual void QueueWordPassSkinDialog() = 0;
  // The hidden temple's guide on top (skin 33 not won yet).
  virtual void OpenHiddenBlockGuide() = 0;
};

}  // namespace MainGame
