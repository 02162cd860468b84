#include "flow/game/GameMgr.h"

#include <exception>
#include <string>

#include "engine/Routine.h"
#include "flow/features/ExtraWordMgr.h"
#include "flow/features/FunctionLevelHandler.h"
#include "flow/features/GameVersionMgr.h"
#include "flow/features/WordDictionaryMgr.h"
#include "flow/game/GameAds.h"
#include "flow/game/GameScreens.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/levels/LevelConfigMgr.h"
#include "flow/screens/LevelPassHost.h"
#include "flow/screens/ScreenArgs.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/SideModeHosts.h"
#include "flow/startup/ApplicationMgr.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/app/TimeDebugger.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/KeyCodeTracker.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "platform/Preferences.h"
#include "playerdata/GameData.h"
#include "playerdata/NetSaveDataMgr.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DCData.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/LocationMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/Buttons.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/widgets/EffectMgr.h"
#include "services/AdsMgr.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseMgr.h"
#include "services/NotificationMgr.h"

namespace MainGame {

using TesselFramework::EnumEventSystem;
using TesselFramework::Log;

namespace {

constexpr const char* kHomePanel = "HomePanel";
constexpr const char* kMainGamePanel = "MainGamePanel";

GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

}  // namespace

GameMgr::GameMgr() = default;
GameMgr::~GameMgr() = default;

int32_t GameMgr::GetPlayLevelCount() const {
  return Data().playCount;
}

int64_t GameMgr::GetLevelPassTime() const {
  return TesselFramework::DateHelper::GetNowTimeStampMil() - levelStartTime;
}

// ----- boot ------------------------------------------------------------------------------------

engine::Routine GameMgr::PreLoad() {
  TesselFramework::TimeDebugger timer;
  // 1. The country and the language packs: later managers ask for them.
  timer.StartRecord();
  co_await TesselFramework::LocationMgr::S().Init();
  timer.ShowCostTime("handle location mgr");
  co_await engine::WaitFrame();

  // 2. The user groups, then the ad layer and the local notifications. A fault of the groups is
  // reported and boot goes on.
  timer.StartRecord();
  try {
    GameVersionMgr::S().HandlerVersion();
  } catch (const std::exception& e) {
    Log::ErrorLog_Game(std::string("handle version error:") + e.what());
    FirebaseMgr::S().FirebaseLog(std::string("handle version error:") + e.what());
    FirebaseMgr::S().LogException(e);
  }
  // The back key answers only in the player's back-key group, which the user groups just set.
  // A player still without a group (the set-up failed) is treated as a new player.
  TesselFramework::BackMgr::S().InitDeferred([] {
    return GameUtility::IsNewBackKey() || SaveDataMgr::S().GetGameData().backKeyGroup < 0;
  });
  co_await SdkAdapter::AdsMgr::S().Init(SdkAdapter::AdsMgr::m_DefaultAdConfig);
  co_await SdkAdapter::NotificationMgr::S().Init();
  timer.ShowCostTime("handle version and ads");
  co_await engine::WaitFrame();

  // 3. The network, the bar's big step, the server time (not awaited).
  CheckOnline();
  if (ApplicationMgr* app = ApplicationMgr::S()) app->progress += 0.6f;
  TryGetServerTime();
  co_await engine::WaitFrame();

  // 4.
  co_await engine::WaitFrame();

  // 5. Bonus words, decoded on the worker: they are needed only once a swipe misses the level.
  ExtraWordMgr::S().InitInBackground();
  co_await engine::WaitFrame();

  // 6. The level content's version (may download).
  timer.StartRecord();
  co_await LevelConfigMgr::S().CheckConfigVersion();
  timer.ShowCostTime("handle level config");

  // 7. The daily challenge's month configurations (the downloads go on in the background).
  timer.StartRecord();
  co_await SideModesHost::Current().InitDc();
  timer.ShowCostTime("handle dc config");
  // 8. The themes: the list, the saved theme, the background pictures' download.
  timer.StartRecord();
  co_await LevelPassHost::Current().InitThemes();
  timer.ShowCostTime("init themes");
  // 9. The badges come with their subsystem.

  // 10. The level position.
  timer.StartRecord();
  co_await GameProgressMgr::S().InitController();
  timer.ShowCostTime("handle game progress");

  // 11. The effect pools the level screens draw from.
  TesselFramework::EffectRegister::Register();
  co_await engine::WaitFrame();
  // The profile: a new player's random name and avatar.
  CollectionsHost::Current().InitAccount();

  // 12. Mission roll-over.
  GameData& data = Data();
  if (data.missionStage > 3) {
    data.missionStage = 0;
    ++data.missionLoop;
    data.SetDataDirty();
  }
  co_await engine::WaitFrame();

  // 13. The daily tasks (the day's renewal, the login, the timers).
  DailyTaskHost::Current().Init();
  co_await engine::WaitFrame();

  // 14. The stamps: the catalogue, its download, the period check.
  CollectionsHost::Current().InitStamps();
  // 15, 16: achievements and the tournament come with their subsystems.

  // 17. Props (timed props that ran out while the game was closed expire now, the rest get their
  // timers) and the preloads. The back key was set up with the user groups; the garden race
  // comes with its subsystem.
  timer.StartRecord();
  PropMgr::S().Init();
  HoldRes();
  timer.ShowCostTime("handle hold res finish");
  co_await engine::WaitFrame();

  // 18. The cloud save (only its first start acts).
  NetSaveDataMgr::S().Init();
}

void GameMgr::HoldRes() {
  // The templates, pools and effects of the level screens are loaded by those screens; until
  // they exist there is nothing to hold.
}

void GameMgr::StartGame() {
  Log::Log_Game("game start");
  FunctionMgr::S().Init();
  if (!m_Started) {
    m_Started = true;
    TesselFramework::HalvarBehaviour* halvar = TesselFramework::HalvarBehaviour::S();
    halvar->AddAppPauseListener({this, &GameMgr::OnAppPause});
    halvar->AddAppQuitListener({this, &GameMgr::OnAppQuit});
    halvar->AddUpdateListener({this, &GameMgr::Update});
  }
  m_KeyCodeTracker = std::make_unique<TesselFramework::KeyCodeTracker>();
  // The game's tracker: the panel manager's stand-in stops polling, so one press is one event.
  m_KeyCodeTracker->MakeMain();
  // Every button clicks with the same sound unless it names its own.
  TesselFramework::UIClickSoundComponent::defaultSoundName = "btn_click";
  SaveDataMgr::S().GetAnalyseData().AddOpenCount();
  StartWordGame();
}

void GameMgr::Update() {
  if (start && m_KeyCodeTracker) m_KeyCodeTracker->LateUpdate();
}

void GameMgr::StartWordGame() {
  start = true;
  // 1. The remote interstitial rules, for the countries that have rules.
  if (RuleCountry()) GetInterCloudConfig("interstitial_ad_rule_an");
  // 2. The statistics day, the play-time timer, the language and ad service events.
  CheckPlayNextDay();
  TesselFramework::Timer* timers = TesselFramework::Timer::S();
  if (m_PlayTimerId >= 0) timers->Cancel(m_PlayTimerId);
  m_PlayTimerId = timers->Post2Scale({this, &GameMgr::OnPlayTimer}, 60, -1);
  EnumEventSystem& events = EnumEventSystem::S();
  events.Register(TesselFramework::EngineEventID::OnLanguageChange,
                  TesselFramework::OnEvent(this, &GameMgr::HandleEngineEvent));
  for (int32_t id : {kSdkAdRevenue, kSdkAdShow, kSdkAdPrepare}) {
    events.Register(id, TesselFramework::OnEvent(this, &GameMgr::HandleSDKEvent));
  }
  // 3. Reports, the network check, the day check.
  ReportCurrentLanguage();
  UpdateCheckNet();
  CheckNextDay();
  StartNextDayCheck();
  // The game mode's set-up: whether the weekly stamp activity runs in this run.
  CollectionsHost::Current().TryActiveStamp();
  // 4. A player who has won a level starts at home; a new player goes straight into level 1.
  if (GameUtility::IsTestHomePanel() && Data().playCount > 0) {
    GameScreens::Open(kHomePanel);
  } else {
    StartGameLevel();
  }
  // 5. Music, the bonus words.
  if (!GameUtility::IsTestBgmHome()) PlayBgm();
  WordDictionaryMgr::S().FindBonusWords();
  // 6. The start argument.
  if (ApplicationMgr* app = ApplicationMgr::S(); app && app->androidArgs > 0) HandleAndroidArgs();
}

// ----- level starts ----------------------------------------------------------------------------

void GameMgr::StartGameLevel() {
  if (GameUtility::IsTestBgmHome()) StopBgm();
  levelFinish = false;
  brillianceScore = 0;
  curGuidePropType = Define::PropType::Normal;
  inPropGuide = false;
  // Once per install, when the second main level starts.
  platform::Preferences& prefs = platform::Preferences::S();
  GameData& data = Data();
  if (prefs.GetInt("word_group_report", 0) <= 0 && data.playCount == 1) {
    prefs.SetInt("word_group_report", 1);
    const AllLanguage language = TesselFramework::I18NMgr::S().language();
    if (!LevelConfigMgr::S().CheckCached(language, "level_info.json")) {
      Log::ErrorLog_Game("no cache group 0");
      data.SetWordTestGroup(0);
    }
    GameVersionMgr::S().ReportWordGroup();
  }
  WordDictionaryMgr::S().FindLevelWords();
  GameProgressMgr& progress = GameProgressMgr::S();
  const auto level = progress.LevelProgress();
  if (!level || progress.SelectableWords().empty() || !progress.CurrentLevelInfo()) {
    progress.InitGameLevel();
  }
  CloseMainGame();
  OpenMainGame();
}

void GameMgr::OpenMainGame() {
  GameScreens::Open(kMainGamePanel);
  ShowSky(true);
}

void GameMgr::CloseMainGame() {
  GameScreens::Close(kMainGamePanel);
}

void GameMgr::ForceStartGame() {
  GameProgressMgr::S().NextLevelData();
  StartGameLevel();
}

void GameMgr::PlayOldLevel(int32_t level) {
  GameScreens::Close(kHomePanel);
  if (level >= GameProgressMgr::S().CurrentLevelNum()) {
    StartGameLevel();
    return;
  }
  isOldLevelMode = true;
  GameProgressMgr::S().SetOldLevel(level);
  StartGameLevel();
  EventReportMgr::S().ReportEvent("past_level_enter", "level", level);
}

void GameMgr::BackToHome(int32_t from) {
  CloseMainGame();
  isInChallenge = false;
  isInThemeLevel = false;
  isOldLevelMode = false;
  if (isFunctionLevelMode) {
    isFunctionLevelMode = false;
    if (auto handler = FunctionMgr::S().GetFunctionLevelHandler(functionLevelMode)) {
      handler->StopFunctionLevel(false);
    }
  }
  GameProgressMgr::S().SetLevelNum();
  GameScreens::Open(kHomePanel, TesselFramework::PanelArgs(HomeArgs{.from = from}));
  ShowSky(false);
}

void GameMgr::StartDailyChallenge() {
  isInChallenge = true;
  m_AddDc = false;
  StartGameLevel();
}

bool GameMgr::TryToPlayDailyChallenge(const std::string& yearMonth, int32_t day) {
  FlowHost& host = FlowHost::Current();
  EventReportMgr& report = EventReportMgr::S();
  if (!CheckOnline()) {
    TesselFramework::FloatMessagePanel::ShowFloatMsg(host.Localise("dc_no_net_tip"));
    report.ReportEvent("click_dc_offline", {{"day", day}});
    return false;
  }
  if (!GameProgressMgr::S().LoadDcLevelProgress(yearMonth, day)) {
    const AllLanguage language = TesselFramework::I18NMgr::S().language();
    report.ReportEvent("click_dc_no_progress",
                       {{"yearmonth", yearMonth},
                        {"day", day},
                        {"lan", TesselFramework::I18NMgr::GetLanCode(language)},
                        {"hasInfo", SideModesHost::Current().HasDcNetInfo(yearMonth) ? 1 : 0}});
    return false;
  }
  Data().SetDcClick();
  Data().SetTodayPlayedDc();
  m_FinishDcYearMonth = yearMonth;
  m_FinishDay = day;
  StartDailyChallenge();
  if (!IsDcToday(GameProgressMgr::S().DcLevelProgress()->dcDate)) {
    report.ReportEvent("dc_enter_past_level");
  }
  return true;
}

void GameMgr::StopDailyChallenge() {
  isInChallenge = false;
  GameData& data = Data();
  if (!data.firstQuitTip) {
    data.firstQuitTip = true;
    data.SetDataDirty();
    TesselFramework::FloatMessagePanel::ShowFloatMsg(
        FlowHost::Current().Localise("dc_first_quit_tip"));
  }
  SaveDataMgr::S().GetDcData().AddLevelPassTime(GetLevelPassTime());
  CloseMainGame();
  GameScreens::Open(kHomePanel);
  ShowSky(false);
}

}  // namespace MainGame
