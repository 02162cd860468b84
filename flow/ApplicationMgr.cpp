#include "flow/ApplicationMgr.h"

#include <memory>
#include <string>

#include "base/Format.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "flow/backend/LanguagePackClient.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/LevelScreenGameHost.h"
#include "flow/shared/LocalisedPlayerDataHost.h"
#include "framework/app/AppConfig.h"
#include "framework/app/ServiceHooks.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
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
#include "services/AdsMgr.h"
#include "services/AnalyticsFileSink.h"
#include "services/EventPlatform.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseMgr.h"

namespace MainGame {

using TesselFramework::AppConfig;
using TesselFramework::Log;

namespace {

// The framework sits below the outside services and reaches them through these hooks.
void ConnectServices() {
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
  StartCoroutine(StartApp());
}

void ApplicationMgr::ShowLogoPanel() {
  // The logo panel arrives with the panel system.
}

engine::Routine ApplicationMgr::InitAppEnvironment() {
  engine::Application::set_targetFrameRate(60);
  engine::Input::set_multiTouchEnabled(false);
  Log::i(ScreenFacts(), Log::Framework);
  co_await engine::WaitFrame();
}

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
  TesselFramework::I18NMgr::S().Init();
  PlayerDataHost::Install(std::make_shared<LocalisedPlayerDataHost>());
  LevelScreenHost::Install(std::make_shared<LevelScreenGameHost>());
  TesselFramework::UIRegister::Register();
  TesselFramework::UIMgr::S();
  ShowLogoPanel();
}

engine::Routine ApplicationMgr::InitThirdSDK() {
  m_TimeDebugger = std::make_shared<TesselFramework::TimeDebugger>();
  m_TimeDebugger->StartRecord();
  co_await engine::WaitFrame();
  // The desktop's analytics service is a file in the data folder.
  EventReportMgr::SetSink(std::make_shared<AnalyticsFileSink>(AnalyticsFileSink::DefaultFile()));
  EventReportMgr::S().ReportEvent("start_app", EventPlatform::Firebase, false);
  m_TimeDebugger->ShowCostTime("handle event report mgr finish");
  co_await SdkAdapter::AdsMgr::S().Init(SdkAdapter::AdsMgr::m_DefaultAdConfig);
}

engine::Routine ApplicationMgr::StartGame() {
  Log::i("start game", Log::Game);
  // The country and the language packs come first: later managers ask for them.
  co_await TesselFramework::LocationMgr::S().Init();
  // The back-key stack answers the key only in the player's back-key group. A player without a
  // group yet is a new player, whom the user-group set-up puts in it; until that set-up runs at
  // start-up they are treated the same.
  TesselFramework::BackMgr::S().InitDeferred([] {
    return GameUtility::IsNewBackKey() || SaveDataMgr::S().GetGameData().backKeyGroup < 0;
  });
  progress = 1;
  co_await engine::WaitForSeconds(0.05f);
  m_StartFinished = true;
}

}  // namespace MainGame
