/*
 * Gathers a snapshot of the stamp feature into one JSON object, read from the activity manager,
 * the saved stamp record and the prop counts. The nested pieces and themes values are built first
 * and then placed in the result.
 */
#include "collections/stamps/StampsStateDump.h"

#include <string>

#include "collections/stamps/StampActivityMgr.h"
#include "flow/shared/GameUtility.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/StampSaveData.h"

namespace MainGame {

nlohmann::json StampsStateJson() {
  const StampActivityMgr& stamps = StampActivityMgr::S();
  const StampSaveData& record = SaveDataMgr::S().GetStampSaveData();
  const PropMgr& props = PropMgr::S();

  // Starting from an explicit object makes an empty stampState appear as {} instead of null. Ids
  // become text because JSON object keys must be strings.
  nlohmann::json pieces = nlohmann::json::object();
  for (const auto& [id, count] : record.stampState)
    pieces[std::to_string(id)] = count;
  nlohmann::json themes = nlohmann::json::array();
  for (const StampThemeConfig& theme : stamps.configs) {
    // Each inner pair starts with a string, so nlohmann::json reads the braces as an object, not
    // as an array of arrays.
    themes.push_back(
        {{"id", theme.id}, {"name", theme.themeName}, {"stamps", theme.stamps.size()}});
  }
  const auto& listed = stamps.cachedImgInfos();
  // A period end of -1 means none is set and is written as null. Both branches of that choice are
  // wrapped in nlohmann::json because the conditional operator needs one common type. An unset
  // picture list counts as 0, the same as an empty one.
  return nlohmann::json{
      {"variant", GameUtility::IsTestStampPeriod() ? "weekly" : "album"},
      {"activityUnlocked", record.activityUnlock},
      {"active", stamps.isActiveStamp},
      {"weekTheme", record.curActivityThemeId},
      {"periodEnd",
       record.periodEndTimeStamp == -1
           ? nlohmann::json(nullptr)
           : nlohmann::json(record.GetPeriodEndDateTime().ToString("yyyy-MM-ddTHH:mm:ss"))},
      {"tickets", props.GetPropCount(PropEnum::Ticket)},
      {"duplicates", props.GetPropCount(PropEnum::Duplicate)},
      {"unlocked", record.unlocked},
      {"openThemes", record.unlockThemes},
      {"copies", record.unlockStamps},
      {"pieces", pieces},
      {"themes", themes},
      {"pictures",
       {{"listed", listed ? listed->size() : 0},
        {"queued", stamps.needDownImgInfos().size()},
        {"downloading", stamps.downloadingImg()}}}};
}

}  // namespace MainGame
