// The daily challenge through the whole program, headless, on 7 May 2024 against the local
// back-end: the first start downloads and caches the month; the next start offers it at home,
// the challenge button plays the day's level built from the month's words, and finishing it
// sends the star into the calendar, which finishes day 7 and pays the first milestone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/storage/SerializeHelper.h"
#include "playerdata/SaveRecordCatalogue.h"
#include "tests/app/BoardDump.h"
#include "tests/app/StateDump.h"
#include "tests/support/FakeBackendTest.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

constexpr const char* kMay7 = "2024-05-07T10:00:00";
// The player installed on 1 May 2024 (UTC ms), so the 7th is not the install day.
constexpr int64_t kInstalled = 1'714'521'600'000;

bool DcPanelOpen(const json& state, const std::string& name) {
  for (const json& p : state["panels"]["open"])
    if (p["name"] == name) return true;
  return false;
}

std::optional<std::string> TapObject(const json& state, const std::string& name) {
  const json* found = FindObject(state["objects"], name);
  if (!found || !(*found)["active"].get<bool>() || !(*found).contains("rect")) return std::nullopt;
  const json& r = (*found)["rect"];
  return "tap " +
         std::to_string(static_cast<int>(r["x"].get<double>() + r["width"].get<double>() / 2)) +
         " " +
         std::to_string(static_cast<int>(r["y"].get<double>() + r["height"].get<double>() / 2)) +
         "\nwait 1\n";
}

bool Holds(const json& list, int value) {
  for (const json& v : list)
    if (v == value) return true;
  return false;
}

class DailyChallengeJourneyTest : public ::testing::Test {
 protected:
  DailyChallengeJourneyTest()
      : backend_(fakebackend::FakeBackend::Options{
            testsupport::FakeBackendKeys(), fakebackend::FakeBackend::DefaultFixtures(), 0}) {
    data_ = dir_.path() / "data";
    std::filesystem::create_directories(data_);
    using Keys = testsupport::BackendTestKeys;
    json settings = {{"backend",
                      {{"url", backend_.url()},
                       {"urlKey", Keys::kUrlKey},
                       {"payloadKey", Keys::kPayloadKey},
                       {"testUrl", backend_.url()},
                       {"testUrlKey", Keys::kTestUrlKey},
                       {"testPayloadKey", Keys::kTestPayloadKey},
                       {"payloadIv", Keys::kPayloadIv}}}};
    std::ofstream(data_ / "settings.json") << settings.dump();
    // A returning player at level 11 outside the unlock-dialog group: the challenge is offered
    // once the month is loaded.
    Write("GameData", "",
          {{"appVersion", WORDGAME_VERSION_CODE},
           {"playCount", 10},
           {"showDcTimeTestGroup", 0},
           {"installTimeStamp", kInstalled}});
    Write("SaveProgressData", "m_SaveProgressData_English_Handler", {{"levelNum", 11}});
  }

  void Write(const std::string& recordClass, const std::string& netKey, const json& fields) {
    for (const MainGame::SaveRecordInfo& info : MainGame::SaveRecordCatalogue::Records()) {
      if (info.recordClass != recordClass || (!netKey.empty() && info.netDataKey != netKey))
        continue;
      std::filesystem::create_directories(data_ / "cache");
      std::ofstream(data_ / "cache" / info.savedName, std::ios::binary)
          << TesselFramework::SerializeHelper::EncodeBody(fields.dump(), info.encry);
      return;
    }
    FAIL() << "no record " << recordClass;
  }

  // Runs the program past its start-up, then lets `step` choose each move from the state, until
  // it gives none; returns the last state.
  json Play(const std::function<std::optional<std::string>(const json&)>& step) {
    json last;
    int rounds = 0;
    testsupport::ProgramRun r = testsupport::RunProgramSession(
        WORDGAME_EXECUTABLE,
        {"--headless", "--lang", "en", "--now", kMay7, "--data-dir", data_.string(), "--script",
         "-"},
        dir_.path(), "frames 5\ndump-state -\n",
        [&](const std::string& line) -> std::optional<std::string> {
          const json state = json::parse(line, nullptr, false);
          if (state.is_discarded()) return "frames 5\ndump-state -\n";
          last = state;
          if (++rounds > 400) return std::nullopt;
          if (state["startup"]["finished"] != true || state["panels"]["open"].empty())
            return "frames 5\ndump-state -\n";
          std::optional<std::string> move = step(state);
          if (!move) return std::nullopt;
          return *move + "dump-state -\n";
        });
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_LE(rounds, 400) << last.dump();
    return last;
  }

  testsupport::TempDir dir_;
  std::filesystem::path data_;
  fakebackend::FakeBackend backend_;
};

TEST_F(DailyChallengeJourneyTest, TheMonthArrivesThenTodaysLevelSendsItsStarIntoTheCalendar) {
  // First start: the month is downloaded, cached and (English being the game language) loaded.
  int waits = 0;
  json first = Play([&](const json& state) -> std::optional<std::string> {
    const bool loaded = !state["dc"]["loadedMonths"].empty();
    if (loaded || ++waits > 20) return std::nullopt;
    return std::string("wait 1\n");
  });
  ASSERT_EQ(first["dc"]["loadedMonths"], json::array({"202405"})) << first["dc"].dump();
  EXPECT_TRUE(
      std::filesystem::exists(data_ / "Localization" / "English" / "dc_config_202405.json"));

  // Second start: home offers the challenge; its button plays day 7, whose words are found one
  // by one; the finish popup's star lands in the calendar, which pays the first milestone.
  bool entered = false;
  int moves = 0;
  std::vector<std::string> levelWords;
  json last = Play([&](const json& state) -> std::optional<std::string> {
    if (++moves > 150) return std::nullopt;
    if (Holds(state["dc"]["finishedDays"], 7) && Holds(state["dc"]["claimedRewards"], 1))
      return std::nullopt;
    if (!entered && DcPanelOpen(state, "HomePanel")) {
      for (const char* button : {"bigDcBtn", "smallDcBtn", "topDcBtn"}) {
        if (std::optional<std::string> tap = TapObject(state, button)) {
          entered = true;
          return *tap + "wait 2\n";
        }
      }
    }
    // The first challenge level explains itself once.
    if (DcPanelOpen(state, "DCGuideDialogPanel")) {
      if (std::optional<std::string> tap = TapObject(state, "+continueBtn")) return *tap;
    }
    if (entered && state["level"].is_object() && state["board"].is_object()) {
      std::vector<std::string> words;
      if (levelWords.empty())
        for (const json& w : state["level"]["words"])
          levelWords.push_back(w["word"]);
      for (const json& w : state["level"]["words"])
        if (!w["found"].get<bool>()) words.push_back(w["word"]);
      if (std::optional<BoardRun> run = FindWordOnBoard(state["board"], words))
        return DragStep(state["board"], run->cells.front(), run->cells.back()) + "wait 2\n";
    }
    return std::string("wait 1\n");
  });
  ASSERT_TRUE(entered) << last["panels"].dump() << last["dc"].dump() << last["home"].dump()
                       << last["game"].dump();
  // Day 7 of the back-end's month: the topic word, its hint word, then the deciphered words.
  EXPECT_EQ(levelWords, (std::vector<std::string>{"MUSIC", "SONG", "DRUM", "NOTE", "PIANO"}));
  EXPECT_TRUE(Holds(last["dc"]["finishedDays"], 7)) << last["dc"].dump();
  EXPECT_TRUE(Holds(last["dc"]["claimedRewards"], 1)) << last["dc"].dump();
}

}  // namespace
}  // namespace apptest
