// The level screen's rules without a screen: booster sets and payments, the booster row's fit,
// the title fit, the word list's flow, and the fixed texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "puzzle/screen/BoosterRules.h"
#include "puzzle/screen/LevelScreenLayout.h"
#include "puzzle/screen/LevelScreenTexts.h"

namespace {

using MainGame::BoosterRules;
using MainGame::BoosterType;
using MainGame::GuidesShown;
using MainGame::LevelScreenLayout;
using MainGame::LevelScreenTexts;
using MainGame::Payment;

TEST(BoosterRulesTest, ButtonsAndGuidesFollowProgress) {
  struct Case {
    int p;
    bool newest;
    bool search, shuffle, tips;
    BoosterType guide;
  };
  const Case cases[] = {
      {0, true, false, false, false, BoosterType::Normal},
      {2, true, false, false, false, BoosterType::Normal},
      {3, true, true, false, false, BoosterType::Search},
      {3, false, true, false, false, BoosterType::Normal},  // replaying an older level
      {5, true, true, false, false, BoosterType::Normal},
      {6, true, true, true, false, BoosterType::Shuffle},
      {8, true, true, true, false, BoosterType::Normal},
      {9, true, true, true, true, BoosterType::Tips},
      {40, true, true, true, true, BoosterType::Normal},
  };
  for (const Case& c : cases) {
    auto set = BoosterRules::ByProgress(c.p, c.newest, {});
    EXPECT_EQ(set.search, c.search) << c.p;
    EXPECT_EQ(set.hint, c.search) << c.p;
    EXPECT_EQ(set.shuffle, c.shuffle) << c.p;
    EXPECT_EQ(set.tips, c.tips) << c.p;
    EXPECT_EQ(set.guide, c.guide) << c.p << " newest " << c.newest;
  }
  GuidesShown seen{true, true, true};
  for (int p : {3, 6, 9})
    EXPECT_EQ(BoosterRules::ByProgress(p, true, seen).guide, BoosterType::Normal);
}

TEST(BoosterRulesTest, PaymentPrefersFreeThenOwnedThenCoins) {
  const int search = BoosterRules::Price(BoosterType::Search);
  EXPECT_EQ(search, 70);
  EXPECT_EQ(BoosterRules::ChoosePayment(false, 0, 70, search), Payment::PayCoins);
  EXPECT_EQ(BoosterRules::ChoosePayment(false, 0, 69, search), Payment::Offer);
  EXPECT_EQ(BoosterRules::ChoosePayment(false, 1, 0, search), Payment::UseOwned);
  EXPECT_EQ(BoosterRules::ChoosePayment(true, 0, 0, search), Payment::Free);
  EXPECT_EQ(BoosterRules::Price(BoosterType::Shuffle), 40);
  EXPECT_EQ(BoosterRules::Price(BoosterType::Tips), 100);
  EXPECT_EQ(BoosterRules::Price(BoosterType::Lightning), 180);
  EXPECT_EQ(BoosterRules::Price(BoosterType::Hint), 0);
  // The two numberings of tips and search are swapped.
  EXPECT_EQ(static_cast<int>(BoosterRules::PropOf(BoosterType::Tips)), 2);
  EXPECT_EQ(static_cast<int>(BoosterRules::PropOf(BoosterType::Search)), 3);
}

TEST(LevelScreenLayoutTest, BottomRowFit) {
  struct Case {
    float W, w;
    int k;
    float scale, spacing;
  };
  const Case cases[] = {
      {900, 200, 1, 1, 32},                        // one button: 32
      {900, 200, 4, 1, 32},                        // (900 - 800) / 3 = 33.3, at most 32
      {900, 200, 3, 1, 32},                        // 100 would be too wide a gap
      {830, 200, 4, 1, 10},                        // exactly (830 - 800) / 3
      {812, 200, 4, (812 - 30) / 4.0f / 200, 32},  // the least gap of 10 does not fit
      {800, 200, 4, (800 - 30) / 4.0f / 200, 32},  // does not fit with its gaps: all shrink
  };
  for (const Case& c : cases) {
    auto fit = LevelScreenLayout::FitBottomRow(c.W, c.w, c.k);
    EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.W << " " << c.k;
    EXPECT_FLOAT_EQ(fit.spacing, c.spacing) << c.W << " " << c.k;
  }
}

TEST(LevelScreenLayoutTest, TitleFitStepsDownAndNeverReachesZero) {
  EXPECT_FLOAT_EQ(LevelScreenLayout::BestFit(1, 900, 800), 1);  // fits: stays 1, never above
  float s = LevelScreenLayout::BestFit(1, 500, 600);
  EXPECT_LE(s * 600, 500);
  EXPECT_GT((s + 0.02f) * 600, 500 - 0.01f);
  for (float room : {100.0f, 0.0f, -50.0f}) {
    float floor = LevelScreenLayout::BestFit(1, room, 900);
    EXPECT_GT(floor, 0) << room;
  }
}

TEST(LevelScreenLayoutTest, WordListFlowsThreeFourLetterWordsToAnEightHundredRow) {
  EXPECT_FLOAT_EQ(LevelScreenLayout::LineWidth(4), 246);
  std::vector<float> widths(10, LevelScreenLayout::LineWidth(4));
  auto flow = LevelScreenLayout::FlowWordList(widths, 800, 10, 20, 1000);
  const std::vector<int> rows = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
  EXPECT_EQ(flow.rows, rows);
  EXPECT_FLOAT_EQ(flow.positions[0].x, -758.0f / 2);
  EXPECT_FLOAT_EQ(flow.positions[1].x, -758.0f / 2 + 256);
  EXPECT_FLOAT_EQ(flow.positions[3].y, -95);
  EXPECT_FLOAT_EQ(flow.positions[9].x, -123);  // a row of one is centred too
  EXPECT_FLOAT_EQ(flow.height, 20 * 3 + 75 * 4);
  EXPECT_EQ(flow.shrinkSteps, 0);
}

TEST(LevelScreenLayoutTest, WordListShrinksUntilItFitsAndRefillsRows) {
  std::vector<float> widths(10, LevelScreenLayout::LineWidth(4));
  // 0.8 still puts three to a row (four rows, 300 high); 0.7 takes four to a row.
  auto flow = LevelScreenLayout::FlowWordList(widths, 800, 10, 20, 250);
  EXPECT_LE(flow.height, 250);
  EXPECT_EQ(flow.shrinkSteps, 3);
  EXPECT_NEAR(flow.scale, 1 - 0.1f * flow.shrinkSteps, 1e-5);
  EXPECT_EQ(std::count(flow.rows.begin(), flow.rows.end(), 0), 4);  // more words per row
  auto none = LevelScreenLayout::FlowWordList({}, 800, 10, 20, 440);
  EXPECT_FLOAT_EQ(none.height, 100);
  // A line wider than the list has a row of its own.
  auto wide = LevelScreenLayout::FlowWordList({900, 100}, 800, 10, 20, 440);
  EXPECT_EQ(wide.rows, (std::vector<int>{0, 1}));
}

TEST(LevelScreenTextsTest, FixedTexts) {
  EXPECT_EQ(LevelScreenTexts::JoinTitle("cat"), "cat");
  EXPECT_EQ(LevelScreenTexts::JoinTitle("the big cat"), "the  big  cat");
  EXPECT_EQ(LevelScreenTexts::Percent(0.125), "12%");
  EXPECT_EQ(LevelScreenTexts::Percent(0.135), "14%");
  EXPECT_EQ(LevelScreenTexts::Percent(1), "100%");
  EXPECT_EQ(LevelScreenTexts::Fraction(7, 10), "7/10");
  EXPECT_EQ(LevelScreenTexts::Seconds2(3.25), "3.25");
}

}  // namespace
