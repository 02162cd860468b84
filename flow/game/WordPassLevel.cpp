/*
 * Works out which word-pass level the player's points reach and stores it when it differs from the
 * saved one. CalcWordPassLevel takes the points from the inventory and the rows from the cached
 * group, and LevelFor does the pure lookup between them.
 */
#include "flow/game/WordPassLevel.h"

#include <string>
#include <utility>

#include "config/TableMgr.h"
#include "framework/logging/Log.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {

const std::vector<LimitTimeActivityConfigClass>& WordPassLevel::TimeActivityConfig() {
  // An empty result is cached too, so a missing table is not looked up again.
  if (m_Rows) return *m_Rows;
  std::vector<LimitTimeActivityConfigClass> rows;
  const int32_t group = SaveDataMgr::S().GetGameData().wordPassConfigGroup + 1;
  if (auto table = TableMgr::GetDataConfig<LimitTimeActivityConfig>()) {
    // Integer division groups ids by hundreds: a stored group of 0 becomes 1 and selects ids 100
    // to 199.
    for (const auto& [id, row] : table->data())
      if (id / 100 == group) rows.push_back(row);
  }
  return *(m_Rows = std::move(rows));
}

int32_t WordPassLevel::LevelFor(const std::vector<LimitTimeActivityConfigClass>& rows,
                                int32_t points) {
  // Relies on needValue rising from row to row. If levels 1, 2 and 3 need 10, 20 and 30 points, 15
  // points stop at the second row and give level 1.
  for (const LimitTimeActivityConfigClass& row : rows)
    if (row.needValue > points) return row.level - 1;
  return rows.empty() ? 0 : rows.back().level;
}

void WordPassLevel::CalcWordPassLevel() {
  const int32_t points = PropMgr::S().GetPropCount(PropEnum::WordPass);
  const int32_t level = LevelFor(TimeActivityConfig(), points);
  GameData& data = SaveDataMgr::S().GetGameData();
  // Leaving here when nothing changed keeps repeated calls from reporting the event again.
  if (level == data.wordPassLevel) return;
  data.SetWordPassLevel(level);
  EventReportMgr::S().ReportEvent("wordpass_reward_unlock", "level", level);
  TesselFramework::Log::i("set word pass level:" + std::to_string(level));
}

}  // namespace MainGame
