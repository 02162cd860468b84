/*
 * Connects the level screen to the rest of the game by passing its questions and requests on to
 * the singletons that hold the state: the game manager, the saved records, the level progress, the
 * props and the feature managers. Answers are read at the moment of the call, so the screen sees
 * changes made elsewhere. Where a level, panel or record can be absent, the methods that need it
 * answer with a fallback or do nothing. Some also convert between the screen's types and the
 * managers' enums. The field used here is m_FlyIndex, which ShowFlySearch resets.
 */
#include "flow/game/LevelScreenGameHost.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "config/PropEnum.h"
#include "flow/features/ExtraWordMgr.h"
#include "flow/features/FunctionMgr.h"
#include "flow/features/NewMissionRewardMgr.h"
#include "flow/features/WordDictionaryMgr.h"
#include "flow/features/WordLineObjCtrl.h"
#include "flow/features/WordReport.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/levels/LevelConfigMgr.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/RewardCoins.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "framework/net/AndroidNativeHelper.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DCData.h"
#include "playerdata/records/ForAnalyseData.h"
#include "playerdata/records/FunctionData.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/VibrationMgr.h"
#include "puzzle/screen/MainGamePanel.h"
#include "services/AdsMgr.h"
#include "services/EventReportMgr.h"
#include "services/GameReportEvents.h"

namespace MainGame {
namespace {

// Returns a reference, so the setters called through it change the saved record itself and not a
// copy.
GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

}  // namespace

int32_t LevelScreenGameHost::PlayCount() const {
  return Data().playCount;
}
int32_t LevelScreenGameHost::DailyPlayCount() const {
  return Data().dailyPlayCount;
}
int32_t LevelScreenGameHost::Coins() const {
  return PropMgr::S().GetPropCount(PropEnum::Coin);
}

void LevelScreenGameHost::RefreshCoins(int32_t delta) {
  PropMgr::S().AddProp(PropEnum::Coin, delta, true);
}

int32_t LevelScreenGameHost::PropCount(int32_t prop) const {
  return PropMgr::S().GetPropCount(prop);
}

void LevelScreenGameHost::AddProp(int32_t prop, int32_t count) {
  // The number is cast without a check, so it must be a PropEnum value. AddPropSilently makes the
  // same call with the last flag false.
  PropMgr::S().AddProp(static_cast<PropEnum>(prop), count, true);
}

int32_t LevelScreenGameHost::LightningCount() const {
  return Data().lightningPropCount;
}
void LevelScreenGameHost::RefreshLightningPropCount(int32_t delta) {
  Data().RefreshLightningPropCount(delta);
}
bool LevelScreenGameHost::SplashUnlocked() const {
  return Data().splashUnlocked;
}
void LevelScreenGameHost::SetSplashUnlocked() {
  Data().SetSplashUnlocked();
}
int32_t LevelScreenGameHost::SplashToolTestGroup() const {
  return Data().splashToolTestGroup;
}

GuidesShown LevelScreenGameHost::Guides() const {
  const GameData& d = Data();
  // Filled by position: search, shuffle, tips. The order must match the fields of GuidesShown, or
  // one guide's flag would answer for another.
  return {d.showedSearchGuide, d.showedShuffleGuide, d.showedTipsGuide};
}

// Only these three boosters have a guide flag; for another type, such as Hint, nothing is stored.
void LevelScreenGameHost::SetGuideShown(BoosterType type) {
  if (type == BoosterType::Search) Data().SetShowedSearchGuide(true);
  if (type == BoosterType::Shuffle) Data().SetShowedShuffleGuide(true);
  if (type == BoosterType::Tips) Data().SetShowedTipsGuide(true);
}

bool LevelScreenGameHost::ShowedNoviceGuide() const {
  return Data().showedNoviceGuide;
}
void LevelScreenGameHost::SetShowedNoviceGuide(bool value) {
  Data().SetShowedNoviceGuide(value);
}
bool LevelScreenGameHost::BonusTipPanelShowed() const {
  return Data().bonusTipPanelShowed;
}
void LevelScreenGameHost::SetBonusTipPanelShowed() {
  Data().SetBonusTipPanelShowed();
}
bool LevelScreenGameHost::HasGetBonusBee() const {
  return Data().hasGetBonusBee;
}
void LevelScreenGameHost::SetHasGetBonusBee() {
  // This calls the record's method HasGetBonusBee(), which is not the field hasGetBonusBee that
  // the getter above reads.
  Data().HasGetBonusBee();
}

bool LevelScreenGameHost::IsReportWord(int32_t level, const std::string& word) const {
  return Data().IsReportWord(level, word);
}
void LevelScreenGameHost::ReportWord(int32_t level, const std::string& word) {
  Data().ReportWord(level, word);
}

bool LevelScreenGameHost::IsDcReady() const {
  return GameUtility::IsDcReady();
}
bool LevelScreenGameHost::HasClickDc() const {
  return Data().hasClickDc;
}
bool LevelScreenGameHost::TodayPlayedDc() const {
  return Data().todayPlayedDc;
}
bool LevelScreenGameHost::HasClickDcReward() const {
  return Data().hasClickDcReward;
}
void LevelScreenGameHost::SetDcRewardClick() {
  Data().SetDcRewardClick();
}
bool LevelScreenGameHost::DcGuideShowed() const {
  return Data().dcGuideShowed;
}
void LevelScreenGameHost::SetDcGuideShowed() {
  Data().SetDcGuideShowed();
}

int32_t LevelScreenGameHost::CurrentLevelNum() {
  // Before the level position is read (a screen opened ahead of the game's start) the level in
  // play tells.
  const int32_t level = GameProgressMgr::S().CurrentLevelNum();
  // Zero or less counts as not read yet. With no level in play either, the answer is 0, so callers
  // must not take 0 for a level.
  if (level > 0) return level;
  const auto progress = GameProgressMgr::S().LevelProgress();
  return progress ? progress->level : 0;
}
bool LevelScreenGameHost::IsUnLockLevel() const {
  return GameProgressMgr::S().IsUnLockLevel();
}

void LevelScreenGameHost::FinishNoviceLevel() {
  // The order matters: the play count and the next level's data are updated before StartGameLevel
  // runs, so that the start works with the new level and not with the one just finished.
  Data().AddPlayCount(1);
  GameProgressMgr::S().NextLevelData();
  GameMgr::S().StartGameLevel();
}

void LevelScreenGameHost::OnPlayStarted() {
  GameUtility::TryShowReview();
  // The challenge is a side road: feature unlocks wait for the main levels.
  if (!IsInChallenge()) {
    GameUtility::CheckNewMissionFirstUnlock();
    // The daily task check is left out when IsTestElderlyAnimation() is true, while the mission
    // check above still runs. The two-day dialog check below runs in a challenge too.
    if (!GameUtility::IsTestElderlyAnimation()) GameUtility::CheckDailyTaskFirstUnlock();
  }
  GameMgr::S().Check2DaysShowMissionDialog();
}

void LevelScreenGameHost::TryShowStartOffers() {
  GameUtility::TryShowVaultFirstPop();
  GameUtility::TryUnlockSplashTool();
}

int32_t LevelScreenGameHost::ExtraNowCount() const {
  return ExtraWordMgr::S().NowCount();
}
int32_t LevelScreenGameHost::ExtraTargetCount() const {
  return ExtraWordMgr::S().TargetCount();
}
bool LevelScreenGameHost::IsHasExtraWord() const {
  return GameUtility::IsHasExtraWord();
}
bool LevelScreenGameHost::IsTestDictionary() const {
  return GameUtility::IsTestDictionary();
}

void LevelScreenGameHost::TryShowDictionaryInfo(int32_t scene, const std::string& word) {
  GameUtility::TryShowDictionaryInfo(scene, word);
}

std::optional<WordDefinitions> LevelScreenGameHost::FindDefinitions(const std::string& word) const {
  const auto& known = WordDictionaryMgr::S().wordsExplainDic;
  // The lookup uses the form LowerWord gives, so the caller may pass the word as it stands on the
  // board. The result carries the entry's own spelling, not the caller's.
  auto it = known.find(WordDictionaryMgr::LowerWord(word));
  // A miss only says that the word is not in the dictionary now. Nothing is requested here; that
  // is the separate step RequestDefinitions.
  if (it == known.end()) return std::nullopt;
  WordDefinitions out{it->second.word, it->second.existGender, {}};
  for (const auto& e : it->second.content)
    out.content.push_back({e.partOfSpeech, e.definition});
  return out;
}

void LevelScreenGameHost::RequestDefinitions(const std::string& word) {
  std::vector<std::string> words{word};
  WordDictionaryMgr::S().FindWords(words);
}

engine::Routine LevelScreenGameHost::SendWordReport(std::string word,
                                                    std::function<void(bool)> done) {
  return WordReport::Send(std::move(word), std::move(done));
}

bool LevelScreenGameHost::ExtraIsFull() const {
  return ExtraWordMgr::S().IsFull();
}
void LevelScreenGameHost::ExtraGetReward() {
  ExtraWordMgr::S().GetReward();
}
void LevelScreenGameHost::AddPropSilently(int32_t prop, int32_t count) {
  PropMgr::S().AddProp(static_cast<PropEnum>(prop), count, false);
}
bool LevelScreenGameHost::CheckShowWatchAdForBee() const {
  return GameUtility::CheckShowWatchAdForBee();
}
bool LevelScreenGameHost::IsTestElderlyAnimation() const {
  return GameUtility::IsTestElderlyAnimation();
}
bool LevelScreenGameHost::IsTestStampPeriod() const {
  return GameUtility::IsTestStampPeriod();
}
int32_t LevelScreenGameHost::BadgeCount() const {
  return SaveDataMgr::S().GetLevelData().badgeCount;
}
bool LevelScreenGameHost::IsNewMissionRewardEnable() const {
  return GameUtility::IsNewMissionRewardEnable();
}
float LevelScreenGameHost::MissionStageProgress() const {
  return NewMissionRewardMgr::S().GetStageProgress(Data().missionStage);
}
std::optional<engine::Vector3> LevelScreenGameHost::CoinBarPosition() const {
  auto* ui = TesselFramework::UIMgr::S();
  auto* bar = ui ? ui->FindPanel<TopBarPanel>() : nullptr;
  // A bar that exists but is hidden counts as absent, so coins are not sent towards a place where
  // nothing is shown. The caller must handle the empty answer.
  if (!bar || !bar->gameObject()->activeInHierarchy()) return std::nullopt;
  return bar->GetCoinsPosition();
}
void LevelScreenGameHost::RefreshCoinsNoEvent(int32_t delta) {
  // Goes to the game data directly and not through PropMgr as RefreshCoins does. SendCoinRefresh
  // is a step of its own, so the caller chooses when OnCoinRefresh goes out.
  Data().RefreshCoinsNoEvent(delta);
}
void LevelScreenGameHost::SendCoinRefresh() {
  TesselFramework::EnumEventSystem::S().Send(EventID::OnCoinRefresh);
}

void LevelScreenGameHost::CreateLevelTickets() {
  GameProgressMgr::S().CreateTicket();
}
void LevelScreenGameHost::CollectLineObj(const std::vector<WordLineObjData>& objs,
                                         const LineObjPositions& positions) {
  WordLineObjCtrl::CollectLineObj(objs, &positions);
}

void LevelScreenGameHost::ReportEvent(const std::string& name,
                                      const std::vector<EventParameter>& params) {
  EventReportMgr::S().ReportEvent(name, params);
}

std::vector<LevelScreenHost::EventParameter> LevelScreenGameHost::LevelLogParams() const {
  GameProgressMgr& progress = GameProgressMgr::S();
  const auto level = progress.LevelProgress();
  const auto& info = progress.CurrentLevelInfo();
  // Both are dereferenced below, so without a level in play or its info the list is empty. A
  // caller may then get an event without these parameters.
  if (!level || !info) return {};
  PropMgr& props = PropMgr::S();
  return {{"level", progress.CurrentLevelNum()},
          {"uniqueId", info->uniqueId},
          {"wordTag", LevelConfigMgr::GetTag()},
          {"freedegree", level->startFreeDegree},
          {"wordcount", static_cast<int32_t>(level->words.size())},
          {"coins", props.GetPropCount(PropEnum::Coin)},
          {"shuffle", props.GetPropCount(PropEnum::Shuffle)},
          {"search", props.GetPropCount(PropEnum::Search)},
          {"tips", props.GetPropCount(PropEnum::Tip)}};
}

void LevelScreenGameHost::LogSingleLevelStart() {
  GameProgressMgr& progress = GameProgressMgr::S();
  // An ordinary level logs nothing here, so the method can be called at every level start.
  if (!progress.isSingleLevel) return;
  GameReportEvents::SingleLevelFacts single;
  single.languageCode =
      TesselFramework::I18NMgr::GetLanCode(TesselFramework::I18NMgr::S().language());
  single.group = progress.singleLevelGroup;
  single.key = progress.singleLevelKey.value_or("");
  GameReportEvents::LogSingleLevelStart(progress.CurrentLevelNum(), single);
}

std::vector<LevelScreenHost::EventParameter> LevelScreenGameHost::DcTodayParams() const {
  // Read once, so month and day belong to the same date. Two reads around midnight on 31 January
  // could give month 1 with day 1.
  const base::DateTime today = base::DateTime::Today();
  return {{"month", today.Month()}, {"day", today.Day()}};
}

void LevelScreenGameHost::AddUserDayBoosterUse(BoosterType type) {
  ForAnalyseData& usage = SaveDataMgr::S().GetAnalyseData();
  // Each of the four boosters has its own daily counter; a use of another type is not counted.
  switch (type) {
    case BoosterType::Search:
      usage.AddUserDaySearch();
      break;
    case BoosterType::Hint:
      usage.AddUserDayHint();
      break;
    case BoosterType::Shuffle:
      usage.AddUserDayShuffle();
      break;
    case BoosterType::Tips:
      usage.AddUserDayTips();
      break;
    default:
      break;
  }
}

void LevelScreenGameHost::ReportEventByConfig(const std::string& name) {
  FlowHost::Current().ReportEventByConfig(name, false, true);
}

// --- The game manager ---

bool LevelScreenGameHost::levelFinish() const {
  return GameMgr::S().levelFinish;
}
void LevelScreenGameHost::set_levelFinish(bool value) {
  // The flag is kept in the game manager and not copied here, so the screen and the finish chain
  // work on the same value. The error count below is handled likewise.
  GameMgr::S().levelFinish = value;
}
int32_t LevelScreenGameHost::errorCount() const {
  return GameMgr::S().errorCount;
}
void LevelScreenGameHost::set_errorCount(int32_t value) {
  GameMgr::S().errorCount = value;
}
void LevelScreenGameHost::CheckLevelFinish() {
  GameMgr::S().CheckLevelFinish();
}
void LevelScreenGameHost::CheckTestClassifyPlayer() {
  GameMgr::S().CheckTestClassifyPlayer();
}
void LevelScreenGameHost::DoLevelFinish() {
  GameMgr::S().DoLevelFinish();
}
void LevelScreenGameHost::ForceStartGame() {
  GameMgr::S().ForceStartGame();
}
bool LevelScreenGameHost::IsInChallenge() const {
  return GameMgr::S().isInChallenge;
}
bool LevelScreenGameHost::IsInThemeLevel() const {
  return GameMgr::S().isInThemeLevel;
}
bool LevelScreenGameHost::IsOldLevelMode() const {
  return GameMgr::S().isOldLevelMode;
}
bool LevelScreenGameHost::IsFunctionLevelMode() const {
  return GameMgr::S().isFunctionLevelMode;
}
void LevelScreenGameHost::BackToHome() {
  GameMgr::S().BackToHome(0);
}
void LevelScreenGameHost::SetLevelStartTime(int64_t epochMs) {
  GameMgr::S().levelStartTime = epochMs;
}
int64_t LevelScreenGameHost::LevelStartTime() const {
  return GameMgr::S().levelStartTime;
}
void LevelScreenGameHost::ShowBanner() {
  GameMgr::S().ShowBanner();
}
void LevelScreenGameHost::ShowReward(const std::string& /*scene*/, std::function<void(bool)> done) {
  // Adapts the manager's two-argument callback to the screen's one: the text is dropped and only
  // the rewarded flag passed on. The callback is captured by copy because the answer may come
  // after this method has returned.
  GameMgr::S().ShowReward([done](const std::string&, bool rewarded) {
    // Calling an empty std::function throws, so a caller that wants no answer may pass none.
    if (done) done(rewarded);
  });
}
int32_t LevelScreenGameHost::CurBlockEffectId() const {
  return Data().curBlockEffectId;
}

// --- The level's play state ---

Model::LevelProgress* LevelScreenGameHost::Progress() {
  // A borrowed pointer, null without a level in play. It keeps nothing alive, so fetch it again
  // rather than hold it across a change of level.
  return GameProgressMgr::S().LevelProgress().get();
}
void LevelScreenGameHost::RefreshProgressFindWords(const std::string& word) {
  GameProgressMgr::S().RefreshProgressFindWords(word);
}
void LevelScreenGameHost::RefreshProgressExtraWord(const std::string& word) {
  GameProgressMgr::S().RefreshProgressExtraWord(word);
}
void LevelScreenGameHost::RefreshProgressTipWords(const std::string& word) {
  GameProgressMgr::S().RefreshProgressTipWords(word);
}
void LevelScreenGameHost::RemoveProgressTipWords(const std::string& word) {
  GameProgressMgr::S().RemoveProgressTipWords(word);
}
void LevelScreenGameHost::RefreshProgressHintTiles(const std::string& word) {
  GameProgressMgr::S().RefreshProgressHintTiles(word);
}
void LevelScreenGameHost::SetSearchShowed() {
  GameProgressMgr::S().SetSearchShowed();
}
void LevelScreenGameHost::SaveLevelProgress() {
  GameProgressMgr::S().SaveLevelProgress();
}
bool LevelScreenGameHost::ShuffleBoardData(int32_t rows, int32_t cols) {
  const auto progress = GameProgressMgr::S().LevelProgress();
  if (!progress) return false;
  // Returns the cells by value, which makes the first call a snapshot. With a reference both sides
  // of the comparison below would be the same live board and no change would ever be seen. A
  // missing board counts as an empty one.
  const auto cells = [&progress] {
    return progress->board ? progress->board->board : std::vector<std::vector<char16_t>>{};
  };
  const auto before = cells();
  GameProgressMgr::S().ShuffleBoardData(rows, cols);
  // True only when the cells differ, so a shuffle that ends in the same arrangement reports false,
  // as does one without a board.
  return cells() != before;
}
bool LevelScreenGameHost::IsExtraWordLoaded() const {
  // IsExtraWord below forwards without this test, so a caller that must tell "not an extra word"
  // from "list not loaded" asks here first.
  return ExtraWordMgr::allWords() != nullptr;
}
bool LevelScreenGameHost::IsExtraWord(const std::string& word) const {
  return ExtraWordMgr::S().IsExtraWord(word);
}
void LevelScreenGameHost::AddExtra(const std::string& word) {
  ExtraWordMgr::S().AddExtra(word);
}

// --- The daily challenge and special topics ---

bool LevelScreenGameHost::IsDcToday() const {
  const auto progress = GameProgressMgr::S().DcLevelProgress();
  // The qualifier is needed: inside the class the plain name finds this member, which takes no
  // argument, and hides the function meant here.
  return progress && MainGame::IsDcToday(progress->dcDate);
}
bool LevelScreenGameHost::ChallengeDayFinished() const {
  const std::vector<int32_t>& days = SaveDataMgr::S().GetDcData().finishDays;
  // The finished days are compared by day number. Without a challenge date ChallengeDay() answers
  // 1, so day 1 is then looked up.
  return std::find(days.begin(), days.end(), ChallengeDay()) != days.end();
}

void LevelScreenGameHost::TryToPlayDailyChallenge() {
  GameMgr::S().TryToPlayDailyChallenge(GameUtility::DcYearMonth(), base::DateTime::Now().Day());
}

void LevelScreenGameHost::StopDailyChallenge() {
  GameMgr::S().StopDailyChallenge();
}

void LevelScreenGameHost::StopThemeLevel() {
  // Leaving unfinished settles nothing: back to the topic list.
  GameMgr::S().StopThemeLevel(false);
}

void LevelScreenGameHost::ClearPlayingTheme() {
  GameMgr::S().playingThemeId = -1;
}
bool LevelScreenGameHost::TakeShowThemeTip() {
  // Reads and clears the flag in one step, so the tip is reported once: a second call answers
  // false until the flag is set again.
  return std::exchange(GameMgr::S().showThemeTip, false);
}

}  // namespace MainGame

namespace MainGame {

// --- The controller's part ---

void LevelScreenGameHost::OnFindGameWord() {
  GameMgr::S().OnFindGameWord();
}

void LevelScreenGameHost::UpdateFindExtra() {
  GameMgr::S().UpdateFindExtra();
}

void LevelScreenGameHost::ShowFlySearch() {
  TesselFramework::Log::Log_Game("search fly");
  // Reset before the flight starts, so a screen that asks FlyIndex() while starting already gets
  // 0.
  m_FlyIndex = 0;
  // The bubble is a bonus: a failure to start it must not end the word's handling.
  try {
    // Without an open level screen there is no bubble. The handler below logs exceptions derived
    // from std::exception; others still reach the caller.
    if (MainGamePanel* screen = MainGamePanel::Current()) screen->StartSearchFly();
  } catch (const std::exception& e) {
    TesselFramework::Log::ErrorLog_Game(std::string("fly search error:") + e.what());
  }
}

int32_t LevelScreenGameHost::FlyIndex() const {
  return m_FlyIndex;
}

namespace {

// The level in play's challenge date; none while it is the zero date.
std::optional<base::DateTime> ChallengeDate() {
  const auto progress = GameProgressMgr::S().LevelProgress();
  if (!progress || progress->dcDate.Ticks() == 0) return std::nullopt;
  return progress->dcDate;
}

}  // namespace

int32_t LevelScreenGameHost::ChallengeMonth() const {
  const auto date = ChallengeDate();
  // The fallback 1 looks just like January, so this answer cannot tell whether a challenge is on;
  // IsInChallenge() does that.
  return date ? date->Month() : 1;
}

int32_t LevelScreenGameHost::ChallengeDay() const {
  const auto date = ChallengeDate();
  return date ? date->Day() : 1;
}

std::string LevelScreenGameHost::LevelThemeCategory() const {
  const LevelThemeConfig* config =
      LevelConfigMgr::S().GetLevelThemeConfig(GameMgr::S().playingThemeId);
  // An id without a topic configuration gives an empty category, not an error.
  return config ? config->category : std::string();
}

bool LevelScreenGameHost::IsNoviceLevel() const {
  return GameUtility::IsNoviceLevel();
}
bool LevelScreenGameHost::IsTestCombo() const {
  return GameUtility::IsTestCombo();
}
bool LevelScreenGameHost::IsTestSearchFly() const {
  return GameUtility::IsTestSearchFly();
}
bool LevelScreenGameHost::IsTestNewThemeTopic() const {
  return GameUtility::IsTestNewThemeTopic();
}
bool LevelScreenGameHost::IsHaveDictionary() const {
  return GameUtility::IsHaveDictionary();
}

bool LevelScreenGameHost::IsNewDictionaryFunction() const {
  return FunctionMgr::S().IsNewFunction(FunctionMgr::FunctionEnum::Dictionary);
}

void LevelScreenGameHost::RemoveDictionaryNewState() {
  // The record takes the function as a number. It must be the same enum value that
  // IsNewDictionaryFunction asks about, or the new mark would stay.
  SaveDataMgr::S().GetFunctionData().RemoveFunctionNewState(
      static_cast<int32_t>(FunctionMgr::FunctionEnum::Dictionary));
}

void LevelScreenGameHost::OnMissionFindWord(bool horizontal, bool forward,
                                            const std::string& word) {
  NewMissionRewardMgr::S().OnFindWord(horizontal, forward, word);
}

bool LevelScreenGameHost::TakeMissionFindTargetWord() {
  return NewMissionRewardMgr::S().TakeFindTargetWord();
}

void LevelScreenGameHost::CheckFunctionWordFind() {
  FunctionMgr::S().CheckFunction(FunctionUnlockType::WordFind);
}

std::string LevelScreenGameHost::Localise(const std::string& key) const {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key);
}

std::string LevelScreenGameHost::LanCode() const {
  return TesselFramework::I18NMgr::GetLanCode(TesselFramework::I18NMgr::S().language());
}

void LevelScreenGameHost::PlaySound(const std::string& name, float volume) {
  auto* audio = TesselFramework::AudioMgr::S();
  if (!audio) return;
  const int32_t id = audio->PlaySound(name);
  // The volume can only be set once the sound has an id, so it follows the start. A negative id
  // means there is nothing to adjust, and 1.0 needs no call.
  if (id >= 0 && volume != 1.0f) audio->SetVolume(id, volume);
}

void LevelScreenGameHost::Vibrate(int32_t kind) {
  // Cast without a check, so the kind must be a VibrationEnum value.
  TesselFramework::VibrationMgr::S().Haptic(
      static_cast<TesselFramework::VibrationMgr::VibrationEnum>(kind));
}

void LevelScreenGameHost::ShowToast(const std::string& text) {
  TesselFramework::AndroidNativeHelper::S().ShowToast(text);
}

// --- The screen's own requests ---

void LevelScreenGameHost::ReactionProp(int32_t /*prop*/, int32_t /*price*/) {
  // The reaction is the same for every prop and price: the shortage is reported first, then the
  // free coins dialog is opened.
  ReportEventByConfig("insufficient_coin");
  OpenFreeCoinsDialog();
}

BoosterType LevelScreenGameHost::CurGuidePropType() const {
  // The manager stores a Define::PropType, and this getter and the setter below convert by number
  // alone. The two enums must therefore keep equal values for the same booster; a member inserted
  // in only one of them would show the wrong guide.
  return static_cast<BoosterType>(GameMgr::S().curGuidePropType);
}
void LevelScreenGameHost::SetCurGuidePropType(BoosterType type) {
  GameMgr::S().curGuidePropType = static_cast<Define::PropType>(type);
}
bool LevelScreenGameHost::InPropGuide() const {
  return GameMgr::S().inPropGuide;
}
void LevelScreenGameHost::SetInPropGuide(bool value) {
  GameMgr::S().inPropGuide = value;
}
bool LevelScreenGameHost::IsTestHomePanel() const {
  return GameUtility::IsTestHomePanel();
}
int32_t LevelScreenGameHost::BonusWordRewardCoins() const {
  return RewardCoins::GetBonusWordRewardCoins();
}
bool LevelScreenGameHost::CheckShowBeeGuideDialog() {
  return GameUtility::CheckShowPropNewBeeUnlockDialogPanel();
}

void LevelScreenGameHost::OpenDialog(int32_t uiid, TesselFramework::PanelArgs args) {
  // Without a UI manager the request is dropped silently, so the caller cannot take an open dialog
  // for granted.
  if (auto* mgr = TesselFramework::UIMgr::S())
    mgr->OpenDialogPanelById(uiid, TesselFramework::UIMgr::DialogShowType::Normal, true, {},
                             std::move(args));
}

bool LevelScreenGameHost::IsRewardAdReady() const {
  // ShowReward above does not ask this first, so the caller has to combine the two.
  return SdkAdapter::AdsMgr::S().IsAdReady(SdkAdapter::AdType::Reward);
}

void LevelScreenGameHost::ShowRewardFlyItem(int32_t item, engine::Vector3 from, engine::Vector3 to,
                                            int32_t sortingOrder) {
  // Each call flies a single icon, hence the count of 1 here and in the start below. The method
  // makes no AddProp call, so the stock is the caller's concern.
  FlyPropItem* fly = PropMgr::S().GetRewardFlyItem(
      nullptr, PropItem(static_cast<PropEnum>(item), 1), sortingOrder, from, to, nullptr);
  // The icon flies on its own object, so the flight outlives the screen that asked for it.
  if (fly) fly->StartFlyToTarget(1);
}

}  // namespace MainGame
