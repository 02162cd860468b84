#include "playerdata/records/DCData.h"

#include <algorithm>
#include <exception>
#include <string>

#include "base/DateTime.h"
#include "framework/app/ServiceHooks.h"
#include "framework/logging/Log.h"

namespace MainGame {

void DCData::InitWithDefaultData() {
  solved = true;
  month = base::DateTime::Now().Month();
  SetDataDirty();
}

void DCData::RefreshDataByDay() {
  dcLevelProgress.reset();
  levelPassTime = 0;
  const int currentMonth = base::DateTime::Now().Month();
  if (currentMonth != month) {
    month = currentMonth;
    coinUnlockDcProgress.clear();
    finishDays.clear();
    rewards.clear();
  }
  SetDataDirty();
}

void DCData::OnDataLoadFinish() {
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
  solved = true;
  month = now.Month();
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
  for (size_t i = finishDays.size(); i-- > 0;) {
    if (finishDays[i] != 0) continue;
    TesselFramework::Log::i("solve dc day:" + std::to_string(finishDays[i]));
    finishDays.erase(finishDays.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (today <= 14) std::erase(rewards, 4);
}

void DCData::AddDcRewardTheme(const Model::ThemeConfig& theme) {
  for (const Model::ThemeConfig& kept : getThemes) {
    if (kept.background == theme.background) return;
  }
  getThemes.push_back(theme);
  SetDataDirty();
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
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::DCData);
