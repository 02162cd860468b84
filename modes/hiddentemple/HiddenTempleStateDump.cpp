/*
 * Builds a JSON picture of the hidden temple from the pickaxe count, the saved record and the open
 * page, and changes none of them. Parts that do not exist are left out rather than written as
 * null: without a record only the pickaxes appear, without a level there are no gems, and without
 * an open page there is no page entry.
 */
#include "modes/hiddentemple/HiddenTempleStateDump.h"

#include <algorithm>

#include "modes/hiddentemple/HiddenTemplePanel.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/HiddenTempleData.h"

namespace MainGame {

nlohmann::json HiddenTempleStateJson() {
  nlohmann::json out = nlohmann::json::object();
  out["pickaxes"] = PropMgr::S().GetPropCount(PropEnum::Pickaxes);
  const auto* record = SaveDataMgr::Data<HiddenTempleData>();
  if (!record) return out;
  out["adCount"] = record->adCount;
  out["claimedBoxes"] = record->claimBoxId;
  out["guideShown"] = record->isShowGuide;
  if (const auto& info = record->levelInfo) {
    out["level"] = info->curLevel;
    nlohmann::json broken = nlohmann::json::array();
    for (const auto& c : info->unlockPos)
      broken.push_back({c.x, c.y});
    out["broken"] = broken;
    nlohmann::json gems = nlohmann::json::array();
    nlohmann::json found = nlohmann::json::array();
    for (const auto& gem : info->gemPos) {
      nlohmann::json cells = nlohmann::json::array();
      // A gem without cells must not count as found, so the test starts false for it. A gem on
      // (0,0) and (0,1) with only (0,0) broken also stays false.
      bool all = !gem.answerPos.empty();
      for (const auto& c : gem.answerPos) {
        cells.push_back({c.x, c.y});
        all = all &&
              std::find(info->unlockPos.begin(), info->unlockPos.end(), c) != info->unlockPos.end();
      }
      gems.push_back(
          {{"index", gem.gemIndex}, {"cells", cells}, {"found", all}, {"rotated", gem.isRotation}});
      if (all) found.push_back(gem.gemIndex);
    }
    out["gems"] = gems;
    out["foundGems"] = found;
  }
  if (const HiddenTemplePanel* page = HiddenTemplePanel::Current()) {
    // This is the level the page shows; during a pass sequence it can lag behind the record's
    // level above.
    out["page"] = {{"level", page->curLevel()},
                   {"canClick", page->isCanClick()},
                   {"guiding", page->isGuiding()},
                   {"bricks", page->brickCount()}};
  }
  return out;
}

}  // namespace MainGame
