#pragma once
// Usage figures kept on the device for analytics and a few game rules: app starts, starts that
// stayed offline, per-day counters of the last days, the day counter, today's play time and ad
// revenue. No cloud key.
#include <cstdint>
#include <map>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

// One day's counters. The operations name them by id (1 .. 8, in field order).
struct UserDayData {
  int32_t passLevels = 0;            // 1: levels won
  int32_t rewardAdPrepareCount = 0;  // 2: rewarded ads requested
  int32_t rewardAdShowCount = 0;     // 3: rewarded ads shown
  int32_t userSearchCount = 0;       // 4: search boosters used
  int32_t userHintCount = 0;         // 5: hint boosters used
  int32_t userShuffleCount = 0;      // 6: shuffles used
  int32_t userTipsCount = 0;         // 7: tip boosters used
  int32_t userCostCoinCount = 0;     // 8: coins spent

  // The counter of an id; nullptr outside 1 .. 8.
  int32_t* Counter(int32_t id);

  static void DescribeJson(base::JsonFields<UserDayData>& f);
};

class ForAnalyseData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.ForAnalyseData";
  // Days kept in userDayDic before the earliest is dropped for a new one.
  static constexpr size_t kMaxDays = 11;
  static constexpr size_t kRevenueThresholds = 3;

  int32_t openCount = 0;
  std::vector<int32_t> offlineRecords;  // openCount values of starts that stayed offline
  std::map<base::DateTime, UserDayData> userDayDic;  // keyed by the local date at 00:00
  int32_t openDays = 0;
  int32_t dayPlaySeconds = 0;  // play time counted for playDate
  base::DateTime playDate;     // a date at 00:00
  double dailyAdRevenue = 0;
  // One flag per daily revenue threshold: today's event was sent.
  std::vector<bool> adRevenueReported = std::vector<bool>(kRevenueThresholds, false);

  // The day's revenue and its threshold flags start again.
  void RefreshDataByDay() override;
  // A file of another shape gets three revenue flags again (missing ones false).
  void OnDataLoadFinish() override;
  std::string ToString() const override { return DescribeFields(*this); }

  // Adds `delta` to counter `id` (1 .. 8; any other id changes no counter) of the day `date`,
  // making the day's entry when missing; the earliest day goes when more than kMaxDays would
  // be kept.
  void AddUserDayData(int32_t id, const base::DateTime& date, int32_t delta);
  // One level won today.
  void AddUserDayPassLevel() { AddUserDayData(1, base::DateTime::Today(), 1); }
  // Coins spent today.
  void AddUserDayCostCoin(int32_t delta) { AddUserDayData(8, base::DateTime::Today(), delta); }
  // One booster of the level screen used today.
  void AddUserDaySearch() { AddUserDayData(4, base::DateTime::Today(), 1); }
  void AddUserDayHint() { AddUserDayData(5, base::DateTime::Today(), 1); }
  void AddUserDayShuffle() { AddUserDayData(6, base::DateTime::Today(), 1); }
  void AddUserDayTips() { AddUserDayData(7, base::DateTime::Today(), 1); }
  // One more day with an app open.
  void AddOpenDays() {
    ++openDays;
    SetDataDirty();
  }
  // The sum of counter `id` (1 .. 8) over the kept days from seven days before today up to
  // yesterday; `days` gets the number of such days kept.
  int32_t Get7DaysCount(int32_t id, int32_t& days) const;
  int32_t Get7DaysPassLevelCount(int32_t& days) const { return Get7DaysCount(1, days); }
  int32_t Get7DaysUserSearchCount(int32_t& days) const { return Get7DaysCount(4, days); }
  int32_t Get7DaysUserHintCount(int32_t& days) const { return Get7DaysCount(5, days); }
  int32_t Get7DaysUserShuffleCount(int32_t& days) const { return Get7DaysCount(6, days); }
  int32_t Get7DaysUserTipsCount(int32_t& days) const { return Get7DaysCount(7, days); }
  // Three app starts in a row (by openCount) stayed offline.
  bool CheckHasContinueOffline() const;

  // One more app start.
  void AddOpenCount() {
    ++openCount;
    SetDataDirty();
  }
  bool HasOfflineRecord(int32_t start) const;
  // This start stayed offline: recorded once, and no more once three starts in a row did.
  void AddOfflineRecord();
  // Levels won on a given day.
  void AddUserDayPassLevel(int32_t delta, const base::DateTime& date) {
    AddUserDayData(1, date, delta);
  }
  // A rewarded ad asked for, and one shown, today.
  void AddUserDayRewardAdPrepare() { AddUserDayData(2, base::DateTime::Today(), 1); }
  void AddUserDayRewardAdShow() { AddUserDayData(3, base::DateTime::Today(), 1); }
  // The sum of counter `id` over the kept days from `days` days before today up to yesterday;
  // `realDays` gets the number of such days kept (a day counts even for an unknown id).
  int32_t GetDaysCount(int32_t days, int32_t id, int32_t& realDays) const;
  int32_t Get7DaysRewardAdPrepareCount(int32_t& days) const { return Get7DaysCount(2, days); }
  int32_t Get7DaysRewardAdShowCount(int32_t& days) const { return Get7DaysCount(3, days); }
  int32_t Get7DaysUserCostCoinCount(int32_t& days) const { return Get7DaysCount(8, days); }
  // Whole local days from the install to the last open, plus one.
  static int32_t GetLifeCycleDays(const base::DateTime& firstInstall,
                                  const base::DateTime& lastOpen);
  void AddPlayDaySeconds(int32_t seconds) {
    dayPlaySeconds += seconds;
    SetDataDirty();
  }
  // A new play day: its date, and no play time yet.
  void SetNewPlayDate(const base::DateTime& date) {
    playDate = date.Date();
    dayPlaySeconds = 0;
    SetDataDirty();
  }
  void AddDailyAdRevenue(double delta) {
    dailyAdRevenue += delta;
    SetDataDirty();
  }
  // Today's threshold event `index` (0 .. 2) sent or not; another index changes nothing.
  void SetAdRevenueReported(int32_t index, bool value);

  static void DescribeJson(base::JsonFields<ForAnalyseData>& f);
};

}  // namespace MainGame

// The JSON conversions are compiled once, in ForAnalyseData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::ForAnalyseData);
