/*
 * Checks the local versions of the analytics and remote config services, and the log file of JSON
 * lines, against a temporary data folder. The fixture points Paths at that folder, clears the
 * settings and the remote config singleton, and holds the clock still, so the tests share
 * process-wide state without seeing each other's values. Service callbacks arrive on another
 * thread, so the tests poll atomics for them with a time limit. The last two tests drive
 * JsonLineFile directly, with a path that cannot be written and with files whose end is damaged.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/DebugLog.h"
#include "base/Json.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Clock.h"
#include "platform/JsonLineFile.h"
#include "platform/Paths.h"
#include "platform/RemoteConfigSdk.h"
#include "platform/Settings.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

class OutsideServiceStandInsTest : public ::testing::Test {
 protected:
  OutsideServiceStandInsTest() {
    Paths::SetDataDir(dir.path());
    Settings::Reset();
    RemoteConfigSdk::Reset();
    // The first test expects exactly this number in the "time" field, which works only while the
    // clock is set by hand.
    Clock::SetManual(1'798'502'400'000);
  }
  // The body runs before the member dir is destroyed, so Paths has let go of the folder by then.
  ~OutsideServiceStandInsTest() override {
    RemoteConfigSdk::Reset();
    Settings::Reset();
    Paths::Reset();
    Clock::UseRealTime();
  }

  // A file that does not exist gives an empty list, since the first getline already fails.
  std::vector<base::Json> Lines(const std::string& file) const {
    std::vector<base::Json> lines;
    std::ifstream in(dir / file);
    for (std::string line; std::getline(in, line);)
      lines.push_back(base::Json::parse(line));
    return lines;
  }

  // Waits (in real time) for an answer from a stand-in's thread.
  template <class T>
  static T Await(std::atomic<T>& value, T unset) {
    // At least 5000 sleeps of 1 ms, so five seconds or a little more. After that the unset value
    // is returned and the caller's check fails instead of the test hanging.
    for (int i = 0; i < 5000 && value.load() == unset; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return value.load();
  }

  testsupport::TempDir dir;
};

TEST_F(OutsideServiceStandInsTest, EachEventIsOneJsonLineWithTypedParametersAndTheTime) {
  AnalyticsSdk::LogEvent("start_game_skip");
  // The values 3 and 3.0 differ only in type, and the file has to keep that apart: "i":3 but
  // "d":3.0. The quote inside the string has to come out escaped.
  AnalyticsSdk::LogEvent("typed", {{"i", int64_t{3}}, {"d", 3.0}, {"s", std::string("a\"b")}});
  const auto lines = Lines(AnalyticsSdk::kFileName);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].dump(), R"({"time":1798502400000,"call":"LogEvent","name":"start_game_skip",)"
                             R"("params":{},"platform":1})");
  EXPECT_EQ(lines[1]["params"].dump(), R"({"i":3,"d":3.0,"s":"a\"b"})");
}

TEST_F(OutsideServiceStandInsTest, TheDependencyCheckAnswersFromAnotherThreadWithTheSetStatus) {
  for (const char* status : {"", "UnavailableMissing"}) {
    Settings::Reset();
    if (*status) Settings::SetOverride(AnalyticsSdk::kDependenciesSetting, status);
    std::atomic<bool> answered{false};
    std::string got;
    std::thread::id thread;
    AnalyticsSdk::CheckDependencies([&](std::string s) {
      got = std::move(s);
      thread = std::this_thread::get_id();
      // Stored last on purpose: got and thread are plain variables, and the test thread may read
      // them only once it has seen this atomic become true.
      answered = true;
    });
    ASSERT_TRUE(Await(answered, false));
    EXPECT_EQ(got, *status ? status : AnalyticsSdk::kAvailable);
    EXPECT_NE(thread, std::this_thread::get_id());
  }
}

TEST_F(OutsideServiceStandInsTest, RemoteValuesComeFromTheLocalFileOnceFetchedAndActivated) {
  // The unnamed stream is destroyed at the end of this statement, which closes the file, so its
  // text is complete before Fetch looks for it.
  std::ofstream(dir / "remote_config.json")
      << R"({"bid_config":{"a":1},"interstitial_ad_rule_an":"1_2_3","NewUserD2AdLTVTOP30_US":0.5})";
  RemoteConfigSdk& sdk = RemoteConfigSdk::S();
  sdk.SetDefaults({{"level_clean_coins_config", "[]"}});
  EXPECT_EQ(sdk.GetValue("level_clean_coins_config"), "[]");
  // A key with neither a default nor an active value reads as empty text.
  EXPECT_EQ(sdk.GetValue("bid_config"), "");
  std::atomic<int> fetched{-1};
  sdk.Fetch(0, [&](RemoteConfigSdk::TaskStatus s) { fetched = static_cast<int>(s); });
  EXPECT_EQ(Await(fetched, -1), static_cast<int>(RemoteConfigSdk::TaskStatus::RanToCompletion));
  EXPECT_EQ(sdk.GetValue("bid_config"), "");  // fetched, not yet active
  std::atomic<bool> activated{false};
  sdk.Activate([&](RemoteConfigSdk::TaskStatus) { activated = true; });
  ASSERT_TRUE(Await(activated, false));
  // Every value is handed out as text: the object as compact JSON, the string without its quotes,
  // the number 0.5 as "0.5".
  EXPECT_EQ(sdk.GetValue("bid_config"), R"({"a":1})");
  EXPECT_EQ(sdk.GetValue("interstitial_ad_rule_an"), "1_2_3");
  EXPECT_EQ(sdk.GetValue("NewUserD2AdLTVTOP30_US"), "0.5");
  EXPECT_EQ(sdk.GetValue("level_clean_coins_config"), "[]");  // the default stays under it
}

TEST_F(OutsideServiceStandInsTest, AFetchEndsAsSetAndAMissingOrUnsafeFileFaultsIt) {
  std::ofstream(dir / "remote_config.json") << R"({"k":"v"})";
  struct Case {
    const char* fetch;
    const char* file;
    RemoteConfigSdk::TaskStatus status;
  };
  using S = RemoteConfigSdk::TaskStatus;
  // The first three cases use the file written above and differ only in the fetch setting. The
  // last two leave that setting alone and name a file that is not there or one outside the data
  // folder, and both must end as Faulted.
  const Case cases[] = {
      {"", "", S::RanToCompletion},
      {"Faulted", "", S::Faulted},
      {"Canceled", "", S::Canceled},
      {"", "missing.json", S::Faulted},
      {"", "../remote_config.json", S::Faulted},
  };
  for (const Case& c : cases) {
    // Drops the overrides of the case before; a leftover "Canceled" would otherwise decide the
    // "missing.json" case.
    Settings::Reset();
    if (*c.fetch) Settings::SetOverride(RemoteConfigSdk::kFetchSetting, c.fetch);
    if (*c.file) Settings::SetOverride(RemoteConfigSdk::kFileSetting, c.file);
    std::atomic<int> status{-1};
    RemoteConfigSdk::S().Fetch(
        0, [&](RemoteConfigSdk::TaskStatus s) { status = static_cast<int>(s); });
    EXPECT_EQ(Await(status, -1), static_cast<int>(c.status)) << c.fetch << c.file;
  }
}

TEST_F(OutsideServiceStandInsTest, AFileThatCannotBeWrittenIsLoggedOnceAndNothingThrows) {
  base::ScopedLogCapture capture;
  // The folder "missing" is not created, so the file cannot be opened.
  JsonLineFile file(dir / "missing" / "a.jsonl", "analytics");
  file.Append(base::Json::object());
  file.Append(base::Json::object());
  const std::string text = capture.Text();
  EXPECT_NE(text.find("analytics: cannot write"), std::string::npos);
  // The first and the last occurrence are at the same position, so the message stands in the log
  // once although two appends failed.
  EXPECT_EQ(text.find("analytics: cannot write"), text.rfind("analytics: cannot write"));
}

// A file whose end is not a whole JSON line is kept aside and a new file started; a good file
// (or none) is appended to.
TEST_F(OutsideServiceStandInsTest, ADamagedFileIsKeptAsideAndANewOneStarted) {
  const std::string good = R"({"name":"old","params":{},"time":1,"platform":1})"
                           "\n";
  struct Case {
    std::string before;
    const char* damage;  // empty: appended to
  };
  // The damaged cases end in a line without its closing part and newline, a line that is not JSON,
  // a line of 70,000 characters, and 300 brackets that are never closed.
  const Case cases[] = {
      {good, ""},
      {"", ""},
      {good + R"({"name":"cut)", "its last line is cut off"},
      {good + "\x01\x02garbage\n", "its last line is not an event"},
      {good + std::string(70'000, 'x') + "\n", "its last line is too long"},
      {std::string(300, '[') + "\n", "its last line is not an event"},
  };
  const std::filesystem::path path = dir / "analytics.jsonl";
  for (const Case& c : cases) {
    // The set-aside file of the case before would spoil the existence checks below. Removing a
    // file that is not there is no error.
    std::filesystem::remove(dir / "analytics.jsonl.bad");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.before;
    JsonLineFile file(path, "analytics");
    base::ScopedLogCapture capture;
    file.Append(base::Json{{"name", "new"}});
    file.Append(base::Json{{"name", "newer"}});
    const std::vector<base::Json> lines = Lines("analytics.jsonl");
    ASSERT_FALSE(lines.empty()) << c.damage;
    EXPECT_EQ(lines.back()["name"], "newer");
    if (*c.damage == '\0') {
      EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl.bad"));
      EXPECT_EQ(capture.Text(), "");
    } else {
      // Just the two new events: for the cases that begin with the good line, that line went aside
      // with the rest of the file. The undamaged cases skip this count, because they differ: three
      // lines after the good file, two after the empty one.
      EXPECT_EQ(lines.size(), 2u) << c.damage;
      EXPECT_TRUE(std::filesystem::exists(dir / "analytics.jsonl.bad")) << c.damage;
      EXPECT_TRUE(capture.Contains(c.damage)) << capture.Text();
    }
  }
}

}  // namespace
}  // namespace platform
