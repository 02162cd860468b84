// The pet manager's rules over the real pet table: levels from copies, the finish-now price,
// the eggs, the gingerbread tiers and the hatch model.
#include "collections/pets/PetMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/Random.h"
#include "base/Service.h"
#include "playerdata/FeatureServices.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame {
namespace {

// Draws a fixed unit value and always the first candidate.
class FixedPetDraw : public base::Random {
 public:
  explicit FixedPetDraw(float v) : v_(v) {}
  using base::Random::Range;
  float Value() override { return v_; }
  int Range(int minInclusive, int) override { return minInclusive; }

 private:
  float v_;
};

class PetMgrTest : public testing::PlayerDataFixture {
 protected:
  // The registry is started before the manager is reset. The manager is a singleton that would
  // carry state from one test to the next, and the tests count copies from none.
  PetMgrTest() {
    StartRegistry();
    PetMgr::ResetInstance();
  }
  // The random source is global to the process, so a draw fixed by one test is taken out here
  // before the next test runs.
  ~PetMgrTest() override { base::Random::SetGlobal(nullptr); }
  PetMgr& pets() { return PetMgr::S(); }
};

// The cases sit on both sides of each threshold in the hamster's table, where levels 1 to 5 start
// at 1, 3, 6, 11 and 21 copies. With 10 copies the level is still 3, with 11 it is 4.
TEST_F(PetMgrTest, LevelsFollowTheCopiesAndTheTopLevelKeepsTheLastStep) {
  const std::vector<std::pair<int32_t, int32_t>> cases = {
      {0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {10, 3}, {11, 4}, {20, 4}, {21, 5}};
  for (const auto& [copies, level] : cases)
    EXPECT_EQ(pets().GetLevelByChip(PetTypeEnum::Hamster, copies), level) << copies;
  // A hamster with 2 copies: half way to level 2; with 21: full at the top level.
  PetInfoStruct two = pets().GetPetInfo(PetTypeEnum::Hamster, 2);
  // Progress counts within the current step, not from zero. Level 1 starts at 1 copy and level 2
  // at 3, so the step needs 3 - 1 = 2 and 2 - 1 = 1 of them is held.
  EXPECT_EQ(two.needNum, 2);
  EXPECT_EQ(two.haveNum, 1);
  EXPECT_FLOAT_EQ(two.curProgress, 0.5f);
  EXPECT_EQ(pets().GetNextLevel(PetTypeEnum::Hamster, 2), 2);
  PetInfoStruct top = pets().GetPetInfo(PetTypeEnum::Hamster, 21);
  EXPECT_EQ(top.curLevel, 5);
  // There is no level after 5, so the step from 11 to 21 copies stays on show as complete: 10 of
  // 10. The next level likewise stays at 5.
  EXPECT_EQ(top.haveNum, 10);
  EXPECT_EQ(top.needNum, 10);
  EXPECT_EQ(pets().GetNextLevel(PetTypeEnum::Hamster, 21), 5);
  // Level 0 pays nothing, and neither does a pet without copies, as the husky is here.
  EXPECT_TRUE(pets().GetReward(PetTypeEnum::Hamster, 0).empty());
  EXPECT_TRUE(pets().GetCurPetRewards(PetTypeEnum::Husky).empty());
  // Unknown pets answer the fallbacks.
  EXPECT_EQ(pets().GetNeedNum(PetTypeEnum::None, 1), -1);
  // A pet without a table row gets a very long eating time instead of zero.
  EXPECT_EQ(pets().GetCurPetEatTimeSec(PetTypeEnum::None), 999999);
}

// The price is the full price times the seconds left over the whole eating time. At level 3 the
// cat eats for 4 h = 14400 s, so with 7200 s left the cost is 800 * 7200 / 14400 = 400.
TEST_F(PetMgrTest, TheFinishPriceIsTheShareOfTimeLeftAndAtLeastOne) {
  PetData& data = pets().petData();
  data.AddPet(PetTypeEnum::SiameseCat, 6);  // level 3: 4 h, 800 coins
  data.SetCurrentPetId(PetTypeEnum::SiameseCat);
  const int64_t now = platform::Clock::NowUnixMs();
  // Start times are in milliseconds while GetLeftTime answers in seconds, hence the factor of
  // 1000.
  data.SetStartEatTime(now - 7200LL * 1000);
  EXPECT_EQ(data.GetLeftTime(), 7200);
  EXPECT_EQ(pets().GetCompleteCost(PetTypeEnum::SiameseCat), 400);
  // One second left gives 800 / 14400, about 0.06 coins, which is raised to the minimum of 1.
  data.SetStartEatTime(now - 14399LL * 1000);
  EXPECT_EQ(pets().GetCompleteCost(PetTypeEnum::SiameseCat), 1);
}

TEST_F(PetMgrTest, TheFirstEggIsAHamsterThenOneInTenIsRare) {
  // 0.95 lies in the rare range, so the hamster that follows proves that the first egg ignores the
  // draw. Once a copy is owned, the draw decides.
  base::Random::SetGlobal(std::make_shared<FixedPetDraw>(0.95f));
  EXPECT_EQ(pets().RandomPet(), PetTypeEnum::Hamster);
  pets().AddPet(PetTypeEnum::Hamster, 1);
  // The border belongs to the rare side: 0.8999 is common and 0.9 is rare. Within a grade the
  // fixed draw takes the first candidate, the hamster among the common pets and the cockatoo as
  // the single rare one.
  for (const auto& [v, pet] :
       std::vector<std::pair<float, PetTypeEnum>>{{0.8999f, PetTypeEnum::Hamster},
                                                  {0.9f, PetTypeEnum::Cockatoo},
                                                  {1.0f, PetTypeEnum::Cockatoo}}) {
    base::Random::SetGlobal(std::make_shared<FixedPetDraw>(v));
    EXPECT_EQ(pets().RandomPet(), pet) << v;
  }
  // Seven pets less the rare cockatoo and the epic reindeer leave five.
  EXPECT_EQ(pets().GetPetsByGrade(PetGradeEnum::Common).size(), 5u);
}

TEST_F(PetMgrTest, GingerbreadTiersTakeTheFirstRowThatReachesTheWeeksLevels) {
  const auto& table = PetMgr::layerConfig0;
  // 84 and 85 lie on either side of a tier border, so one more level moves the value in column 1
  // from 8 to 4.
  EXPECT_EQ(PetMgr::ConfigValueFor(84, table, 1), 8);
  EXPECT_EQ(PetMgr::ConfigValueFor(85, table, 1), 4);
  EXPECT_EQ(PetMgr::ConfigValueFor(176, table, 1), 3);
  // The last argument picks the column: the same 100 levels give 8 in column 0 and 12 in column 2.
  EXPECT_EQ(PetMgr::ConfigValueFor(100, table, 0), 8);
  EXPECT_EQ(PetMgr::ConfigValueFor(100, table, 2), 12);
  EXPECT_EQ(PetMgr::ConfigValueFor(100, PetMgr::layerConfig1, 0), 12);
  // The size is asserted first because the next line indexes the fifth entry.
  ASSERT_EQ(PetMgr::xmasPetRewards.size(), 5u);
  EXPECT_EQ(PetMgr::xmasPetRewards[4][0].propEnum, PropEnum::BlockSkin);
}

TEST_F(PetMgrTest, TheFirstHuskyBesideAnotherKindIsNewAndDifferent) {
  pets().AddPet(PetTypeEnum::Hamster, 1);
  pets().AddPet(PetTypeEnum::Husky, 1);
  // The model is built after AddPet and is told how many copies were just added, so the state
  // before the hatch is the total less that number: 1 - 1 = 0 makes the husky new.
  auto husky = pets().CreateHatchModel(PetTypeEnum::Husky, 1);
  EXPECT_TRUE(husky->isNew);
  EXPECT_TRUE(husky->isDifferent);
  EXPECT_FALSE(husky->isDup);
  // The level before the hatch reads 1 even though no husky was owned, so a first copy shows no
  // level gain.
  EXPECT_EQ(husky->beforeLevel, 1);
  EXPECT_EQ(husky->curLevel, 1);
  // Five reindeer at once from none: level 1 to 2, two of three toward level 3.
  pets().AddPet(PetTypeEnum::Reindeer, 5);
  auto reindeer = pets().CreateHatchModel(PetTypeEnum::Reindeer, 5);
  EXPECT_TRUE(reindeer->isNew);
  EXPECT_EQ(reindeer->beforeLevel, 1);
  EXPECT_EQ(reindeer->curLevel, 2);
  // Level 2 starts at 3 copies and level 3 at 6, so 5 copies stand at 5 - 3 = 2 of 6 - 3 = 3.
  EXPECT_EQ(reindeer->haveNum, 2);
  EXPECT_EQ(reindeer->needNum, 3);
}

// The sunlight booster running.
class ActingSunLightBooster : public SunLightBooster {
 public:
  bool IsSunLightActing() const override { return true; }
};

// The calls build on each other: nothing while the pets are locked, 5 once they are unlocked, then
// a boosted amount on top.
TEST_F(PetMgrTest, AClearedLevelGivesSunlightOnlyWhileThePetsAreOn) {
  pets().TryAddSunLightOfCleanLevel();
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::SunLight), 0);
  EXPECT_EQ(pets().addSunLight, 0);
  // 8 is the pet feature's id in the unlock table.
  SaveDataMgr::S().GetFunctionData().UnlockFunction(8, platform::Clock::NowUnixMs(), -1);
  pets().TryAddSunLightOfCleanLevel();
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::SunLight), 5);
  EXPECT_EQ(pets().addSunLight, 5);
  base::ScopedService<SunLightBooster> booster(std::make_shared<ActingSunLightBooster>());
  pets().TryAddSunLightOfCleanLevel();
  // The total goes from 5 to 25, so the boosted clear gave 20, four times the plain amount.
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::SunLight), 25);
}

}  // namespace
}  // namespace MainGame
