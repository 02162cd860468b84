/*
 * Checks that events reported through EventReportMgr reach a file of JSON lines, and that a file
 * which cannot be written or is damaged does not stop the reporting. The fixture puts a new
 * AnalyticsFileSink on a temporary folder; tests report events and parse the file back with
 * Lines(). Some also hook the reporter, which is a second view: it gets each request with its
 * values as text, while the file holds what was really sent, with types kept.
 */
#include "services/AnalyticsFileSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Json.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "services/EventReportMgr.h"
#include "tests/support/TempDir.h"

namespace MainGame {
namespace {

// Replaces process-wide state (data folder, preferences, clock, sink), so the destructor has to
// put each of them back for the tests that follow.
class AnalyticsFileSinkTest : public ::testing::Test {
 protected:
  AnalyticsFileSinkTest() {
    // Set before DefaultFile() is asked below, because Lines() expects the file in this folder.
    platform::Paths::SetDataDir(dir.path());
    platform::Preferences::CloseShared();
    // A clock that stands still makes the "time" field exact: the same number appears in the
    // expected line of the first test.
    platform::Clock::SetManual(1'798'502'400'000);
    previous = EventReportMgr::SetSink(
        std::make_shared<AnalyticsFileSink>(AnalyticsFileSink::DefaultFile()));
  }
  ~AnalyticsFileSinkTest() override {
    EventReportMgr::SetSink(previous);
    platform::Preferences::CloseShared();
    platform::Paths::Reset();
    platform::Clock::UseRealTime();
  }

  // Reads while the sink is still installed, so each event must have reached the file by the time
  // ReportEvent returns. A line that is not valid JSON makes parse throw, which fails the test.
  std::vector<base::Json> Lines() const {
    std::vector<base::Json> lines;
    std::ifstream in(dir / AnalyticsFileSink::kFileName);
    for (std::string line; std::getline(in, line);)
      lines.push_back(base::Json::parse(line));
    return lines;
  }

  // Outlives the destructor's body, where the sink writing into this folder is taken out.
  testsupport::TempDir dir;
  std::shared_ptr<AnalyticsFileSink> previous;
};

TEST_F(AnalyticsFileSinkTest, EachEventIsOneJsonLineWithItsParameterTypedAndTheTime) {
  EventReportMgr::S().ReportEvent("start_game_skip");
  EventReportMgr::S().ReportEvent("swipe_bonus_word", "level", 12);
  EventReportMgr::S().ReportEvent("json_error", "err", "bad \"quote\"", EventPlatform::All);
  EventReportMgr::S().ReportEvent("time", "time", 1.5, EventPlatform::Adjust);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  // Compares the text and not the parsed value, so the order of the keys counts too. An event
  // reported without a platform is written with 1.
  EXPECT_EQ(lines[0].dump(),
            R"({"name":"start_game_skip","params":{},"time":1798502400000,"platform":1})");
  EXPECT_EQ(lines[1]["params"].dump(), R"({"level":12})");
  EXPECT_EQ(lines[2]["params"]["err"], "bad \"quote\"");
  EXPECT_EQ(lines[2]["platform"], 0);
  EXPECT_EQ(lines[3]["params"]["time"], 1.5);
  EXPECT_EQ(lines[3]["platform"], 3);
}

TEST_F(AnalyticsFileSinkTest, AnEventWithSeveralParametersKeepsThemAllTypedAndInOrder) {
  std::vector<EventReportMgr::Report> seen;
  auto reporter =
      EventReportMgr::SetReporter([&seen](const EventReportMgr::Report& r) { seen.push_back(r); });
  EventReportMgr::S().ReportEvent("start_game",
                                  {{"level", 12}, {"wordTag", std::string("a1")}, {"coins", 0}});
  EventReportMgr::S().ReportEvent("game_page", std::vector<EventReportMgr::Parameter>{});
  // Put back before `seen` goes out of scope, since the lambda refers to it.
  EventReportMgr::SetReporter(std::move(reporter));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["params"], base::Json::parse(R"({"level":12,"wordTag":"a1","coins":0})"));
  EXPECT_EQ(lines[1]["params"].dump(), "{}");
  ASSERT_EQ(seen.size(), 2u);
  // The reporter gets "12" as text where the file has the number 12.
  EXPECT_EQ(seen[0].params, (std::vector<std::pair<std::string, std::string>>{
                                {"level", "12"}, {"wordTag", "a1"}, {"coins", "0"}}));
  EXPECT_EQ(seen[0].argName + "=" + seen[0].argValue, "level=12");  // the first one
  EXPECT_TRUE(seen[1].argName.empty());
}

TEST_F(AnalyticsFileSinkTest, AOncePerInstallEventIsWrittenOnlyTheFirstTimeForItsPlatform) {
  std::vector<std::string> reported;
  auto reporter = EventReportMgr::SetReporter(
      [&](const EventReportMgr::Report& r) { reported.push_back(r.eventName); });
  // The first-time rule holds for the pair of event and platform: of two Firebase requests one is
  // written, and the Facebook one still gets its own line. Three requests make two lines.
  EventReportMgr::S().ReportEvent("first_open", EventPlatform::Firebase, true);
  EventReportMgr::S().ReportEvent("first_open", EventPlatform::Firebase, true);
  EventReportMgr::S().ReportEvent("first_open", EventPlatform::Facebook, true);
  EventReportMgr::SetReporter(std::move(reporter));
  // The reporter sees what the game asks for; the service only what it sends.
  EXPECT_EQ(reported.size(), 3u);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["platform"], 1);
  EXPECT_EQ(lines[1]["platform"], 2);
}

TEST_F(AnalyticsFileSinkTest, AFileThatCannotBeWrittenIsLoggedOnceAndNothingThrows) {
  base::ScopedLogCapture capture;
  // The folder "missing" is not created, so the file cannot be opened.
  EventReportMgr::SetSink(std::make_shared<AnalyticsFileSink>(dir / "missing" / "a.jsonl"));
  EventReportMgr::S().ReportEvent("a");
  EventReportMgr::S().ReportEvent("b");
  const std::string text = capture.Text();
  EXPECT_NE(text.find("analytics: cannot write"), std::string::npos);
  // The first and the last place of the message are the same, so two failed events logged it once.
  EXPECT_EQ(text.find("analytics: cannot write"), text.rfind("analytics: cannot write"));
}

// A file whose end is not a whole event line is kept aside and a new file started; a good file
// (or none) is appended to.
TEST_F(AnalyticsFileSinkTest, ADamagedFileIsKeptAsideAndANewOneStarted) {
  const std::string good = R"({"name":"old","params":{},"time":1,"platform":1})"
                           "\n";
  struct Case {
    std::string before;
    const char* damage;  // empty: appended to
  };
  // The cut line lacks its closing newline. The garbage and the 300 open brackets do end in one
  // but are no events, and the 70,000 characters are reported for their length, not their content.
  const Case cases[] = {
      {good, ""},
      {"", ""},
      {good + R"({"name":"cut)", "its last line is cut off"},
      {good + "\x01\x02garbage\n", "its last line is not an event"},
      {good + std::string(70'000, 'x') + "\n", "its last line is too long"},
      {std::string(300, '[') + "\n", "its last line is not an event"},
  };
  const std::filesystem::path file = dir / AnalyticsFileSink::kFileName;
  for (const Case& c : cases) {
    // Removes the copy left by the case before, which would otherwise pass for this one's.
    std::filesystem::remove(dir / "analytics.jsonl.bad");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.before;
    EventReportMgr::SetSink(std::make_shared<AnalyticsFileSink>(file));
    // Started after the sink is made, so the message is caught only if the damage is noticed at
    // the first event and not in the constructor.
    base::ScopedLogCapture capture;
    EventReportMgr::S().ReportEvent("new");
    EventReportMgr::S().ReportEvent("newer");
    const std::vector<base::Json> lines = Lines();
    ASSERT_FALSE(lines.empty()) << c.damage;
    EXPECT_EQ(lines.back()["name"], "newer");
    if (*c.damage == '\0') {
      // The good file keeps its old line and gains two, making 3; the empty one ends with 2.
      EXPECT_EQ(lines.size(), c.before.empty() ? 2u : 3u);
      EXPECT_EQ(capture.Text(), "");
      continue;
    }
    EXPECT_EQ(lines.size(), 2u) << c.damage;
    std::ifstream aside(dir / "analytics.jsonl.bad", std::ios::binary);
    // The copy holds the old bytes whole, including the good first line, which is not carried over
    // into the new file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.before);
    EXPECT_TRUE(capture.Contains("analytics: " + file.string() + " is damaged (" + c.damage +
                                 "); kept as " + file.string() + ".bad"))
        << capture.Text();
  }
}

}  // namespace
}  // namespace MainGame
