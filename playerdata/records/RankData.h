#pragma once
// The leaderboard of the player against generated opponents, ranked by the brilliance score,
// with the days in the top three and the three reward boxes. Nothing in the game creates a
// table, but a table that a stored record holds keeps moving: each score gain re-ranks it and
// each new day grows the opponents.
//
// The player's entry is the table entry whose userId equals the profile's (0); it is found again
// after every load.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

struct RankUserData {
  int32_t userId = 0;  // 0 for the player, 1 .. 99 for the opponents
  std::optional<std::string> name;
  std::optional<std::string> headStr;       // avatar sprite name
  std::optional<std::string> headBoardStr;  // frame sprite name; empty: no frame
  int32_t score = 0;                        // the ranking key
  int32_t rank = 0;                         // 1-based, after the last sort

  static void DescribeJson(base::JsonFields<RankUserData>& f) {
    f.Field("userId", &RankUserData::userId);
    f.Field("name", &RankUserData::name);
    f.Field("headStr", &RankUserData::headStr);
    f.Field("headBoardStr", &RankUserData::headBoardStr);
    f.Field("score", &RankUserData::score);
    f.Field("rank", &RankUserData::rank);
  }
};

class RankData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.RankData";

  bool unlocked = false;                                                // the table was created
  std::optional<std::vector<std::shared_ptr<RankUserData>>> rankUsers;  // none until created
  bool todayTopThree = false;  // counted in the top three today
  int32_t topThreeCount = 0;   // days in the top three, at most 15
  bool getBox1 = false;        // the 3-, 7- and 15-day boxes were opened
  bool getBox2 = false;
  bool getBox3 = false;
  bool clickedRank = false;  // once a day; cleared by the day refresh

  // With a table: finds the player's entry and brings it up to date from the profile and the
  // player record, then ranks the table.
  void OnDataLoadFinish() override;
  // The day's top-three mark goes and the opponents grow (RefreshUsersRank).
  void RefreshDataByDay() override;
  std::string ToString() const override { return DescribeFields(*this); }

  // Sorts the table by score, highest first (equal scores keep their order), and numbers the
  // ranks from 1. Nothing without a table.
  void SortRankUsers();
  // The player's score gain: the own entry grows and the top three are checked. Nothing
  // without the player's entry.
  void RefreshSelfRankScore(int32_t delta);
  // Once a day: when the player ranks 1 to 3, reports "leaderboard_get_top_three" and counts
  // the day (at most 15).
  void CheckTodayTopThree();
  // The opponents' daily growth, while the player is near enough to the top; see the source.
  void RefreshUsersRank();

  std::shared_ptr<RankUserData> GetSelfRankUserData() const { return m_SelfRankUserData; }

  static void DescribeJson(base::JsonFields<RankData>& f);

 private:
  bool IsLargeBoard() const;

  std::shared_ptr<RankUserData> m_SelfRankUserData;  // the player's entry, inside rankUsers
};

}  // namespace MainGame

// The JSON conversions are compiled once, in RankData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::RankData);
