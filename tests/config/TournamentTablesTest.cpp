/*
 * Checks the tournament seasons and their crowns by using them the way a reader would: a day
 * selects a season, and a number of gems unlocks crowns from that season's list. The season's
 * crownConfigs hold crown ids, so both tables have to agree for the unlocking checks to pass.
 */
#include "config/TournamentTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MainGame {
namespace {

// The first season whose dates hold `day` ("yyyy-MM-dd" texts order like the dates); -1: none.
int32_t CurrentSeason(const TournamentDataConfig& seasons, const std::string& day) {
  for (const auto& [id, season] : seasons.data()) {
    // Both ends count as part of the season: 2023-06-01 and 2023-08-31 are in season 0, while
    // 2023-09-01 is already in season 1.
    if (season.startTime <= day && day <= season.endTime) return id;
  }
  return -1;
}

// Crowns unlocked by `gems`: the position of the last crown the gems reach, plus one.
int32_t UnlockedCrowns(const TournamentDataConfigClass& season,
                       const TournamentCrownItemDataConfig& crowns, int32_t gems) {
  int32_t unlocked = 0;
  for (size_t i = 0; i < season.crownConfigs.size(); ++i) {
    // The loop does not stop at a crown out of reach, so the last one reached decides. Season 0
    // starts with a crown needing 10 gems, so 9 gems leave the result at 0.
    if (crowns.Get(season.crownConfigs[i])->needGem <= gems) unlocked = static_cast<int32_t>(i) + 1;
  }
  return unlocked;
}

TEST(TournamentTablesTest, SeasonsByDate) {
  TournamentDataConfig seasons;
  EXPECT_EQ(seasons.data().Keys(), (std::vector<int32_t>{0, 1, 2, 3}));
  struct Case {
    std::string day;
    int32_t season;
  };
  const Case cases[] = {{"2023-05-31", -1}, {"2023-06-01", 0}, {"2023-08-31", 0},
                        {"2023-09-01", 1},  {"2024-02-29", 2}, {"2024-03-01", 3},
                        {"2024-05-30", 3},  {"2024-05-31", -1}};
  for (const Case& c : cases)
    EXPECT_EQ(CurrentSeason(seasons, c.day), c.season) << c.day;

  // A season of session 3 takes the autumn style, whatever its id.
  const TournamentDataConfigClass* autumn = nullptr;
  for (const auto& [id, season] : seasons.data()) {
    // The null check keeps the first match, as the loop runs on through the remaining seasons.
    if (season.sessionId == 3 && autumn == nullptr) autumn = &season;
  }
  ASSERT_NE(autumn, nullptr);
  EXPECT_EQ(autumn->seasonName, "autumn_season");
  EXPECT_EQ(autumn->bg, "bg_crown1");
  // These two colours are stored without a leading #, while titleColor has one.
  EXPECT_EQ(autumn->outColor, "7D350D");
  EXPECT_EQ(autumn->durationColor, "BD8565");
  EXPECT_EQ(autumn->titleColor, "#782C1C");
}

TEST(TournamentTablesTest, CrownsAndTheirUnlocking) {
  TournamentDataConfig seasons;
  TournamentCrownItemDataConfig crowns;
  ASSERT_EQ(crowns.data().size(), 48u);
  const TournamentCrownItemDataConfigClass expected[] = {
      {1, 10, "crown_201"},   {12, 350, "crown_212"}, {13, 10, "crown_301"},
      {30, 110, "crown_406"}, {37, 10, "crown_101"},  {48, 350, "crown_112"},
  };
  for (const auto& crown : expected)
    EXPECT_EQ(*crowns.Get(crown.id), crown);

  for (const auto& [id, season] : seasons.data()) {
    SCOPED_TRACE(id);
    // front() and back() need a list that is not empty, so the size is asserted first.
    ASSERT_EQ(season.crownConfigs.size(), 12u);
    // Seasons own consecutive blocks of 12 crown ids: season 2 has 25 to 36, and four seasons use
    // up all 48.
    EXPECT_EQ(season.crownConfigs.front(), 12 * id + 1);
    EXPECT_EQ(season.crownConfigs.back(), 12 * id + 12);
    EXPECT_EQ(UnlockedCrowns(season, crowns, 9), 0);
    EXPECT_EQ(UnlockedCrowns(season, crowns, 95), 5);
    EXPECT_EQ(UnlockedCrowns(season, crowns, 350), 12);
  }
}

}  // namespace
}  // namespace MainGame
