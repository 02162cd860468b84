#pragma once
// The theme page's links in the running game: the daily tasks' first-unlock mark comes from their
// manager and the hidden temple's skin prompt is its own panel; the links to screens not built yet
// keep their placeholder's answers (the base class).
#include "app/services/placeholders/ThemePlaceholders.h"

namespace app {

class GameThemePageHost final : public placeholders::ThemePagePlaceholder {
 public:
  bool DailyTaskFirstUnlock() const override;
  void ClearDailyTaskFirstUnlock() override;
  // The hidden temple's skin prompt, as a top panel.
  void OpenHiddenBlockGuide() override;
};

}  // namespace app
