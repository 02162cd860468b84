#include "app/services/placeholders/ThemePlaceholders.h"

#include "base/ServicePlaceholders.h"

namespace app::placeholders {

namespace {

constexpr const char* kDailyTasks = "DailyTaskMgr";
constexpr const char* kStarPanel = "DailyTaskStarPanel";
constexpr const char* kWordPassSkin = "WordPassSkinDialogPanel";
constexpr const char* kHiddenGuide = "HiddenBlockGuidePanel";

}  // namespace

ThemePagePlaceholder::ThemePagePlaceholder() {
  for (const char* name : {kStarPanel, kWordPassSkin, kHiddenGuide})
    base::ServicePlaceholders::Wired(name);
}
bool ThemePagePlaceholder::DailyTaskFirstUnlock() const {
  base::ServicePlaceholders::Used(kDailyTasks);
  return false;
}
void ThemePagePlaceholder::ClearDailyTaskFirstUnlock() {
  base::ServicePlaceholders::Used(kDailyTasks);
}
bool ThemePagePlaceholder::HasDailyTaskStarPanel() const {
  base::ServicePlaceholders::Used(kStarPanel);
  return false;
}
void ThemePagePlaceholder::OpenDailyTaskStarPanel() {
  base::ServicePlaceholders::Used(kStarPanel);
}
void ThemePagePlaceholder::QueueWordPassSkinDialog() {
  base::ServicePlaceholders::Used(kWordPassSkin);
}
void ThemePagePlaceholder::OpenHiddenBlockGuide() {
  base::ServicePlaceholders::Used(kHiddenGuide);
}

}  // namespace app::placeholders
