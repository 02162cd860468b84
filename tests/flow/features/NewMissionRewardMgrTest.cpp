/*
 * These tests check the staged word missions: which found words count, how far a stage has come
 * and what finishing it pays. Loop and stage numbers are kept in the saved data, and Init reads
 * the reward table for the current loop, so a test sets the numbers first and then calls Init.
 * Rewards are observed as calls recorded by the host.
 */
#include "flow/features/NewMissionRewardMgr.h"

#include <gtest/gtest.h>

#include "tests/flow/levels/LevelFixture.h"

namespace MainGame::testing {
namespace {

class NewMissionRewardMgrTest : public LevelFixture {
 protected:
  // Loop and stage count from 1, so this is the very first stage. Init is left to the tests, which
  // gives the first one a manager that is switched off.
  NewMissionRewardMgrTest() : missions(NewMissionRewardMgr::ResetInstance()) {
    Data().missionLoop = 1;
    Data().missionStage = 1;
  }
  NewMissionRewardMgr& missions;
};

TEST_F(NewMissionRewardMgrTest, SwitchedOffEveryQueryAnswersForNoStageAndNothingCounts) {
  Data().findHorizontalCount = 20;
  // The range takes in 0 and 4, one step beyond the stages 1 to 3 on either side, so invalid
  // numbers are covered too.
  for (int32_t stage = 0; stage <= 4; ++stage) {
    EXPECT_FALSE(missions.GetStageConfig(stage));
    EXPECT_EQ(missions.GetStageNeed(stage), 0);
    EXPECT_EQ(missions.GetStageNowValue(stage), 0);
    EXPECT_EQ(missions.GetStageProgress(stage), 0.0f);
  }
  EXPECT_EQ(missions.GetNowStageRewardBadge(), -1);
  EXPECT_FALSE(missions.CheckShowMissionRewardPanel());
  missions.OnFindWord(true, true, "CAT");
  EXPECT_EQ(Data().findHorizontalCount, 20);
  missions.DoShowRewards(0);
  EXPECT_EQ(Data().missionStage, 1);
  // Even a direct request for rewards must neither move the stage nor open a dialog.
  EXPECT_TRUE(host->calls.empty());
}

TEST_F(NewMissionRewardMgrTest, EachLoopSetAndStageHasItsWordRule) {
  struct Case {
    int32_t loopSet;
    int32_t stage;
    bool isHorizon;
    const char* word;
    bool counts;
  };
  // Letter case is treated differently by rule: bAt and cow count, but DoOR fails where DOOR
  // passes. The last row uses set 3, beyond the sets 0 to 2, and matches nothing.
  const Case cases[] = {
      {0, 1, true, "CAT", true},    {0, 1, false, "CAT", false},  {0, 2, false, "bAt", true},
      {0, 3, true, "HORSE", true},  {0, 3, true, "CAT", false},   {1, 1, false, "CAT", true},
      {1, 2, true, "HORSE", true},  {1, 2, true, "HARE", false},  {1, 3, true, "cow", true},
      {2, 1, true, "DOOR", true},   {2, 1, true, "DoOR", false},  {2, 2, true, "HARE", true},
      {2, 3, true, "CASTLE", true}, {2, 3, true, "HORSE", false}, {3, 1, true, "CAT", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NewMissionRewardMgr::MatchesStage(c.loopSet, c.stage, c.isHorizon, c.word), c.counts)
        << c.loopSet << " " << c.stage << " " << c.word;
  }
}

TEST_F(NewMissionRewardMgrTest, WithTheTableSetTheStagesPayTheirRewardsAndBadgesToLoopFourteen) {
  Data().missionLoop = 2;
  Data().missionStage = 2;
  missions.Init();
  // The index counts from 0, so loop 2 gives 1.
  EXPECT_EQ(missions.NowLoopIndex(), 1);
  EXPECT_EQ(missions.GetStageNeed(2), 20);
  Data().findContainCWordCount = 10;
  EXPECT_FLOAT_EQ(missions.GetStageProgress(2), 0.5f);
  EXPECT_EQ(missions.GetNowStageRewardBadge(), static_cast<int32_t>(PropEnum::PumpkinPro));
  // Progress is only 10 of 20 here, yet the reward is paid and the stage moves on to 3.
  // DoShowRewards does not check that the stage is complete, so its caller has to.
  missions.DoShowRewards(0);
  EXPECT_EQ(host->calls, std::vector<std::string>{"reward dialog 1x150 3x1 2x1 6x2 from 0"});
  EXPECT_EQ(Data().missionStage, 3);

  host->calls.clear();
  Data().missionLoop = 15;
  Data().missionStage = 1;
  // Init runs again because the loop was changed by hand; loop 15 is the first beyond the badge
  // loops.
  missions.Init();
  missions.DoShowRewards(0);
  EXPECT_EQ(host->calls, std::vector<std::string>{"reward dialog 1x100 4x1 3x1 from 0"});
}

}  // namespace
}  // namespace MainGame::testing
