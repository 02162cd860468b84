// The testers' overlays through the whole program, headless: off for players; with --debug-tools
// the readout is in the dump, key "a" adds 300 coins, the data overlay's export writes a zip into
// the data folder's "export/" and importing it later restores the saves, while an archive with a
// "../" entry leaves the data folder as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/ZipWriter.h"
#include "tests/app/RunPastStartup.h"
#include "tests/support/FakeBackendTest.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string kData = "WordTest/DataTest/Canvas/";

// The names of the files below dir (their contents change as the game saves them).
std::vector<std::string> DebugJourneyFiles(const fs::path& dir) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dir).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class DebugToolsJourneyTest : public ::testing::Test {
 protected:
  DebugToolsJourneyTest() { fs::create_directories(data_); }

  // Past the start-up with the extra options, then the steps; the last state printed.
  json Run(std::vector<std::string> options, const std::string& steps, int* exitCode = nullptr) {
    options.insert(options.begin(), {"--data-dir", data_.string()});
    testsupport::ProgramRun r = RunPastStartup(dir_.path(), options, steps);
    if (exitCode)
      *exitCode = r.exitCode;
    else
      EXPECT_EQ(r.exitCode, 0) << r.err;
    err_ = r.err;
    return json::parse(r.out, nullptr, false);
  }
  int Coins(const json& state) { return state["props"]["coins"].get<int>(); }

  testsupport::TempDir dir_;
  fs::path data_ = dir_.path() / "data";
  std::string err_;
};

TEST_F(DebugToolsJourneyTest, PlayersHaveNoOverlays) {
  const json state = Run({}, "key a\nframes 2\ndump-state -\n");
  EXPECT_TRUE(state["debug"].is_null());
}

TEST_F(DebugToolsJourneyTest, ATesterReadsTheCountersAddsCoinsAndMovesTheSavesAsAZip) {
  json state = Run({"--debug-tools"}, "frames 40\ndump-state -\n");
  const json& readout = state["debug"]["readout"];
  ASSERT_EQ(readout.size(), 6u) << state["debug"];
  EXPECT_EQ(readout[0].get<std::string>().rfind("FPS: ", 0), 0u);
  EXPECT_EQ(readout[5].get<std::string>().rfind("System Memory: ", 0), 0u);
  const int start = Coins(state);

  state = Run({"--debug-tools"},
              "key a\nframes 2\n"
              "click " +
                  kData +
                  "adTestBtn\nframes 2\n"
                  "click " +
                  kData +
                  "ABObj/InputField\ntype save1\n"
                  "click " +
                  kData + "ABObj/ExportBtn\nframes 2\ndump-state -\n");
  EXPECT_EQ(Coins(state), start + 300);
  EXPECT_EQ(state["debug"]["open"], json::array({"DataTest"}));
  const fs::path exported = data_ / "export" / "save1.zip";
  ASSERT_TRUE(fs::exists(exported)) << err_;

  // More coins after the export; the import takes them back and ends the run.
  Run({"--debug-tools"}, "key a\nframes 2\n");
  int exitCode = -1;
  Run({"--debug-tools", "--pick-file", exported.string()},
      "click " + kData + "adTestBtn\nframes 2\nclick " + kData + "ABObj/PickBtn\nwait 3\n",
      &exitCode);
  EXPECT_EQ(exitCode, 0) << err_;
  state = Run({}, "frames 2\ndump-state -\n");
  EXPECT_EQ(Coins(state), start + 300);
}

TEST_F(DebugToolsJourneyTest, AnArchiveLeavingTheFolderIsRefusedAndTheGameRunsOn) {
  Run({}, "frames 2\n");  // a player's records on the disk
  const fs::path evil = dir_.path() / "evil.zip";
  {
    // The writer refuses such a name itself: "Pq/x" is renamed to "../x" in the bytes.
    auto zip = base::ZipWriter::Create(evil.string());
    ASSERT_TRUE(zip);
    ASSERT_TRUE(zip->Add("Pq/x", "overwritten", 0));
    ASSERT_TRUE(zip->Close());
    std::ifstream in(evil, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at = bytes.find("Pq/x"); at != std::string::npos; at = bytes.find("Pq/x", at))
      bytes.replace(at, 4, "../x");
    std::ofstream(evil, std::ios::binary | std::ios::trunc) << bytes;
  }
  const auto saves = DebugJourneyFiles(data_ / "cache");
  // Here the script names the file the picker answers.
  const json state = Run({"--debug-tools"}, "pick-file " + evil.string() + "\nclick " + kData +
                                                "adTestBtn\nframes 2\nclick " + kData +
                                                "ABObj/PickBtn\nwait 3\nframes 2\ndump-state -\n");
  EXPECT_FALSE(state.is_discarded()) << "the run went on";
  EXPECT_NE(err_.find("zip refused"), std::string::npos) << err_;
  EXPECT_EQ(DebugJourneyFiles(data_ / "cache"), saves);
  EXPECT_FALSE(fs::exists(data_ / "x"));
  EXPECT_FALSE(fs::exists(dir_.path() / "x"));
}

const json* DebugJourneyOverlay(const json& state, const std::string& name) {
  for (const json& o : state["debug"]["overlays"])
    if (o["name"] == name) return &o;
  return nullptr;
}

TEST_F(DebugToolsJourneyTest, TheBiddingOverlayRunsAnAuctionAndStoresMadeUpRevenues) {
  fakebackend::FakeBackend backend(fakebackend::FakeBackend::Options{
      testsupport::FakeBackendKeys(), fakebackend::FakeBackend::DefaultFixtures()});
  const std::string host = "127.0.0.1:" + std::to_string(backend.port());
  std::ofstream(data_ / "settings.json") << json{{"bidding", {{"host", host}}}}.dump();
  const std::string open = "click WordTest/BiddingTest/Canvas/adTestBtn\nframes 2\n";
  const std::string b = "click WordTest/BiddingTest/Canvas/ABObj/buttons/";
  json state = Run({"--debug-tools"}, open + b + "9\nframes 2\n" + b + "2\nwait 2\ndump-state -\n");
  const json* bidding = DebugJourneyOverlay(state, "BiddingTest");
  ASSERT_NE(bidding, nullptr) << state["debug"];
  EXPECT_EQ((*bidding)["payload"], "desktop-bid-markup") << err_;
  // The small banner revenues: seven yesterday and two today, each 0.00001 in single precision
  // widened (those of one moment are summed in one entry).
  const double small = static_cast<double>(0.00001f);
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", small);
  EXPECT_STREQ(text, "9.99999974737875e-06");
  const json& revenues = (*bidding)["bannerRevenues"];
  ASSERT_EQ(revenues.size(), 2u) << revenues;
  EXPECT_DOUBLE_EQ(revenues[0].get<double>(), 7 * small);
  EXPECT_DOUBLE_EQ(revenues[1].get<double>(), 2 * small);
  EXPECT_NE((*bidding)["text"].get<std::string>().find("adtype:1\r\n"), std::string::npos);
  EXPECT_NE(err_.find("[bid]:body:"), std::string::npos);
  // The advertising id never reaches the log in the clear.
  std::ifstream idFile(data_ / "advertising_id");
  std::string adId;
  std::getline(idFile, adId);
  ASSERT_FALSE(adId.empty());
  EXPECT_EQ(err_.find(adId), std::string::npos);

  // Without an auction to answer, the request fails.
  std::ofstream(data_ / "settings.json", std::ios::trunc)
      << json{{"bidding", {{"host", "127.0.0.1:1"}}}}.dump();
  Run({"--debug-tools"}, open + b + "2\nwait 2\n");
  EXPECT_NE(err_.find("bid post err"), std::string::npos) << err_;
}

}  // namespace
}  // namespace apptest
