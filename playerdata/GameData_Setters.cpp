// The plain setters of the player record: each stores its argument (or true) and marks the
// record dirty.
#include "playerdata/GameData.h"

namespace MainGame {

// The group setters from here down to SetOldPropsBeeGroup do no range check of their own, so zero
// and negative numbers are handed to Store like any other. Each call touches one field, which
// means related groups have to be set one by one.
void GameData::Set_coinRewardPosGroup2(int32_t group) {
  Store(coinRewardPosGroup2, group);
}
// Separate from coinRewardPosGroup2: setting either field leaves the other as it was.
void GameData::Set_ou_coinRewardPosGroup2(int32_t group) {
  Store(ou_coinRewardPosGroup2, group);
}
void GameData::Set_bgmOpenGroup(int32_t group) {
  Store(bgmOpenGroup, group);
}
void GameData::Set_interRuleTestGroup(int32_t group) {
  Store(interRuleTestGroup, group);
}
void GameData::Set_inHotInterTestGroup(int32_t group) {
  Store(inHotInterTestGroup, group);
}
void GameData::Set_interRuleTestGroup_us(int32_t group) {
  Store(interRuleTestGroup_us, group);
}
void GameData::Set_ou_rewShowTestGroup(int32_t group) {
  Store(ou_rewShowTestGroup, group);
}
void GameData::Set_ou_halloweenGroup(int32_t group) {
  Store(ou_halloweenGroup, group);
}
void GameData::Set_ou_hiddentempleTestGroup1(int32_t group) {
  Store(ou_hiddentempleTestGroup1, group);
}
// From here on setter and field names often differ, in this case by the word test, so search for
// the field name to find where a value is written.
void GameData::SetDailyLtvGroup(int32_t group) {
  Store(testDailyLtvGroup, group);
}
void GameData::SetCoinVaultTestGroup(int32_t group) {
  Store(coinVaultTestGroup, group);
}
void GameData::SetDcPlayOldDayTestGroup(int32_t group) {
  Store(dcPlayOldDayTestGroup, group);
}
void GameData::SetHomeUIAndAnimTestGroup(int32_t group) {
  Store(homeUIAndAnimTestGroup, group);
}
void GameData::SetShowDcTimeTestGroup(int32_t group) {
  Store(showDcTimeTestGroup, group);
}
void GameData::SetMsWordListTestGroup(int32_t group) {
  Store(msWordListTestGroup, group);
}
void GameData::SetNotiClearTestGroup(int32_t group) {
  Store(notiClearTestGroup, group);
}
void GameData::SetPtOldUserLevelTestGroup(int32_t group) {
  Store(ptOldUserLevelTestGroup, group);
}
void GameData::SetTrLevelTestGroup(int32_t group) {
  Store(trLevelTestGroup, group);
}
void GameData::SetBgLevelTestGroup(int32_t group) {
  Store(bgLevelTestGroup, group);
}
void GameData::SetBoardCreateTestGroup(int32_t group) {
  Store(boardCreateTestGroup, group);
}
void GameData::SetLevelThemeTestGroup(int32_t group) {
  Store(levelThemeTestGroup, group);
}
void GameData::SetEsAlSplitUserGroup(int32_t group) {
  Store(esAlSplitUserGroup, group);
}
void GameData::SetStampPeriodTestGroup(int32_t group) {
  Store(stampPeriodTestGroup, group);
}
void GameData::SetOldUserThemeLevelTestGroup(int32_t group) {
  Store(oldUserThemeLevelTestGroup, group);
}
void GameData::SetBrPtSplitUserGroup(int32_t group) {
  Store(brPtSplitUserGroup, group);
}
void GameData::SetAchieveTestGroup(int32_t group) {
  Store(achieveTestGroup, group);
}
void GameData::SetWordTestGroup(int32_t group) {
  Store(wordTestGroup, group);
}
void GameData::SetDailyRewardGroup(int32_t group) {
  Store(dailyRewardGroup, group);
}
void GameData::SetFixBoardGroup(int32_t group) {
  Store(fixBoardGroup, group);
}
void GameData::SetWordPassConfigGroup(int32_t group) {
  Store(wordPassConfigGroup, group);
}
// This field and esEsLevelTest1Group, set by the next method, differ by one digit and are
// independent; take care not to swap them.
void GameData::SetEsesLevelTestGroup(int32_t group) {
  Store(esEsLevelTestGroup, group);
}
void GameData::SetEsesLevelTest1Group(int32_t group) {
  Store(esEsLevelTest1Group, group);
}
void GameData::SetCoinValueGroup(int32_t group) {
  Store(coinValueTestGroup, group);
}
// The value lands in offlineNoPlayTestGroup, so a search for the setter's spelling does not lead
// to the field.
void GameData::SetOfflineNoPlayCroup(int32_t group) {
  Store(offlineNoPlayTestGroup, group);
}
void GameData::SetProfileLeadBoardGroup(int32_t group) {
  Store(testProfileAndLeadBoardGroup, group);
}
void GameData::SetFrOldUserLevelTestGroup(int32_t group) {
  Store(testFrOldLevelGroup, group);
}
void GameData::SetInOldUserLevelTestGroup(int32_t group) {
  Store(testInOldLevelGroup, group);
}
// Goes to the field ending in 2, while the matching setters for Fr and In write fields without a
// number.
void GameData::SetEsOldUserLevelTestGroup(int32_t group) {
  Store(testEsOldUserGroup2, group);
}
// Setter and field are spelt differently (Betta, Batta); both spellings are in use and must be
// kept.
void GameData::SetBettaDEGroup(int32_t group) {
  Store(testBattaDeGroup, group);
}
void GameData::SetTestDictionaryGroup(int32_t group) {
  Store(dictionaryTestGroup, group);
}
void GameData::SetSuitForAgeGroup2(int32_t group) {
  Store(suitForAgeGroup2, group);
}
void GameData::SetOldUserForAgeGroup(int32_t group) {
  Store(oldUserSuitForAgeGroup, group);
}
void GameData::SetFrWordTestGroup(int32_t group) {
  Store(frLocalWordTestGroup, group);
}
void GameData::SetIAPGroup(int32_t group) {
  Store(testIAPGroup, group);
}
void GameData::SetTestIapGroup3(int32_t group) {
  Store(testIapGroup3, group);
}
// The numbered iap groups are fields of their own next to testIAPGroup: storing group 4 does not
// replace group 3.
void GameData::SetIAPTestGroup4(int32_t group) {
  Store(testIapGroup4, group);
}
void GameData::SetIAPTestGroup5(int32_t group) {
  Store(testIapGroup5, group);
}
// Despite the short name this stores a group number like its neighbours, not a key code.
void GameData::SetBackKey(int32_t group) {
  Store(backKeyGroup, group);
}
void GameData::SetOUCoinRewardNewGroup(int32_t group) {
  Store(ouCoinRewardNewGroup, group);
}
// The current field carries a 3 that the setter's name leaves out; the ou setter below follows the
// same pattern.
void GameData::SetBrBiddingGroup(int32_t group) {
  Store(br_BiddingGroup3, group);
}
void GameData::SetBrOUBiddingGroup(int32_t group) {
  Store(br_ou_BiddingGroup3, group);
}
// Callers use a name without a number while the field ends in 6, so the field can be renumbered
// here without touching them.
void GameData::SetBannerRefreshTestGroup(int32_t group) {
  Store(bannerRefreshTestGroup6, group);
}
void GameData::SetOUBannerRefreshTestGroup(int32_t group) {
  Store(ouBannerRefreshTestGroup6, group);
}
void GameData::SetSplashToolGroup(int32_t group) {
  Store(splashToolTestGroup, group);
}
void GameData::SetClassifyPlayerGroup(int32_t group) {
  Store(testClassifyPlayerGroup, group);
}
void GameData::SetOldPropsBeeGroup(int32_t group) {
  Store(testPropsBeeGroup, group);
}
// Not to be confused with testClassifyPlayerGroup above: the group and this value are two fields,
// and setting one does not derive the other.
void GameData::SetDivideClassifyPlayer(int32_t value) {
  Store(testClassifyPlayer, value);
}
void GameData::SetAppVersion(int32_t value) {
  Store(appVersion, value);
}
// The 64-bit number kept here and the DateTime kept by SetFirstInstallTime are separate fields;
// neither setter updates the other.
void GameData::SetInstallTime(int64_t value) {
  Store(installTimeStamp, value);
}
void GameData::SetLastOpenTime(int64_t value) {
  Store(lastOpenTimeStamp, value);
}
void GameData::SetFirstInstallTime(const base::DateTime& value) {
  Store(firstInstallTime, value);
}
// Taken by value and moved on, so a caller that passes a temporary pays for no extra copy of the
// text. An empty optional is a valid argument and means that there is no token.
void GameData::SetFCMToken(std::optional<std::string> value) {
  Store(fcmToken, std::move(value));
}
void GameData::SetWordVersion(std::optional<std::string> value) {
  Store(wordVersion, std::move(value));
}
void GameData::SetNotiOpen(bool value) {
  Store(isNotiOpen, value);
}
void GameData::SetVibrationEnable(bool value) {
  Store(vibrationEnable, value);
}
void GameData::SetCanShowInterAd(bool value) {
  Store(canShowInterAd, value);
}
void GameData::SetInterAdTestLevel(int32_t value) {
  Store(interAdTestLevel, value);
}
// NetSaveDataMgr reads this field as the sign that an account is bound: with no value, or with an
// empty text, it starts no download at launch and CheckNeedUpload refuses uploads.
void GameData::SetFbUserId(std::optional<std::string> value) {
  Store(fbUserId, std::move(value));
}
void GameData::SetFbOldUserId(std::optional<std::string> value) {
  Store(fbOldUserId, std::move(value));
}
// The id that NetSaveDataMgr receives in exchange for the social account. It must be stored before
// an archive request is built, because the request header is made from this field. It is removed
// from the JSON that is queued for upload.
void GameData::SetFbNetId(std::optional<std::string> value) {
  Store(fbNetId, std::move(value));
}
// While true, uploads may go out even though the held cloud record has the higher playCount, and a
// new download is skipped for as long as that is the case. See CheckNeedUpload and DownSaveData.
void GameData::SetUseLocal(bool value) {
  Store(useLocal, value);
}
// One way: there is no argument to take the mark back. Once it is set, DownSaveData returns before
// it sends a request.
void GameData::SetDeleteAccount() {
  Store(deleteAccount, true);
}
void GameData::SetFbSaveDataGuideShowed() {
  Store(fbSaveDataGuideShowed, true);
}
// Like the other setters without a parameter, this can only turn the flag on; clearing it needs
// other code.
void GameData::SetNoAd() {
  Store(noAd, true);
}
void GameData::SetCurBlockEffectId(int32_t value) {
  Store(curBlockEffectId, value);
}
void GameData::SetLastShowId(int32_t value) {
  Store(lastShowId, value);
}
void GameData::SetShowedNoviceGuide(bool value) {
  Store(showedNoviceGuide, value);
}
void GameData::SetShowedSearchGuide(bool value) {
  Store(showedSearchGuide, value);
}
void GameData::SetShowedTipsGuide(bool value) {
  Store(showedTipsGuide, value);
}
void GameData::SetShowedShuffleGuide(bool value) {
  Store(showedShuffleGuide, value);
}
void GameData::SetDcMoveGuideShowed(bool value) {
  Store(dcMoveGuideShowed, value);
}
// The name says guide but the field is firstQuitTip; dcGuideShowed belongs to the next setter.
void GameData::SetDcFirstQuitGuide() {
  Store(firstQuitTip, true);
}
void GameData::SetDcGuideShowed() {
  Store(dcGuideShowed, true);
}
void GameData::SetDcClick() {
  Store(hasClickDc, true);
}
void GameData::SetDcRewardClick() {
  Store(hasClickDcReward, true);
}
// The field speaks of today, yet no date is stored with it, so this call alone cannot tell on
// which day it was made.
void GameData::SetTodayPlayedDc() {
  Store(todayPlayedDc, true);
}
void GameData::SetBonusTipPanelShowed() {
  Store(bonusTipPanelShowed, true);
}
void GameData::SetTopicUnlocked() {
  Store(topicUnlocked, true);
}
void GameData::SetActivityUnlock() {
  Store(activityNewUnlock, true);
}
void GameData::SetBgSelectCountShow() {
  Store(bgSelectLevelCountShow, true);
}
void GameData::SetTournamentUnlock() {
  Store(tournamentUnlocked, true);
}
// Takes a value, unlike its neighbours, so the tip can be switched off again while
// tournamentUnlocked stays true.
void GameData::SetTournamentUnlockTip(bool value) {
  Store(tournamentUnlockTip, value);
}
void GameData::SetTournamentGuideShowed() {
  Store(tournamentGuideShowed, true);
}
void GameData::SetIsFirstSignIn(bool value) {
  Store(isFirstSignIn, value);
}
// Sets dailyRedTip to true, so true means that the tip has been given, not that it is waiting.
void GameData::SetDailyRedTipped() {
  Store(dailyRedTip, true);
}
void GameData::SetClickFreeAd() {
  Store(clickFreeAd, true);
}
}  // namespace MainGame
