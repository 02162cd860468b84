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

}  // namespace
}  // namespace apptest
