// The calendar's decisions: the milestone track, what a landing star grants, the unlock button's
// face, and where the home button leads.
#include <gtest/gtest.h>

#include <vector>

#include "modes/dailychallenge/DcCalendarRules.h"
#include "modes/dailychallenge/DcEntry.h"

namespace MainGame {
namespace {

const std::vector<DcReward> kMonthRewards = {{1, 1, 20}, {3, 1, 40}, {7, 1, 80}, {15, 0, 0}};

TEST(DcCalendarRulesTest, TheTrackFillsByMilestones) {
  struct Case {
    int n;
    int stars;
    float fill;
  };
  for (const Case& c : {Case{0, 0, 0.0f}, Case{1, 1, 0.135f}, Case{2, 1, 0.2865f},
                        Case{3, 2, 0.438f}, Case{7, 3, 0.737f}, Case{14, 3, 0.737f + 7 * 0.032875f},
                        Case{15, 4, 1.0f}, Case{31, 4, 1.0f}}) {
    const DcCalendarRules::Track track = DcCalendarRules::GetFinishCount(c.n);
    EXPECT_EQ(track.stars, c.stars) << c.n;
    EXPECT_NEAR(track.fill, c.fill, 1e-5) << c.n;
  }
}

TEST(DcCalendarRulesTest, ALandingStarClaimsTheMilestoneItReaches) {
  struct Case {
    int n;
    std::vector<int32_t> claimed;
    int rewardId;
    int32_t coins;
    bool theme;
  };
  for (const Case& c :
       {Case{1, {}, 1, 20, false}, Case{2, {1}, 0, 0, false}, Case{3, {1}, 2, 40, false},
        Case{3, {1, 2}, 0, 0, false}, Case{15, {1, 2, 3}, 4, 0, true},
        // Past the last milestone every day pays the first reward's coins.
        Case{16, {1, 2, 3, 4}, 0, 20, false}, Case{20, {1, 2, 3, 4}, 0, 20, false}}) {
    const DcCalendarRules::Grant grant =
        DcCalendarRules::CheckReward(c.n, kMonthRewards, c.claimed);
    EXPECT_EQ(grant.rewardId, c.rewardId) << c.n;
    EXPECT_EQ(grant.coins, c.coins) << c.n;
    EXPECT_EQ(grant.theme, c.theme) << c.n;
  }
  EXPECT_EQ(DcCalendarRules::CheckReward(1, {}, {}).rewardId, 0);
  EXPECT_EQ(DcCalendarRules::DaysNeededForBg(0), 15);
  EXPECT_EQ(DcCalendarRules::DaysNeededForBg(14), 1);
  EXPECT_EQ(DcCalendarRules::DaysNeededForBg(20), 1);
}

TEST(DcCalendarRulesTest, APastDayIsUnlockedForThirtyCoinsOrAnAd) {
  // A past day not paid for, in the past-days group: the unlock button's face follows the coins.
  DcCalendarRules::Buttons b = DcCalendarRules::RefreshBtn(false, false, true, false, 29);
  EXPECT_TRUE(b.unlock);
  EXPECT_FALSE(b.play);
  EXPECT_FALSE(b.coinFace);
  EXPECT_TRUE(DcCalendarRules::RefreshBtn(false, false, true, false, 30).coinFace);
  // Paid for, or outside the group: the play button, reading "next" once finished.
  b = DcCalendarRules::RefreshBtn(false, false, true, true, 0);
  EXPECT_TRUE(b.play);
  EXPECT_FALSE(b.unlock);
  b = DcCalendarRules::RefreshBtn(true, true, false, false, 0);
  EXPECT_FALSE(b.play);
  EXPECT_TRUE(b.next);
}

TEST(DcCalendarRulesTest, TheHomeButtonPlaysTodayOrOpensTheCalendar) {
  struct Case {
    int unfinished;
    bool pastDays;
    bool play;
    int day;
  };
  for (const Case& c : {Case{7, false, true, 7}, Case{-1, true, false, 7}, Case{3, true, false, 3},
                        Case{3, false, false, 7}}) {
    const DcEntry::Decision d = DcEntry::Decide(c.unfinished, 7, c.pastDays);
    EXPECT_EQ(d.play, c.play) << c.unfinished;
    EXPECT_EQ(d.day, c.day) << c.unfinished;
  }
}

}  // namespace
}  // namespace MainGame
