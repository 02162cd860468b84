// GameUtility, section 1: the A/B group tests and the player-state predicates.
#include <algorithm>

#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/storage/CPlayerPrefs.h"
#include "platform/Preferences.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {
namespace {

// English in the wide sense, Spanish or Portuguese: the languages of the special topics.
bool IsTopicLanguage() {
  const FlowHost& host = FlowHost::Current();
  return host.IsEn() || host.IsEs() || host.IsPt();
}

}  // namespace

// Hands out a reference to the manager's own save data, so a write through it changes the state
// the other predicates read.
GameData& GameUtility::Data() {
  return SaveDataMgr::S().GetGameData();
}

FlowHost& GameUtility::Host() {
  return FlowHost::Current();
}

bool GameUtility::IsTestAchieveTogether() {
  return Data().achieveTestGroup > 0;
}

// Narrower than IsTestAchieveTogether: group 2 passes both tests, group 1 just that one.
bool GameUtility::IsTestNewAchieveTogether() {
  return Data().achieveTestGroup == 2;
}

// Zero and negative groups both count as the old one, so a player without a positive group lands
// here. Groups 1 and 2 have their own tests below.
bool GameUtility::IsOldCoinGroup() {
  return Data().coinValueTestGroup <= 0;
}

bool GameUtility::IsCoinTestGroup1() {
  return Data().coinValueTestGroup == 1;
}

bool GameUtility::IsCoinTestGroup2() {
  return Data().coinValueTestGroup == 2;
}

bool GameUtility::IsTestMsFixBoard() {
  return Data().msWordListTestGroup == 1 && Host().IsMs();
}

// Reads testClassifyPlayerGroup, while IsClassifyPlayerTest reads the separate field
// testClassifyPlayer; the two answers can differ for the same player.
bool GameUtility::TestClassifyPlayer() {
  return (Host().IsIn() || Host().IsEs()) && Data().testClassifyPlayerGroup == 1;
}

// The matching value depends on the language check: 0 under IsIn(), 1 under IsEs(). Elsewhere the
// answer is false whatever the field holds.
bool GameUtility::IsClassifyPlayerTest() {
  return (Host().IsIn() && Data().testClassifyPlayer == 0) ||
         (Host().IsEs() && Data().testClassifyPlayer == 1);
}

bool GameUtility::IsTestStampPeriod() {
  return Data().stampPeriodTestGroup == 1;
}

bool GameUtility::IsTestBettaES() {
  return Data().testBattaESGroup == 1;
}

bool GameUtility::IsTestBettaDE() {
  return Data().testBattaDeGroup == 1;
}

bool GameUtility::IsTestDictionary() {
  return Data().dictionaryTestGroup == 1;
}

// The language limit applies to the skin group alone; oldUserThemeLevelTestGroup 1 passes in any
// language. IsTestLevelTheme differs in that it puts both of its groups under the limit. This
// answer also picks the panel in OpenLeveThemePanel and CloseLeveThemePanel, so a change here
// reaches both.
bool GameUtility::IsTestNewThemeTopic() {
  return Data().oldUserThemeLevelTestGroup == 1 ||
         (Data().ouTopicSkinTestGroup == 1 && IsTopicLanguage());
}

bool GameUtility::IsTestLevelTheme() {
  return (Data().levelThemeTestGroup == 1 || Data().oldUserThemeLevelTestGroup == 1) &&
         IsTopicLanguage();
}

bool GameUtility::IsTestTopicBlockSkin() {
  return Data().ouTopicSkinTestGroup == 1 && IsTopicLanguage();
}

// suitForAgeGroup2 passes from 0 upwards, so just a negative value keeps it out, while the other
// fields need an exact group. The tests are nested: whoever passes IsTestNewHomeAnim passes
// IsTestElderlyAnimation, and whoever passes that passes this one. Keep that in mind when changing
// a group number in one of them.
bool GameUtility::IsTestElderlyHome() {
  const GameData& d = Data();
  return d.testSuitForAgingGroup == 1 || d.testSuitForAgingGroup == 2 ||
         d.homeUIAndAnimTestGroup == 1 || d.homeUIAndAnimTestGroup == 2 ||
         d.suitForAgeGroup2 >= 0 || d.oldUserSuitForAgeGroup == 1;
}

bool GameUtility::IsTestElderlyAnimation() {
  const GameData& d = Data();
  return d.testSuitForAgingGroup == 2 || d.homeUIAndAnimTestGroup == 2 || d.suitForAgeGroup2 == 1;
}

bool GameUtility::IsTestNewHomeAnim() {
  return Data().homeUIAndAnimTestGroup == 2 || Data().suitForAgeGroup2 == 1;
}

bool GameUtility::IsTestDcPlayOldDay() {
  return Data().dcPlayOldDayTestGroup == 1;
}

// True for every group except 1 and 3, so 0 and negative values pass as well. The language is not
// checked here.
bool GameUtility::IsEsAlNotA_C() {
  return Data().esAlSplitUserGroup != 1 && Data().esAlSplitUserGroup != 3;
}

bool GameUtility::IsNewBackKey() {
  return Data().backKeyGroup > 0;
}

bool GameUtility::IsNewExit() {
  return Data().exitGroup > 0;
}

// Any one of the four groups being positive is enough. GetGameCoinRewardGetPosY reads the same
// four fields to find the height.
bool GameUtility::IsGameCoinReward() {
  const GameData& d = Data();
  return d.coinRewardNewGroup > 0 || d.ouCoinRewardNewGroup > 0 || d.coinRewardPosGroup2 > 0 ||
         d.ou_coinRewardPosGroup2 > 0;
}

bool GameUtility::IsTestBgmClose() {
  return Data().bgmOpenGroup == 1;
}

bool GameUtility::IsTestBgmHome() {
  return Data().bgmOpenGroup == 2;
}

bool GameUtility::IsTestWordPass() {
  return Data().ou_wordPassTestGroup > 0;
}

// Group 2 and above; such players pass IsTestWordPass too, while group 1 passes just that one.
bool GameUtility::IsTestWordPassConfig() {
  return Data().ou_wordPassTestGroup > 1;
}

bool GameUtility::IsTestHiddenTemple() {
  return Data().ou_hiddentempleTestGroup > 0 || Data().ou_hiddentempleTestGroup1 > 0;
}

bool GameUtility::IsTestHangMan() {
  return Data().ou_hangmanTestGroup > 0;
}

bool GameUtility::IsTestXmas() {
  return Data().ou_xmasPetTestGroup > 0;
}

bool GameUtility::IsTestXmasConfig2() {
  return Data().ou_xmasPetTestGroup == 2;
}

bool GameUtility::IsTestSearchGame() {
  return Data().searchTestGroup == 1 || Data().ou_searchTestGroup == 1;
}

// The _us group counts only when CheckIsAmerica() holds. As the two fields are independent, an
// American player with 1 in one and 2 in the other passes both this and IsTestInterRule2.
bool GameUtility::IsTestInterRule1() {
  return Data().interRuleTestGroup == 1 ||
         (Host().CheckIsAmerica() && Data().interRuleTestGroup_us == 1);
}

bool GameUtility::IsTestInterRule2() {
  return Data().interRuleTestGroup == 2 ||
         (Host().CheckIsAmerica() && Data().interRuleTestGroup_us == 2);
}

bool GameUtility::IsTestInNoHotInter() {
  return Data().inHotInterTestGroup == 1;
}

// Group 0 is out everywhere. A positive group is in everywhere, and a negative one is in just when
// IsEs() holds.
bool GameUtility::IsTestCombo() {
  return Data().comboTestGroup > 0 || (Data().comboTestGroup < 0 && Host().IsEs());
}

bool GameUtility::IsTestRewShow() {
  return Data().ou_rewShowTestGroup > 0;
}

bool GameUtility::IsTournamentUnlocked() {
  return Data().tournamentUnlocked;
}

bool GameUtility::IsInTournament() {
  return TournamentHost::Current().IsTournamentActive();
}

bool GameUtility::IsDailyTaskUnlock() {
  return SaveDataMgr::S().GetDailyTaskData().Unlocked;
}

bool GameUtility::IsStampUnlock() {
  return SaveDataMgr::S().GetStampSaveData().unlocked;
}

// -1 marks the bee as locked; a progress of 0 already counts as unlocked.
bool GameUtility::IsBeeUnlocked() {
  return Data().propsBeeProgress != -1;
}

bool GameUtility::IsNoviceLevel() {
  return !Data().showedNoviceGuide && Data().playCount == 0;
}

bool GameUtility::IsHasExtraWord() {
  return FlowHost::Current().IsHasExtraWord();
}

bool GameUtility::IsTestSearchFly() {
  return Data().playCount > 10;
}

bool GameUtility::CanShowBonusTip() {
  return !Data().bonusTipPanelShowed;
}

bool GameUtility::IsTestDcNoMission() {
  return Host().IsInChallenge();
}

bool GameUtility::IsStartPageNewAnim() {
  return !Host().IsInChallenge();
}

bool GameUtility::IsPropFree(Define::PropType propType) {
  return propType == Host().CurGuidePropType();
}

// TryShowDictionaryInfo uses this to choose between the dictionary and the word checker, so a
// language added here starts to open the dictionary dialog.
bool GameUtility::IsHaveDictionary() {
  switch (Host().CurrentLanguage()) {
    case AllLanguage::English:
    case AllLanguage::Spanish:
    case AllLanguage::Indonesian:
    case AllLanguage::Portuguese:
    case AllLanguage::French:
      return true;
    default:
      return false;
  }
}

bool GameUtility::IsOfflineNoPlay() {
  // The network check comes last, so it runs just for players in the group who have the
  // continued-offline record.
  return Data().offlineNoPlayTestGroup == 1 &&
         SaveDataMgr::S().GetAnalyseData().CheckHasContinueOffline() && !Host().CheckOnline();
}

bool GameUtility::IsDcReady() {
  const GameData& d = Data();
  // This group needs the flag that TryShowDcUnlock stores when it answers true, plus 8 plays.
  // Other players need 5 plays and a day after the install day. With 6 plays on the second day,
  // the second route is open and the first is not.
  if (d.showDcTimeTestGroup == 1) {
    if (platform::Preferences::S().GetInt("dc_unlock_showed1") == 0 || d.playCount < 8) {
      return false;
    }
  } else if (d.playCount < 5 || IsFirstDay()) {
    return false;
  }
  // Both routes still need the challenge data of the current month.
  return SideModesHost::Current().HasDcNetInfo(DcYearMonth());
}

}  // namespace MainGame
