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
  auto r = RunPastStartup(dir_, {"--data-dir", data_.string()});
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

  r = RunPastStartup(dir_, {"--data-dir", data_.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> all = Calls();
  const std::vector<std::string> second(all.begin() + static_cast<long>(first.size()), all.end());
  EXPECT_NE(std::find(second.begin(), second.end(), "LogEvent:start_app"), second.end());
  // The first start's once-only events (the word group's among them) are not sent again.
  ASSERT_NE(std::find(first.begin(), first.end(), "LogEvent:word_list_divide_0"), first.end());
  EXPECT_EQ(std::find(second.begin(), second.end(), "LogEvent:word_list_divide_0"), second.end());
}

}  // namespace
}  // namespace apptest
