/*
 * Brings the application up in stages and hands over to the game. Init connects the service hooks,
 * starts the start-up coroutine and reads the launch argument, which is read again on each resume.
 * The framework stage puts up the logo panel, the SDK stage prepares event reporting, and
 * StartGame relies on both before it closes the logo and starts the game. The user-group query
 * runs beside this: its callbacks only parse or forward, and changes to the manager are posted to
 * the engine thread.
 */
#include "flow/startup/ApplicationMgr.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "config/EventDataConfig.h"
#include "config/TableMgr.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "flow/backend/CustomHttpRequest.h"
#include "flow/backend/LanguagePackClient.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/backend/WordNetRecords.h"
#include "flow/shared/GameUtility.h"
#include "flow/startup/GameStartHost.h"
#include "flow/startup/LaunchIntent.h"
#include "flow/startup/LogoPanel.h"
#include "framework/app/AppConfig.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/app/ServiceHooks.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Preferences.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/LanguagePackBackend.h"
#include "presentation/localisation/LocationMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/UIRegister.h"
#include "presentation/resources/ResMgr.h"
#include "services/BrindleTools.h"
#include "services/EventPlatform.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseMessageMgr.h"
#include "services/FirebaseMgr.h"
#include "services/FirebaseRemoteConfigMgr.h"
#include "services/GooglePlayMgr.h"
#include "services/NativeMgr.h"

namespace MainGame {

using TesselFramework::AppConfig;
using TesselFramework::Log;

namespace {

// The framework sits below the outside services and reaches them through these hooks.
void ConnectServices() {
  // The framework passes the platform as a plain int because it does not know the services' enum;
  // the last hook casts it back, so the int must hold an EventPlatform value.
  TesselFramework::ServiceHooks::Install(
      [](const std::string& msg) { FirebaseMgr::S().FirebaseLog(msg); },
      [](const std::exception& e) { FirebaseMgr::S().LogException(e); },
      [](const std::string& eventName, const std::string& argName, const std::string& argValue,
         int plat, bool single) {
        EventReportMgr::S().ReportEvent(eventName, argName, argValue,
                                        static_cast<EventPlatform>(plat), single);
      });
}

std::string ScreenFacts() {
  const engine::Rect safe = engine::Screen::safeArea();
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  // This is the target frame rate, not a measured display rate. A target of zero or below, meaning
  // none is set, is logged as 60.
  const int rate =
      engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
  return base::Format(
      "screen width={0},screen height={1},screen resolution={2},screen dpi={3},screen safe={4}",
      width, height, base::Format("{0} x {1} @ {2}Hz", width, height, rate), engine::Screen::dpi(),
      base::Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", safe.x, safe.y, safe.width,
                   safe.height));
}

}  // namespace

void ApplicationMgr::Init() {
  Log::i("ApplicationMgr init", Log::Framework);
  ConnectServices();
  // Started after the hooks are connected, so log lines, exceptions and events from the start-up
  // stages can reach the services.
  StartCoroutine(StartApp());
  TryGetAndroidArgs();
  // Before the game manager's own pause listener, so a resume reads the argument first.
  if (!m_PauseListening) {
    m_PauseListening = true;
    TesselFramework::HalvarBehaviour::S()->AddAppPauseListener({this, &ApplicationMgr::OnAppPause});
  }
  TryCleanNoti();
}

// Takes the launch argument once: after it is stored it is removed from the intent, so a later
// resume does not read it again. Without a new argument `androidArgs` keeps its last value. An
// exception is logged and goes no further, so it cannot stop the start.
void ApplicationMgr::TryGetAndroidArgs() {
  try {
    const std::optional<int32_t> extra = LaunchIntent::GetIntExtra();
    if (!extra) return;
    androidArgs = *extra;
    Log::i("get android args:" + std::to_string(androidArgs), Log::Normal);
    LaunchIntent::RemoveExtra();
  } catch (const std::exception& e) {
    Log::e(std::string("get android args:") + e.what(), Log::Error);
  }
}

// A resume may bring a new launch argument, for instance when the player returns through a
// notification; going into the background needs nothing.
void ApplicationMgr::OnAppPause(bool paused) {
  if (!paused) TryGetAndroidArgs();
}

void ApplicationMgr::TryCleanNoti() {
  if (SaveDataMgr::S().GetGameData().notiClearTestGroup != 1) return;
  Log::i("clean all noti", Log::Framework);
  SdkAdapter::NativeMgr::S().ClearAllNoti();
}

void ApplicationMgr::ShowLogoPanel() {
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S()) {
    ui->OpenPanel(TesselFramework::UIID::LogoPanel);
  }
}

// ----- the user-group query --------------------------------------------------------------------

void ApplicationMgr::RequestNetAbData() {
  platform::Preferences& prefs = platform::Preferences::S();
  if (prefs.GetInt(net_data_saved_key, 0) == 1) return;
  Log::Log_Game("start request ab data");
  RequestParams params;
  params.Add("deviceId", SdkAdapter::NativeMgr::S().GetDeviceId());
  const std::string url =
      WordNetHelper::GetRequestUrl("/user/test-group/", &params, WordNetHelper::urlKey());
  // Without a back-end (offline play) there is nothing to ask; the next start asks again.
  if (url.empty()) return;
  // The callbacks hold this reference instead of a raw pointer, since the reply may arrive when
  // the manager is gone; each use checks it for null first.
  engine::Ref<ApplicationMgr> self(this);
  auto request = CustomHttpRequest::Build(
      url, CustomHttpRequest::GET,
      [self](const std::vector<uint8_t>& bytes) { GetAbDataSuccess(self, bytes); },
      [self] {
        TesselFramework::ThreadMgr::S()->RunOnHalvarThread([self] {
          if (ApplicationMgr* mgr = self.get()) mgr->GetAbDataFailed();
        });
      });
  request->webRequest.timeOut = 10000;
  request->StartRequest();
}

// Parses the reply on whichever thread delivers it and posts logging and state changes to the
// engine thread. It works through `self` and does not touch the manager directly.
void ApplicationMgr::GetAbDataSuccess(engine::Ref<ApplicationMgr> self,
                                      const std::vector<uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  const auto reply = ParseRespond<std::map<std::string, int32_t>>(text, WordNetHelper::abDataApi);
  if (!reply) return;
  TesselFramework::ThreadMgr* threads = TesselFramework::ThreadMgr::S();
  if (reply->code != 0) {
    threads->RunOnHalvarThread([code = reply->code] {
      Log::ErrorLog_Game("get ab data failed code:" + std::to_string(code));
    });
    return;
  }
  // A good reply without its results asks again at the next start.
  if (!reply->results) return;
  const auto found = reply->results->find(ab_net_data_key);
  // A reply whose results lack the key counts as group 0. That is still an answer: HandleAbData
  // saves the flag and the query is not repeated.
  const int32_t group = found != reply->results->end() ? found->second : 0;
  threads->RunOnHalvarThread([self, group] {
    if (ApplicationMgr* mgr = self.get()) mgr->HandleAbData(group);
  });
}

void ApplicationMgr::HandleAbData(int32_t group) {
  // Saved before the group is looked at, so group 0 also ends the querying. Only a positive group
  // goes on to set `restoredAbData` and report the event.
  platform::Preferences::S().SetInt(net_data_saved_key, 1);
  Log::Log_Game("get ab data group:" + std::to_string(group));
  if (group <= 0) return;
  restoredAbData = true;
  Log::Log_Game("set ab data group:" + std::to_string(group));
  // The cloud-save manager starts from the player data and needs no further call here.
  EventReportMgr::S().ReportEvent("data_ab_reset", EventPlatform::Firebase, false);
}

void ApplicationMgr::GetAbDataFailed() {
  Log::ErrorLog_Game("get ab data failed");
}

engine::Routine ApplicationMgr::InitAppEnvironment() {
  engine::Application::set_targetFrameRate(60);
  engine::Input::set_multiTouchEnabled(false);
  Log::i(ScreenFacts(), Log::Framework);
  const auto config = AppConfig::S();
  // The debug tools need both the setting in the configuration and an installed hook; without
  // either the start goes on without them.
  if (config && config->debugToolMode == AppConfig::DebugTool_MODE::Open && DebugToolsInstaller()) {
    DebugToolsInstaller()();
  }
  co_await engine::WaitFrame();
}

// The order matters: configuration and threads come first, then resources, which audio needs, then
// language and UI. The logo comes last because it needs the UI manager and the registered panels.
engine::Routine ApplicationMgr::InitFramework() {
  m_TimeDebugger = std::make_shared<TesselFramework::TimeDebugger>();
  m_TimeDebugger->StartRecord();
  if (const auto config = AppConfig::S()) config->InitAppConfig();
  TesselFramework::ThreadMgr::S()->Init();
  co_await engine::WaitFrame();
  if (TesselFramework::ResMgr* resources = TesselFramework::ResMgr::S()) resources->Init();
  // Clips load through the resource manager; the switches are read from the preferences here.
  TesselFramework::AudioMgr::S();
  // The language packs reach the back-end through the game's client, which sits above them.
  TesselFramework::LanguagePackBackend::Install(std::make_shared<LanguagePackClient>());
  // Runs after the back-end is installed, so the language manager can already reach it while it
  // starts.
  TesselFramework::I18NMgr::S().Init();
  TesselFramework::UIRegister::Register();
  TesselFramework::UIMgr::S();
  ShowLogoPanel();
}

// Starts the outside services one at a time with a frame between them, which spreads their cost
// instead of freezing the screen in one long frame.
engine::Routine ApplicationMgr::InitThirdSDK() {
  m_TimeDebugger = std::make_shared<TesselFramework::TimeDebugger>();
  m_TimeDebugger->StartRecord();
  co_await engine::WaitFrame();
  // The analytics service first: the others wait for it to be ready.
  FirebaseMgr::S().Init();
  co_await engine::WaitFrame();
  FirebaseMessageMgr::S().Init();
  co_await engine::WaitFrame();
  FirebaseRemoteConfigMgr::S().Init();
  co_await engine::WaitFrame();
  EventReportMgr& report = EventReportMgr::S();
  // Tells the report manager where an event goes. A name missing from the table gives no route;
  // otherwise the token and platform come from its row. It is set before Init below, so the routes
  // are known when the first event is sent.
  report.SetEventTable([](std::string_view name) -> std::optional<EventReportMgr::EventRoute> {
    const EventDataConfigClass* row = nullptr;
    if (!TableMgr::GetDataConfig<EventDataConfig>()->CheckAndGet(std::string(name), row))
      return std::nullopt;
    return EventReportMgr::EventRoute{row->attributionToken, row->platform};
  });
  // Looks the manager up when the deep link arrives instead of capturing `this`, so a late call
  // finds null rather than a dangling pointer.
  report.SetDeepLinkAction([] {
    if (ApplicationMgr* app = ApplicationMgr::S()) app->installByDeepLink = true;
  });
  // Awaited so that "start_app" is reported only after the report manager has finished its own
  // start.
  co_await report.Init(EventReportMgr::kConfigFile);
  report.ReportEvent("start_app", EventPlatform::Firebase, false);
  m_TimeDebugger->ShowCostTime("handle event report mgr finish");
  co_await engine::WaitFrame();
}

engine::Routine ApplicationMgr::StartGame() {
  Log::i("start game", Log::Game);
  m_TimeDebugger = std::make_shared<TesselFramework::TimeDebugger>();
  m_TimeDebugger->StartRecord();
  // A missing advertising ID becomes an empty string, and then no "user_adid" event is sent.
  const std::string adid = Brindle::Tools::AndroidNativeTool::getGoogleAdvertisingID().value_or("");
  if (!adid.empty()) {
    EventReportMgr::S().ReportEvent(
        "user_adid",
        {{"adid", adid}, {"country_lang", TesselFramework::LocationMgr::S().GetCountryCode()}});
  }
  RequestNetAbData();
  // Started but not awaited, so the update check runs beside the preload and does not hold up the
  // game.
  StartCoroutine(SdkAdapter::GooglePlayMgr::S().InAppUpdate());
  m_TimeDebugger->ShowCostTime("handle app update");
  m_TimeDebugger->StartRecord();
  co_await GameStartHost::Current().PreLoad();
  m_TimeDebugger->ShowCostTime("handle game preload:");
  TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
  // Finds the panel afresh on each call, because it may be closed during a wait and an old pointer
  // would then dangle. Gives null without a UI manager or when the panel is of another type.
  auto findLogo = [ui] {
    return ui ? dynamic_cast<LogoPanel*>(ui->FindPanel(TesselFramework::UIID::LogoPanel)) : nullptr;
  };
  progress = 1;
  // The bar runs on to 100 % and shows it for a moment: a fast boot would otherwise hand over
  // while the bar still stands near its start.
  if (LogoPanel* logo = findLogo()) {
    // The fill starts from what the bar shows now, so it never jumps back.
    const float from = logo->fillAmount();
    for (float t = 0; t < kLogoFillSeconds;) {
      co_await engine::WaitFrame();
      // Unscaled time keeps the bar moving even if the game's time scale is zero.
      t += engine::Time::unscaledDeltaTime();
      logo = findLogo();
      if (!logo) break;
      // The last frame usually overshoots the duration; without the limit the curve below would
      // pass its peak and the bar would fall back.
      const float k = std::min(1.0f, t / kLogoFillSeconds);
      // Fast at first, then slowing. From 0.4, halfway through the time (k = 0.5), the bar stands
      // at 0.4 + 0.6 * 0.5 * 1.5 = 0.85, and at k = 1 it reaches exactly 1.
      logo->SetProgress(from + (1 - from) * k * (2 - k));  // OutQuad
    }
    if ((logo = findLogo())) logo->SetProgress(1);
  }
  // This wait also runs when there is no logo panel.
  co_await engine::WaitForSeconds(kLogoFullSeconds);
  if (ui) ui->ClosePanelAsUIID(TesselFramework::UIID::LogoPanel);
  GameStartHost::Current().StartGame();
  // Set as soon as the game has been started, while `m_GameReady` follows a frame later. Code that
  // needs a first screen ready for input must wait for the second flag.
  m_StartFinished = true;
  // The game's first screen takes input from the next frame on.
  co_await engine::WaitFrame();
  m_GameReady = true;
  // Called last, with both flags already set; an empty hook is skipped.
  if (const auto& hook = OnGameReadyHook()) hook();
}

}  // namespace MainGame
