// The special topics through the whole program, headless, read off the state dump the way a
// player reads the screen: an English player of the topic-skin group with the topics open and
// 100 coins taps the topic button, a topic too dear for the coins, then the first topic; plays
// its first level by dragging the words, sees the pass popup count the level and goes back to
// the list, which shows one level of the topic done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/storage/SerializeHelper.h"
#include "playerdata/SaveRecordCatalogue.h"
#include "tests/app/BoardDump.h"
#include "tests/app/DumpedRun.h"
#include "tests/app/SavedRecords.h"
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
    WriteRecordFile(data, "GameData", "",
                    {{"playCount", 60},
                     {"topicUnlocked", true},
                     {"levelThemeTestGroup", 1},
                     {"ouTopicSkinTestGroup", 1},
                     {"propsData", {{"1", {{"count", 100}}}}}});
    WriteRecordFile(data, "SaveProgressData", "m_SaveProgressData_English_Handler",
                    {{"levelNum", 61}, {"unlockLevel", 61}});
    WriteRecordFile(data, "ThemeSaveData", "", topics_, "en_theme");
  }

  // The topic record as the last run left it on the disk.
  json SavedTopics() const {
    for (const MainGame::SaveRecordInfo& info : MainGame::SaveRecordCatalogue::Records()) {
      if (info.fileName != "en_theme") continue;
      std::ifstream in(dir.path() / "data" / "cache" / info.savedName, std::ios::binary);
      std::string body((std::istreambuf_iterator<char>(in)), {});
      const std::optional<std::string> text =
          TesselFramework::SerializeHelper::DecodeBody(body, info.encry);
      return text ? json::parse(*text, nullptr, false) : json();
    }
    return json();
  }

  json topics_ = {{"unlockedThemes", {1, 2, 3}}};

  // Runs the player from the same start past the start-up, then `steps`, in which "DUMP" stands
  // for a state dump; the states dumped, in order.
  std::vector<json> Run(const std::string& steps) {
    WritePlayer();
    return RunDumping(dir.path(), dir.path() / "data", steps);
  }
  json Replay(const std::string& steps) {
    std::vector<json> states = Run(steps + "DUMP\n");
    return states.empty() ? json() : states.back();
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
    const std::string lifted =
        TapOn(state, state["home"]["guide"]["lifted"].get<std::string>(), true);
    ASSERT_FALSE(lifted.empty()) << state["home"]["guide"].dump();
    steps += lifted + "wait 2\n";
    state = Replay(steps);
  }
  std::string topics = TapOn(state, "bigTopicBtn", true);
  if (topics.empty()) topics = TapOn(state, "smallTopicBtn", true);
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

  // The level's board is made at random when the level is first built and kept in the topic
  // record with the level in play: the player starts from that record from here on, so every
  // replay meets the same board.
  topics_ = SavedTopics();
  ASSERT_EQ(topics_["playingLevelDatas"].size(), 1u) << topics_.dump();
  state = Replay(steps);
  ASSERT_EQ(state["topics"]["playing"]["themeId"], 1);
  json listed;
  for (int move = 0; move < 8 && state["topics"]["pass"]["open"] != true; ++move) {
    std::vector<std::string> words;
    for (const json& w : state["level"]["words"])
      if (!w["found"].get<bool>()) words.push_back(w["word"]);
    ASSERT_FALSE(words.empty());
    std::optional<BoardRun> run = FindWordOnBoard(state["board"], words);
    ASSERT_TRUE(run.has_value()) << state["board"].dump();
    steps += DragStep(state["board"], run->cells.front(), run->cells.back()) + "wait 2\n";
    if (words.size() > 1) {
      state = Replay(steps);
      continue;
    }
    // The last word: the pass popup, then back to the list, in the same run.
    std::vector<json> states = Run(steps +
                                   "wait 2\nDUMP\n"
                                   "click UIRoot/PanelRoot/TopicLevelPassPanel/bg/+backBtn\n"
                                   "wait 2\nDUMP\n");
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
