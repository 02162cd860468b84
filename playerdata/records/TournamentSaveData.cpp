/*
 * Maps the tournament records to JSON and keeps them up at default creation, at the daily refresh
 * and after loading. When the robot record finishes loading, the row with the player's uuid is
 * replaced by the self object of TournamentSaveData. From then on both records share that object,
 * so a change made through one shows in the other. This relies on self being available when the
 * robot record's load step runs.
 */
#include "playerdata/records/TournamentSaveData.h"

#include "playerdata/SaveDataMgr.h"

namespace MainGame {

void WeekRankUserData::DescribeJson(base::JsonFields<WeekRankUserData>& f) {
  f.Field("uuid", &WeekRankUserData::uuid);
  f.Field("startTime1", &WeekRankUserData::startTime1);
  f.Field("startTime2", &WeekRankUserData::startTime2);
  f.Field("startTime3", &WeekRankUserData::startTime3);
  f.Field("name", &WeekRankUserData::name);
  f.Field("badges", &WeekRankUserData::badges);
  f.Field("rank", &WeekRankUserData::rank);
  f.Field("refreshCount", &WeekRankUserData::refreshCount);
  f.Field("refreshCount1", &WeekRankUserData::refreshCount1);
  f.Field("crown", &WeekRankUserData::crown);
  f.Field("headId", &WeekRankUserData::headId);
  f.Field("board", &WeekRankUserData::board);
}

void TournamentSaveData::InitWithDefaultData() {
  startQuarterTime = base::DateTime(2023, 6, 1);
  self = std::make_shared<WeekRankUserData>();
}

void TournamentSaveData::SetSelfName(const std::optional<std::string>& value) {
  // The record may hold no self, so one is created before the name is written. A value without a
  // string is stored as it is and clears the name.
  if (!self) self = std::make_shared<WeekRankUserData>();
  self->name = value;
  SetDataDirty();
}

void TournamentSaveData::DescribeJson(base::JsonFields<TournamentSaveData>& f) {
  f.Field("crowns", &TournamentSaveData::crowns);
  f.Field("startQuarterTime", &TournamentSaveData::startQuarterTime);
  f.Field("diamond", &TournamentSaveData::diamond);
  f.Field("crownProgress", &TournamentSaveData::crownProgress);
  f.Field("weekStartTimeStamp", &TournamentSaveData::weekStartTimeStamp);
  f.Field("self", &TournamentSaveData::self);
  f.Field("seasonData", &TournamentSaveData::seasonData);
  f.Field("preSeasonId", &TournamentSaveData::preSeasonId);
  f.Field("isCleanPreSeason", &TournamentSaveData::isCleanPreSeason);
  f.Field("isCleanCurWeek", &TournamentSaveData::isCleanCurWeek);
}

void TournamentRobotSaveData::RefreshDataByDay() {
  if (!rankUsers) return;
  for (const std::shared_ptr<WeekRankUserData>& user : *rankUsers) {
    // Only refreshCount1 starts again each day; refreshCount keeps its value. Empty rows are
    // passed over.
    if (user) user->refreshCount1 = 0;
  }
  SetDataDirty();
}

void TournamentRobotSaveData::OnDataLoadFinish() {
  if (!rankUsers) return;
  const std::shared_ptr<WeekRankUserData>& self = SaveDataMgr::S().GetTournamentSaveData().self;
  // Without a self there is nothing to link, and the loaded rows stay as they are.
  if (!self) return;
  // The loop variable has to be a non-const reference, so that the assignment below replaces the
  // pointer in the list and not a copy of it.
  for (std::shared_ptr<WeekRankUserData>& user : *rankUsers) {
    if (user && user->uuid == self->uuid) {
      // The row's own loaded values are dropped in favour of those in self. Only the first row
      // with the uuid is linked.
      user = self;
      break;
    }
  }
  SetDataDirty();
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::TournamentSaveData);
BASE_JSON_INSTANTIATE(MainGame::TournamentRobotSaveData);
