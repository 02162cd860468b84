/*
 * Prepares the daily task record for use, both when it is new and after each load, and names the
 * fields its JSON holds. A new record starts with cleared lists, five closed boxes and one state
 * per achievement row; loading then moves older stars into the inventory, adds missing
 * achievements and brings both box lists to exactly seven entries. Loading relies on its order,
 * because the older milestone flags are read only while the flag list is still empty.
 */
#include "playerdata/records/DailyTaskData.h"

#include <algorithm>

#include "config/AchievementTables.h"
#include "config/TableMgr.h"
#include "playerdata/PropMgr.h"

namespace MainGame {

void DailyTaskData::InitWithDefaultData() {
  TaskStates.clear();
  AchieveStates.clear();
  TaskStarStates.clear();
  TaskStarBoxStates.assign(5, 0);
  AddMissingAchievements();
  LastLoginDate.clear();
}

void DailyTaskData::OnDataLoadFinish() {
  MigrateStarNum();
  AddMissingAchievements();
  // Must run before CheckBoxStateForPet: that call pads an empty list with false, and the five
  // older flags would then be lost.
  if (unlockBox.empty()) {
    unlockBox = {unlockBox1, unlockBox2, unlockBox3, unlockBox4, unlockBox5};
  }
  if (TaskStarBoxStates.empty()) TaskStarBoxStates.assign(5, 0);
  // Cutting down here and padding in CheckBoxStateForPet together give both lists exactly
  // kBoxCount entries.
  if (TaskStarBoxStates.size() > kBoxCount) TaskStarBoxStates.resize(kBoxCount);
  if (unlockBox.size() > kBoxCount) unlockBox.resize(kBoxCount);
  CheckBoxStateForPet();
  if (Unlocked) TryAddNetPetTask();
  SetDataDirty();
}

void DailyTaskData::MigrateStarNum() {
  // Setting the count to zero after the transfer keeps a second load from paying the same stars
  // again.
  if (StarNums <= 0) return;
  PropMgr::S().AddProp(PropEnum::Star, StarNums, false);
  StarNums = 0;
}

void DailyTaskData::CheckBoxStateForPet() {
  if (unlockBox.size() < kBoxCount) unlockBox.resize(kBoxCount, false);
  if (TaskStarBoxStates.size() < kBoxCount) TaskStarBoxStates.resize(kBoxCount, 0);
  SetDataDirty();
}

// Matches by id and appends what is missing with stage, count and state 0, so existing progress
// and order stay as they are.
void DailyTaskData::AddMissingAchievements() {
  for (const auto& [id, row] : TableMgr::GetDataConfig<AchieveDataConfig>()->data()) {
    const bool present = std::any_of(AchieveStates.begin(), AchieveStates.end(),
                                     [&](const AchieveState& state) { return state.Id == id; });
    if (!present) AchieveStates.push_back(AchieveState{.Id = id});
  }
}

void DailyTaskData::DescribeJson(base::JsonFields<DailyTaskData>& f) {
  f.Field("Unlocked", &DailyTaskData::Unlocked);
  f.Field("HasShowGuide", &DailyTaskData::HasShowGuide);
  f.Field("NextRefreshTime", &DailyTaskData::NextRefreshTime);
  f.Field("TaskStates", &DailyTaskData::TaskStates);
  f.Field("AchieveStates", &DailyTaskData::AchieveStates);
  f.Field("TaskStarStates", &DailyTaskData::TaskStarStates);
  f.Field("TaskStarBoxStates", &DailyTaskData::TaskStarBoxStates);
  f.Field("StarNums", &DailyTaskData::StarNums);
  f.Field("LastLoginDate", &DailyTaskData::LastLoginDate);
  f.Field("LoginTotalSeconds", &DailyTaskData::LoginTotalSeconds);
  f.Field("unlockBox", &DailyTaskData::unlockBox);
  // The five older flags must stay readable, since OnDataLoadFinish builds unlockBox from them.
  f.Field("unlockBox1", &DailyTaskData::unlockBox1);
  f.Field("unlockBox2", &DailyTaskData::unlockBox2);
  f.Field("unlockBox3", &DailyTaskData::unlockBox3);
  f.Field("unlockBox4", &DailyTaskData::unlockBox4);
  f.Field("unlockBox5", &DailyTaskData::unlockBox5);
  f.Field("adBoxId", &DailyTaskData::adBoxId);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::DailyTaskData);
