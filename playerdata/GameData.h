#pragma once
// The main player record: the inventory, the play counters, guides and one-time flags, the
// player's A/B groups, the social sign-in ids, the daily reward, the coin vault, the word pass,
// skins and effects, and the per-day ad counters. One enciphered file (the default name of
// "MainGame.GameData"), cloud key "m_GameData_Handler", reached through
// SaveDataMgr::S().GetGameData() each time (a restore replaces the object).
//
// Every change goes through an operation below, which marks the record dirty: always, or only
// when something changed where the operation says so. The inventory in propsData changes only
// through PropMgr, which calls AddProp and RemoveProp here.
//
// Loading: a member missing from a file keeps the constructor's value (the field list below);
// OnDataLoadFinish then moves legacy counts into the inventory and repairs older files. A new
// record is stored in the registry before InitWithDefaultData runs, because the props it adds go
// through PropMgr, which reads the record back through the registry.
//
// Sections: the inventory entry; the stored fields; the record hooks; the inventory operations;
// the plain setters; the operations with rules of their own; the queries.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"
#include "playerdata/PropItem.h"
#include "playerdata/records/ThemeConfig.h"
#include "puzzle/model/LevelProgress.h"

namespace MainGame {

// The payload of OnAdCoin: coins the player just got.
struct CoinsGot {
  int32_t count = 0;
};

class GameData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.GameData";

  // One inventory entry, replaced as a whole when it changes. How each kind of prop uses it is
  // PropMgr's.
  struct PropData {
    int32_t count = 0;                            // units held (timed props: units of duration)
    std::optional<std::vector<int32_t>> subProp;  // badge props: the badge ids; else none
    base::DateTime lastGetTime;  // timed props: start of the current run; else the minimum date

    PropData() = default;
    PropData(int32_t count, const base::DateTime& lastGetTime)
        : count(count), lastGetTime(lastGetTime) {}
    PropData(int32_t count, std::vector<int32_t> subProp)
        : count(count), subProp(std::move(subProp)) {}
    explicit PropData(std::vector<int32_t> subProp) : subProp(std::move(subProp)) {}

    static void DescribeJson(base::JsonFields<PropData>& f) {
      f.Field("count", &PropData::count);
      f.Field("subProp", &PropData::subProp);
      f.Field("lastGetTime", &PropData::lastGetTime);
    }
  };

  // --- Inventory and currencies ---
  std::map<int32_t, PropData> propsData;  // the inventory by prop id (PropMgr)
  int32_t coins = 0;                      // legacy; moved into the inventory at load
  int32_t searchPropCount = 0;            // legacy; moved into the inventory at load
  int32_t shufflePropCount = 0;           // legacy; moved into the inventory at load
  int32_t tipsPropCount = 0;              // legacy; moved into the inventory at load
  int32_t lightningPropCount = 0;         // lightning boosters held (not in the inventory)
  int32_t propsBeeNums = 0;               // legacy; moved into the inventory at load
  int32_t stickers = 0;                   // legacy; moved into the inventory at load
  std::vector<std::string> getBadges;     // every badge ever collected, "<prop>_<badge>", each once
  bool hasNewBadge = false;               // a badge came in since the badge list was last viewed
  int32_t allGetCoins = 0;                // lifetime total of coins received
  bool noAd = false;

  // --- Install, opens and settings ---
  int32_t appVersion = 0;                   // version code at the last start; 0 for a new install
  std::optional<std::string> installTime;   // legacy text, read once by the start-up migration
  std::optional<std::string> lastOpenTime;  // legacy text, read once by the start-up migration
  int64_t installTimeStamp = -1;            // install (server time), Unix ms
  int64_t lastOpenTimeStamp =
      -1;  // this app open (server time), Unix ms; the previous one until set
  base::DateTime firstInstallTime;  // local time of the first install; the minimum date until set
  bool vibrationEnable = true;
  bool isNotiOpen = true;                  // notifications switched on
  std::optional<std::string> wordVersion;  // version of the downloaded word lists in use
  std::optional<std::string> fcmToken;     // the cloud-messaging token last sent
  int32_t loginDays = 0;                   // days with a login
  int64_t lastLoginTime = -1;              // the last counted login day, Unix ms; -1 none
  bool deleteAccount = false;              // the player asked to delete the account

  // --- Progress and counters ---
  int32_t playCount = 0;       // main levels passed in total
  int32_t dailyPlayCount = 0;  // levels passed today
  std::optional<Model::ThemeConfig>
      currentTheme;         // legacy; copied into the level record by the start-up migration
  int32_t unlockLevel = 1;  // legacy; copied the same way
  std::shared_ptr<Model::LevelProgress> saveLevelProgress;  // legacy; copied the same way
  int32_t findExtraWordCount = 0;                           // legacy; copied the same way
  int32_t useExtraWordCount = 0;                            // legacy; copied the same way
  int32_t brillianceScore = 0;                              // total leaderboard score
  int32_t brillianceDeltaOneDay = 0;  // the score gained since the last day refresh
  int64_t firstSixLevelPassTime = 0;  // summed play time of the first six levels, ms
  int32_t coinOpenBoxPlayCount = 0;   // not used
  std::map<int32_t, std::vector<std::string>> levelReportDic;  // words reported, per level number
  std::vector<int32_t> claimRewardGames;                       // game ids whose reward was claimed
  int32_t lastShowId = 1;                                      // stored, not read

  // --- Guides and one-time flags ---
  bool showedNoviceGuide = false;
  bool showedSearchGuide = false;
  bool showedTipsGuide = false;
  bool showedShuffleGuide = false;
  bool bonusTipPanelShowed = false;
  bool hasClickDc = false;
  bool hasClickDcReward = false;
  bool todayPlayedDc = false;
  bool dcGuideShowed = false;
  bool dcUnlockTiped = false;
  bool firstQuitTip = false;
  bool dcMoveGuideShowed = false;
  bool tournamentUnlocked = false;
  bool tournamentUnlockTip = false;
  bool tournamentGuideShowed = false;
  bool topicUnlocked = false;
  bool splashUnlocked = false;     // the lightning booster is unlocked
  bool activityNewUnlock = false;  // the new-user unlock levels apply (Define)
  bool fbSaveDataGuideShowed = false;
  bool bgSelectLevelCountShow = false;
  bool dailyRedTip = false;   // no game rule reads it
  bool isFirstSignIn = true;  // no game rule reads it

  // --- Word missions: the stage, the loop and the words found, three counters per loop step ---
  int32_t missionStage = 0;
  int32_t missionLoop = 0;
  int32_t findHorizontalCount = 0;
  int32_t findContainsACount = 0;
  int32_t findFiveCount = 0;
  int32_t findVerticalWordCount = 0;
  int32_t findContainCWordCount = 0;
  int32_t findStartHWordCount = 0;
  int32_t findRepeatedLetterWordCount = 0;
  int32_t findEndSWordCount = 0;
  int32_t find6LetterWordCount = 0;

  // --- Seven-day daily reward ---
  int64_t getDailyRewardStamp = 0;           // stored, not read
  int64_t newDailyRewardStartTimeStamp = 0;  // start of the reward cycle, Unix ms; 0 not started
  int32_t lastNewDailyRewardPeriod = 0;      // the seven-day period whose collected days are held
  std::vector<int32_t>
      newDailyRewardCollectedDayIndex;  // day indices 0 .. 6 collected in that period
  int32_t dailyBonusGroup = -1;         // legacy; not used
  int32_t maxSignInDay = -1;            // legacy; not used
  int64_t lastSignInTimeStamp = -1;     // legacy; not used

  // --- Coin vault ---
  int32_t vaultCoinCount = 0;      // coins in the vault
  int32_t vaultLifeCoinCount = 0;  // coins ever taken out
  int32_t vaultDrawCount = 0;      // times emptied
  int64_t vaultFirstShowTime = 0;  // when the vault was first shown, Unix ms
  bool gotVault = false;

  // --- Ads, revenue and per-day counters ---
  bool canShowInterAd = false;   // set the first time an interstitial was due; stays
  int32_t interAdTestLevel = 6;  // lowest finished level that counts for interstitials
  std::vector<int32_t> canShowLocalAdIds = {0, 1, 2, 3, 4};  // in-house ads not yet shown
  int32_t freeAdShowCount = 0;                               // today
  bool clickFreeAd = false;                                  // today
  int32_t rewardAdWaitingCount = 0;                          // today
  int32_t AdRewardInGameCount = 0;                           // today
  double dailyLtv = 0;                                       // today's ad revenue
  bool todayDailyLtvReported = false;
  bool notPurchaseInGotoStore = false;  // set once when the store closes

  // --- Bee bonus ---
  int32_t propsBeeProgress = -1;  // -1 while locked; then progress to the next bee, due above 4
  std::optional<std::string> getBeeDate;  // local date text of the last bee reward
  bool hasGetBonusBee = false;            // the first bonus bee was given

  // --- Skins and effects ---
  int32_t blockSkinId = 0;                     // equipped tile skin
  std::vector<int32_t> gotBlockSkins;          // owned tile skins
  std::vector<int32_t> gotActivityBlockSkins;  // owned event skins
  bool hasNewActivityBlockSkin = false;  // an event skin came in since the theme panel was seen
  int32_t curBlockEffectId = 0;          // selected tile effect, a prop id of kind BlockEffect

  // --- Word pass ---
  int32_t wordPassConfigGroup = 0;  // which word-pass configuration applies
  int32_t wordPassLevel = 1;
  int32_t oldWordPassLevel = 1;                 // the level last shown by the word-pass panel
  int32_t oldWordPassGotValue = 0;              // the WordPass count last shown
  std::vector<int32_t> finishWordPassLevels;    // levels whose free reward was claimed
  std::vector<int32_t> finishAdWordPassLevels;  // levels whose bonus reward was claimed

  // --- Social sign-in and cloud ---
  std::optional<std::string> fbOldUserId;  // the previous social user id
  std::optional<std::string> fbUserId;     // the social user id
  std::optional<std::string> fbNetId;      // the back-end id from the sign-in exchange
  bool useLocal = false;                   // the player kept the local progress over the cloud copy

  // --- A/B test groups: the player's group in each test, -1 until drawn ---
  int32_t coinRewardPosGroup2 = -1;
  int32_t ou_coinRewardPosGroup2 = -1;
  int32_t coinRewardNewGroup = -1;
  int32_t ouCoinRewardNewGroup = -1;
  int32_t ouCoinRewardGroup = -1;  // legacy; read by the migration of the coin-reward test
  int32_t bgmOpenGroup = -1;
  int32_t newRewardTestGroup = -1;
  int32_t ou_newRewardTestGroup = -1;
  int32_t korvel5TestGroup = -1;
  int32_t colBanTestGroup = -1;
  int32_t hangmanTestGroup = -1;
  int32_t brPtSplitUserGroup = -1;
  int32_t bannerRefreshTestGroup6 = -1;
  int32_t ouBannerRefreshTestGroup6 = -1;
  int32_t ou_halloweenGroup = -1;
  int32_t br_ou_BiddingGroup3 = -1;
  int32_t testPropsBeeGroup = -1;
  int32_t dailyRewardGroup = -1;
  int32_t biddingTestGroup8 = 1;  // legacy; not used
  int32_t ou_wordPassTestGroup = -1;
  int32_t ou_hiddentempleTestGroup = -1;
  int32_t ou_hiddentempleTestGroup1 = -1;
  int32_t ou_hangmanTestGroup = -1;
  int32_t ou_xmasPetTestGroup = -1;
  int32_t searchTestGroup = -1;
  int32_t ou_searchTestGroup = -1;
  int32_t interRuleTestGroup = -1;
  int32_t interRuleTestGroup_us = -1;
  int32_t inHotInterTestGroup = -1;
  int32_t comboTestGroup = -1;
  int32_t ou_rewShowTestGroup = -1;
  int32_t wordTestGroup = 1;
  int32_t fixBoardGroup = -1;
  int32_t coinValueTestGroup = -1;
  int32_t offlineNoPlayTestGroup = -1;
  int32_t showDcTimeTestGroup = -1;
  int32_t msWordListTestGroup = -1;
  int32_t coinVaultTestGroup = -1;
  int32_t splashToolTestGroup = -1;
  int32_t testDailyLtvGroup = -1;
  int32_t testProfileAndLeadBoardGroup = -1;
  int32_t testClassifyPlayer = -1;  // not a group: the player's classification value
  int32_t testClassifyPlayerGroup = -1;
  int32_t testFrOldLevelGroup = -1;
  int32_t testInOldLevelGroup = -1;
  int32_t testEsOldUserGroup2 = -1;
  int32_t ptOldUserLevelTestGroup = -1;
  int32_t testIAPGroup = -1;
  int32_t testIapGroup3 = -1;
  int32_t testIapGroup4 = -1;
  int32_t testIapGroup5 = -1;
  int32_t oldUserIAP = -1;
  int32_t testBattaDeGroup = -1;
  int32_t testBattaESGroup = -1;
  int32_t testSuitForAgingGroup = -1;
  int32_t suitForAgeGroup2 = -1;
  int32_t oldUserSuitForAgeGroup = -1;
  int32_t homeUIAndAnimTestGroup = -1;
  int32_t dcPlayOldDayTestGroup = -1;
  int32_t dictionaryTestGroup = -1;
  int32_t notiClearTestGroup = -1;
  int32_t levelThemeTestGroup = -1;
  int32_t oldUserThemeLevelTestGroup = -1;
  int32_t ouTopicSkinTestGroup = -1;
  int32_t trLevelTestGroup = -1;
  int32_t bgLevelTestGroup = -1;
  int32_t esEsLevelTestGroup = -1;
  int32_t esEsLevelTest1Group = -1;
  int32_t frLocalWordTestGroup = -1;
  int32_t boardCreateTestGroup = -1;
  int32_t esAlSplitUserGroup = -1;
  int32_t stampPeriodTestGroup = -1;
  int32_t achieveTestGroup = -1;
  int32_t backKeyGroup = -1;
  int32_t exitGroup = -1;
  int32_t halloweenGroup = -1;
  int32_t br_BiddingGroup3 = -1;

  // --- Record hooks ---

  // A brand-new record: the local ads to show, one ticket and the default tile effect.
  void InitWithDefaultData() override;
  // After every load (and after a new record is made): badges, legacy counts, older fields.
  // Each step is guarded as a whole; an entry of getBadges that does not read is skipped.
  void OnDataLoadFinish() override;
  // The first open of a new day: today's counters start again.
  void RefreshDataByDay() override;
  std::string ToString() const override { return DescribeFields(*this); }

  // Steps of OnDataLoadFinish: an inventory entry for every badge prop named in getBadges;
  // legacy counts moved into the inventory.
  void ReadGetBadges();
  void InitNewProp();
  // The current seven-day reward period: whole days since its start, divided by 7.
  int32_t GetNewDailyRewardPeriod() const;

  // --- Inventory (PropMgr is the only caller of AddProp and RemoveProp) ---

  // By the kind of the item's prop: the badge rule for badges, the normal rule otherwise; then
  // OnPropRefresh.
  void AddProp(const PropItem& item);
  // A badge id into its prop's list; hasNewBadge (and the dirty mark) only on the first new one.
  void AddBadgeProp(const PropItem& item);
  // Units under the item's real prop id: never below 0, tips at most 999; timed props keep the
  // start of their run. Coins gained grow allGetCoins and send OnAdCoin; every coin change tells
  // the cloud save. Always dirty.
  void AddNormalProp(const PropItem& item);
  // Removes the entry; dirty only when there was one.
  void RemoveProp(int32_t prop);
  // Coins through the inventory without the coin's own change events.
  void RefreshCoinsNoEvent(int32_t delta);
  // Lightning boosters, not below 0; sends OnPropRefresh.
  void RefreshLightningPropCount(int32_t delta);
  // The lightning booster unlocks with exactly one booster.
  void SetSplashUnlocked();

  // --- Plain setters: each stores its argument (or true) and marks the record dirty ---

  // A/B groups.
  void Set_coinRewardPosGroup2(int32_t group);
  void Set_ou_coinRewardPosGroup2(int32_t group);
  void Set_bgmOpenGroup(int32_t group);
  void Set_interRuleTestGroup(int32_t group);
  void Set_inHotInterTestGroup(int32_t group);
  void Set_interRuleTestGroup_us(int32_t group);
  void Set_ou_rewShowTestGroup(int32_t group);
  void Set_ou_halloweenGroup(int32_t group);
  void Set_ou_hiddentempleTestGroup1(int32_t group);
  void SetDailyLtvGroup(int32_t group);
  void SetCoinVaultTestGroup(int32_t group);
  void SetDcPlayOldDayTestGroup(int32_t group);
  void SetHomeUIAndAnimTestGroup(int32_t group);
  void SetShowDcTimeTestGroup(int32_t group);
  void SetMsWordListTestGroup(int32_t group);
  void SetNotiClearTestGroup(int32_t group);
  void SetPtOldUserLevelTestGroup(int32_t group);
  void SetTrLevelTestGroup(int32_t group);
  void SetBgLevelTestGroup(int32_t group);
  void SetBoardCreateTestGroup(int32_t group);
  void SetLevelThemeTestGroup(int32_t group);
  void SetEsAlSplitUserGroup(int32_t group);
  void SetStampPeriodTestGroup(int32_t group);
  void SetOldUserThemeLevelTestGroup(int32_t group);
  void SetBrPtSplitUserGroup(int32_t group);
  void SetAchieveTestGroup(int32_t group);
  void SetWordTestGroup(int32_t group);
  void SetDailyRewardGroup(int32_t group);
  void SetFixBoardGroup(int32_t group);
  void SetWordPassConfigGroup(int32_t group);
  void SetEsesLevelTestGroup(int32_t group);
  void SetEsesLevelTest1Group(int32_t group);
  void SetCoinValueGroup(int32_t group);
  void SetOfflineNoPlayCroup(int32_t group);
  void SetProfileLeadBoardGroup(int32_t group);
  void SetFrOldUserLevelTestGroup(int32_t group);
  void SetInOldUserLevelTestGroup(int32_t group);
  void SetEsOldUserLevelTestGroup(int32_t group);
  void SetBettaDEGroup(int32_t group);
  void SetTestDictionaryGroup(int32_t group);
  void SetSuitForAgeGroup2(int32_t group);
  void SetOldUserForAgeGroup(int32_t group);
  void SetFrWordTestGroup(int32_t group);
  void SetIAPGroup(int32_t group);
  void SetTestIapGroup3(int32_t group);
  void SetIAPTestGroup4(int32_t group);
  void SetIAPTestGroup5(int32_t group);
  void SetBackKey(int32_t group);
  void SetOUCoinRewardNewGroup(int32_t group);
  void SetBrBiddingGroup(int32_t group);
  void SetBrOUBiddingGroup(int32_t group);
  void SetBannerRefreshTestGroup(int32_t group);
  void SetOUBannerRefreshTestGroup(int32_t group);
  void SetSplashToolGroup(int32_t group);
  void SetClassifyPlayerGroup(int32_t group);
  void SetOldPropsBeeGroup(int32_t group);
  void SetDivideClassifyPlayer(int32_t value);

  // Install, settings, sign-in, guides and one-time flags.
  void SetAppVersion(int32_t value);
  void SetInstallTime(int64_t value);
  void SetLastOpenTime(int64_t value);
  void SetFirstInstallTime(const base::DateTime& value);
  void SetFCMToken(std::optional<std::string> value);
  void SetWordVersion(std::optional<std::string> value);
  void SetNotiOpen(bool value);
  void SetVibrationEnable(bool value);
  void SetCanShowInterAd(bool value);
  void SetInterAdTestLevel(int32_t value);
  void SetFbUserId(std::optional<std::string> value);
  void SetFbOldUserId(std::optional<std::string> value);
  void SetFbNetId(std::optional<std::string> value);
  void SetUseLocal(bool value);
  void SetDeleteAccount();
  void SetFbSaveDataGuideShowed();
  void SetNoAd();
  void SetCurBlockEffectId(int32_t value);
  void SetLastShowId(int32_t value);
  void SetShowedNoviceGuide(bool value);
  void SetShowedSearchGuide(bool value);
  void SetShowedTipsGuide(bool value);
  void SetShowedShuffleGuide(bool value);
  void SetDcMoveGuideShowed(bool value);
  void SetDcFirstQuitGuide();
  void SetDcGuideShowed();
  void SetDcClick();
  void SetDcRewardClick();
  void SetTodayPlayedDc();
  void SetBonusTipPanelShowed();
  void SetTopicUnlocked();
  void SetActivityUnlock();
  void SetBgSelectCountShow();
  void SetTournamentUnlock();
  void SetTournamentUnlockTip(bool value);
  void SetTournamentGuideShowed();
  void SetIsFirstSignIn(bool value);
  void SetDailyRedTipped();
  void SetClickFreeAd();

  // --- Operations with rules of their own ---

  // Marks the daily challenge's unlock tip shown and tells the notifications it is open.
  void SetDcUnlockTip();
  void SetHasNewBadge(bool has);     // dirty only on change
  void SetNotPurchaseInTogoStore();  // dirty only on change
  // Sets hasGetBonusBee without marking the record: the flag reaches the file with the next save.
  void HasGetBonusBee();
  // Equips a tile skin; skins 0 and 11 .. 19 report their "equip_..." event.
  void SetBlockSkinId(int32_t id);
  // A newly owned tile skin counts for the block-theme achievement and daily task.
  void AddBlockSkin(int32_t id);
  void AddActivityBlockSkin(int32_t id);  // dirty only on change
  void ResetNewActivityBlockSkin();
  void ShowLocalAd(int32_t localAdId);  // dirty only on change
  void ReportWord(int32_t level, const std::string& word);
  void AddClaimRewardGame(int32_t gameId);  // dirty only on change
  // Both play counters grow by delta; today's statistics count one level whatever delta is;
  // sends OnLevelPass.
  void AddPlayCount(int32_t delta);
  void SetMissionStage(int32_t stage);
  // Loops from 1 on reset the three counters of their step ((loop - 1) mod 3).
  void SetMissionLoop(int32_t loop);
  // The score gain also moves the player's leaderboard entry and the day's gain.
  void RefreshBrillianceScore(int32_t delta);
  void RefreshBrillianceDelta(int32_t delta);
  void ResetBrillianceDeltaScore();
  void AddVaultCoin(int32_t delta);  // sends OnVaultStateChange
  void CleanVault();                 // sends OnVaultStateChange
  void SetVaultFirstShowTime();
  void SetGetVault();  // sends OnVaultStateChange
  // Today's revenue; a value left from another day (by the last open's date) is cleared first.
  void AddDailyLtv(double delta);
  void SetTodayDailyLtvReported();
  void AddFirstSixLevelPassTime(int64_t levelTime);
  void AddAdRewardInGameCount(int32_t add);
  void AddFreeAdShowCount();
  void AddRewardAdWaitingCount();
  void UpdatePropBeeProgress(int32_t delta);
  void UnlockPropBee();
  void ResetPropBeeProgress();
  void SetBeeDate();
  void AddLoginDay(int32_t day);
  void SetLastLoginTime(const base::DateTime& time);
  void NextDay();  // a new login day: now, and one more day
  void SetGetDailyRewardDay(int64_t day);
  void SetDailyRewardStart();
  void SetWordPassLevel(int32_t level);
  void SetOldWordPassLevel();
  void SetOldWordPassGotValue();
  // A claimed word-pass level, reported once ("wordpass_free_reward_claim" /
  // "wordpass_bonus_reward_claim").
  void AddFinishWordPassLevel(int32_t level);
  void AddFinishAdWordPassLevel(int32_t level);
  // The mission counters of words found.
  void RefreshFindHorizontalCount(int32_t delta);
  void RefreshFindContainsACount(int32_t delta);
  void RefreshFindFiveCount(int32_t delta);
  void RefreshFindVerticalWordCount(int32_t delta);
  void RefreshFindContainCWordCount(int32_t delta);
  void RefreshFindStartHWordCount(int32_t delta);
  void RefreshFindRepeatedLetterWordCount(int32_t delta);
  void RefreshFindEndWithSWordCount(int32_t delta);
  void RefreshFind6LetterWordCount(int32_t delta);

  // --- Queries ---

  base::DateTime GetInstallTime() const;    // local, from installTimeStamp
  base::DateTime GetLastOpenTime() const;   // local, from lastOpenTimeStamp
  base::DateTime GetLastLoginTime() const;  // the minimum date while there is none
  base::DateTime GetNewDailyRewardStartTime() const;
  // Today's day of the seven-day reward: whole days since the start modulo 7 (negative when the
  // clock was set back before the start); 0 before the cycle starts.
  int32_t GetNewDailyRewardDayIndex() const;
  bool IsTodayHasCollectReward() const;
  // The day indices 0 .. 6 up to today's that are not collected, ascending.
  std::vector<int32_t> GetCanCollectDailyRewards() const;
  bool HasGetBeeToday() const;
  bool IsReportWord(int32_t level, const std::string& word) const;
  bool IsFreeFinishWordPassLevel(int32_t level) const;
  bool IsBonusFinishWordPassLevel(int32_t level) const;
  // Some level from 1 to wordPassLevel has its free reward unclaimed.
  bool HasNotFinishFreeReward() const;
  bool IsClaimRewardGame(int32_t gameId) const;

  static void DescribeJson(base::JsonFields<GameData>& f);

 private:
  template <class V, class A>
  void Store(V& field, A&& value) {
    field = std::forward<A>(value);
    SetDataDirty();
  }
  // Whole days from the local time of the reward cycle's start to now, cut towards zero.
  int32_t DaysSinceDailyRewardStart() const;
};

}  // namespace MainGame

// The JSON conversions are compiled once, in GameData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::GameData);
