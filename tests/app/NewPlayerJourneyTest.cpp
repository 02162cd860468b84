// A new player's first twelve levels through the whole program, headless, with the test ad on:
// the gift levels 5 and 10, a bonus word found along the way and a restart of the program on
// the same data folder after level 3. Every move is read off the state dump the way a player reads
// the screen: words are dragged where they lie, buttons tapped where they are. The end state shows
// the coins the gifts brought, the level reached and which placeholders the journey went
// through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/levels/ZipHelper.h"
#include "platform/Paths.h"
#include "tests/app/BoardDump.h"
#include "tests/app/RunPastStartup.h"
#include "tests/app/StateDump.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

std::string Upper(std::string s) {
  for (char& c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The English bonus-word list the game ships, upper case.
std::set<std::string> EnglishWords() {
  std::ifstream in(platform::Paths::ContentDir() / "en_all_words.txt", std::ios::binary);
  std::stringstream packed;
  packed << in.rdbuf();
  std::set<std::string> words;
  const json list = json::parse(MainGame::ZipHelper::DeZipStr(packed.str()), nullptr, false);
  if (list.is_discarded()) return words;
  for (const json& w : list["wordsarray"])
    words.insert(Upper(w.get<std::string>()));
  return words;
}

// Every straight run of three or more letters on the board that is a word of `dictionary` and
// not one of `exclude`.
std::vector<std::string> BonusCandidates(const json& board, const std::set<std::string>& dictionary,
                                         const std::set<std::string>& exclude) {
  std::map<std::pair<int, int>, std::string> at;
  for (const json& c : board["cells"])
    at[{c["row"].get<int>(), c["col"].get<int>()}] = Upper(c["letter"].get<std::string>());
  std::vector<std::string> found;
  const int steps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (const auto& [start, letter] : at) {
    for (const auto& step : steps) {
      std::string word = letter;
      for (int i = 1;; ++i) {
        auto it = at.find({start.first + step[0] * i, start.second + step[1] * i});
        if (it == at.end()) break;
        word += it->second;
        if (word.size() >= 3 && dictionary.count(word) && !exclude.count(word))
          found.push_back(word);
      }
    }
  }
  return found;
}

// What the journey saw on the way.
struct Journey {
  std::vector<std::string> dialogs;      // every dialog that came on top, in order
  std::vector<int> giftCoins;            // the coins each reward dialog brought
  std::optional<std::string> bonusWord;  // the bonus word found
  json last;                             // the last state dumped
  json firstLevel;  // the run's first state with the level screen open and playing
  std::vector<std::string> boosterGuides;  // the booster guides read, in order
  int stuckRounds = 0;
  std::optional<int> stoppedAt;  // a level that stopped taking words
};

class NewPlayerJourneyTest : public ::testing::Test {
 protected:
  // Plays from whatever the data folder holds until the level screen shows `stopAt`; then quits.
  void PlayUntil(int stopAt, std::vector<std::string> extraArgs = {}) {
    std::optional<int> coinsBeforeReward;
    rounds_ = 0;
    journey_.stuckRounds = 0;
    journey_.firstLevel = nullptr;
    tries_.clear();
    const std::string round = "dump-state -\n";
    std::vector<std::string> args = {"--headless", "--data-dir", data_.string(), "--script", "-"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    testsupport::ProgramRun r = testsupport::RunProgramSession(
        WORDGAME_EXECUTABLE, args, dir_.path(), "frames 5\n" + round,
        [&](const std::string& line) -> std::optional<std::string> {
          const json state = json::parse(line, nullptr, false);
          if (state.is_discarded()) return "frames 5\n" + round;
          journey_.last = state;
          if (++rounds_ > kMaxRounds || journey_.stuckRounds > kMaxStuck) return std::nullopt;
          std::optional<std::string> move = NextMove(state, stopAt, coinsBeforeReward);
          if (!move) return std::nullopt;
          return *move + round;
        });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_FALSE(journey_.stoppedAt)
        << "level " << *journey_.stoppedAt << " stopped taking words: " << journey_.last.dump();
    ASSERT_LE(rounds_, kMaxRounds) << journey_.last.dump();
    ASSERT_LE(journey_.stuckRounds, kMaxStuck) << journey_.last.dump();
  }

  static std::vector<std::string> OpenPanels(const json& state) {
    std::vector<std::string> names;
    for (const json& p : state["panels"]["open"])
      names.push_back(p["name"]);
    return names;
  }

  // The topmost panel a player deals with: the top bar, masks and effect layers sit above their
  // screens but are not what the player answers.
  static std::string TopPanel(const json& state) {
    static const std::set<std::string> overlays = {"TopBarPanel", "MaskPanel", "UIParticlePanel",
                                                   "TransitionPanel", "WaitingPanel"};
    for (const std::string& name : OpenPanels(state))
      if (!overlays.count(name)) return name;
    return "";
  }

  // A tap in the middle of the named button when a player could tap it now.
  static std::optional<std::string> Tap(const json& objects, const std::string& name) {
    // A template marks a control its panel binds with a leading "+".
    const json* button = FindObject(objects, name);
    if (!button) button = FindObject(objects, "+" + name);
    if (!button || !(*button)["active"].get<bool>()) return std::nullopt;
    if (button->contains("interactable") && !(*button)["interactable"].get<bool>())
      return std::nullopt;
    if (button->contains("alpha") && (*button)["alpha"].get<double>() < 0.99) return std::nullopt;
    const json& rect = (*button)["rect"];
    const int x = static_cast<int>(rect["x"].get<double>() + rect["width"].get<double>() / 2);
    const int y = static_cast<int>(rect["y"].get<double>() + rect["height"].get<double>() / 2);
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\n";
  }

  std::optional<std::string> NextMove(const json& state, int stopAt,
                                      std::optional<int>& coinsBeforeReward) {
    if (state["startup"]["finished"] != true || OpenPanels(state).empty()) return "frames 5\n";
    const int coins = state["props"]["coins"].get<int>();
    const std::string top = TopPanel(state);
    if (const json* ad = FindObject(state["objects"], "TestAdOverlay");
        ad && (*ad)["active"].get<bool>())
      return "wait 1\n";
    if (top != "MainGamePanel" && top != "HomePanel" && top != "LevelPassPanel" &&
        (journey_.dialogs.empty() || journey_.dialogs.back() != top))
      journey_.dialogs.push_back(top);
    if (coinsBeforeReward && top != "RewardCommonDialogPanel") {
      journey_.giftCoins.push_back(coins - *coinsBeforeReward);
      coinsBeforeReward.reset();
    }
    const json& level = state["level"];
    if (top == "MainGamePanel" && level.is_object() && level["started"] == true &&
        journey_.firstLevel.is_null())
      journey_.firstLevel = state;
    if (top == "MainGamePanel" && level.is_object() && level["level"].get<int>() >= stopAt)
      return std::nullopt;

    std::optional<std::string> move;
    if (top == "MainGamePanel" && level.is_object()) {
      // A booster's guide holds the board until the player has read it.
      if (const std::optional<std::string> ok = BoosterGuideOk(state["objects"])) {
        // The dump can name the guide a frame late; a guide is counted once it has its booster,
        // and a second tap on OK while the guide closes changes nothing.
        const std::string guide = level["guide"];
        if (guide != "Normal" &&
            (journey_.boosterGuides.empty() || journey_.boosterGuides.back() != guide))
          journey_.boosterGuides.push_back(guide);
        return ok;
      }
      move = WordMove(state);
      // The level screen has stopped taking words: the journey ends there and fails.
      if (!move && LevelStopped(state)) {
        journey_.stoppedAt = level["level"].get<int>();
        return std::nullopt;
      }
    } else if (top == "HomePanel") {
      move = Tap(state["objects"], "playBtn");
    } else if (top == "LevelPassPanel") {
      move = Tap(state["objects"], "nextBtn");
    } else if (top == "RewardCommonDialogPanel") {
      if (!coinsBeforeReward) coinsBeforeReward = coins;
      move = Tap(state["objects"], "claimBtn");
    } else if (top == "ExtraTipPanel") {
      // The first bonus word's tip points at the bonus button it lifted: the player taps it.
      move = Tap(state["objects"], "ExtraBtn");
    } else if (top == "TopRatePanel") {
      // The rating question: not enjoying it, and no feedback either, as a hurried player
      // answers.
      for (const char* name : {"noFeedBtn", "noRateBtn", "noEnjoyBtn"})
        if ((move = Tap(state["objects"], name))) break;
    } else {
      // Another dialog on the way: its own button that takes the player on.
      for (const char* name : {"claimBtn", "getBtn", "okBtn", "closeBtn", "continueBtn"})
        if ((move = Tap(state["objects"], name))) break;
    }
    if (move) {
      journey_.stuckRounds = 0;
      return move;
    }
    ++journey_.stuckRounds;
    return "wait 1\n";
  }

  // The OK button of the booster guide when the guide shows over the level screen.
  static std::optional<std::string> BoosterGuideOk(const json& objects) {
    const json* guide = FindObject(objects, "PropGuide");
    if (!guide) return std::nullopt;
    const json* content = FindObject((*guide)["children"], "content");
    if (!content || !(*content)["active"].get<bool>()) return std::nullopt;
    return Tap((*content)["children"], "Btn");
  }

  // Nothing left to drag on the board while a word of the level was dragged twice in vain.
  bool LevelStopped(const json& state) const {
    const int number = state["level"]["level"].get<int>();
    for (const json& w : state["level"]["words"]) {
      auto it = tries_.find({number, w["word"]});
      if (!w["found"].get<bool>() && it != tries_.end() && it->second >= 2) return true;
    }
    return false;
  }

  // Drags the next word of the level: one bonus word once the tutorial is over, else the
  // level's own words.
  std::optional<std::string> WordMove(const json& state) {
    const json& level = state["level"];
    const json& board = state["board"];
    std::vector<std::string> words;
    std::set<std::string> own;
    if (level["tutorial"].is_object()) words.push_back(level["tutorial"]["word"]);
    const int number = level["level"].get<int>();
    for (const json& w : level["words"]) {
      own.insert(Upper(w["word"].get<std::string>()));
      // A word dragged twice that still reads as not found is left for the others.
      if (!w["found"].get<bool>() && tries_[{number, w["word"]}] < 2) words.push_back(w["word"]);
    }
    if (!journey_.bonusWord && !level["tutorial"].is_object() && level["level"].get<int>() >= 3) {
      for (const std::string& bonus : BonusCandidates(board, dictionary_, own)) {
        if (std::optional<BoardRun> run = FindWordOnBoard(board, {bonus})) {
          journey_.bonusWord = bonus;
          return DragStep(board, run->cells.front(), run->cells.back()) + "wait 2\n";
        }
      }
    }
    std::optional<BoardRun> run = FindWordOnBoard(board, words);
    if (!run) return std::nullopt;
    ++tries_[{number, run->word}];
    return DragStep(board, run->cells.front(), run->cells.back()) + "wait 2\n";
  }

  static constexpr int kMaxRounds = 1500;
  static constexpr int kMaxStuck = 40;

  testsupport::TempDir dir_;
  std::filesystem::path data_ = dir_.path() / "data";
  std::set<std::string> dictionary_ = EnglishWords();
  Journey journey_;
  std::map<std::pair<int, std::string>, int> tries_;  // drags of each (level, word)
  int rounds_ = 0;
};

TEST_F(NewPlayerJourneyTest, TwelveLevelsWithGiftsABonusWordAndARestart) {
  std::filesystem::create_directories(data_);
  std::ofstream(data_ / "settings.json") << R"({"ads": {"testAd": true}})";
  ASSERT_FALSE(dictionary_.empty());

  // Up to level 4 (a bonus word found in level 3), then the program ends and starts again on
  // the same data.
  PlayUntil(4);
  const json before = journey_.last;
  ASSERT_TRUE(before["level"].is_object()) << before.dump();
  EXPECT_EQ(before["level"]["level"], 4);
  const int bonusBefore = before["level"]["bonus"]["count"].get<int>();
  EXPECT_TRUE(journey_.bonusWord.has_value());
  EXPECT_GE(bonusBefore, 1) << journey_.bonusWord.value_or("no bonus word on the boards");
  // The first bonus word brought the bonus tip, once.
  EXPECT_EQ(std::count(journey_.dialogs.begin(), journey_.dialogs.end(), "ExtraTipPanel"), 1)
      << testing::PrintToString(journey_.dialogs);

  // On to level 13, past the booster guides of levels 7 and 10.
  PlayUntil(13);
  // The restarted game opens level 4 again with the bonus words counted before.
  const json& resumed = journey_.firstLevel;
  ASSERT_TRUE(resumed.is_object());
  EXPECT_EQ(resumed["level"]["level"], 4);
  EXPECT_EQ(resumed["level"]["bonus"]["count"], bonusBefore) << resumed["level"]["bonus"].dump();
  EXPECT_EQ(journey_.boosterGuides, (std::vector<std::string>{"Shuffle", "Tips"}));
  // The sixth level asked once whether the player enjoys the game, and the answer let it go on.
  EXPECT_EQ(std::count(journey_.dialogs.begin(), journey_.dialogs.end(), "TopRatePanel"), 1)
      << testing::PrintToString(journey_.dialogs);
  const json& after = journey_.last;
  // The gifts of levels 5 and 10: each a reward dialog whose claim brought coins.
  EXPECT_GE(journey_.giftCoins.size(), 2u);
  for (int coins : journey_.giftCoins)
    EXPECT_GT(coins, 0);
  // The level reached: level 12 is behind the player.
  EXPECT_GE(after["game"]["level"].get<int>(), 13) << after["game"].dump();
  EXPECT_GE(after["game"]["playCount"].get<int>(), 12);
  // Each win reached the analytics service once, in order, with the play count beside it (the
  // tutorial of level 1 ends its level itself, without the win's report).
  std::vector<int> won;
  std::ifstream analytics(data_ / "analytics.jsonl");
  for (std::string line; std::getline(analytics, line);) {
    const json call = json::parse(line);
    if (call["call"] != "LogEvent" || call["name"] != "game_succeed") continue;
    won.push_back(call["params"]["level"].get<int>());
    EXPECT_EQ(call["params"]["alllevel"], won.back()) << line;
    EXPECT_GT(call["params"]["time"].get<int64_t>(), 0) << line;
  }
  EXPECT_EQ(won, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

  // A start argument for the theme button while the home screen is open presses it: the theme
  // page opens in place of the home screen.
  testsupport::ProgramRun themes = RunPastStartup(
      dir_.path(), {"--data-dir", data_.string(), "--start-arg", "9"}, "wait 2\ndump-state -\n");
  ASSERT_EQ(themes.exitCode, 0) << themes.err;
  const json atThemes = json::parse(themes.out);
  EXPECT_EQ(TopPanel(atThemes), "GameThemePanel");
  EXPECT_TRUE(atThemes["themes"]["page"]["open"].get<bool>()) << atThemes["themes"].dump();

  // The journey's paths (level play, the level-complete screen, the gifts, the bonus words) ran
  // on the game's own services: a placeholder used on the way stands for a feature the game does
  // not have yet.
  static const std::set<std::string> notBuilt = {"DailyTaskStarPanel",
                                                 "TaskProgressIcon",
                                                 "TournamentMgr",
                                                 "SunLightBTMgr",
                                                 "StampPanel",
                                                 "FeatureLevelRewards",
                                                 "StampFirstUnlockGuidePanel",
                                                 "GardenMissionMgr",
                                                 "NewAchieveMgr",
                                                 "ChristmasMgr"};
  for (const json& name : after["services"]["used"]) {
    EXPECT_TRUE(notBuilt.count(name.get<std::string>())) << name;
  }
}

// A new player launched by a gift notification: the reward dialog opens over the first level
// and its claim brings the gift's coins.
TEST_F(NewPlayerJourneyTest, AGiftStartArgumentReachesANewPlayer) {
  PlayUntil(2, {"--start-arg", "1"});
  ASSERT_FALSE(journey_.dialogs.empty());
  EXPECT_EQ(journey_.dialogs.front(), "RewardCommonDialogPanel");
  EXPECT_EQ(journey_.giftCoins, std::vector<int>{25});
  EXPECT_GE(journey_.last["props"]["coins"].get<int>(), 25);
}

}  // namespace
}  // namespace apptest
