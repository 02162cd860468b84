/*
 * Checks the pet table that the level, price and hatch rules draw on. It fixes the order and
 * grades of the pets, since draws pick from the pets of one grade, and compares each pet's five
 * level steps with its eating time, finish price and rewards. Level counts are totals of copies,
 * not the number needed per step.
 */
#include "config/PetTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace MainGame {
namespace {

using Pairs = std::vector<std::vector<int32_t>>;

TEST(PetTablesTest, PetsInListOrderWithTheirGrades) {
  PetDataConfig pets;
  EXPECT_EQ(pets.data().Keys(),
            (std::vector<PetTypeEnum>{PetTypeEnum::Hamster, PetTypeEnum::SiameseCat,
                                      PetTypeEnum::Husky, PetTypeEnum::Sheep, PetTypeEnum::Fox,
                                      PetTypeEnum::Cockatoo, PetTypeEnum::Reindeer}));
  EXPECT_FALSE(pets.Check(PetTypeEnum::None));
  // A rare draw can only ever hatch the cockatoo; the reindeer is the one epic pet.
  std::vector<PetTypeEnum> rare, epic;
  // Collected in table order, so the comparisons below would fail on an extra pet as well as on a
  // missing one.
  for (const auto& [id, pet] : pets.data()) {
    if (pet.grade == PetGradeEnum::Rare) rare.push_back(id);
    if (pet.grade == PetGradeEnum::Epic) epic.push_back(id);
  }
  EXPECT_EQ(rare, std::vector<PetTypeEnum>{PetTypeEnum::Cockatoo});
  EXPECT_EQ(epic, std::vector<PetTypeEnum>{PetTypeEnum::Reindeer});

  const PetDataConfigClass& reindeer = *pets.Get(PetTypeEnum::Reindeer);
  EXPECT_EQ(reindeer.name, "ChristmasPet_pet_name");
  EXPECT_EQ(reindeer.eatName, "Eat");
  EXPECT_EQ(reindeer.idleName, "Idol");
  const PetDataConfigClass& cat = *pets.Get(PetTypeEnum::SiameseCat);
  // Positions differ from pet to pet; the hamster's stays at the origin.
  EXPECT_EQ(cat.petPos, (std::vector<float>{76, 40}));
  EXPECT_EQ(cat.eatPos, (std::vector<float>{20, 30}));
  EXPECT_EQ(pets.Get(PetTypeEnum::Hamster)->petPos, (std::vector<float>{0, 0}));
}

TEST(PetTablesTest, LevelSteps) {
  PetDataConfig pets;
  struct Case {
    PetTypeEnum pet;
    float hours;
    int32_t price;
    Pairs level1, level5;
  };
  // Each price comes to 200 per hour of eating: 1 h costs 200, 3 h cost 600 and 4 h cost 800.
  // Rewards are pairs of prop id and count.
  const Case cases[] = {
      {PetTypeEnum::Hamster, 1, 200, {{38, 20}, {1, 10}}, {{38, 60}, {1, 20}}},
      {PetTypeEnum::SiameseCat, 4, 800, {{25, 5}, {1, 40}}, {{25, 10}, {1, 40}}},
      {PetTypeEnum::Husky, 3, 600, {{27, 5}, {1, 10}}, {{27, 15}, {1, 20}}},
      {PetTypeEnum::Sheep, 1, 200, {{19, 20}, {1, 10}}, {{19, 60}, {1, 20}}},
      {PetTypeEnum::Fox, 1, 200, {{21, 1}, {1, 10}}, {{21, 3}, {1, 30}}},
      {PetTypeEnum::Cockatoo, 2, 400, {{38, 50}, {1, 20}}, {{38, 150}, {1, 30}}},
      {PetTypeEnum::Reindeer, 1, 200, {{21, 1}, {1, 20}}, {{21, 3}, {1, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pet));
    const std::vector<PetLevelStruct>& steps = pets.Get(c.pet)->levelConfig;
    // Asserted because front() and back() below need steps to exist, and level 5 is taken to be
    // the last one.
    ASSERT_EQ(steps.size(), 5u);
    std::vector<int32_t> counts;
    for (const PetLevelStruct& step : steps) {
      counts.push_back(step.levelCount);
      // Time and price are the same at every level of a pet; only the rewards grow with the level.
      EXPECT_EQ(step.time, c.hours);
      EXPECT_EQ(step.coast, (Pairs{{1, c.price}}));
      EXPECT_EQ(step.reward.size(), 2u);
    }
    // 1 piece reaches level 1, 21 the top; level 1 -> 2 takes 2 more, level 4 -> 5 takes 10.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 3, 6, 11, 21}));
    EXPECT_EQ(steps.front().reward, c.level1);
    EXPECT_EQ(steps.back().reward, c.level5);
  }
}

TEST(PetTablesTest, LevelIdsOneToEleven) {
  PetLevelDataConfig levels;
  // These ids run to 11, independent of the five steps each pet has.
  EXPECT_EQ(levels.data().Keys(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

}  // namespace
}  // namespace MainGame
