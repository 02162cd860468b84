/*
 * Checks when GameUtility opens its prompts, popups and unlock notices, and that the one-time ones
 * do not come back. Each test brings the play count, level or group to just below and then onto
 * the trigger, and reads the outcome from the return value, the host's call list or the
 * preferences. What must outlast a restart is kept in preferences, while ResetRunState clears only
 * what belongs to the current run.
 */
#include <gtest/gtest.h>

#include "flow/shared/GameUtility.h"
#include "tests/flow/shared/FlowFixture.h"

namespace MainGame {
namespace {

class GameUtilityPromptsTest : public testing::FlowFixture {};

TEST_F(GameUtilityPromptsTest, TheReviewPromptOpensAtTheSixthLevelOnce) {
  for (int32_t won = 0; won < 8; ++won) {
    GameUtility::TryShowReview();
    // Five wins mean the sixth level is next. Since the whole list is compared, this also proves
    // that the earlier passes opened nothing.
    if (won == 5) {
      EXPECT_EQ(flow_->calls, std::vector<std::string>{"review panel"});
    }
    gameData().AddPlayCount(1);
  }
  EXPECT_EQ(flow_->calls, std::vector<std::string>{"review panel"});
  EXPECT_EQ(prefs().GetInt("review_showed"), 1);
}

TEST_F(GameUtilityPromptsTest, TheSurpriseGiftComesOnlyWhenTheFourthLevelIsWon) {
  int closed = 0;
  gameData().coinValueTestGroup = 0;  // old coin group: never
  // The count is already right here, so the refusal comes from the group alone.
  gameData().AddPlayCount(4);
  EXPECT_FALSE(GameUtility::CheckShowSurpriseGifts([&] { ++closed; }));
  gameData().coinValueTestGroup = 2;
  // Both 3 and 5 are refused: the count must equal 4, not merely reach it.
  gameData().playCount = 3;
  EXPECT_FALSE(GameUtility::CheckShowSurpriseGifts([&] { ++closed; }));
  gameData().playCount = 5;
  EXPECT_FALSE(GameUtility::CheckShowSurpriseGifts([&] { ++closed; }));
  gameData().playCount = 4;
  EXPECT_TRUE(GameUtility::CheckShowSurpriseGifts([&] { ++closed; }));
  EXPECT_FALSE(GameUtility::CheckShowSurpriseGifts([&] { ++closed; }));
  ASSERT_TRUE(flow_->pendingClose);
  // Of the five callbacks passed in, only the accepted one was queued, so closed ends at 1.
  flow_->pendingClose();
  EXPECT_EQ(closed, 1);
}

TEST_F(GameUtilityPromptsTest, TheStandInRunsTheSurpriseGiftsCloseAtOnce) {
  // Replaces the fixture's host as the panel service within this test. The fixture's host would
  // store the callback and leave closed at 0.
  base::ScopedService<FlowPanels> standIn(std::make_shared<testing::FlowStandIns>());
  gameData().coinValueTestGroup = 1;
  gameData().playCount = 4;
  int closed = 0;
  EXPECT_TRUE(GameUtility::CheckShowSurpriseGifts([&] { ++closed; }));
  EXPECT_EQ(closed, 1);
}

TEST_F(GameUtilityPromptsTest, TheDailyChallengePopupWaitsForALaterRun) {
  flow_->dcMonths = {"202603"};
  gameData().showDcTimeTestGroup = 1;
  gameData().playCount = 7;
  EXPECT_FALSE(GameUtility::TryShowDcUnlock());
  gameData().playCount = 8;
  // Reaching eight wins records the unlock at once but holds the popup back for the rest of this
  // run.
  EXPECT_FALSE(GameUtility::TryShowDcUnlock());  // unlocked in this run
  EXPECT_EQ(prefs().GetInt("dc_unlocked_key"), 1);
  EXPECT_FALSE(GameUtility::TryShowDcUnlock());
  // Clears the memory of this run but not the preferences, so the stored unlock now lets the popup
  // through once.
  GameUtility::ResetRunState();  // the app starts again
  EXPECT_TRUE(GameUtility::TryShowDcUnlock());
  EXPECT_EQ(prefs().GetInt("dc_unlock_showed1"), 1);
  EXPECT_FALSE(GameUtility::TryShowDcUnlock());
}

TEST_F(GameUtilityPromptsTest, OutsideTheChallengeGroupNothingIsRecorded) {
  flow_->dcMonths = {"202603"};
  gameData().playCount = 20;
  // A second run is needed: the first would refuse the popup even inside the group, so it alone
  // would prove little.
  for (int run = 0; run < 2; ++run) {
    EXPECT_FALSE(GameUtility::TryShowDcUnlock());
    GameUtility::ResetRunState();
  }
  EXPECT_EQ(prefs().GetInt("dc_unlocked_key"), 0);
}

TEST_F(GameUtilityPromptsTest, UnlockNudges) {
  GameData& d = gameData();
  d.splashToolTestGroup = 1;
  d.playCount = 23;
  GameUtility::TryUnlockSplashTool();
  d.playCount = 24;
  GameUtility::TryUnlockSplashTool();
  flow_->level = 19;
  GameUtility::TryUnlockTournament();
  flow_->level = 20;
  GameUtility::TryUnlockTournament();
  GameUtility::CheckDailyTaskFirstUnlock();
  // The attempts at 23 wins and at level 19 left no entry, which fixes the limits at 24 and 20.
  EXPECT_EQ(flow_->calls, (std::vector<std::string>{"splash unlock dialog", "tournament unlock",
                                                    "task guide", "unlock daily task"}));

  d.playCount = 43;
  EXPECT_FALSE(GameUtility::CheckShowPropBeeUnlockDialogPanel());
  d.playCount = 44;
  EXPECT_TRUE(GameUtility::CheckShowPropBeeUnlockDialogPanel());
  EXPECT_FALSE(GameUtility::CheckShowPropBeeUnlockDialogPanel());
  // The older bee dialog has already set the flag, so this variant stays closed even though it was
  // not shown itself.
  EXPECT_FALSE(GameUtility::CheckShowPropNewBeeUnlockDialogPanel());  // the same flag
  EXPECT_FALSE(GameUtility::CheckShowBeeReward());
  // The bee reward comes one win after the unlock dialog, and also just once.
  d.playCount = 45;
  EXPECT_TRUE(GameUtility::CheckShowBeeReward());
  EXPECT_FALSE(GameUtility::CheckShowBeeReward());
  d.playCount = 50;
  EXPECT_TRUE(GameUtility::CheckShowWatchAdForBee());
  d.oldUserThemeLevelTestGroup = 1;
  // The count still allows the ad offer; being inside a theme level with its group on is what
  // withholds it.
  flow_->inThemeLevel = true;
  EXPECT_FALSE(GameUtility::CheckShowWatchAdForBee());
  EXPECT_FALSE(GameUtility::HasShowThemeLevelGuide());
  GameUtility::ShowThemeLevelGuide();
  EXPECT_TRUE(GameUtility::HasShowThemeLevelGuide());
}

TEST_F(GameUtilityPromptsTest, TheDictionaryOpensOnlyInItsGroupOnlineAndWithDefinitions) {
  flow_->level = 31;
  GameUtility::TryShowDictionaryInfo(1, "CAT");  // not in the dictionary group
  gameData().dictionaryTestGroup = 1;
  flow_->online = false;
  GameUtility::TryShowDictionaryInfo(1, "CAT");
  flow_->online = true;
  SetLanguage(AllLanguage::German);
  GameUtility::TryShowDictionaryInfo(2, "KATZE");
  SetLanguage(AllLanguage::English);
  GameUtility::TryShowDictionaryInfo(2, "DOG");
  // The click is reported on all four attempts, before the conditions are looked at. Offline gives
  // a message, German falls back to the word checker, and only the last attempt opens the
  // dictionary and sends the analytics event.
  EXPECT_EQ(flow_->calls, (std::vector<std::string>{
                              "table click_answer_word", "table click_answer_word",
                              "float no_dc_no_net_tip", "table click_answer_word", "word checker 2",
                              "table click_answer_word", "dictionary 2 DOG"}));
  EXPECT_EQ(reports, std::vector<std::string>{"dictionary_bonus_word level=31"});
}

TEST_F(GameUtilityPromptsTest, SharingPaysTheShareRewardAndPausesTheReturnInterstitial) {
  testing::EventRecorder events;
  events.Listen({EventID::OnDoShare});
  GameUtility::DoShare();
  // The reward is requested before the share itself, and the pause is set before the app is left.
  // The 200 equals the first-share amount of RewardCoins.
  EXPECT_EQ(flow_->calls,
            (std::vector<std::string>{"reward dialog 1x200 from 0 next frame", "pause by share",
                                      "share no_share_text https://store.example/app"}));
  EXPECT_EQ(events.ids(), std::vector<EventID>{EventID::OnDoShare});
}

TEST_F(GameUtilityPromptsTest, TopicPanelsFollowTheNewTopicTest) {
  GameUtility::OpenLeveThemePanel({});
  // The old-user group alone switches the same call to the new panel.
  gameData().oldUserThemeLevelTestGroup = 1;
  GameUtility::OpenLeveThemePanel({});
  EXPECT_EQ(flow_->calls, (std::vector<std::string>{"open topic panel", "open new topic panel"}));
}

}  // namespace
}  // namespace MainGame
