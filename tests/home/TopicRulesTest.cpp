// The special topics' and the past-level browser's rules as tables: what a card starts and
// says, what a tap does, the pass popup's bar, and the browser's chapters, medals, states and
// centring.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "home/topics/LevelSelectRules.h"
#include "home/topics/TopicRules.h"
#include "playerdata/records/ThemeSaveData.h"

namespace MainGame {
namespace {

LevelThemeConfig TopicRow(int32_t id, int32_t levels, int32_t needCoin) {
  LevelThemeConfig row;
  row.id = id;
  row.levelNums = levels;
  row.category = "Topic";
  row.needCoin = needCoin;
  return row;
}

// A record with topic 1 unlocked at next level `level` (0: no entry), finished when `finished`.
ThemeSaveData TopicRecord(int32_t level, bool finished) {
  ThemeSaveData record;
  record.AddUnlockedTheme(1);
  if (level > 0) {
    auto entry = std::make_shared<ThemeLevelData>();
    entry->themeId = 1;
    entry->level = level;
    record.AddPlayingLevelData(entry);
  }
  if (finished) record.AddFinishedTheme(1);
  return record;
}

TEST(TopicRulesTest, ATapUnlocksFreeOrForExactlyThePricePlaysOrDoesNothingWhenFinished) {
  ThemeSaveData none;
  const ThemeSaveData started = TopicRecord(3, false);
  const ThemeSaveData finished = TopicRecord(7, true);
  struct Case {
    int32_t needCoin;
    const ThemeSaveData* record;
    int32_t coins;
    TopicRules::TapAction action;
  };
  const Case cases[] = {
      {0, &none, 0, TopicRules::TapAction::UnlockFree},
      {-5, &none, 0, TopicRules::TapAction::UnlockFree},
      {300, &none, 300, TopicRules::TapAction::UnlockPaid},
      {300, &none, 299, TopicRules::TapAction::TooFewCoins},
      {300, nullptr, 1000, TopicRules::TapAction::UnlockPaid},  // a language without a record
      {300, &started, 0, TopicRules::TapAction::Play},
      {300, &finished, 1000, TopicRules::TapAction::Nothing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TopicRules::Tap(TopicRow(1, 6, c.needCoin), c.record, c.coins), c.action)
        << "needCoin " << c.needCoin << ", coins " << c.coins;
  }
}

TEST(TopicRulesTest, TheCardsStartAndCountFromTheStoredLevel) {
  struct Case {
    int32_t stored;  // 0: no entry
    int32_t newLevel;
    std::string newText;
    int32_t oldLevel;
    std::string oldText;
  };
  const Case cases[] = {
      {0, 1, "0/6", 1, "(0/6)"},  // no data: 0 of N, level 1
      {3, 3, "2/6", 3, "(2/6)"},
      {7, 7, "6/6", 6, "(5/6)"},   // past the last level
      {12, 7, "6/6", 6, "(5/6)"},  // beyond levelNums + 1: capped
  };
  for (const Case& c : cases) {
    const ThemeSaveData record = TopicRecord(c.stored, false);
    const TopicRules::Card card = TopicRules::NewCard(TopicRow(1, 6, 0), &record);
    EXPECT_TRUE(card.unlocked);
    EXPECT_EQ(card.level, c.newLevel) << c.stored;
    EXPECT_EQ(card.progress, c.newText) << c.stored;
    EXPECT_EQ(TopicRules::OldCardLevel(TopicRow(1, 6, 0), &record), c.oldLevel) << c.stored;
    EXPECT_EQ(TopicRules::OldCardProgress(TopicRow(1, 6, 0), &record), c.oldText) << c.stored;
  }
}

TEST(TopicRulesTest, TheBarsCountFinishedTopicsAndWonLevels) {
  EXPECT_FLOAT_EQ(TopicRules::BarFill(0, 0), 0);
  EXPECT_EQ(TopicRules::BarText(0, 0), "0/0");
  EXPECT_FLOAT_EQ(TopicRules::BarFill(3, 10), 0.3f);
  EXPECT_EQ(TopicRules::BarText(3, 10), "3/10");
  // The pass popup after the first of ten levels grows from 0 to a tenth.
  EXPECT_FLOAT_EQ(TopicRules::PassFrom(1, 10), 0);
  EXPECT_FLOAT_EQ(TopicRules::PassTo(1, 10), 0.1f);
  EXPECT_FLOAT_EQ(TopicRules::PassFrom(4, 10), 0.3f);
  EXPECT_FLOAT_EQ(TopicRules::PassTo(1, 0), 0);
}

TEST(LevelSelectRulesTest, ChaptersAndTheirRangesFollowTheListsLength) {
  struct Case {
    int32_t levels;
    std::vector<std::pair<int32_t, int32_t>> chapters;
  };
  const Case cases[] = {
      {0, {{1, 25}}},
      {50, {{1, 25}, {26, 50}}},
      {51, {{1, 25}, {26, 50}, {51, 51}}},
      {120, {{1, 25}, {26, 50}, {51, 100}, {101, 120}}},
      {150, {{1, 25}, {26, 50}, {51, 100}, {101, 150}}},
  };
  for (const Case& c : cases) {
    const int32_t count = LevelSelectRules::ChapterCount(c.levels);
    ASSERT_EQ(count, static_cast<int32_t>(c.chapters.size())) << c.levels;
    for (int32_t i = 0; i < count; ++i) {
      const LevelSelectRules::Range r = LevelSelectRules::Chapter(i, count, c.levels);
      EXPECT_EQ(std::make_pair(r.start, r.end), c.chapters[static_cast<size_t>(i)])
          << c.levels << " levels, chapter " << i;
    }
  }
  EXPECT_EQ(LevelSelectRules::ChapterCount(3000), 61);
  EXPECT_EQ(LevelSelectRules::MedalLength(25), 5);
  EXPECT_EQ(LevelSelectRules::MedalLength(50), 5);
  EXPECT_EQ(LevelSelectRules::MedalLength(100), 10);
  const LevelSelectRules::Range second = LevelSelectRules::Medal(26, 5, 1);
  EXPECT_EQ(std::make_pair(second.start, second.end), std::make_pair(31, 35));
  const LevelSelectRules::Range last = LevelSelectRules::Medal(101, 10, 4);
  EXPECT_EQ(std::make_pair(last.start, last.end), std::make_pair(141, 150));
}

TEST(LevelSelectRulesTest, TheUnlockedLevelDecidesStatesAndTheCentredChapter) {
  // 26: the second chapter is current, the first passed, the third locked; its first medal
  // (26-30) current, the second (31-35) locked.
  EXPECT_EQ(LevelSelectRules::TargetChapter(26), 1);
  EXPECT_EQ(LevelSelectRules::RangeState(26, {1, 25}), 2);
  EXPECT_EQ(LevelSelectRules::RangeState(26, {26, 50}), 1);
  EXPECT_EQ(LevelSelectRules::RangeState(26, {51, 100}), 0);
  EXPECT_EQ(LevelSelectRules::RangeState(26, {26, 30}), 1);
  EXPECT_EQ(LevelSelectRules::RangeState(26, {31, 35}), 0);
  // 25: the first chapter is current, yet the scroll aims at the second.
  EXPECT_EQ(LevelSelectRules::RangeState(25, {1, 25}), 1);
  EXPECT_EQ(LevelSelectRules::TargetChapter(25), 1);
  EXPECT_EQ(LevelSelectRules::TargetChapter(120), 3);
  EXPECT_EQ(LevelSelectRules::LevelState(25, 26), 2);
  EXPECT_EQ(LevelSelectRules::LevelState(26, 26), 1);
  EXPECT_EQ(LevelSelectRules::LevelState(27, 26), 0);
  // Centring: the target's middle at the viewport's middle, clamped to [0, 1].
  EXPECT_FLOAT_EQ(LevelSelectRules::ScrollPosition(1, 4, -244, 1398, 2500, 1500),
                  1 - (244 + 699 - 750) / 1000.0f);
  EXPECT_FLOAT_EQ(LevelSelectRules::ScrollPosition(3, 4, -2400, 220, 2500, 1500), 0);
  EXPECT_FLOAT_EQ(LevelSelectRules::ScrollPosition(0, 4, 0, 220, 2500, 1500), 1);
  EXPECT_FLOAT_EQ(LevelSelectRules::ScrollPosition(4, 4, 0, 0, 2500, 1500), 0);
  EXPECT_FLOAT_EQ(LevelSelectRules::ScrollPosition(9, 4, 0, 0, 2500, 1500), 1);
}

}  // namespace
}  // namespace MainGame
