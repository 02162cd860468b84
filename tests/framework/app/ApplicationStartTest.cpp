#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "base/DebugLog.h"
#include "framework/app/AbstractApplicationMgr.h"
#include "framework/app/AppConfig.h"
#include "platform/Paths.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/TempDir.h"

namespace TesselFramework {
namespace {

using testing::FrameworkFixture;

// Static because the framework creates the manager, which leaves the test no chance to hand it a
// list; the fixture empties it for each test.
std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

// Each step takes a while, over frames, so the timing lines grow.
class TestAppMgr : public AbstractApplicationMgr<TestAppMgr> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[App]/TestAppMgr";
  void ShowLogoPanel() override { Steps().push_back("logo"); }
  engine::Routine InitAppEnvironment() override {
    // Recorded before the first co_await, so the entry is there as soon as the coroutine is
    // started; RunStartApp relies on that.
    Steps().push_back("env");
    co_await engine::WaitForSecondsRealtime(0.5);
  }
  engine::Routine InitFramework() override {
    Steps().push_back("framework");
    // From here on the file's log flags hold, so a timing line written before this step is judged
    // by the flags in force earlier.
    AppConfig::S()->InitAppConfig();
    co_await engine::WaitFrame();
    // The logo is shown by this step itself and a frame later, which puts "logo" after "framework"
    // and before "sdk".
    ShowLogoPanel();
    co_await engine::WaitForSecondsRealtime(0.5);
  }
  engine::Routine InitThirdSDK() override {
    Steps().push_back("sdk");
    co_await engine::WaitForSecondsRealtime(0.5);
  }
  engine::Routine StartGame() override {
    Steps().push_back("game");
    co_await engine::WaitFrame();
    // Recorded after a wait, so this entry proves that the last routine was driven to its end and
    // not merely started.
    Steps().push_back("game done");
  }
};

// Gives each test an empty content folder and no loaded configuration, and undoes both afterwards
// so that other tests see the shipped content again.
class ApplicationStartTest : public FrameworkFixture {
 protected:
  ApplicationStartTest() {
    // The list outlives a test, so entries of the previous one would otherwise come first.
    Steps().clear();
    // A configuration another test loaded from the shipped content would answer instead of ours.
    AppConfig::UnloadInstance();
    platform::Paths::SetContentDir(content_.path());
  }
  ~ApplicationStartTest() override {
    // Unloaded while the folder is still set, so no configuration read from it stays behind for a
    // later test.
    AppConfig::UnloadInstance();
    platform::Paths::Reset();
  }
  void WriteConfig(const std::string& json) {
    std::filesystem::create_directories(content_ / "Config");
    std::ofstream(content_ / "Config/AppConfig.json") << json;
  }
  // Runs the sequence to its end and returns the log.
  std::string RunStartApp() {
    // Opened before the manager is first requested, so lines logged while it is being created are
    // caught too.
    base::ScopedLogCapture capture;
    TestAppMgr* mgr = TestAppMgr::S();
    mgr->StartCoroutine(mgr->StartApp());
    EXPECT_EQ(Steps(), (std::vector<std::string>{"env"})) << "the first step runs at once";
    // 200 frames of 0.05 s make 10 seconds, far more than the 1.5 seconds of waits in the three
    // steps.
    Frames(200, 0.05);
    return capture.Text();
  }
  testsupport::TempDir content_;
};

// Returns the figures and fills tags in the same order, so index i of both belongs to one log
// line.
std::vector<double> CostFigures(const std::string& log, std::vector<std::string>* tags) {
  std::vector<double> figures;
  // Group 1 is the tag from "init" on, group 2 the number; E and the minus sign are allowed so
  // that a figure in exponent form is matched whole.
  std::regex line("(init [a-z ]+) cost:([0-9.E-]+)\n");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator();
       ++it) {
    tags->push_back((*it)[1]);
    figures.push_back(std::stod((*it)[2]));
  }
  return figures;
}

TEST_F(ApplicationStartTest, StepsRunInOrderAndWithAllChannelsEveryTimingLineShows) {
  WriteConfig(R"({"appMode": 0, "logFlag": 2147483647, "debugToolMode": 0})");
  const std::string log = RunStartApp();
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"env", "framework", "logo", "sdk", "game", "game done"}));
  std::vector<std::string> tags;
  std::vector<double> figures = CostFigures(log, &tags);
  // The first line comes before the configuration switched the Game channel on.
  EXPECT_EQ(tags, (std::vector<std::string>{"init framework", "init third lib"}));
  // Ends the test here if a line is missing, since both figures are indexed below.
  ASSERT_EQ(figures.size(), 2u);
  // Two waits of 0.5 s lie before the first line, so it shows at least 1.0. The second adds the
  // SDK step's 0.5 on top, because the watch is not restarted between steps.
  EXPECT_GE(figures[0], 1.0) << "measured from the start of the sequence";
  EXPECT_GE(figures[1], figures[0] + 0.5);
  // Loading logs on the Framework channel while the default set (without it) still holds.
  EXPECT_EQ(log.find("app config load finish"), std::string::npos) << log;
  EXPECT_NE(log.find("[AppConfig] init\n"), std::string::npos);
  // For both modes 0 is the value that switches the developer side on: DebugMode and Open.
  EXPECT_EQ(AppConfig::S()->appMode, AppConfig::APP_MODE::DebugMode);
  EXPECT_EQ(AppConfig::S()->debugToolMode, AppConfig::DebugTool_MODE::Open);
}

TEST_F(ApplicationStartTest, TheDefaultChannelsShowNoTimingLine) {
  WriteConfig(R"({"appMode": 1, "logFlag": 7, "debugToolMode": 1})");
  const std::string log = RunStartApp();
  EXPECT_EQ(log, "");
  // An empty log would also come from a sequence that never ran, so the last step is checked as
  // well.
  EXPECT_EQ(Steps().back(), "game done");
}

TEST_F(ApplicationStartTest, TheShippedConfigurationIsForPlayers) {
  // Undoes the temporary folder set by the fixture. This must come before the first S(), which
  // reads from whichever folder is set then.
  platform::Paths::Reset();
  const std::shared_ptr<AppConfig> config = AppConfig::S();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->appMode, AppConfig::APP_MODE::ReleaseMode);
  EXPECT_EQ(config->debugToolMode, AppConfig::DebugTool_MODE::Off);
  EXPECT_EQ(config->logFlag, Log::Normal | Log::Warning | Log::Error);
  EXPECT_TRUE(config->loadInEditor);
}

TEST_F(ApplicationStartTest, AMissingOrBrokenConfigurationIsReportedOnEveryRequest) {
  // With all channels on, the reports cannot be filtered out.
  Log::set_CurLogFlag(Log::ALL);
  base::ScopedLogCapture capture;
  // A failed load is not remembered as an answer: the second request tries again and reports
  // again.
  EXPECT_EQ(AppConfig::S(), nullptr);
  EXPECT_EQ(AppConfig::S(), nullptr);
  const std::string line = "Not Find App Config:Config/AppConfig, Please Create First\n";
  EXPECT_EQ(capture.Text(), line + line);
  // A file that is there but damaged also names itself and its fault, once a run.
  const std::string file = (content_ / "Config/AppConfig.json").string();
  // Three kinds of damage: text that is not JSON, valid JSON that is an array instead of an
  // object, and 300 nested brackets that are never closed.
  for (const std::string& damaged :
       {std::string("{ not json"), std::string("[1, 2]"), std::string(300, '[')}) {
    // Starts a new run for the message that appears once, so every kind of damage has to name the
    // file again.
    AppConfig::UnloadInstance();
    WriteConfig(damaged);
    capture.Clear();
    EXPECT_EQ(AppConfig::S(), nullptr);
    EXPECT_EQ(AppConfig::S(), nullptr);
    const std::string text = capture.Text();
    EXPECT_NE(text.find(file + ": "), std::string::npos) << text;
    // The first and the last find agree, so the file is named exactly once in two requests; the
    // check on the general line below wants them to differ, which means it occurs at least twice.
    EXPECT_EQ(text.find(file + ": "), text.rfind(file + ": ")) << text;
    EXPECT_NE(text.find("; the app configuration is not loaded\n"), std::string::npos) << text;
    EXPECT_NE(text.find(line), text.rfind(line)) << "each request is reported";
  }

  WriteConfig(R"({"logFlag": 16384})");  // members left out keep their defaults
  ASSERT_NE(AppConfig::S(), nullptr);
  EXPECT_EQ(AppConfig::S()->appMode, AppConfig::APP_MODE::ReleaseMode);
  // Puts the file's flags in place of the Log::ALL set at the top of the test.
  AppConfig::S()->InitAppConfig();
  EXPECT_EQ(Log::CurLogFlag(), Log::Game);
}

TEST_F(ApplicationStartTest, UnusableMembersKeepTheirDefaultsWithALogLine) {
  struct Case {
    const char* json;
    const char* line;  // empty: accepted without a line
  };
  // Covers values outside the range, a fraction and wrong types. The large numbers are 2^64 - 1
  // and 2^32 - 1, which would turn into -1 if cut down to a signed 64-bit or 32-bit integer; the
  // log must show them as written.
  const Case cases[] = {
      {R"({"appMode": 2})", "[AppConfig] appMode ignored: 2"},
      {R"({"appMode": -1})", "[AppConfig] appMode ignored: -1"},
      {R"({"appMode": 1.5})", "[AppConfig] appMode ignored: 1.5"},
      {R"({"appMode": "0"})", "[AppConfig] appMode ignored: \"0\""},
      {R"({"debugToolMode": 7})", "[AppConfig] debugToolMode ignored: 7"},
      {R"({"debugToolMode": 18446744073709551615})",
       "[AppConfig] debugToolMode ignored: 18446744073709551615"},
      {R"({"logFlag": -1})", "[AppConfig] logFlag ignored: -1"},
      {R"({"logFlag": 4294967295})", "[AppConfig] logFlag ignored: 4294967295"},
      {R"({"loadInEditor": 1})", "[AppConfig] loadInEditor ignored: 1"},
      {R"({"logFlag": 2147483647, "appMode": 0, "debugToolMode": 0})", ""},
  };
  for (const Case& c : cases) {
    AppConfig::UnloadInstance();
    WriteConfig(c.json);
    base::ScopedLogCapture capture;
    const std::shared_ptr<AppConfig> config = AppConfig::S();
    ASSERT_NE(config, nullptr) << c.json;
    // The accepted row is told by its empty line. Its appMode 0 has to arrive, because silence
    // alone could also mean that the file was not read.
    if (*c.line == '\0') {
      EXPECT_EQ(capture.Text(), "") << c.json;
      EXPECT_EQ(config->appMode, AppConfig::APP_MODE::DebugMode);
      continue;
    }
    // Compares the whole text, so one bad member gives one line and nothing more, and the object
    // is still loaded with its defaults.
    EXPECT_EQ(capture.Text(), std::string(c.line) + "\n") << c.json;
    EXPECT_EQ(config->appMode, AppConfig::APP_MODE::ReleaseMode) << c.json;
    EXPECT_EQ(config->debugToolMode, AppConfig::DebugTool_MODE::Off) << c.json;
    EXPECT_EQ(config->logFlag, Log::Normal | Log::Warning | Log::Error) << c.json;
    EXPECT_TRUE(config->loadInEditor) << c.json;
  }
}

TEST_F(ApplicationStartTest, AReloadLeavesTheConfigurationsInUseIntact) {
  WriteConfig(R"({"appMode": 0})");
  // Holding the shared pointer keeps this object alive; a reload puts a new object in its place
  // and does not write into the old one.
  const std::shared_ptr<AppConfig> old = AppConfig::S();
  ASSERT_NE(old, nullptr);
  WriteConfig(R"({"appMode": 1})");
  ASSERT_NE(AppConfig::LoadInstance(), nullptr);
  AppConfig::UnloadInstance();
  EXPECT_EQ(old->appMode, AppConfig::APP_MODE::DebugMode) << "still readable by its holder";
  // After the unload this request reads the file again, which now says 1.
  EXPECT_EQ(AppConfig::S()->appMode, AppConfig::APP_MODE::ReleaseMode);

  // Readers on other threads while the main thread reloads again and again.
  std::atomic<bool> stop{false};
  // Readers only count mismatches; the main thread checks the total once they are joined.
  std::atomic<int> wrong{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 3; ++i) {
    readers.emplace_back([&stop, &wrong] {
      while (!stop.load()) {
        // Each round takes its own shared pointer, so the object cannot vanish between the null
        // check and the read.
        const std::shared_ptr<AppConfig> config = AppConfig::S();
        // Null is tolerated. The file has held appMode 1 since before the threads started, so any
        // other mode would come from a stale or half-built object.
        if (config && config->appMode != AppConfig::APP_MODE::ReleaseMode) ++wrong;
      }
    });
  }
  // Alternates 100 loads with 100 unloads, so readers meet both a replaced and an absent instance.
  for (int i = 0; i < 200; ++i) {
    if (i % 2 == 0) {
      AppConfig::LoadInstance();
    } else {
      AppConfig::UnloadInstance();
    }
  }
  // Has to be set before the joins, since the readers loop until they see it.
  stop = true;
  for (std::thread& reader : readers)
    reader.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST_F(ApplicationStartTest, ATagEndingInCostGetsTheWordTwice) {
  // The timing line goes out on the Game channel, so that one alone is enough.
  Log::set_CurLogFlag(Log::Game);
  base::ScopedLogCapture capture;
  TimeDebugger watch;
  watch.StartRecord();
  // 1500 ms on the manual clock are printed as 1.5 seconds. The tag is kept as given and " cost:"
  // is added after it, hence the doubled word.
  platform::Clock::Advance(1500);
  watch.ShowCostTime("load res cost:");
  EXPECT_EQ(capture.Text(), "load res cost: cost:1.5\n");
}

}  // namespace
}  // namespace TesselFramework
