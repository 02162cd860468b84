#pragma once
// The daily challenge of one game language: the finished days and claimed milestones of the
// current month, the won month backgrounds, today's level and the past days unlocked for coins
// or an ad. One record per language with level records ("<code>_dc").
//
// All day numbers are days of the current month: the day refresh empties the month's data when
// the month number changes.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"
#include "playerdata/records/ThemeConfig.h"
#include "puzzle/model/LevelProgress.h"

namespace MainGame {

class DCData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.DCData";

  // One month of the older per-month storage.
  struct Data {
    std::vector<int32_t> finishDays;
    std::vector<int32_t> rewards;

    static void DescribeJson(base::JsonFields<Data>& f) {
      f.Field("finishDays", &Data::finishDays);
      f.Field("rewards", &Data::rewards);
    }
  };

  std::vector<int32_t> rewardThemes;  // older versions' month backgrounds (8, 9), converted once
  std::vector<Model::ThemeConfig> getThemes;  // won month backgrounds, unique by background
  std::shared_ptr<Model::LevelProgress> dcLevelProgress;  // today's level; none until started
  int64_t levelPassTime = 0;  // ms played in challenges since the last day refresh
  bool solved = false;        // the one-time repair of older records has run
  // Older per-month storage keyed "yyyyMM"; read once at load, then emptied.
  std::optional<std::map<std::string, std::optional<Data>>> yearMonthDcData =
      std::map<std::string, std::optional<Data>>();
  std::vector<int32_t> finishDays;  // finished days, in finishing order
  std::vector<int32_t> rewards;     // claimed milestone ids (1 .. 4)
  // Unlocked past days, at most one per day; entries of older files may be null.
  std::vector<std::shared_ptr<Model::LevelProgress>> coinUnlockDcProgress;
  int32_t month = 0;  // month number (1 .. 12) of the last day refresh
  // The year of that refresh; a file without it counts as this year. The month's data is
  // emptied when the month or the year changed, so a record left for a year starts afresh.
  std::optional<int32_t> year;

  // A new record: repaired already, this month.
  void InitWithDefaultData() override;
  // Today's level and play time go; a new month number empties the month's data.
  void RefreshDataByDay() override;
  // Takes over the month of the older storage and repairs records of older versions (see the
  // source); a failure inside the repair is logged and loading goes on.
  void OnDataLoadFinish() override;
  std::string ToString() const override { return DescribeFields(*this); }

  // A won month background, unless one with the same background is kept already.
  void AddDcRewardTheme(const Model::ThemeConfig& theme);

  // --- The month's days and milestones (days of month of the current month) ---
  bool DayIsFinished(int day) const;
  // Marks the record changed also when the day was finished already.
  void AddFinishDay(int day);
  // A milestone id (its place in the month's reward list + 1); nothing when claimed already.
  void AddRewards(int id);
  // The latest day from today down to 1 that is not finished; -1 when all are. Which days the
  // month's configuration provides is not looked at.
  int GetUnFinishDay() const;
  void AddLevelPassTime(int64_t ms);

  // --- Saved levels ---
  // Today's level becomes `dcLevelProgress`; a past day's replaces that day's unlocked entry and
  // is kept nowhere without one. Null is ignored; otherwise the record is marked changed.
  void SetSaveDcProgress(std::shared_ptr<Model::LevelProgress> progress);
  // Today's saved level when it is of that day, else the day's unlocked entry, else null.
  std::shared_ptr<Model::LevelProgress> GetDcLevelProgress(int day) const;
  // A past day paid for: kept unless the day has an entry already. Null is ignored.
  void AddCoinUnlockDcProgress(std::shared_ptr<Model::LevelProgress> progress);
  bool HasCoinUnlockDc(int day) const;

  static void DescribeJson(base::JsonFields<DCData>& f);

 private:
  void RepairOlderRecord();
};

}  // namespace MainGame

// The JSON conversions are compiled once, in DCData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::DCData);
