// The level screen's host in the running game: what the screen changes lands in the player
// record and the inventory, the daily challenge and special-topic buttons reach the game manager,
// events carry their parameters (the level's for the booster and level-start events), and
// booster uses land in the per-day usage record.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Service.h"
#include "config/PropEnum.h"
#include "flow/features/ExtraWordMgr.h"
#include "flow/features/WordFeatureHost.h"
#include "flow/game/GameAdsHost.h"
#include "flow/game/GameFlowHost.h"
#include "flow/game/GameMgr.h"
#include "flow/game/GameScreens.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/GameUtility.h"
#include "platform/NetworkReachability.h"
#include "platform/Settings.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/BidAdData.h"
#include "playerdata/records/DCData.h"
#include "playerdata/records/ForAnalyseData.h"
#include "presentation/localisation/I18NMgr.h"
#include "puzzle/level/LevelPlayHost.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "services/InHouseBiddingMgr.h"
#include "tests/fixtures/flow/LevelGameHosts.h"
#include "tests/flow/levels/LevelFixture.h"

namespace MainGame {
namespace {

// Runs the real level screen host over a fresh game manager and the test's player record. Screen
// changes are caught by a recorder and events by the inherited report list, so a test acts through
// host() and reads the effects in the records and in those two lists.
class GameHostsTest : public testing::LevelFixture {
 protected:
  // The manager is replaced first. levelHosts is declared after mgr, so the hosts are wired when
  // the new manager already exists.
  GameHostsTest() : mgr(GameMgr::ResetInstance()) {
    // Tests start online; those about being offline switch to "none" themselves.
    SetNetwork("carrier");
    // The recorder is global and writes into this fixture, so the previous one is kept and put
    // back by the destructor before screens is destroyed.
    previousRecorder_ =
        GameScreens::SetRecorder([this](const std::string& a) { screens.push_back(a); });
  }
  ~GameHostsTest() override {
    GameScreens::SetRecorder(std::move(previousRecorder_));
    // Drops the network override, which would otherwise reach later tests.
    platform::Settings::Reset();
  }

  static void SetNetwork(const char* kind) {
    platform::Settings::SetOverride(platform::Network::kSettingKey, kind);
  }
  // The player in level 3 of a list of two-word levels.
  void PlayLevelThree() {
    // Five levels leave one on either side of level 3. The list and the record are filled before
    // SetLevelNum and InitGameLevel, which bring the level into play; a test that needs a level in
    // progress must call this first.
    SetMainList(Levels(5));
    Record().unlockLevel = 3;
    Record().levelNum = 3;
    Record().realLevelNum = 3;
    Progress().SetLevelNum();
    Progress().InitGameLevel();
  }
  // Compares the whole line, name and parameter together, such as "use_lightning level=12"; a
  // partial match does not count.
  bool Reported(const std::string& line) const {
    return std::find(reports.begin(), reports.end(), line) != reports.end();
  }
  bool Shown(const std::string& line) const {
    return std::find(screens.begin(), screens.end(), line) != screens.end();
  }

  // Looked up on each call, so a test always talks to the host wired at that moment.
  LevelScreenHost& host() { return LevelScreenHost::Current(); }
  GameData& data() { return SaveDataMgr::S().GetGameData(); }

  GameMgr& mgr;
  testing::ScopedLevelGameHosts levelHosts;
  std::vector<std::string> screens;

 private:
  GameScreens::Recorder previousRecorder_;
};

// Changes made through the host must be visible in the player record or the inventory and the
// other way round, which shows that the host keeps no copy of its own.
TEST_F(GameHostsTest, PlayerAndInventoryAreThePlayerRecords) {
  data().playCount = 6;
  EXPECT_EQ(host().PlayCount(), 6);
  EXPECT_FALSE(host().IsNoviceLevel());
  // The argument is a change, not a new total: 120 adds, and the -70 below takes 70 off whatever
  // is there.
  host().RefreshCoins(120);
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), host().Coins());
  const int32_t coins = host().Coins();
  host().RefreshCoins(-70);
  EXPECT_EQ(host().Coins(), coins - 70);
  host().AddProp(static_cast<int32_t>(PropEnum::Search), 2);
  EXPECT_EQ(host().PropCount(static_cast<int32_t>(PropEnum::Search)), 2);

  // Marks one booster's guide; the search guide must stay unshown.
  host().SetGuideShown(BoosterType::Shuffle);
  EXPECT_TRUE(data().showedShuffleGuide);
  EXPECT_TRUE(host().Guides().shuffle);
  EXPECT_FALSE(host().Guides().search);

  // After the unlock the player holds one lightning, and using it brings the record's count from 1
  // to 0.
  host().SetSplashUnlocked();
  EXPECT_TRUE(data().splashUnlocked);
  EXPECT_EQ(host().LightningCount(), 1);
  host().RefreshLightningPropCount(-1);
  EXPECT_EQ(data().lightningPropCount, 0);

  // A reported word is kept with its level, here CAT in level 3.
  EXPECT_FALSE(host().IsReportWord(3, "CAT"));
  host().ReportWord(3, "CAT");
  EXPECT_TRUE(data().IsReportWord(3, "CAT"));
}

TEST_F(GameHostsTest, TheTutorialsEndCountsTheLevel) {
  // A fresh record is still in the tutorial. Finishing it raises playCount to 1, and from then on
  // the host no longer calls the level a novice one.
  EXPECT_TRUE(host().IsNoviceLevel());
  host().SetShowedNoviceGuide(true);
  host().FinishNoviceLevel();
  EXPECT_EQ(data().playCount, 1);
  EXPECT_TRUE(data().showedNoviceGuide);
  EXPECT_FALSE(host().IsNoviceLevel());
  EXPECT_TRUE(Shown("open MainGamePanel"));  // level 2 starts
}

TEST_F(GameHostsTest, EventsCarryTheirFirstParameter) {
  // Takes a whole number here and text on the next line; both come out as name=value, and an event
  // without parameters is its bare name.
  host().ReportEvent("use_lightning", {{"level", 12}});
  host().ReportEvent("tips_guide_popup_OK_click", {{"time", std::string("3.25")}});
  host().ReportEvent("game_page", {});
  EXPECT_TRUE(Reported("use_lightning level=12"));
  EXPECT_TRUE(Reported("tips_guide_popup_OK_click time=3.25"));
  EXPECT_TRUE(Reported("game_page"));
}

// The three steps are the button's possible outcomes: offline, online without a stored challenge,
// and online with one. The first two must report why nothing started and leave the manager out of
// the challenge.
TEST_F(GameHostsTest, TheChallengeButtonStartsTodaysChallengeOnlyOnlineAndWithALevel) {
  PlayLevelThree();
  const std::string day = std::to_string(base::DateTime::Today().Day());
  SetNetwork("none");
  host().TryToPlayDailyChallenge();
  EXPECT_TRUE(Reported("click_dc_offline day=" + day));
  EXPECT_FALSE(mgr.isInChallenge);

  SetNetwork("carrier");
  host().TryToPlayDailyChallenge();
  EXPECT_TRUE(Reported("click_dc_no_progress yearmonth=" + GameUtility::DcYearMonth()));
  EXPECT_FALSE(mgr.isInChallenge);
  EXPECT_FALSE(Shown("open MainGamePanel"));

  auto today = std::make_shared<Model::LevelProgress>();
  today->isDc = true;
  today->words = {"CAT", "DOG"};
  today->dcDate = base::DateTime::Today();
  // Stored in the player's challenge record, which is where the button looks; the same press that
  // failed before now succeeds.
  SaveDataMgr::S().GetDcData().dcLevelProgress = today;
  host().TryToPlayDailyChallenge();
  EXPECT_TRUE(mgr.isInChallenge);
  EXPECT_TRUE(data().hasClickDc);
  EXPECT_TRUE(data().todayPlayedDc);
  // Compares pointers: the stored challenge itself is put in play, so progress made in it lands in
  // the record.
  EXPECT_EQ(Progress().DcLevelProgress(), today);
  EXPECT_TRUE(Shown("open MainGamePanel"));
  EXPECT_TRUE(host().IsDcToday());

  // The challenge's date events give today's month and day.
  const auto params = host().DcTodayParams();
  // ASSERT, because the lines below index into the list.
  ASSERT_EQ(params.size(), 2u);
  EXPECT_EQ(params[0].first, "month");
  EXPECT_EQ(std::get<int32_t>(params[1].second), base::DateTime::Today().Day());
}

TEST_F(GameHostsTest, LeavingATopicLevelReturnsToTheTopicList) {
  // Set by hand, which is enough to leave a topic level without having started one.
  mgr.isInThemeLevel = true;
  host().StopThemeLevel();
  EXPECT_FALSE(mgr.isInThemeLevel);
  EXPECT_TRUE(Shown("close MainGamePanel"));
  // The topic list is opened through the flow host, so it appears among that fake's calls and not
  // in screens.
  EXPECT_NE(std::find(flow_->calls.begin(), flow_->calls.end(), "open topic panel"),
            flow_->calls.end());
}

TEST_F(GameHostsTest, LevelEventsCarryEveryLevelParameter) {
  // Without a level the event goes out bare.
  EXPECT_TRUE(host().LevelLogParams().empty());

  PlayLevelThree();
  PropMgr::S().AddProp(PropEnum::Coin, 250, false);
  PropMgr::S().AddProp(PropEnum::Search, 2, false);
  host().ReportEvent("start_game", host().LevelLogParams());
  ASSERT_FALSE(rawReports.empty());
  // A reference into the list of reports; it stays usable because no further event is sent while
  // it is read.
  const EventReportMgr::Report& sent = rawReports.back();
  EXPECT_EQ(sent.eventName, "start_game");
  // The map is for looking values up by name; it sorts its keys, so the order of sending is
  // checked on the separate list of names.
  std::map<std::string, std::string> got(sent.params.begin(), sent.params.end());
  std::vector<std::string> names;
  for (const auto& [name, value] : sent.params)
    names.push_back(name);
  // Fixes both the full set of parameters and their order, so adding or moving one shows up here.
  EXPECT_EQ(names, (std::vector<std::string>{"level", "uniqueId", "wordTag", "freedegree",
                                             "wordcount", "coins", "shuffle", "search", "tips"}));
  EXPECT_EQ(got["level"], "3");
  EXPECT_EQ(got["wordcount"], "2");
  // Compared with the inventory's total and not with 250, so coins the player already had do not
  // matter.
  EXPECT_EQ(got["coins"], std::to_string(PropMgr::S().GetPropCount(PropEnum::Coin)));
  EXPECT_EQ(got["search"], "2");
  EXPECT_EQ(got["tips"], "0");
}

TEST_F(GameHostsTest, BoosterUsesCountForToday) {
  using Field = int32_t UserDayData::*;
  // Pairs each counted booster with the field of the day's record that it must raise, so one loop
  // covers all four.
  const std::vector<std::pair<BoosterType, Field>> cases = {
      {BoosterType::Search, &UserDayData::userSearchCount},
      {BoosterType::Hint, &UserDayData::userHintCount},
      {BoosterType::Shuffle, &UserDayData::userShuffleCount},
      {BoosterType::Tips, &UserDayData::userTipsCount}};
  ForAnalyseData& usage = SaveDataMgr::S().GetAnalyseData();
  for (const auto& [type, field] : cases) {
    host().AddUserDayBoosterUse(type);
    // Used twice, so that a counter merely set to 1 would not pass.
    host().AddUserDayBoosterUse(type);
    // The record is keyed by day. Indexing creates an empty entry when today's is absent, so a use
    // filed under another day would read as 0 here.
    EXPECT_EQ(usage.userDayDic[base::DateTime::Today()].*field, 2) << static_cast<int32_t>(type);
  }
  // The call must be accepted quietly, and today's passed levels and spent coins must stay at 0.
  host().AddUserDayBoosterUse(BoosterType::Lightning);  // not a counted booster
  const UserDayData& today = usage.userDayDic[base::DateTime::Today()];
  EXPECT_EQ(today.passLevels + today.userCostCoinCount, 0);
}

// The game flow host answers from the game manager, so the level managers show the board of the
// mode the game manager started.
TEST_F(GameHostsTest, TheLevelInPlayIsTheOneTheGameManagerStarted) {
  // Replaces the fixture's flow host for this test, so that the mode is really read from the game
  // manager.
  base::ScopedService<FlowHost> gameFlow(std::make_shared<GameFlowHost>());
  PlayLevelThree();
  // Kept to compare by pointer later: on leaving another mode, the very same main level must come
  // back, not a rebuilt one.
  const auto mainLevel = Progress().LevelProgress();
  ASSERT_TRUE(mainLevel);
  EXPECT_EQ(FlowHost::Current().CurrentLevelNum(), 3);

  auto today = std::make_shared<Model::LevelProgress>();
  today->isDc = true;
  today->words = {"CAT", "DOG"};
  today->dcDate = base::DateTime::Today();
  // The challenge's board is handed over before the mode starts; once it has, LevelProgress
  // answers with this board in place of the main one.
  Progress().SetDcLevelProgress(today);
  mgr.StartDailyChallenge();
  EXPECT_TRUE(FlowHost::Current().IsInChallenge());
  EXPECT_EQ(Progress().LevelProgress(), today);
  mgr.StopDailyChallenge();
  EXPECT_EQ(Progress().LevelProgress(), mainLevel);

  // Playing a passed level gets a board of its own, with level 1 on it, so the unfinished level 3
  // is left alone.
  mgr.PlayOldLevel(1);
  EXPECT_TRUE(FlowHost::Current().IsOldLevelMode());
  EXPECT_EQ(FlowHost::Current().CurrentLevelNum(), 1);
  const auto pastLevel = Progress().LevelProgress();
  ASSERT_TRUE(pastLevel);
  EXPECT_NE(pastLevel, mainLevel);
  EXPECT_EQ(pastLevel->level, 1);
  // Going home must also end the old-level mode, or the main board would stay hidden behind the
  // old one.
  mgr.BackToHome(0);
  EXPECT_FALSE(FlowHost::Current().IsOldLevelMode());
  EXPECT_EQ(Progress().LevelProgress(), mainLevel);
}

TEST_F(GameHostsTest, TheGameFlowHostReadsTheGameManagersState) {
  base::ScopedService<FlowHost> gameFlow(std::make_shared<GameFlowHost>());
  // Taken once and read throughout: the flags set on the manager afterwards must show through it,
  // so the host reads them live.
  const FlowHost& flow = FlowHost::Current();
  EXPECT_FALSE(flow.IsInChallenge() || flow.IsInThemeLevel() || flow.IsOldLevelMode() ||
               flow.IsFunctionLevelMode());
  mgr.isInThemeLevel = true;
  EXPECT_TRUE(flow.IsInThemeLevel());
  // Two values go together: this one says that a feature level is being played, the next one which
  // feature, and the host passes the latter on as a plain number.
  mgr.isFunctionLevelMode = true;
  mgr.functionLevelMode = FunctionMgr::FunctionEnum::Dictionary;
  EXPECT_TRUE(flow.IsFunctionLevelMode());
  EXPECT_EQ(flow.FunctionLevelMode(), static_cast<int32_t>(FunctionMgr::FunctionEnum::Dictionary));
  mgr.curGuidePropType = Define::PropType::Search;
  EXPECT_EQ(flow.CurGuidePropType(), Define::PropType::Search);

  // Both ways of asking, CheckOnline and IsOnline, must follow the network in either direction.
  SetNetwork("none");
  EXPECT_FALSE(FlowHost::Current().CheckOnline());
  EXPECT_FALSE(flow.IsOnline());
  SetNetwork("carrier");
  EXPECT_TRUE(FlowHost::Current().CheckOnline());
  EXPECT_TRUE(flow.IsOnline());

  // Called on Current() because flow is const and this changes the manager's state.
  FlowHost::Current().SetPauseByShare();
  EXPECT_TRUE(mgr.pauseByShare);
  // An hour ahead of the device, so an answer taken from the device's clock would fall short. The
  // check is "at least", as time may pass between setting and reading.
  const base::DateTime server = base::DateTime::Now().AddSeconds(3600);
  mgr.SetServerTime(server);
  EXPECT_GE(flow.ServerTime(), server);
}

// The controller's texts (the bubbles after wrong swipes, a bonus word found twice) are the
// game language's, not their keys.
TEST_F(GameHostsTest, TheControllersTextsAreTheGameLanguages) {
  WriteContent("Localization/Spanish/strings.json",
               R"([{"key": "try_to_swipe_this_word", "data": "Prueba a deslizar esta palabra"},
                   {"key": "already_collected", "data": "Ya encontraste esta palabra extra"}])");
  // A new instance first, so no language or text from an earlier test is left; the file above is
  // already written when the Spanish texts are loaded.
  TesselFramework::I18NMgr& i18n = TesselFramework::I18NMgr::ResetInstance();
  i18n.set_language(AllLanguage::Spanish);
  i18n.LoadLanguageConfig(AllLanguage::Spanish);
  UI::LevelPlayHost& play = UI::LevelPlayHost::Current();
  EXPECT_EQ(play.Localise("try_to_swipe_this_word"), "Prueba a deslizar esta palabra");
  EXPECT_EQ(play.Localise("already_collected"), "Ya encontraste esta palabra extra");
  EXPECT_EQ(play.LanCode(), "es");
  // Leaves a fresh instance behind, so later tests do not run in Spanish.
  TesselFramework::I18NMgr::ResetInstance();
}

// Bonus words count in the current language's level record, which is saved, so the counter
// survives a restart; the target follows the bonus bee; the word list is the game language's.
TEST_F(GameHostsTest, BonusWordsCountInTheLevelRecordOfTheGameLanguage) {
  // The language is set before anything is counted, since the counters belong to the level record
  // of the current language.
  TesselFramework::I18NMgr::ResetInstance().set_language(AllLanguage::Spanish);
  WordFeatureHost& words = WordFeatureHost::Current();
  EXPECT_EQ(words.LanCode(), "es");
  EXPECT_EQ(words.LanName(), "Spanish");

  const int32_t found = Record().findExtraWordCount;
  words.UpdateFindExtraWordCount(3);
  EXPECT_EQ(Record().findExtraWordCount, found + 3);
  // What the player has in hand is all words found minus those already used up.
  EXPECT_EQ(ExtraWordMgr::S().NowCount(), found + 3 - Record().useExtraWordCount);

  // The target is worked out from the bee at each call: 10 without it, 20 with it, with no reset
  // in between.
  data().hasGetBonusBee = false;
  EXPECT_EQ(ExtraWordMgr::S().TargetCount(), 10);
  data().hasGetBonusBee = true;
  EXPECT_EQ(ExtraWordMgr::S().TargetCount(), 20);
  const int32_t used = Record().useExtraWordCount;
  // A claim uses up the target in force, 20 with the bee, by raising the used counter; that is the
  // amount NowCount subtracts.
  ExtraWordMgr::S().GetReward();
  EXPECT_EQ(Record().useExtraWordCount, used + 20);
  TesselFramework::I18NMgr::ResetInstance();
}

// The level's bonus words and tag for a word report and the dictionary are the level in play's.
TEST_F(GameHostsTest, TheWordFeaturesReadTheLevelInPlay) {
  PlayLevelThree();
  WordFeatureHost& words = WordFeatureHost::Current();
  const auto progress = Progress().LevelProgress();
  ASSERT_TRUE(progress);
  // Written to the board already in play, so the word host must read the live progress and not a
  // list taken when the level began.
  progress->findExtraWords = {"OSO"};
  EXPECT_EQ(words.LevelWords(), progress->words);
  EXPECT_EQ(words.SavedBonusWords(), std::vector<std::string>{"OSO"});
  EXPECT_EQ(words.CurrentLevelNum(), 3);
  // The tag is a number in the progress manager and text in a report, hence the conversion.
  EXPECT_EQ(words.WordListTag(), std::to_string(Progress().wordListTag));
}

TEST_F(GameHostsTest, TheAdHostGivesTheBiddingsUserLayerThePlayersValuesAndTheFloorTable) {
  // A player outside the four countries of the table, whose first rewarded ad paid 0.0025.
  class PlayerInGermany final : public GameAdsHost {
   public:
    // Only the country is replaced; the other answers come from the real host and the player's ad
    // record.
    std::string CountryCode() const override { return "DE"; }
  };
  // This local name hides the fixture's host() inside the test.
  base::ScopedService<SdkAdapter::AdsHost> host(std::make_shared<PlayerInGermany>());
  BidAdData& bid = SaveDataMgr::S().GetBidAdData();
  // Set for the rewarded ad alone. That is why the interstitial has no user layer below: the
  // optional comes back empty instead of giving a default layer.
  bid.firstRewardAdValue = 0.0025;
  bid.rewardBidCount = 3;
  SdkAdapter::InHouseBiddingMgr& bidding = SdkAdapter::InHouseBiddingMgr::S();
  const std::optional<SdkAdapter::UserBidLayer> layer =
      bidding.GetCurUserBidConfig(SdkAdapter::AdType::Reward);
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->useLevel, "ID_Rew_Top16");
  EXPECT_EQ(layer->index, 89);
  EXPECT_FALSE(bidding.GetCurUserBidConfig(SdkAdapter::AdType::Interstitial));  // not known yet
  // Three rewarded bids are enough, while the interstitial's count of 1 is not; each ad type is
  // judged by its own count.
  EXPECT_TRUE(bidding.BidCountReady(SdkAdapter::AdType::Reward));
  EXPECT_FALSE(bidding.BidCountReady(SdkAdapter::AdType::Interstitial));  // 1, a new player's
  // The bidding manager is a singleton, so it is replaced to keep this player's values out of
  // later tests.
  SdkAdapter::InHouseBiddingMgr::ResetInstance();
}

}  // namespace
}  // namespace MainGame
