#include "flow/startup/ApplicationMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/services/GameServices.h"
#include "base/DebugLog.h"
#include "engine/Application.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Text.h"
#include "flow/AppLoader.h"
#include "flow/FlowComponents.h"
#include "flow/backend/BackendSettings.h"
#include "flow/features/LocalisedPlayerDataHost.h"
#include "flow/startup/LogoPanel.h"
#include "framework/app/AppConfig.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/storage/PathHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Device.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/LanguagePackBackend.h"
#include "presentation/localisation/LocationMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/setup/PresentationSetup.h"
#include "tests/fixtures/playerdata/PlayerDataStandIns.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/TempDir.h"

namespace MainGame {
namespace {

using TesselFramework::AppConfig;
using TesselFramework::Log;

class ApplicationMgrTest : public TesselFramework::testing::FrameworkFixture {
 protected:
  // The start-up saves the language and reads the saved country: into a folder of the test's
  // own, with the managers of a first run and the back-end settings read (both here, so their
  // first-use lines are not part of the logs).
  ApplicationMgrTest() {
    platform::Paths::SetDataDir(data_.path());
    platform::Preferences::CloseShared();
    TesselFramework::PathHelper::Reset();
    platform::Device::SetLanguageOverride("en");
    TesselFramework::LocationMgr::ResetInstance();
    TesselFramework::I18NMgr::ResetInstance();
    BackendSettings::Reload();
    // As the program does before anything loads a template (the start-up loads the UI root).
    RegisterFlowTypes();
    app::WireGameServices();
  }
  ~ApplicationMgrTest() override {
    app::UnwireGameServices();
    AppConfig::UnloadInstance();
    TesselFramework::LanguagePackBackend::Install(nullptr);
    platform::Device::ClearLanguageOverride();
    platform::Preferences::CloseShared();
    platform::Paths::Reset();
    TesselFramework::PathHelper::Reset();
    // Templates load from the content folder of the next test.
    engine::AssetSource::SetCurrent(nullptr);
  }
  void UseConfig(const std::string& json) {
    platform::Paths::SetContentDir(content_.path());
    std::filesystem::create_directories(content_ / "Config");
    std::ofstream(content_ / "Config/AppConfig.json") << json;
  }
  // The start-up reads the player data, which the program's composition root wires.
  testing::WiredPlayerDataStandIns playerData_;
  std::string RunStartUp() {
    base::ScopedLogCapture capture;
    engine::GameObject::Create("Loader")->AddComponent<AppLoader>();
    // The boot waits for the level downloads to fail (no back-end here), which the transports
    // answer from their worker threads: frames run until the game is up, however long that
    // takes the machine (the limit only keeps a broken boot from hanging the test).
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ApplicationMgr::S()->gameReady() && std::chrono::steady_clock::now() < limit) {
      Frames(1);
    }
    return capture.Text();
  }
  testsupport::TempDir data_;
  testsupport::TempDir content_;
};

TEST_F(ApplicationMgrTest, TheLoaderStartsTheSequenceThroughToTheGameStep) {
  UseConfig(R"({"appMode": 1, "logFlag": 2147483647, "debugToolMode": 1})");
  const std::string log = RunStartUp();
  ApplicationMgr* mgr = ApplicationMgr::S();
  ASSERT_NE(mgr, nullptr);
  EXPECT_TRUE(mgr->startFinished()) << log;
  EXPECT_EQ(mgr->gameObject()->name(), "ApplicationMgr");
  EXPECT_EQ(mgr->gameObject()->parent()->name(), "[App]");
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  ASSERT_NE(TesselFramework::ThreadMgr::S()->workThread(), nullptr);
  EXPECT_TRUE(TesselFramework::ThreadMgr::S()->workThread()->isRunning());

  // Lines before the configuration's channels take effect use the default set, which lacks
  // Framework and Game.
  const char* order[] = {"[AppConfig] init\n",   "[ThreadMgr] init\n",
                         "init framework cost:", "handle event report mgr finish cost:",
                         "init third lib cost:", "start game\n"};
  size_t at = 0;
  for (const char* line : order) {
    const size_t found = log.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " in\n" << log;
    at = found;
  }
  EXPECT_EQ(log.find("ApplicationMgr init"), std::string::npos);
  EXPECT_EQ(log.find("screen width="), std::string::npos);
}

TEST_F(ApplicationMgrTest, TheShippedConfigurationKeepsTheStartUpQuiet) {
  const std::string log = RunStartUp();
  EXPECT_TRUE(ApplicationMgr::S()->startFinished());
  // The resource manager's two start-up lines come first, on the normal channel; the managers
  // that follow log only their offline failures (no back-end here).
  EXPECT_EQ(log.rfind("Check Is New Install:True\nchange i18n res:EN\n", 0), 0u) << log;
  EXPECT_EQ(Log::CurLogFlag(), Log::Normal | Log::Warning | Log::Error);
}

TEST_F(ApplicationMgrTest, TheLogoPanelShowsTheBootAndClosesWhenTheGameTakesOver) {
  engine::GameObject::Create("Loader")->AddComponent<AppLoader>();
  std::vector<std::string> texts;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!ApplicationMgr::S()->gameReady() && std::chrono::steady_clock::now() < limit) {
    Frames(1);
    auto* ui = TesselFramework::UIMgr::S();
    if (auto* logo = dynamic_cast<LogoPanel*>(ui->FindPanel(TesselFramework::UIID::LogoPanel))) {
      if (engine::Text* text = logo->m_FillText.get()) {
        if (texts.empty() || texts.back() != text->text()) texts.push_back(text->text());
      }
    }
  }
  ASSERT_TRUE(ApplicationMgr::S()->gameReady());
  // The bar counted up while the boot ran, showed 100% once it was done, and the panel closed.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts.back(), "100%");
  EXPECT_EQ(TesselFramework::UIMgr::S()->FindPanel(TesselFramework::UIID::LogoPanel), nullptr);
}

// The game's player-data host, and through it the flow's language tests and level records,
// answer with the language the localisation chose, not the stand-in's English.
TEST_F(ApplicationMgrTest, ThePlayerDataFollowsTheChosenLanguage) {
  class GameHost final : public LocalisedPlayerDataHost {
   public:
    base::DateTime ServerTime() const override { return base::DateTime::Now(); }
    bool IsServerTimeValid() const override { return false; }
    bool ShowRewardVideo(std::function<void(bool)>) override { return false; }
  };
  base::ScopedService<PlayerDataHost> localised(std::make_shared<GameHost>());
  RunStartUp();
  TesselFramework::I18NMgr::S().ChangeLanguage(AllLanguage::Spanish);
  EXPECT_EQ(PlayerDataHost::Current().CurrentLanguage(), AllLanguage::Spanish);
  EXPECT_EQ(PlayerDataHost::Current().Localise("no_such_key_anywhere"), "no_no_such_key_anywhere");
}

// The boot starts the timed props' clock: a boost that ran out while the game was away is taken
// when the game comes back to the front.
TEST_F(ApplicationMgrTest, TheBootStartsTheTimedPropsClock) {
  PropMgr::ResetInstance();
  RunStartUp();
  ASSERT_TRUE(ApplicationMgr::S()->gameReady());
  PropMgr& props = PropMgr::S();
  GameData& data = SaveDataMgr::S().GetGameData();
  data.propsData[static_cast<int32_t>(PropEnum::TimeBee)] =
      GameData::PropData(1, props.GetPropSysCurTime().AddMinutes(-61));
  TesselFramework::EnumEventSystem::S().Send(EventID::OnAppResume);
  EXPECT_EQ(props.GetPropCount(PropEnum::TimeBee), 0);
}

TEST_F(ApplicationMgrTest, TheEnvironmentStepLogsTheScreenFacts) {
  Log::set_CurLogFlag(Log::ALL);
  UseConfig(R"({"logFlag": 2147483647})");
  const std::string log = RunStartUp();
  EXPECT_NE(log.find("ApplicationMgr init\n"), std::string::npos);
  EXPECT_NE(
      log.find("screen width=1080,screen height=1920,screen resolution=1080 x 1920 @ 60Hz,"
               "screen dpi=320,screen safe=(x:0.00, y:0.00, width:1080.00, height:1920.00)\n"),
      std::string::npos)
      << log;
}

}  // namespace
}  // namespace MainGame
