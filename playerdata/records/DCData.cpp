/*
 * Holds one month of daily-challenge play: finished days, claimed rewards, today's level in
 * progress and the levels of other days unlocked for coins. Days are stored as bare day numbers,
 * so the lists make sense for a single month only, and RefreshDataByDay empties them when month or
 * year changes. OnDataLoadFinish first brings in this month's part of the older per-month layout
 * and then repairs records not yet marked solved. Progress is looked up by day number, first in
 * today's slot and then among the unlocked days.
 */
#include "playerdata/records/DCData.h"

#include <algorithm>
#include <exception>
#include <string>

#include "base/DateTime.h"
#include "framework/app/ServiceHooks.h"
#include "framework/logging/Log.h"

namespace MainGame {

namespace {

bool IsTodayDate(const base::DateTime& date) {
  const base::DateTime now = base::DateTime::Now();
  return date.Year() == now.Year() && date.Month() == now.Month() && date.Day() == now.Day();
}

}  // namespace

// A new record has nothing to repair, so it starts as solved and loading skips RepairOlderRecord.
void DCData::InitWithDefaultData() {
  solved = true;
  const base::DateTime now = base::DateTime::Now();
  month = now.Month();
  year = now.Year();
  SetDataDirty();
}

void DCData::RefreshDataByDay() {
  dcLevelProgress.reset();
  levelPassTime = 0;
  const base::DateTime now = base::DateTime::Now();
  const int currentMonth = now.Month();
  const int currentYear = now.Year();
  // A record without a year is taken to be of the current year, so the month alone decides. With a
  // year stored, May 2023 against May 2024 counts as a new month although the month number is
  // equal.
  if (currentMonth != month || year.value_or(currentYear) != currentYear) {
    month = currentMonth;
    coinUnlockDcProgress.clear();
    finishDays.clear();
    rewards.clear();
  }
  year = currentYear;
  SetDataDirty();
}

void DCData::OnDataLoadFinish() {
  // Has to run before the repair, which works on finishDays and rewards. The map is emptied
  // afterwards, since otherwise the next load would copy the old month over newer progress.
  if (yearMonthDcData) {
    const std::string thisMonth = base::DateTime::Now().ToString("yyyyMM");
    auto found = yearMonthDcData->find(thisMonth);
    if (found != yearMonthDcData->end() && found->second) {
      finishDays = found->second->finishDays;
      rewards = found->second->rewards;
    }
    yearMonthDcData->clear();
  }
  try {
    if (!solved) RepairOlderRecord();
    // Null entries are dropped here also for records that skip the repair.
    std::erase(coinUnlockDcProgress, nullptr);
  } catch (const std::exception& e) {
    TesselFramework::Log::e(std::string("dc data error:") + e.what());
    TesselFramework::ServiceHooks::LogException(e);
  }
  SetDataDirty();
}

// Older versions kept days of other months and days still to come; they go, together with the
// finished marks of the unlocked days that go, and a fourth milestone that the month cannot
// have reached yet.
void DCData::RepairOlderRecord() {
  const base::DateTime now = base::DateTime::Now();
  const int today = now.Day();
  // Set before the work starts: if a step below throws, the caller logs it and the repair is not
  // tried again on this record.
  solved = true;
  month = now.Month();
  year = now.Year();
  // 0 is no day of a month and serves as a removal mark until the loop further down. On the 10th,
  // finished days 3, 9 and 12 become 3, 9 and 0; an unlocked level for the 9th of another month
  // then turns the 9 into 0 as well, and only 3 is left.
  for (int32_t& day : finishDays) {
    if (day > today) day = 0;
  }
  for (std::shared_ptr<Model::LevelProgress>& progress : coinUnlockDcProgress) {
    if (!progress) continue;
    const int day = progress->dcDate.Day();
    if (day <= today && progress->dcDate.Month() == month) continue;
    auto finished = std::find(finishDays.begin(), finishDays.end(), day);
    if (finished != finishDays.end()) *finished = 0;
    progress.reset();
  }
  std::erase(coinUnlockDcProgress, nullptr);
  // Runs from the back so that an erase does not shift the entries still to be visited.
  for (size_t i = finishDays.size(); i-- > 0;) {
    if (finishDays[i] != 0) continue;
    TesselFramework::Log::i("solve dc day:" + std::to_string(finishDays[i]));
    finishDays.erase(finishDays.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Removes the reward whose id is 4, not the fourth element.
  if (today <= 14) std::erase(rewards, 4);
}

// Two themes count as the same when their backgrounds match; the one kept first stays and the new
// one is ignored.
void DCData::AddDcRewardTheme(const Model::ThemeConfig& theme) {
  for (const Model::ThemeConfig& kept : getThemes) {
    if (kept.background == theme.background) return;
  }
  getThemes.push_back(theme);
  SetDataDirty();
}

bool DCData::DayIsFinished(int day) const {
  return std::find(finishDays.begin(), finishDays.end(), day) != finishDays.end();
}

void DCData::AddFinishDay(int day) {
  if (!DayIsFinished(day)) finishDays.push_back(day);
  SetDataDirty();
}

void DCData::AddRewards(int id) {
  if (std::find(rewards.begin(), rewards.end(), id) != rewards.end()) return;
  rewards.push_back(id);
  SetDataDirty();
}

// Searches backwards from today, so the latest open day wins: on the 5th with 5, 4 and 2 finished
// the result is 3. -1 means that every day up to today is done.
int DCData::GetUnFinishDay() const {
  for (int day = base::DateTime::Now().Day(); day >= 1; --day) {
    if (!DayIsFinished(day)) return day;
  }
  return -1;
}

void DCData::AddLevelPassTime(int64_t ms) {
  levelPassTime += ms;
  SetDataDirty();
}

void DCData::SetSaveDcProgress(std::shared_ptr<Model::LevelProgress> progress) {
  if (!progress) return;
  if (IsTodayDate(progress->dcDate)) {
    dcLevelProgress = std::move(progress);
  } else {
    // Another day's progress only replaces an entry that is already there, so
    // AddCoinUnlockDcProgress has to come first; without a match nothing is stored. The day is
    // read before the move empties progress, and the break keeps a second match from receiving the
    // emptied pointer.
    const int day = progress->dcDate.Day();
    for (std::shared_ptr<Model::LevelProgress>& entry : coinUnlockDcProgress) {
      if (entry && entry->dcDate.Day() == day) {
        entry = std::move(progress);
        break;
      }
    }
  }
  SetDataDirty();
}

// Hands out the shared object itself, so changes made through it reach the record but do not mark
// it dirty.
std::shared_ptr<Model::LevelProgress> DCData::GetDcLevelProgress(int day) const {
  if (dcLevelProgress && dcLevelProgress->dcDate.Day() == day) return dcLevelProgress;
  for (const std::shared_ptr<Model::LevelProgress>& entry : coinUnlockDcProgress) {
    if (entry && entry->dcDate.Day() == day) return entry;
  }
  return nullptr;
}

// One entry per day number: a second level for the same day is ignored and the first keeps its
// progress.
void DCData::AddCoinUnlockDcProgress(std::shared_ptr<Model::LevelProgress> progress) {
  if (!progress) return;
  if (HasCoinUnlockDc(progress->dcDate.Day())) return;
  coinUnlockDcProgress.push_back(std::move(progress));
  SetDataDirty();
}

bool DCData::HasCoinUnlockDc(int day) const {
  for (const std::shared_ptr<Model::LevelProgress>& entry : coinUnlockDcProgress) {
    if (entry && entry->dcDate.Day() == day) return true;
  }
  return false;
}

void DCData::DescribeJson(base::JsonFields<DCData>& f) {
  f.Field("rewardThemes", &DCData::rewardThemes);
  f.Field("getThemes", &DCData::getThemes);
  f.Field("dcLevelProgress", &DCData::dcLevelProgress);
  f.Field("levelPassTime", &DCData::levelPassTime);
  f.Field("solved", &DCData::solved);
  f.Field("yearMonthDcData", &DCData::yearMonthDcData);
  f.Field("finishDays", &DCData::finishDays);
  f.Field("rewards", &DCData::rewards);
  f.Field("coinUnlockDcProgress", &DCData::coinUnlockDcProgress);
  f.Field("month", &DCData::month);
  f.Field("year", &DCData::year);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::DCData);
