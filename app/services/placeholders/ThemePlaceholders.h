#pragma once
// The theme page's links to features the game does not have yet: the daily tasks
// ("DailyTaskMgr": no first-unlock mark; "DailyTaskStarPanel": no star-task screen) and the word
// pass's skin dialog ("WordPassSkinDialogPanel"): nothing opens and the theme page stays. The
// game's links (GameThemePageHost) derive from it and answer the built ones.
#include "home/themes/ThemePageHost.h"

namespace app::placeholders {

class ThemePagePlaceholder : public MainGame::ThemePageHost {
 public:
  ThemePagePlaceholder();
  bool DailyTaskFirstUnlock() const override;
  void ClearDailyTaskFirstUnlock() override;
  bool HasDailyTaskStarPanel() const override;
  void OpenDailyTaskStarPanel() override;
  void QueueWordPassSkinDialog() override;
};

}  // namespace app::placeholders
