#include "flow/game/GameMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "flow/game/GameAds.h"
#include "flow/game/GameScreens.h"
#include "flow/startup/ApplicationMgr.h"
#include "flow/startup/LaunchIntent.h"
#include "framework/extensions/DateHelper.h"
#include "platform/NetworkReachability.h"
#include "platform/Settings.h"
#include "playerdata/PropMgr.h"
#include "tests/fixtures/flow/HomeScreenButtonsStandIn.h"
#include "tests/flow/levels/LevelFixture.h"

namespace MainGame {
namespace {

// An ad layer whose interstitials show when `fill` is set; records every scene asked for.
class FakeAds : public testing::NoAdsStandIn {
 public:
  bool fill = false;
  bool rewardReady = false;
  std::vector<std::string> scenes;
  int rewardShows = 0;

  bool ShowInterstitial(const std::string& scene, std::function<void()> callback) override {
    scenes.push_back(scene);
    if (callback) callback();
    return fill;
  }
  bool ShowReward(RewardCallback callback) override {
    if (!rewardReady) return false;
    ++rewardShows;
    callback("ad", true);
    return true;
  }
  bool IsRewardReady() const override { return rewardReady; }
};

class GameMgrTest : public testing::LevelFixture {
 protected:
  GameMgrTest() : mgr(GameMgr::ResetInstance()) {
    // No network: nothing here may reach outside.
    platform::Settings::SetOverride(platform::Network::kSettingKey, "none");
    WireFlow(host, {}, ads);
    previousRecorder_ =
        GameScreens::SetRecorder([this](const std::string& a) { screens.push_back(a); });
  }
  ~GameMgrTest() override {
    GameScreens::SetRecorder(std::move(previousRecorder_));
    platform::Settings::Reset();
  }

  // A main list of `count` two-word levels, the player at `level`.
  void PlayAt(int32_t level, int count = 10) {
    SetMainList(Levels(count));
    Record().unlockLevel = level;
    Record().levelNum = level;
    Record().realLevelNum = level;
    Progress().SetLevelNum();
    Progress().InitGameLevel();
  }
  // Finds every word of the level in play, as the in-level controller does.
  void FindAllWords() {
    for (const std::string& word : Progress().LevelProgress()->words) {
      Progress().RefreshProgressFindWords(word);
    }
  }

  GameMgr& mgr;
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<testing::RecordingHomeScreenButtons> home =
      std::make_shared<testing::RecordingHomeScreenButtons>();
  base::ScopedService<HomeScreenButtons> homeWired{home};
  std::vector<std::string> screens;

 private:
  GameScreens::Recorder previousRecorder_;
};

TEST_F(GameMgrTest, TheInterstitialGateAppliesLevelsSpacingAndNoAds) {
  host->country = "BR";
  ads->fill = true;
  int callbacks = 0;
  auto gate = [&](int32_t playCount) {
    Data().playCount = playCount;
    return mgr.ShowInterstitial([&] { ++callbacks; }, "inter1", GameMgr::kAdSceneNormal);
  };
  // Brazil (8, 16, 50 s): not after 7 or 9 levels, the first of the run after 8.
  EXPECT_FALSE(gate(7));
  EXPECT_TRUE(ads->scenes.empty());
  EXPECT_TRUE(gate(8));
  EXPECT_TRUE(mgr.pauseByAd);
  EXPECT_TRUE(Data().canShowInterAd);
  // Within 50 s of it nothing shows, at 50 s again.
  EXPECT_FALSE(gate(10));
  platform::Clock::Advance(49'000);
  EXPECT_FALSE(gate(10));
  platform::Clock::Advance(1'000);
  EXPECT_TRUE(gate(10));
  EXPECT_FALSE(gate(9));
  // A player without ads never gets one.
  platform::Clock::Advance(60'000);
  Data().noAd = true;
  EXPECT_FALSE(gate(20));
  EXPECT_EQ(ads->scenes.size(), 2u);
  // The callback ran every time, ad or not.
  EXPECT_EQ(callbacks, 7);
}

TEST_F(GameMgrTest, WithoutAnAdLayerTheCallbackStillRuns) {
  base::ScopedService<GameAds> noAds(std::make_shared<testing::NoAdsStandIn>());
  host->country = "ID";
  Data().playCount = 6;
  bool called = false;
  EXPECT_FALSE(mgr.ShowInterstitial([&] { called = true; }, "inter1", GameMgr::kAdSceneNormal));
  EXPECT_TRUE(called);
  EXPECT_FALSE(mgr.pauseByAd);
}

TEST_F(GameMgrTest, TheReturnInterstitialSkipsAdsSharesSignInsAndTheIndonesianGroup) {
  ads->fill = true;
  Data().playCount = 30;
  struct Case {
    const char* country;
    bool byAd, byShare, byFb;
    int32_t hotGroup;
    bool expectAd;
  };
  const Case cases[] = {
      {"US", false, false, false, -1, true}, {"US", true, false, false, -1, false},
      {"US", false, true, false, -1, false}, {"US", false, false, true, -1, false},
      {"ID", false, false, false, 1, false}, {"MX", false, false, false, 1, true},
  };
  for (const Case& c : cases) {
    GameMgr& fresh = GameMgr::ResetInstance();
    ads->scenes.clear();
    host->country = c.country;
    Data().inHotInterTestGroup = c.hotGroup;
    fresh.pauseByAd = c.byAd;
    fresh.pauseByShare = c.byShare;
    fresh.pauseByFb = c.byFb;
    fresh.OnAppPause(false);
    EXPECT_EQ(!ads->scenes.empty(), c.expectAd) << c.country << c.byAd << c.byShare << c.byFb;
    if (c.expectAd) {
      EXPECT_EQ(ads->scenes.front(), "pauseBackInter");
    }
    // The flags live only until the resume that follows them.
    EXPECT_FALSE(fresh.pauseByShare || fresh.pauseByFb);
  }
}

TEST_F(GameMgrTest, TheServerTimeKeepsCountingWhileTheGameIsPaused) {
  EXPECT_FALSE(mgr.IsServerTimeValid());
  const base::DateTime server(2026, 3, 10, 8, 0, 0, base::DateTimeKind::Local);
  mgr.SetServerTime(server);
  engine::Time::set_timeScale(0);
  platform::Clock::Advance(90'000);
  Frames(3);
  EXPECT_EQ(mgr.serverTime(), server.AddSeconds(90 + 3.0 / 60));
  engine::Time::set_timeScale(1);
}

TEST_F(GameMgrTest, RewardedAdsWaitFiveTicksThenGrantTwiceADay) {
  std::vector<std::string> results;
  auto ask = [&] {
    return mgr.ShowReward([&](const std::string& info, bool rewarded) {
      results.push_back(info + (rewarded ? "+" : "-"));
    });
  };
  // No ad: the waiting panel and six ticks of a second, then the reward without an ad.
  EXPECT_FALSE(ask());
  EXPECT_EQ(screens.back(), "top WaitingPanel");
  Frames(60 * 5 + 10);
  EXPECT_TRUE(results.empty());
  Frames(60);
  EXPECT_EQ(results, std::vector<std::string>{"+"});
  EXPECT_EQ(screens.back(), "close WaitingPanel");
  // An ad that becomes ready during the wait shows at the next tick.
  EXPECT_FALSE(ask());
  Frames(70);
  ads->rewardReady = true;
  Frames(60);
  EXPECT_EQ(ads->rewardShows, 1);
  EXPECT_EQ(results.back(), "ad+");
  // Two free grants used: the second wait ends in one, the third asks for nothing.
  ads->rewardReady = false;
  EXPECT_FALSE(ask());
  Frames(60 * 7);
  EXPECT_EQ(Data().rewardAdWaitingCount, 2);
  const size_t before = screens.size();
  EXPECT_FALSE(ask());
  EXPECT_EQ(screens.size(), before);
  EXPECT_EQ(results.size(), 3u);
}

TEST_F(GameMgrTest, ANewPlayerStartsInLevelOneAndAReturningOneAtHome) {
  PlayAt(1);
  Data().playCount = 0;
  mgr.StartWordGame();
  EXPECT_NE(std::find(screens.begin(), screens.end(), "open MainGamePanel"), screens.end());
  EXPECT_EQ(std::find(screens.begin(), screens.end(), "open HomePanel"), screens.end());

  screens.clear();
  GameMgr& next = GameMgr::ResetInstance();
  Data().playCount = 1;
  next.StartWordGame();
  EXPECT_EQ(screens, std::vector<std::string>{"open HomePanel"});
}

TEST_F(GameMgrTest, AWonMainLevelCountsAdvancesAndEndsOnTheLevelCompleteScreen) {
  PlayAt(1);
  mgr.levelStartTime = TesselFramework::DateHelper::GetNowTimeStampMil() - 30'000;
  FindAllWords();
  mgr.CheckLevelFinish();
  ASSERT_TRUE(mgr.levelFinish);
  const int32_t coins = PropMgr::S().GetPropCount(PropEnum::Coin);
  mgr.DoLevelFinish();
  EXPECT_FALSE(mgr.readyToClick);
  EXPECT_EQ(Data().playCount, 1);
  EXPECT_EQ(mgr.currentFinishLevel, 1);
  EXPECT_EQ(mgr.currentFinishLevelTitle, "T1");
  // Two words, best combo 1, quick: 3 x 2 + 1.
  EXPECT_EQ(mgr.brillianceScore, 7);
  EXPECT_EQ(Progress().CurrentLevelNum(), 2);
  EXPECT_EQ(Record().allLevelFinishTime, 30'000);
  EXPECT_GT(PropMgr::S().GetPropCount(PropEnum::Coin), coins);
  // The finished level shows for a moment; then, with no interstitial due after one level, the
  // level-complete screen opens over it.
  EXPECT_TRUE(screens.empty());
  Frames(static_cast<int>(GameMgr::kFinishedLevelSeconds * 60) + 2);
  EXPECT_TRUE(ads->scenes.empty());
  EXPECT_EQ(screens, (std::vector<std::string>{"open LevelPassPanel"}));
  EXPECT_EQ(host->calls.back(), "native game_play_level=1");
}

// The level screen's sky is a night sky: its music is the night loop, home's the day loop.
TEST_F(GameMgrTest, TheMusicFollowsTheSkyOfTheScreenShown) {
  mgr.PlayBgm();
  EXPECT_EQ(mgr.bgmClip(), "day_bgm1");
  mgr.OpenMainGame();
  EXPECT_EQ(mgr.bgmClip(), "night_bgm");
  mgr.BackToHome(0);
  EXPECT_EQ(mgr.bgmClip(), "day_bgm1");
  // Music that starts under the night sky starts with the night loop.
  mgr.StopBgm();
  mgr.OpenMainGame();
  mgr.PlayBgm();
  EXPECT_EQ(mgr.bgmClip(), "night_bgm");
}

TEST_F(GameMgrTest, AReplayedPastLevelCountsNothingAndReturnsHome) {
  PlayAt(5);
  mgr.PlayOldLevel(2);
  ASSERT_TRUE(mgr.isOldLevelMode);
  host->oldLevelMode = true;
  FindAllWords();
  mgr.CheckLevelFinish();
  screens.clear();
  mgr.DoLevelFinish();
  EXPECT_EQ(Data().playCount, 0);
  EXPECT_EQ(Record().levelNum, 5);
  EXPECT_NE(std::find(reports.begin(), reports.end(), "past_level_pass level=2"), reports.end());
  EXPECT_FALSE(mgr.isOldLevelMode);
  EXPECT_EQ(screens.back(), "open HomePanel");
}

TEST_F(GameMgrTest, ForceStartSkipsTheLevelWithoutTheFinishChain) {
  PlayAt(3);
  mgr.ForceStartGame();
  EXPECT_EQ(Progress().CurrentLevelNum(), 4);
  EXPECT_EQ(Data().playCount, 0);
  EXPECT_TRUE(ads->scenes.empty());
}

TEST_F(GameMgrTest, GiftStartArgumentsGrantOnceAndFeatureArgumentsNeedTheHomeScreen) {
  ApplicationMgr* app = ApplicationMgr::S();
  const int32_t coins = PropMgr::S().GetPropCount(PropEnum::Coin);
  app->androidArgs = 1;
  mgr.HandleAndroidArgs();
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), coins + 25);
  EXPECT_EQ(app->androidArgs, 0);
  EXPECT_NE(std::find(reports.begin(), reports.end(), "getcoin_FullscreenPush"), reports.end());
  mgr.HandleAndroidArgs();  // acted on once
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), coins + 25);
  // The launching intent hands its argument over once.
  LaunchIntent::FromCommandLine(5);
  app->TryGetAndroidArgs();
  EXPECT_EQ(app->androidArgs, 5);
  EXPECT_FALSE(LaunchIntent::GetIntExtra());
  mgr.HandleAndroidArgs();
  EXPECT_EQ(app->androidArgs, 0);
  EXPECT_TRUE(home->pressed.empty());  // no home screen: dropped
}

// Over an open home screen a gift first presses its level button; each of 4 .. 9 presses its
// feature button, in order, once; other values press nothing.
TEST_F(GameMgrTest, StartArgumentsPressTheOpenHomeScreensButtons) {
  ApplicationMgr* app = ApplicationMgr::S();
  home->open = true;
  for (int32_t value : {2, 4, 5, 6, 7, 8, 9, 10, -3}) {
    app->androidArgs = value;
    mgr.HandleAndroidArgs();
    EXPECT_EQ(app->androidArgs, 0) << value;
  }
  EXPECT_EQ(home->pressed, (std::vector<std::string>{"level", "feature 0", "feature 1", "feature 2",
                                                     "feature 3", "feature 4", "feature 5"}));
}

TEST_F(GameMgrTest, InstallDayPlayTimeMilestonesGoThroughTheEventTable) {
  Data().SetInstallTime(TesselFramework::DateHelper::GetNowTimeStampMil());
  ForAnalyseData& analyse = SaveDataMgr::S().GetAnalyseData();
  analyse.dayPlaySeconds = 1500;
  mgr.TryReportPlayTime();
  EXPECT_NE(std::find(reports.begin(), reports.end(), "app_time time=25"), reports.end());
  EXPECT_EQ(host->calls.back(), "table D0_APP_Time_25");
  // Two days after the install the milestones are over.
  host->calls.clear();
  host->serverTime = base::DateTime::Now().AddDays(2);
  mgr.TryReportPlayTime();
  EXPECT_TRUE(host->calls.empty());
}

TEST_F(GameMgrTest, AdShownEventsCountAndReachTheCountryMilestones) {
  Data().SetInstallTime(TesselFramework::DateHelper::GetNowTimeStampMil());
  host->country = "MX";
  for (int i = 0; i < 24; ++i) {
    TesselFramework::EventArgs args{std::any(SdkAdEvent{i % 2 + 1})};
    mgr.HandleSDKEvent(GameMgr::kSdkAdShow, args);
  }
  EXPECT_EQ(SaveDataMgr::S().GetAdData().interAdCount, 12);
  EXPECT_EQ(SaveDataMgr::S().GetAdData().rewardAdCount, 12);
  for (const char* name :
       {"AdImpressionMX_top10", "AdImpressionMX_top20", "AdImpressionMX_top30"}) {
    EXPECT_NE(std::find(reports.begin(), reports.end(), name), reports.end()) << name;
  }
  // A revenue event without its argument still runs the checks.
  TesselFramework::EventArgs none;
  mgr.HandleSDKEvent(GameMgr::kSdkAdRevenue, none);
  EXPECT_EQ(Data().dailyLtv, 0);
}

TEST_F(GameMgrTest, TheTopicsUnlockInEveryTopicLanguageAndAMissingLevelStartsNothing) {
  // The new-topic group without topic skins opens topic 1 only; with the skins 1 to 3.
  Data().oldUserThemeLevelTestGroup = 1;
  mgr.UnlockTopicTheme();
  EXPECT_TRUE(Data().topicUnlocked);
  for (AllLanguage lan : {AllLanguage::English, AllLanguage::Spanish, AllLanguage::Portuguese})
    EXPECT_EQ(SaveDataMgr::S().GetThemeLevelDataByLan(lan)->unlockedThemes,
              std::vector<int32_t>{1});
  Data().ouTopicSkinTestGroup = 1;
  mgr.UnlockTopicTheme();
  EXPECT_EQ(SaveDataMgr::S().GetThemeLevelDataByLan(AllLanguage::Spanish)->unlockedThemes,
            (std::vector<int32_t>{1, 2, 3}));

  // A topic without a level file of that number: nothing starts, the list stays.
  EXPECT_FALSE(mgr.TryStartThemeLevel(77, 1));
  EXPECT_FALSE(mgr.isInThemeLevel);
  EXPECT_EQ(mgr.playingThemeId, -1);
}

}  // namespace
}  // namespace MainGame
