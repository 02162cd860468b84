#pragma once
// The theme page's links in the running game: the daily tasks' first-unlock mark comes from their
// manager; the links to screens not built yet keep their placeholder's answers (the base class).
#include "app/services/placeholders/ThemePlaceholders.h"

namespace app {

class GameThemePageHost final : public placeholders::ThemePagePlaceholder {
 public:
  bool DailyTaskFirstUnlock() const override;
  void ClearDailyTaskFirstUnlock() override;
};

}  // namespace app
