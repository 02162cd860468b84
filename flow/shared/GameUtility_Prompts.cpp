// GameUtility, section 3: the show-once prompts and unlock nudges, the dictionary entry,
// sharing and the special-topic panel switch.
#include "flow/shared/FlowHost.h"
#include "flow/shared/FlowPanels.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/OutsideServices.h"
#include "flow/shared/RewardCoins.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "framework/storage/JsonHelper.h"
#include "platform/Preferences.h"
#include "playerdata/SaveDataMgr.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseRemoteConfigMgr.h"
#include "services/KorvelCloudData.h"

namespace MainGame {
namespace {

platform::Preferences& Prefs() {
  return platform::Preferences::S();
}

// Sets the flag and answers true when it was not 1 yet.
bool ShowOnce(const char* flag) {
  if (Prefs().GetInt(flag) == 1) return false;
  Prefs().SetInt(flag, 1);
  return true;
}

}  // namespace

// Kept in memory and not in the preferences, so it is false again after a restart. TryShowDcUnlock
// relies on that to put off its popup.
bool GameUtility::m_ThisTimeUnlock = false;

void GameUtility::TryShowReview() {
  if (Prefs().GetInt("review_showed") == 1) return;
  // Asks at one exact point: with interAdTestLevel 10 the panel opens when playCount is 9, not
  // before or after.
  if (Data().interAdTestLevel != Data().playCount + 1) return;
  FlowPanels::Current().OpenReviewPanel();
  Prefs().SetInt("review_showed", 1);
}

// Works in two stages across runs. The first stores dc_unlocked_key and answers false; a later run
// finds that key, stores dc_unlock_showed1 and answers true once. The second flag is also what
// opens the first route in IsDcReady.
bool GameUtility::TryShowDcUnlock() {
  const int32_t showed = Prefs().GetInt("dc_unlock_showed1");
  const int32_t unlocked = Prefs().GetInt("dc_unlocked_key");
  if (unlocked == 0 && showed == 0 && Data().playCount >= 8 &&
      SideModesHost::Current().HasDcNetInfo(DcYearMonth())) {
    if (Data().showDcTimeTestGroup == 1) {
      TesselFramework::Log::i("dc unlock");
      m_ThisTimeUnlock = true;
      Prefs().SetInt("dc_unlocked_key", 1);
    }
    // Players outside the group leave here too, with nothing stored, so the key is never set for
    // them by this function.
    return false;
  }
  // The popup waits for a later run than the one that unlocked the challenge.
  if (showed == 0 && unlocked == 1 && !m_ThisTimeUnlock) {
    Prefs().SetInt("dc_unlock_showed1", 1);
    return true;
  }
  return false;
}

// On false, onClose is dropped without being called, so the caller must carry on by itself. On
// true it goes to the queued panel.
bool GameUtility::CheckShowSurpriseGifts(std::function<void()> onClose) {
  if (Prefs().GetInt("surprise_gift_showed") != 0) return false;
  if (Data().playCount != 4 || !(IsCoinTestGroup1() || IsCoinTestGroup2())) return false;
  Prefs().SetInt("surprise_gift_showed", 1);
  FlowPanels::Current().QueueSurpriseGiftsPanel(std::move(onClose));
  return true;
}

// Asks from the 24th play on. No flag is stored here, so calls keep queueing the dialog until
// splashUnlocked is set.
void GameUtility::TryUnlockSplashTool() {
  if (Data().splashToolTestGroup > 0 && !Data().splashUnlocked && Data().playCount > 23) {
    FlowPanels::Current().QueueSplashUnlockDialog();
  }
}

void GameUtility::TryUnlockTournament() {
  if (Host().CurrentLevelNum() >= 20 && !Data().tournamentUnlocked)
    TournamentHost::Current().TournamentOnUnlock();
}

void GameUtility::CheckDailyTaskFirstUnlock() {
  if (Host().CurrentLevelNum() >= Define::starTaskUnlockLevel() && !IsDailyTaskUnlock()) {
    DailyTaskHost::Current().ShowTaskGuide();
    DailyTaskHost::Current().UnlockDailyTask();
  }
}

bool GameUtility::CheckShowPropBeeUnlockDialogPanel() {
  // Checked before ShowOnce, so an early call does not use up the single showing.
  if (Data().playCount < 44) return false;
  return ShowOnce("hasShowUnlockPropBeePanel");
}

// Shares its flag with CheckShowPropBeeUnlockDialogPanel but has no play limit: whichever of the
// two first answers true silences the other.
bool GameUtility::CheckShowPropNewBeeUnlockDialogPanel() {
  return ShowOnce("hasShowUnlockPropBeePanel");
}

bool GameUtility::CheckShowBeeReward() {
  if (Data().playCount < 45) return false;
  return ShowOnce("hasShowNewBeeRewards");
}

// No flag is kept, so this stays true on repeated calls from 50 plays on, except inside a theme
// level for players of the new theme topic.
bool GameUtility::CheckShowWatchAdForBee() {
  if (IsTestNewThemeTopic() && Host().IsInThemeLevel()) return false;
  return Data().playCount >= 50;
}

bool GameUtility::HasShowThemeLevelGuide() {
  return Prefs().GetInt("hasShowThemeLevelGuide") == 1;
}

// Just stores the mark that HasShowThemeLevelGuide reads; it opens nothing.
void GameUtility::ShowThemeLevelGuide() {
  Prefs().SetInt("hasShowThemeLevelGuide", 1);
}

void GameUtility::TryShowDictionaryInfo(int32_t scene, const std::string& word) {
  // Reported before any check, so taps by players outside the dictionary test are counted as well.
  Host().ReportEventByConfig("click_answer_word", false, false);
  if (!IsTestDictionary()) return;
  // Comes before the language check, so an offline player gets the network message whatever the
  // language.
  if (!Host().IsOnline()) {
    FlowPanels::Current().ShowFloatMsg(Host().Localise("dc_no_net_tip"));
    return;
  }
  if (!IsHaveDictionary()) {
    FlowPanels::Current().QueueWordCheckerDialog(scene);
    return;
  }
  FlowPanels::Current().QueueDictionaryDialog(scene, word);
  // Reached just when the dictionary dialog was queued; the offline and word checker exits send no
  // such event. Scene 1 is an answer word, and other values are reported as bonus words.
  EventReportMgr::S().ReportEvent(scene == 1 ? "dictionary_answer_word" : "dictionary_bonus_word",
                                  "level", Host().CurrentLevelNum());
}

// The reward dialog opens before the share call and does not depend on its outcome. The pause mark
// is set before ShareToApp, so it is already in place when the other app takes over.
void GameUtility::DoShare() {
  FlowPanels::Current().OpenRewardCommonDialog(
      {PropItem(PropEnum::Coin, RewardCoins::GetFirstShareRewardCoin())}, 0, true);
  TesselFramework::EnumEventSystem::S().Send(EventID::OnDoShare);
  Host().SetPauseByShare();
  NativeHost::Current().ShareToApp(
      "", Host().Localise("share_text") + NativeHost::Current().StorePageLink());
}

void GameUtility::OpenLeveThemePanel(const std::vector<std::any>& args) {
  FlowPanels::Current().OpenLevelThemePanel(IsTestNewThemeTopic(), args);
}

// Evaluates the same test as OpenLeveThemePanel again. If the groups or the language changed in
// between, the flag passed here would differ from the one used to open.
void GameUtility::CloseLeveThemePanel() {
  FlowPanels::Current().CloseLevelThemePanel(IsTestNewThemeTopic());
}

std::optional<SdkAdapter::AdKorvelLayerConfigs> GameUtility::GetAdKorvelConfig(int32_t group) {
  const std::string key = "korvel_layer" + std::to_string(group);
  TesselFramework::Log::i("[ads_korvel]:pull korvel layer cloud:" + key);
  const std::string value = FirebaseRemoteConfigMgr::S().GetValue(key).value_or("");
  // A missing key and an empty value are treated alike, so the JSON reader does not see an empty
  // text. Callers must handle nullopt.
  if (value.empty()) return std::nullopt;
  TesselFramework::Log::i("[ads_korvel]:korvel layer cloud config:" + value);
  return TesselFramework::JsonHelper::ToObject<SdkAdapter::AdKorvelLayerConfigs>(value);
}

}  // namespace MainGame
