#pragma once
// The weekend tournament: the player's standing across weeks and seasons (TournamentSaveData,
// enciphered, cloud key "m_TournamentSaveData_Handler") and the weekly table of the player and
// 49 generated opponents (TournamentRobotSaveData, plain JSON, stays on the device).
//
// The player's weekly entry is one object shared by both records: TournamentSaveData::self and
// the table entry with the same uuid. Each file holds its own copy; after loading, the robot
// record puts the shared object back into its table (the tournament record loads first).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

// One entry of the weekly table, the player or an opponent.
struct WeekRankUserData {
  int32_t uuid = 0;        // the slot (0 .. 49) it was made at; the player: start rank - 1
  int64_t startTime1 = 0;  // opponent: Unix ms it starts playing on Friday; -1 not that day
  int64_t startTime2 = 0;  // the same for Saturday
  int64_t startTime3 = 0;  // the same for Sunday
  std::optional<std::string> name;
  int32_t badges = 0;                // this week's badges; the ranking key
  int32_t rank = 0;                  // 1-based after the last re-rank; 0 before the first
  int32_t refreshCount = 0;          // opponent: 2-minute growth steps this week
  int32_t refreshCount1 = 0;         // opponent: top-group growth steps today
  int32_t crown = 0;                 // crown id shown beside the entry; -1 none
  int32_t headId = 0;                // opponent: stamp id of its avatar; -1 none yet
  std::optional<std::string> board;  // frame name; "" for opponents

  static void DescribeJson(base::JsonFields<WeekRankUserData>& f);
};

class TournamentSaveData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.TournamentSaveData";

  std::vector<int32_t> crowns;  // older versions; never filled or read
  base::DateTime startQuarterTime = base::DateTime(2023, 6, 1);  // older versions; not read
  int32_t diamond = 0;                                           // older versions; not used
  int32_t crownProgress = 0;        // crowns of the saved season already seen
  int64_t weekStartTimeStamp = -1;  // start of the current week, Unix ms; -1 none
  std::shared_ptr<WeekRankUserData> self = std::make_shared<WeekRankUserData>();
  std::map<int32_t, int32_t> seasonData;  // gems per season id
  int32_t preSeasonId = -1;               // the season saved as current; -1 none
  bool isCleanPreSeason = true;           // the previous season is settled
  bool isCleanCurWeek = true;             // the current week is closed

  // A new record: the older quarter start and a fresh player entry.
  void InitWithDefaultData() override;
  std::string ToString() const override { return DescribeFields(*this); }

  // The profile's name copied into the own weekly entry.
  void SetSelfName(const std::optional<std::string>& value);

  static void DescribeJson(base::JsonFields<TournamentSaveData>& f);
};

class TournamentRobotSaveData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.TournamentRobotSaveData";

  // The weekly table of 50 entries sorted by rank, one of them the player's; none without a
  // week.
  std::optional<std::vector<std::shared_ptr<WeekRankUserData>>> rankUsers;

  // The opponents' top-group steps of the day start again.
  void RefreshDataByDay() override;
  // The table entry of the player becomes the tournament record's own entry object again.
  void OnDataLoadFinish() override;
  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<TournamentRobotSaveData>& f) {
    f.Field("rankUsers", &TournamentRobotSaveData::rankUsers);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in TournamentSaveData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::TournamentSaveData);
BASE_JSON_EXTERN(MainGame::TournamentRobotSaveData);
