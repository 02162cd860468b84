/*
 * Pins the exact boundaries of the level-finish scoring, the player classification and the
 * milestone events. The cases are mostly tables that put a value just below a limit next to the
 * limit itself, so a comparison changed from inclusive to exclusive fails at once. The functions
 * are called directly with plain values, without a fixture or saved data, so the tests do not
 * depend on their order.
 */
#include "flow/game/LevelFinishRules.h"

#include <gtest/gtest.h>

#include "flow/game/Milestones.h"

namespace MainGame {
namespace {

// The limits belong to the slower side: 239999 ms still scores 17, 240000 ms (4 minutes) scores 15
// and 420000 ms (7 minutes) scores 14. After that the score stays level, as the one-hour case
// shows.
TEST(LevelFinishRulesTest, BrillianceIsWordsComboAndATimeTerm) {
  struct Case {
    int64_t timeMs;
    int32_t score;
  };
  // 5 words, best combo 2.
  const Case cases[] = {{0, 17},      {239999, 17}, {240000, 15},
                        {419999, 15}, {420000, 14}, {3600000, 14}};
  for (const Case& c : cases) {
    EXPECT_EQ(LevelFinishRules::CalcBrillianceScore(5, 2, c.timeMs), c.score) << c.timeMs;
  }
}

TEST(LevelFinishRulesTest, ClassificationAndSplitBoundaries) {
  struct Classify {
    bool indonesian;
    int64_t totalMs;
    const char* event;
    std::optional<int32_t> divide;
  };
  // The last total of class A is 118507 ms for Indonesian players and 69142 ms for the others.
  // Only class A carries a divide value; class B must leave it unset, which is different from 0.
  const Classify classify[] = {
      {true, 118507, "ID_player_A", 0},
      {true, 118508, "ID_player_B", std::nullopt},
      {false, 69142, "ES_player_A", 1},
      {false, 69143, "ES_player_B", std::nullopt},
  };
  for (const Classify& c : classify) {
    const auto got = LevelFinishRules::ClassifyPlayer(c.indonesian, c.totalMs);
    EXPECT_EQ(got.event, c.event);
    EXPECT_EQ(got.divide, c.divide) << c.event;
  }
  struct Split {
    int64_t totalMs;
    int32_t group;
    const char* event;
  };
  // The three groups meet without a gap: 72371 is the last total of group 4 and 155263 the last of
  // group 5.
  const Split splits[] = {{0, 4, "BR_playerOLD_A"},
                          {72371, 4, "BR_playerOLD_A"},
                          {72372, 5, "BR_playerOLD_B"},
                          {155263, 5, "BR_playerOLD_B"},
                          {155264, 6, "BR_playerOLD_C"}};
  for (const Split& s : splits) {
    const auto got = LevelFinishRules::PtBrSplit(s.totalMs);
    EXPECT_EQ(got.group, s.group) << s.totalMs;
    EXPECT_EQ(got.event, s.event) << s.totalMs;
  }
}

TEST(MilestonesTest, InstallDayPlayTimeTakesTheHighestStepReached) {
  struct Case {
    int64_t seconds;
    std::optional<std::string> event;
  };
  // The number in the event is minutes: 2999 s is just short of 50 minutes, so it still yields the
  // 40 step. Below 900 s there is no event.
  const Case cases[] = {{899, std::nullopt},      {900, "D0_APP_Time_15"},
                        {1199, "D0_APP_Time_15"}, {1200, "D0_APP_Time_20"},
                        {1500, "D0_APP_Time_25"}, {1800, "D0_APP_Time_30"},
                        {2400, "D0_APP_Time_40"}, {2999, "D0_APP_Time_40"},
                        {3000, "D0_APP_Time_50"}, {100000, "D0_APP_Time_50"}};
  for (const Case& c : cases)
    EXPECT_EQ(Milestones::D0PlayTimeEvent(c.seconds), c.event);
}

TEST(MilestonesTest, ImpressionEventsPerCountry) {
  using V = std::vector<std::string>;
  // The steps add up: a count that reaches top10 also returns top20 and top30, in that order. For
  // MX, 24 gives all three, 23 loses top10 and 8 gives none.
  EXPECT_EQ(Milestones::AdImpressionEvents("MX", 24),
            (V{"AdImpressionMX_top10", "AdImpressionMX_top20", "AdImpressionMX_top30"}));
  EXPECT_EQ(Milestones::AdImpressionEvents("MX", 23),
            (V{"AdImpressionMX_top20", "AdImpressionMX_top30"}));
  EXPECT_EQ(Milestones::AdImpressionEvents("MX", 9), (V{"AdImpressionMX_top30"}));
  EXPECT_EQ(Milestones::AdImpressionEvents("MX", 8), V{});
  EXPECT_EQ(Milestones::AdImpressionEvents("BR", 13),
            (V{"AdImpressionBR_top20", "AdImpressionBR_top30"}));
  EXPECT_EQ(Milestones::AdImpressionEvents("BR", 12), (V{"AdImpressionBR_top30"}));
  EXPECT_EQ(Milestones::AdImpressionEvents("ID", 21).size(), 3u);
  EXPECT_EQ(Milestones::AdImpressionEvents("ID", 8), (V{"AdImpressionID_top30"}));
  EXPECT_EQ(Milestones::AdImpressionEvents("ID", 7), V{});
  // Compared as stored: a lower-case code is another country.
  EXPECT_EQ(Milestones::AdImpressionEvents("mx", 30), V{});
  EXPECT_EQ(Milestones::AdImpressionEvents("US", 30), V{});
}

TEST(MilestonesTest, RevenueThresholdsAndTheirKeys) {
  // Step 10 is reached when revenue equals the threshold, while step 20 needs more than the
  // threshold. A threshold of zero or below is not reached whatever the step 10 revenue of 1 here.
  EXPECT_TRUE(Milestones::RevenueReached(10, 0.5, 0.5));
  EXPECT_FALSE(Milestones::RevenueReached(20, 0.5, 0.5));
  EXPECT_TRUE(Milestones::RevenueReached(20, 0.5, 0.51));
  EXPECT_FALSE(Milestones::RevenueReached(10, 0, 1));
  EXPECT_FALSE(Milestones::RevenueReached(10, -1, 1));
  // Text that holds no number becomes -1, which RevenueReached treats as not reached, so a missing
  // setting does not fire an event.
  EXPECT_EQ(Milestones::ParseThreshold(""), -1);
  EXPECT_EQ(Milestones::ParseThreshold("abc"), -1);
  EXPECT_DOUBLE_EQ(Milestones::ParseThreshold("0.25"), 0.25);
  // The country is put in upper case. The language is added for US but not for BR.
  EXPECT_EQ(Milestones::OneDayThresholdKey(10, "br", "pt"), "NewUserAdLTVTOP10_BR");
  EXPECT_EQ(Milestones::OneDayThresholdKey(20, "US", "en"), "NewUserAdLTVTOP20_USEN");
  EXPECT_EQ(Milestones::ThreeDayThresholdKey(30, "mx"), "NewUserD2AdLTVTOP30_MX");
  EXPECT_EQ(Milestones::WeekDayThresholdKey(4, 30, "id"), "NewUserAdLTVTOP30_ID_D4");
}

}  // namespace
}  // namespace MainGame
