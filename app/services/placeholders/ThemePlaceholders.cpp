/*
 * Reports each call to base::ServicePlaceholders and changes nothing, so clearing the first-unlock
 * mark has no effect and the question is answered false before and after.
 */
#include "app/services/placeholders/ThemePlaceholders.h"

#include "base/ServicePlaceholders.h"

namespace app::placeholders {

namespace {

constexpr const char* kDailyTasks = "DailyTaskMgr";
constexpr const char* kStarPanel = "DailyTaskStarPanel";
constexpr const char* kWordPassSkin = "WordPassSkinDialogPanel";

}  // namespace

ThemePagePlaceholder::ThemePagePlaceholder() {
  // kDailyTasks is not announced here; it is reported only when a call reaches one of the two
  // first-unlock methods below.
  for (const char* name : {kStarPanel, kWordPassSkin})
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

}  // namespace app::placeholders
