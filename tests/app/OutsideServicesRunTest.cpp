// The outside services as the program runs them: every call of the game reaches the stand-in
// services' files in the data folder, after the analytics service's ready gate.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/RunPastStartup.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

class OutsideServicesRun : public ::testing::Test {
 protected:
  OutsideServicesRun() {
    dir_ = fs::path(testing::TempDir()) / ("wordgame-services-" + std::to_string(getpid()) + "-" +
                                           std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    data_ = dir_ / "data";
  }
  ~OutsideServicesRun() override { fs::remove_all(dir_); }

  std::vector<nlohmann::json> Lines(const std::string& file) const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(data_ / file);
    for (std::string line; std::getline(in, line);)
      lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  std::vector<nlohmann::json> LinesOfCall(const std::string& file, const std::string& call) const {
    std::vector<nlohmann::json> found;
    for (auto& line : Lines(file))
      if (line.value("call", "") == call) found.push_back(std::move(line));
    return found;
  }
  static nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
  }
  // The analytics service's calls in order: "CheckDependencies", then "LogEvent:<name>" ...
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& line : Lines("analytics.jsonl")) {
      std::string call = line["call"];
      if (call == "LogEvent") call += ":" + line["name"].get<std::string>();
      calls.push_back(call);
    }
    return calls;
  }

  fs::path dir_, data_;
};

TEST_F(OutsideServicesRun, EventsWaitForTheReadyGateAndARerunRepeatsNoOnceOnlyEvent) {
  auto r = RunPastStartup(dir_, {"--data-dir", data_.string(), "--now", "2026-12-30T10:00:00"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> first = Calls();
  const auto check = std::find(first.begin(), first.end(), "CheckDependencies");
  const auto start = std::find(first.begin(), first.end(), "LogEvent:start_app");
  ASSERT_NE(check, first.end());
  ASSERT_NE(start, first.end());
  EXPECT_LT(check, start);
  // The remote configuration started at the ready moment and fetched (no file: it faults).
  EXPECT_NE(std::find(first.begin(), first.end(), "SetDefaults"), first.end());
  EXPECT_NE(std::find(first.begin(), first.end(), "Fetch"), first.end());
  // The social network was started and told of the app's activation; the attribution service
  // started without an app token in source or file.
  const auto social = Lines("social.jsonl");
  ASSERT_GE(social.size(), 2u);
  EXPECT_EQ(social[0]["call"], "Init");
  EXPECT_EQ(social[1]["call"], "ActivateApp");
  const auto attribution = Lines("attribution.jsonl");
  ASSERT_FALSE(attribution.empty());
  EXPECT_EQ(attribution[0]["appToken"], "none");

  // The next day's starts: the once-only day-two milestones go out the first time only, to the
  // analytics service and the social network alike.
  for (const char* now : {"2026-12-31T16:00:00", "2026-12-31T17:00:00"}) {
    r = RunPastStartup(dir_, {"--data-dir", data_.string(), "--now", now});
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  const std::vector<std::string> all = Calls();
  EXPECT_EQ(std::count(all.begin(), all.end(), "LogEvent:start_app"), 3);
  std::vector<std::string> socialEvents;
  for (const auto& line : Lines("social.jsonl"))
    if (line["call"] == "LogAppEvent") socialEvents.push_back(line["name"]);
  for (const char* once : {"day_2_open", "second_day_retention"}) {
    EXPECT_EQ(std::count(all.begin(), all.end(), std::string("LogEvent:") + once), 1) << once;
    EXPECT_EQ(std::count(socialEvents.begin(), socialEvents.end(), once), 1) << once;
  }
}

// Local notifications: the alarms land in the notifications file, the native flags in the native
// store, and the permission flow in the notification helper's call log and the analytics file.
TEST_F(OutsideServicesRun, TheStartSetsTheAlarmsAndTheSettingsSwitchAsksTheBlockingSystem) {
  // The system blocks the game's notifications, and refuses when asked.
  fs::create_directories(data_);
  std::ofstream(data_ / "settings.json")
      << R"({"sdk": {"notifications": {"permission": "blocked"}}})";
  // While the system blocks them the dialog shows notifications off: each tap on the switch turns
  // the game's switch on and asks the system again.
  const std::string tap =
      "click UIRoot/PanelRoot/SettingDialogPanel/newBg/notificationBtn\nwait 1\n";
  const std::string rest = "open-dialog SettingDialogPanel\nwait 1\n" + tap + tap;
  auto r = RunPastStartup(dir_, {"--data-dir", data_.string(), "--now", "2026-03-10T09:00:00"},
                          rest + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<int> ids;
  for (const auto& alarm : ReadJson(data_ / "notifications.json"))
    ids.push_back(alarm["id"]);
  EXPECT_EQ(ids, (std::vector<int>{10010, 10020, 10030}));  // today's, in time order

  const nlohmann::json native = ReadJson(data_ / "native_prefs.json");
  EXPECT_EQ(native.value("push_flow_group", -1), 1);
  EXPECT_EQ(native.value("test_new_noti", -1), 1);
  EXPECT_EQ(native.value("noti_test_group", ""), "1");
  EXPECT_FALSE(native.contains("tournament_unlock"));

  // The first start asked once, each tap once more, and every answer was "no".
  EXPECT_EQ(LinesOfCall("notification_calls.jsonl", "requestNotificationPermission").size(), 3u);
  std::vector<std::string> switches;
  for (const auto& line : LinesOfCall("notification_calls.jsonl", "setNotiOpen"))
    switches.push_back(line["args"].dump());
  EXPECT_EQ(switches, (std::vector<std::string>{"[true]", "[true]", "[true]"}));
  std::vector<std::string> answers;
  for (const auto& line : LinesOfCall("analytics.jsonl", "LogEvent"))
    if (line["name"] == "notification_status") answers.push_back(line["params"].dump());
  EXPECT_EQ(answers, std::vector<std::string>(3, R"({"status":"0"})"));
}

// With the system allowing them, the dialog shows notifications on: a tap and the confirmation
// turn them off, the next tap on again without asking the system.
TEST_F(OutsideServicesRun, TheSettingsSwitchTurnsNotificationsOffAndOnWhileTheSystemAllows) {
  const std::string dialog = "click UIRoot/PanelRoot/SettingDialogPanel/";
  const std::string rest = "open-dialog SettingDialogPanel\nwait 1\n" + dialog +
                           "newBg/notificationBtn\nwait 1\n" + dialog +
                           "confirmGroup/confirmAnimRoot/okBtn\nwait 1\n" + dialog +
                           "newBg/notificationBtn\nwait 1\n";
  auto r = RunPastStartup(dir_, {"--data-dir", data_.string(), "--now", "2026-03-10T09:00:00"},
                          rest + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> switches;
  for (const auto& line : LinesOfCall("notification_calls.jsonl", "setNotiOpen"))
    switches.push_back(line["args"].dump());
  EXPECT_EQ(switches, (std::vector<std::string>{"[true]", "[false]", "[true]"}));
  // Only the first start asked, and the system said yes.
  EXPECT_EQ(LinesOfCall("notification_calls.jsonl", "requestNotificationPermission").size(), 1u);
  std::vector<std::string> answers;
  for (const auto& line : LinesOfCall("analytics.jsonl", "LogEvent"))
    if (line["name"] == "notification_status") answers.push_back(line["params"].dump());
  EXPECT_EQ(answers, std::vector<std::string>{R"({"status":"1"})"});
  // Turning on set the day's alarms again; turning off took none away.
  EXPECT_EQ(LinesOfCall("notification_calls.jsonl", "setDailyNotificationAlarm").size(), 6u);
  EXPECT_EQ(ReadJson(data_ / "notifications.json").size(), 3u);
}

}  // namespace
}  // namespace apptest
