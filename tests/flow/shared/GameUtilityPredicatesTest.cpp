/*
 * Checks the yes-or-no questions of GameUtility that decide which variant or feature a player
 * gets. The answers depend on group numbers in the game data, on the language, country and network
 * state of the host, and on progress, clock and preferences. The tests first establish the answers
 * for undrawn groups, then change one input at a time to show which condition turns an answer.
 * Groups are written straight into the game data, without any draw.
 */
#include <gtest/gtest.h>

#include <functional>

#include "flow/shared/GameUtility.h"
#include "tests/flow/shared/FlowFixture.h"

namespace MainGame {
namespace {

class GameUtilityPredicatesTest : public testing::FlowFixture {};

// Pairs a predicate with its name, which is printed on failure because a function pointer would
// not tell which one failed. Only static functions without arguments that return bool fit.
struct Predicate {
  const char* name;
  bool (*test)();
};

// Every A/B predicate that tests for "> 0" or "= n": all false while nothing is drawn.
const Predicate kGroupTests[] = {
    {"IsTestAchieveTogether", &GameUtility::IsTestAchieveTogether},
    {"IsTestNewAchieveTogether", &GameUtility::IsTestNewAchieveTogether},
    {"IsCoinTestGroup1", &GameUtility::IsCoinTestGroup1},
    {"IsCoinTestGroup2", &GameUtility::IsCoinTestGroup2},
    {"IsTestMsFixBoard", &GameUtility::IsTestMsFixBoard},
    {"TestClassifyPlayer", &GameUtility::TestClassifyPlayer},
    {"IsClassifyPlayerTest", &GameUtility::IsClassifyPlayerTest},
    {"IsTestStampPeriod", &GameUtility::IsTestStampPeriod},
    {"IsTestBettaES", &GameUtility::IsTestBettaES},
    {"IsTestBettaDE", &GameUtility::IsTestBettaDE},
    {"IsTestDictionary", &GameUtility::IsTestDictionary},
    {"IsTestNewThemeTopic", &GameUtility::IsTestNewThemeTopic},
    {"IsTestLevelTheme", &GameUtility::IsTestLevelTheme},
    {"IsTestTopicBlockSkin", &GameUtility::IsTestTopicBlockSkin},
    {"IsTestElderlyHome", &GameUtility::IsTestElderlyHome},
    {"IsTestElderlyAnimation", &GameUtility::IsTestElderlyAnimation},
    {"IsTestNewHomeAnim", &GameUtility::IsTestNewHomeAnim},
    {"IsTestDcPlayOldDay", &GameUtility::IsTestDcPlayOldDay},
    {"IsNewBackKey", &GameUtility::IsNewBackKey},
    {"IsNewExit", &GameUtility::IsNewExit},
    {"IsGameCoinReward", &GameUtility::IsGameCoinReward},
    {"IsTestBgmClose", &GameUtility::IsTestBgmClose},
    {"IsTestBgmHome", &GameUtility::IsTestBgmHome},
    {"IsTestWordPass", &GameUtility::IsTestWordPass},
    {"IsTestWordPassConfig", &GameUtility::IsTestWordPassConfig},
    {"IsTestHiddenTemple", &GameUtility::IsTestHiddenTemple},
    {"IsTestHangMan", &GameUtility::IsTestHangMan},
    {"IsTestXmas", &GameUtility::IsTestXmas},
    {"IsTestXmasConfig2", &GameUtility::IsTestXmasConfig2},
    {"IsTestSearchGame", &GameUtility::IsTestSearchGame},
    {"IsTestInterRule1", &GameUtility::IsTestInterRule1},
    {"IsTestInterRule2", &GameUtility::IsTestInterRule2},
    {"IsTestInNoHotInter", &GameUtility::IsTestInNoHotInter},
    {"IsTestRewShow", &GameUtility::IsTestRewShow},
};

// A fresh record: every group is -1, never drawn.
TEST_F(GameUtilityPredicatesTest, UndrawnGroupsAreTheControlGroup) {
  // The US is where interRuleTestGroup_us can count, so IsTestInterRule1 is false here because its
  // groups are undrawn and not because of the country.
  flow_->country = "US";
  // Spanish and Malaysia are included because some predicates also ask for the language. Under
  // English alone, IsTestMsFixBoard would be false whatever its group was.
  for (AllLanguage language : {AllLanguage::English, AllLanguage::Spanish, AllLanguage::Malaysia}) {
    SetLanguage(language);
    for (const Predicate& p : kGroupTests)
      EXPECT_FALSE(p.test()) << p.name;
    // These are the exceptions to the table above: an undrawn group of -1 makes both of them true.
    EXPECT_TRUE(GameUtility::IsOldCoinGroup());
    EXPECT_TRUE(GameUtility::IsEsAlNotA_C());
    // While undrawn, the combo follows the language: on in Spanish, off in the other two.
    EXPECT_EQ(GameUtility::IsTestCombo(), language == AllLanguage::Spanish);
  }
}

TEST_F(GameUtilityPredicatesTest, GroupValuesSwitchTheirVariants) {
  GameData& d = gameData();
  struct Case {
    // A pointer to member, so that one loop can write a different group field for each row through
    // d.*c.field.
    int32_t GameData::*field;
    int32_t value;
    bool (*test)();
    bool expected;
  };
  // Several rows show that a group is not a plain on/off switch. achieveTestGroup 1 turns on the
  // general test but not the new one, which needs 2. suitForAgeGroup2 already gives the elderly
  // home at 0, but the animations only at 1. esAlSplitUserGroup is refused at 1 and 3 and accepted
  // at 0 and 2.
  const Case cases[] = {
      {&GameData::coinValueTestGroup, 0, &GameUtility::IsOldCoinGroup, true},
      {&GameData::coinValueTestGroup, 1, &GameUtility::IsOldCoinGroup, false},
      {&GameData::coinValueTestGroup, 2, &GameUtility::IsCoinTestGroup2, true},
      {&GameData::achieveTestGroup, 1, &GameUtility::IsTestNewAchieveTogether, false},
      {&GameData::achieveTestGroup, 2, &GameUtility::IsTestNewAchieveTogether, true},
      {&GameData::achieveTestGroup, 1, &GameUtility::IsTestAchieveTogether, true},
      {&GameData::suitForAgeGroup2, 0, &GameUtility::IsTestElderlyHome, true},
      {&GameData::suitForAgeGroup2, 0, &GameUtility::IsTestElderlyAnimation, false},
      {&GameData::suitForAgeGroup2, 0, &GameUtility::IsTestNewHomeAnim, false},
      {&GameData::suitForAgeGroup2, 1, &GameUtility::IsTestElderlyAnimation, true},
      {&GameData::suitForAgeGroup2, 1, &GameUtility::IsTestNewHomeAnim, true},
      {&GameData::homeUIAndAnimTestGroup, 1, &GameUtility::IsTestElderlyHome, true},
      {&GameData::homeUIAndAnimTestGroup, 1, &GameUtility::IsTestNewHomeAnim, false},
      {&GameData::oldUserSuitForAgeGroup, 1, &GameUtility::IsTestElderlyHome, true},
      {&GameData::esAlSplitUserGroup, 0, &GameUtility::IsEsAlNotA_C, true},
      {&GameData::esAlSplitUserGroup, 1, &GameUtility::IsEsAlNotA_C, false},
      {&GameData::esAlSplitUserGroup, 2, &GameUtility::IsEsAlNotA_C, true},
      {&GameData::esAlSplitUserGroup, 3, &GameUtility::IsEsAlNotA_C, false},
      {&GameData::ou_wordPassTestGroup, 1, &GameUtility::IsTestWordPassConfig, false},
      {&GameData::ou_wordPassTestGroup, 2, &GameUtility::IsTestWordPassConfig, true},
      {&GameData::ou_hiddentempleTestGroup1, 1, &GameUtility::IsTestHiddenTemple, true},
      {&GameData::ou_searchTestGroup, 1, &GameUtility::IsTestSearchGame, true},
      {&GameData::ou_searchTestGroup, 2, &GameUtility::IsTestSearchGame, false},
      {&GameData::ou_coinRewardPosGroup2, 1, &GameUtility::IsGameCoinReward, true},
      {&GameData::interRuleTestGroup, 2, &GameUtility::IsTestInterRule2, true},
      {&GameData::comboTestGroup, 0, &GameUtility::IsTestCombo, false},
  };
  for (const Case& c : cases) {
    // Each row must start from undrawn groups. If suitForAgeGroup2 stayed at 1, for example,
    // IsTestNewHomeAnim would remain true and the later homeUIAndAnimTestGroup row, which expects
    // false, would fail.
    const int32_t before = d.*c.field;
    d.*c.field = c.value;
    EXPECT_EQ(c.test(), c.expected) << "value " << c.value;
    d.*c.field = before;
  }
}

TEST_F(GameUtilityPredicatesTest, TheUsInterstitialGroupCountsOnlyInTheUs) {
  gameData().interRuleTestGroup_us = 1;
  flow_->country = "US";
  EXPECT_TRUE(GameUtility::IsTestInterRule1());
  // The group stays at 1; changing the country alone turns the answer, so the country is looked up
  // on each call and not remembered.
  flow_->country = "BR";
  EXPECT_FALSE(GameUtility::IsTestInterRule1());
}

TEST_F(GameUtilityPredicatesTest, TopicTestsTakeVietnameseAndThaiAsEnglish) {
  gameData().ouTopicSkinTestGroup = 1;
  for (AllLanguage language :
       {AllLanguage::English, AllLanguage::Vietnamese, AllLanguage::Thai, AllLanguage::Unknown,
        AllLanguage::Spanish, AllLanguage::Portuguese}) {
    SetLanguage(language);
    EXPECT_TRUE(GameUtility::IsTestNewThemeTopic()) << static_cast<int>(language);
    EXPECT_TRUE(GameUtility::IsTestTopicBlockSkin()) << static_cast<int>(language);
  }
  // French is outside the languages that ouTopicSkinTestGroup covers, so the group set above has
  // no effect until the old-user group opens the topic test.
  SetLanguage(AllLanguage::French);
  EXPECT_FALSE(GameUtility::IsTestNewThemeTopic());
  gameData().oldUserThemeLevelTestGroup = 1;  // in every language
  EXPECT_TRUE(GameUtility::IsTestNewThemeTopic());
  // Neither of the two groups set here switches on the level theme test.
  EXPECT_FALSE(GameUtility::IsTestLevelTheme());
}

TEST_F(GameUtilityPredicatesTest, LanguageBoundTests) {
  gameData().msWordListTestGroup = 1;
  // Group 0 is enough for IsClassifyPlayerTest, which is expected to hold in Indonesian below.
  gameData().testClassifyPlayer = 0;
  SetLanguage(AllLanguage::Malaysia);
  EXPECT_TRUE(GameUtility::IsTestMsFixBoard());
  EXPECT_FALSE(GameUtility::IsHaveDictionary());
  SetLanguage(AllLanguage::Indonesian);
  EXPECT_FALSE(GameUtility::IsTestMsFixBoard());
  EXPECT_TRUE(GameUtility::IsClassifyPlayerTest());
  EXPECT_TRUE(GameUtility::IsHaveDictionary());
  SetLanguage(AllLanguage::Vietnamese);  // English for the tests, but no definitions
  EXPECT_FALSE(GameUtility::IsHaveDictionary());
}

TEST_F(GameUtilityPredicatesTest, PlayerState) {
  EXPECT_TRUE(GameUtility::IsNoviceLevel());
  EXPECT_FALSE(GameUtility::IsBeeUnlocked());
  EXPECT_FALSE(GameUtility::IsHasExtraWord());
  // Eleven wins end the novice stage.
  gameData().AddPlayCount(11);
  EXPECT_FALSE(GameUtility::IsNoviceLevel());
  EXPECT_TRUE(GameUtility::IsTestSearchFly());
  flow_->inChallenge = true;
  EXPECT_TRUE(GameUtility::IsTestDcNoMission());
  EXPECT_FALSE(GameUtility::IsStartPageNewAnim());
  // A guide frees the prop it is about: with Search guided, Search costs nothing, while Tips is
  // not free by guide.
  flow_->guideProp = Define::PropType::Search;
  EXPECT_TRUE(GameUtility::IsPropFree(Define::PropType::Search));
  EXPECT_FALSE(GameUtility::IsGuideFree(Define::PropType::Tips));
}

TEST_F(GameUtilityPredicatesTest, OfflineNoPlayNeedsTheGroupThreeOfflineStartsAndNoNetwork) {
  gameData().offlineNoPlayTestGroup = 1;
  // Taken by reference, so the assignments below change the registry's own record, which the
  // predicate reads.
  ForAnalyseData& analyse = registry_->GetAnalyseData();
  analyse.offlineRecords = {4, 5};
  flow_->online = false;
  EXPECT_FALSE(GameUtility::IsOfflineNoPlay());
  // Now the offline player is stopped. Going online afterwards lifts the block although these
  // records stay.
  analyse.offlineRecords = {2, 4, 5, 6};
  EXPECT_TRUE(GameUtility::IsOfflineNoPlay());
  flow_->online = true;
  EXPECT_FALSE(GameUtility::IsOfflineNoPlay());
}

TEST_F(GameUtilityPredicatesTest, DailyChallengeReadiness) {
  GameData& d = gameData();
  // The key is year and month without a separator, here the month of the fixture's clock.
  flow_->dcMonths = {"202603"};
  d.SetInstallTime(platform::Clock::NowUnixMs());
  d.AddPlayCount(5);
  // Control group: not on the install day, even after five levels.
  EXPECT_FALSE(GameUtility::IsDcReady());
  // Only 21 hours after the install at 12:00, yet ready: what counts is the calendar day, not a
  // full 24 hours.
  SetNow(2026, 3, 11, 9);
  EXPECT_TRUE(GameUtility::IsDcReady());
  flow_->dcMonths.clear();  // the month is not loaded
  EXPECT_FALSE(GameUtility::IsDcReady());
  flow_->dcMonths = {"202603"};
  // The challenge-time group: the unlock popup first, and eight levels.
  d.showDcTimeTestGroup = 1;
  // Two conditions are missing, the popup and the level count. Setting the popup flag alone is not
  // enough, because five wins are below eight; the three added below make 5 + 3 = 8.
  EXPECT_FALSE(GameUtility::IsDcReady());
  prefs().SetInt("dc_unlock_showed1", 1);
  EXPECT_FALSE(GameUtility::IsDcReady());
  d.AddPlayCount(3);
  EXPECT_TRUE(GameUtility::IsDcReady());
}

}  // namespace
}  // namespace MainGame
