// The special topics through the whole program, headless, read off the state dump the way a
// player reads the screen: an English player of the topic-skin group with the topics open and
// 100 coins taps the topic button, a topic too dear for the coins, then the first topic; plays
// its first level by dragging the words, sees the pass popup count the level and goes back to
// the list, which shows one level of the topic done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/storage/SerializeHelper.h"
#include "playerdata/SaveRecordCatalogue.h"
#include "tests/app/BoardDump.h"
#include "tests/app/DumpedRun.h"
#include "tests/app/StateDump.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

class TopicJourneyTest : public ::testing::Test {
 protected:
  // Level 61 won 60 times, the topics open in the topic-skin group, topics 1 to 3 unlocked.
  void WritePlayer() {
    const std::filesystem::path data = dir / "data";
    std::filesystem::remove_all(data);
    Write(data, "GameData", "",
          {{"playCount", 60},
           {"topicUnlocked", true},
           {"levelThemeTestGroup", 1},
           {"ouTopicSkinTestGroup", 1},
           {"propsData", {{"1", {{"count", 100}}}}}});
    Write(data, "SaveProgressData", "m_SaveProgressData_English_Handler",
          {{"levelNum", 61}, {"unlockLevel", 61}});
    WriteByName(data, "en_theme", {{"unlockedThemes", {1, 2, 3}}});
  }

  static void Write(const std::filesystem::path& data, const std::string& recordClass,
                    const std::string& netKey, const json& fields) {
    for (const MainGame::SaveRecordInfo& info : MainGame::SaveRecordCatalogue::Records()) {
      if (info.recordClass != recordClass || (!netKey.empty() && info.netDataKey != netKey))
        continue;
      Put(data, info, fields);
      return;
    }
    FAIL() << "no record " << recordClass;
  }
  static void WriteByName(const std::filesystem::path& data, const std::string& name,
                          const json& fields) {
    for (const MainGame::SaveRecordInfo& info : MainGame::SaveRecordCatalogue::Records()) {
      if (info.fileName != name) continue;
      Put(data, info, fields);
      return;
    }
    FAIL() << "no record " << name;
  }
  static void Put(const std::filesystem::path& data, const MainGame::SaveRecordInfo& info,
                  const json& fields) {
    std::filesystem::create_directories(data / "cache");
    std::ofstream(data / "cache" / info.savedName, std::ios::binary)
        << TesselFramework::SerializeHelper::EncodeBody(fields.dump(), info.encry);
  }

  // Runs past the start-up, then `steps`, in which "DUMP" stands for a state dump; the states
  // dumped, in order. A run starts from the same player (`fresh`), or goes on from the data the
  // last run left.
  std::vector<json> Run(const std::string& steps, bool fresh) {
    if (fresh) WritePlayer();
    return RunDumping(dir.path(), dir.path() / "data", steps);
  }
  json Replay(const std::string& steps, bool fresh = true) {
    std::vector<json> states = Run(steps + "DUMP\n", fresh);
    return states.empty() ? json() : states.back();
  }

  static std::string TapOn(const json& state, const std::string& name) {
    const json* found = FindObject(state["objects"], name);
    if (!found || !(*found)["active"].get<bool>()) return {};
    const json& r = (*found)["rect"];
    return "tap " +
           std::to_string(static_cast<int>(r["x"].get<double>() + r["width"].get<double>() / 2)) +
           " " +
           std::to_string(static_cast<int>(r["y"].get<double>() + r["height"].get<double>() / 2)) +
           "\n";
  }

  static const json* Card(const json& state, int id) {
    for (const json& c : state["topics"]["list"]["cards"])
      if (c["id"] == id) return &c;
    return nullptr;
  }

  testsupport::TempDir dir;
};

TEST_F(TopicJourneyTest, APlayerUnlocksNothingTooDearPlaysTheFirstTopicAndSeesItCounted) {
  std::string steps = "wait 1\n";
  json state = Replay(steps);
  ASSERT_FALSE(state.is_discarded());
  // The home screen's one-time guides come first, each answered by tapping what it points at.
  for (int guide = 0; guide < 6 && state["home"]["guide"]["showing"] == true; ++guide) {
    const std::string lifted = TapOn(state, state["home"]["guide"]["lifted"].get<std::string>());
    ASSERT_FALSE(lifted.empty()) << state["home"]["guide"].dump();
    steps += lifted + "wait 2\n";
    state = Replay(steps);
  }
  std::string topics = TapOn(state, "bigTopicBtn");
  if (topics.empty()) topics = TapOn(state, "smallTopicBtn");
  ASSERT_FALSE(topics.empty()) << "no topic button on the home screen";
  steps += topics + "wait 2\n";
  state = Replay(steps);
  ASSERT_EQ(state["topics"]["list"]["open"], true) << state["panels"].dump();
  EXPECT_EQ(state["topics"]["list"]["kind"], "new");
  ASSERT_EQ(state["topics"]["list"]["cards"].size(), 10u);
  ASSERT_NE(Card(state, 1), nullptr);
  EXPECT_EQ((*Card(state, 1))["progress"], "0/6");

  // Topic 4 costs 300 coins: with 100 it stays locked and the coins stay.
  steps +=
      "click UIRoot/PanelRoot/LevelThemeNewPanel/+safeArea/scroll/Viewport/+content/topic_4\n"
      "wait 1\n";
  state = Replay(steps);
  EXPECT_EQ((*Card(state, 4))["unlocked"], false);
  EXPECT_EQ(state["props"]["coins"], 100) << state["props"].dump();

  // Topic 1 starts its first level and the list closes.
  steps +=
      "click UIRoot/PanelRoot/LevelThemeNewPanel/+safeArea/scroll/Viewport/+content/topic_1\n"
      "wait 3\n";
  state = Replay(steps);
  EXPECT_EQ(state["game"]["mode"], "topic");
  EXPECT_EQ(state["topics"]["playing"]["themeId"], 1);
  EXPECT_EQ(state["topics"]["playing"]["level"], 1);
  EXPECT_EQ(state["topics"]["list"]["open"], false);

  // Each board is made at random when its level is first built, and kept in the topic's record:
  // from here on every run goes on from the last one's data, back into the level in play, and
  // drags one word.
  const std::string back = topics +
                           "wait 2\n"
                           "click UIRoot/PanelRoot/LevelThemeNewPanel/+safeArea/scroll/Viewport/"
                           "+content/topic_1\n"
                           "wait 3\n";
  json listed;
  for (int move = 0; move < 8 && state["topics"]["pass"]["open"] != true; ++move) {
    ASSERT_EQ(state["topics"]["playing"]["themeId"], 1) << state["panels"].dump();
    std::vector<std::string> words;
    for (const json& w : state["level"]["words"])
      if (!w["found"].get<bool>()) words.push_back(w["word"]);
    ASSERT_FALSE(words.empty());
    std::optional<BoardRun> run = FindWordOnBoard(state["board"], words);
    ASSERT_TRUE(run.has_value()) << state["board"].dump();
    const std::string drag = DragStep(state["board"], run->cells.front(), run->cells.back());
    if (words.size() > 1) {
      state = Replay(back + drag + "wait 2\n", false);
      continue;
    }
    // The last word: the pass popup, then back to the list, in the same run.
    std::vector<json> states = Run(back + drag +
                                       "wait 4\nDUMP\n"
                                       "click UIRoot/PanelRoot/TopicLevelPassPanel/bg/+backBtn\n"
                                       "wait 2\nDUMP\n",
                                   false);
    ASSERT_EQ(states.size(), 2u);
    state = states[0];
    listed = states[1];
  }
  // The pass popup: one of the topic's six levels done, the bar grown to a sixth.
  ASSERT_EQ(state["topics"]["pass"]["open"], true) << state["panels"].dump();
  EXPECT_EQ(state["topics"]["pass"]["themeId"], 1);
  const std::string caption = state["topics"]["pass"]["text"];
  EXPECT_EQ(caption.substr(caption.size() - 5), "(1/6)") << caption;
  EXPECT_NEAR(state["topics"]["pass"]["fill"].get<double>(), 1.0 / 6, 1e-4);

  ASSERT_EQ(listed["topics"]["list"]["open"], true) << listed["panels"].dump();
  EXPECT_EQ(listed["game"]["mode"], "main");
  ASSERT_NE(Card(listed, 1), nullptr);
  EXPECT_EQ((*Card(listed, 1))["progress"], "1/6");
  EXPECT_EQ((*Card(listed, 1))["level"], 2);
  EXPECT_EQ(listed["topics"]["entries"][0]["level"], 2);
}

}  // namespace
}  // namespace apptest
