// The home screen's icon rules on fixed clocks: which daily-challenge and topic buttons show,
// the tournament's count to Monday, the word pass's grace day and label, the hangman languages,
// the reindeer icon and the theme progress.
#include "home/HomeIconRules.h"

#include <gtest/gtest.h>

#include "framework/extensions/DateHelper.h"

namespace MainGame {
namespace {

using base::DateTime;

// Each row gives the two inputs and the whole expected layout. One "small" column serves both
// small buttons, because they come up only as a pair.
TEST(HomeIconRules, DailyChallengeAndTopicButtons) {
  struct Case {
    bool dc, topic, bigDc, bigTopic, small, blocks;
    float y;
  };
  // The rows cover all four input pairs. One feature alone gets its big button; with both on, the
  // big ones go and the two small ones share the place. The level group sits at 556 with neither
  // and at 770 as soon as one is on.
  for (const Case& c : {Case{false, false, false, false, false, false, 556},
                        Case{true, false, true, false, false, true, 770},
                        Case{false, true, false, true, false, true, 770},
                        Case{true, true, false, false, true, true, 770}}) {
    SCOPED_TRACE(::testing::Message() << "dc " << c.dc << " topic " << c.topic);
    const auto layout = HomeIconRules::DcAndTopic(c.dc, c.topic);
    EXPECT_EQ(layout.bigDc, c.bigDc);
    EXPECT_EQ(layout.bigTopic, c.bigTopic);
    EXPECT_EQ(layout.smallDc, c.small);
    EXPECT_EQ(layout.smallTopic, c.small);
    EXPECT_EQ(layout.blocksRaycasts, c.blocks);
    EXPECT_EQ(layout.levelGroupY, c.y);
  }
}

TEST(HomeIconRules, TournamentCountsToTheComingMonday) {
  // 2026-12-27 is a Sunday.
  const int32_t sunday = HomeIconRules::TournamentEndSeconds(DateTime(2026, 12, 27, 23, 0, 0));
  // From Sunday 23:00 to Monday 00:00 is one hour, 3600 seconds, and the two-part format keeps the
  // zero minutes.
  EXPECT_EQ(sunday, 3600);
  EXPECT_EQ(TesselFramework::DateHelper::FormatLeftTimeTwo(sunday), "1h 0m");
  // 25 December 2026 is a Friday, so midnight leaves three whole days. Saturday noon leaves 12
  // hours of Saturday plus all of Sunday.
  EXPECT_EQ(HomeIconRules::TournamentEndSeconds(DateTime(2026, 12, 25, 0, 0, 0)), 3 * 86400);
  EXPECT_EQ(HomeIconRules::TournamentEndSeconds(DateTime(2026, 12, 26, 12, 0, 0)),
            86400 + 12 * 3600);
}

TEST(HomeIconRules, WordPassShowsThroughItsGraceDay) {
  const DateTime end(2026, 12, 20, 0, 0, 0);
  EXPECT_TRUE(HomeIconRules::WordPassShown(true, true, end, DateTime(2026, 12, 19, 12, 0, 0)));
  // The end is the first moment of the 20th, so noon that day is already past it and shows only
  // through the grace day. One second into the 21st the grace day is over.
  EXPECT_TRUE(HomeIconRules::WordPassShown(true, true, end, DateTime(2026, 12, 20, 12, 0, 0)));
  EXPECT_FALSE(HomeIconRules::WordPassShown(true, true, end, DateTime(2026, 12, 21, 0, 0, 1)));
  // Both flags are needed: either one false hides the pass at a time that lies well inside the
  // window.
  EXPECT_FALSE(HomeIconRules::WordPassShown(false, true, end, DateTime(2026, 12, 19, 0, 0, 0)));
  EXPECT_FALSE(HomeIconRules::WordPassShown(true, false, end, DateTime(2026, 12, 19, 0, 0, 0)));
  // A feature without a real window never shows.
  EXPECT_FALSE(HomeIconRules::WordPassShown(true, true, DateTime::MaxValue(), end));
  EXPECT_FALSE(HomeIconRules::WordPassShown(true, true, DateTime::MinValue(), end));
}

TEST(HomeIconRules, WordPassLabelByLanguage) {
  struct Case {
    AllLanguage language;
    const char* text;
    bool icon;
  };
  // Russian and Bulgarian switch the icon on, while the other rows show a word. German shares the
  // English word.
  for (const Case& c :
       {Case{AllLanguage::English, "Pass", false}, Case{AllLanguage::Spanish, "Pase", false},
        Case{AllLanguage::French, "Passe", false}, Case{AllLanguage::Portuguese, "Passe", false},
        Case{AllLanguage::Turkish, "Bilet", false}, Case{AllLanguage::Russian, "", true},
        Case{AllLanguage::Bulgarian, "", true}, Case{AllLanguage::German, "Pass", false}}) {
    const auto label = HomeIconRules::WordPassLabelFor(c.language);
    // The language is printed as its number, so a failure names the row it came from.
    EXPECT_EQ(label.text, c.text) << static_cast<int>(c.language);
    EXPECT_EQ(label.iconEnabled, c.icon) << static_cast<int>(c.language);
  }
}

TEST(HomeIconRules, HiddenTempleAfterItsEnd) {
  const DateTime end(2026, 12, 20, 0, 0, 0);
  // With the second flag set the temple stays long after its end. Without it there is one grace
  // day: 23:00 on the 20th still shows, 01:00 on the 21st does not.
  EXPECT_TRUE(HomeIconRules::HiddenTempleShown(true, true, end, DateTime(2027, 1, 5, 0, 0, 0)));
  EXPECT_TRUE(HomeIconRules::HiddenTempleShown(true, false, end, DateTime(2026, 12, 20, 23, 0, 0)));
  EXPECT_FALSE(HomeIconRules::HiddenTempleShown(true, false, end, DateTime(2026, 12, 21, 1, 0, 0)));
  // Unlike the word pass, an end of MaxValue counts here as still open.
  EXPECT_TRUE(HomeIconRules::HiddenTempleShown(true, false, DateTime::MaxValue(), end));
  EXPECT_FALSE(HomeIconRules::HiddenTempleShown(false, true, end, end));
}

TEST(HomeIconRules, HangmanOnlyInItsLanguagesAndGuideParameter) {
  const auto& lans = HomeIconRules::HangmanLanguages();
  EXPECT_TRUE(HomeIconRules::HangmanShown(true, AllLanguage::English, lans));
  EXPECT_TRUE(HomeIconRules::HangmanShown(true, AllLanguage::Indonesian, lans));
  EXPECT_FALSE(HomeIconRules::HangmanShown(true, AllLanguage::Russian, lans));
  EXPECT_FALSE(HomeIconRules::HangmanShown(false, AllLanguage::English, lans));
  // The parameter is inverted: 0 when the guide flag is set, 1 when it is not.
  EXPECT_EQ(HomeIconRules::HangmanGuideParam(true), 0);
  EXPECT_EQ(HomeIconRules::HangmanGuideParam(false), 1);
}

TEST(HomeIconRules, ReindeerIconAndItsRedDot) {
  EXPECT_TRUE(HomeIconRules::XmasIconShown(true, 5, 4));
  EXPECT_FALSE(HomeIconRules::XmasIconShown(true, 5, 5));
  // The icon shows whenever the two numbers differ, in either direction, and hides when they are
  // equal.
  EXPECT_TRUE(HomeIconRules::XmasIconShown(true, 4, 5));
  EXPECT_FALSE(HomeIconRules::XmasIconShown(false, 0, 0));
  // Guide done, claims used, little gingerbread: only an unclaimed reached level lights it.
  EXPECT_FALSE(HomeIconRules::XmasIconRed(10, 1, 0, 2, {1, 2}));
  // Level 3 is not in the claimed set {1, 2}, so the dot lights; level 2 above was claimed
  // already. The three rows after this one light it with an empty set and level 0, through the
  // other arguments.
  EXPECT_TRUE(HomeIconRules::XmasIconRed(10, 1, 0, 3, {1, 2}));
  EXPECT_TRUE(HomeIconRules::XmasIconRed(50, 1, 0, 0, {}));
  EXPECT_TRUE(HomeIconRules::XmasIconRed(0, 0, 0, 0, {}));
  EXPECT_TRUE(HomeIconRules::XmasIconRed(0, 1, 3, 0, {}));
}

TEST(HomeIconRules, ThemeProgressAndCountdowns) {
  // The numbers fit a span of 10 that ends at 30: it begins after 20, and 26 lies 6 into it, which
  // gives 6/10 and a fill of 0.6.
  const auto progress = HomeIconRules::ThemeProgressFor(true, 10, 30, 26);
  EXPECT_EQ(progress.text, "6/10");
  EXPECT_FLOAT_EQ(progress.fill, 0.6f);
  EXPECT_TRUE(progress.shown);
  EXPECT_FALSE(HomeIconRules::ThemeProgressFor(false, 10, 30, 26).shown);
  // A total of zero hides the progress, as there is nothing to divide by.
  EXPECT_FALSE(HomeIconRules::ThemeProgressFor(true, 0, 30, 26).shown);
  const DateTime now(2026, 12, 20, 10, 0, 0);
  EXPECT_EQ(HomeIconRules::SecondsLeft(now, DateTime(2026, 12, 20, 10, 1, 1)), 61);
  // A target in the past gives 0 and not a negative count.
  EXPECT_EQ(HomeIconRules::SecondsLeft(now, DateTime(2026, 12, 20, 9, 0, 0)), 0);
  EXPECT_EQ(HomeIconRules::LockLevelText(15), "Lv.15");
}

}  // namespace
}  // namespace MainGame
