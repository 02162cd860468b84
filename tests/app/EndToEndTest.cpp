// Runs the program itself, headless, as a player's script would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "framework/storage/CipherSettings.h"
#include "framework/storage/EncryptUtil.h"
#include "tests/app/RunPastStartup.h"
#include "tests/app/StateDump.h"
#include "tests/support/RunProgram.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

using RunResult = testsupport::ProgramRun;

class EndToEnd : public ::testing::Test {
 protected:
  EndToEnd() {
    dir_ = fs::path(testing::TempDir()) / ("wordgame-e2e-" + std::to_string(getpid()) + "-" +
                                           std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    dataDir_ = dir_ / "data";  // left for the program to create
  }
  ~EndToEnd() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    std::ofstream(p) << text;
    return p.string();
  }

  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // stdinFile, when given, is the program's standard input.
  RunResult Run(std::vector<std::string> args, const std::string& stdinFile = "") {
    return testsupport::RunProgram(WORDGAME_EXECUTABLE, std::move(args), dir_, {stdinFile, {}});
  }

  RunResult RunPastStartup(std::vector<std::string> args, const std::string& rest = "") {
    return apptest::RunPastStartup(dir_, std::move(args), rest);
  }

  fs::path dir_, dataDir_;
};

// The open panels from the top down, by name.
std::vector<std::string> OpenPanelNames(const nlohmann::json& state) {
  std::vector<std::string> names;
  for (const auto& p : state["panels"]["open"])
    names.push_back(p["name"]);
  return names;
}

// Taps land on the home screen's own buttons: the settings button opens its dialog (a tap
// beside every button does nothing), the back key closes only that dialog, and the level
// button starts the level.
TEST_F(EndToEnd, TapsReachTheHomeScreensButtons) {
  std::string settings = (dir_ / "settings.json").string();
  std::string home = (dir_ / "home.json").string();
  std::string shot = (dir_ / "shot.png").string();
  std::string script = std::string(
      "open-dialog LevelPassPanel 1\n"
      "wait 5   # its rewards shown, home by itself\n"
      "tap 112 1760   # the settings button, top left\n"
      "wait 1\n"
      "dump-state " +
      settings +
      "\n"
      "back\n"
      "wait 1\n"
      "tap 540 1000   # between the buttons: nothing\n"
      "wait 1\n"
      "dump-state " +
      home +
      "\n"
      "tap 540 465   # the level button's play button\n"
      "wait 1\n"
      "screenshot " +
      shot + "\ndump-state -\n");
  RunResult r =
      RunPastStartup({"--data-dir", dataDir_.string(), "--now", "2026-03-01T12:00:00Z"}, script);
  ASSERT_EQ(r.exitCode, 0) << r.err;

  nlohmann::json opened = nlohmann::json::parse(Slurp(settings));
  EXPECT_EQ(opened["panels"]["showing"], "SettingDialogPanel");
  const nlohmann::json* button = FindObject(opened["objects"], "settingBtn");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ((*button)["rect"]["x"], 48.0);
  EXPECT_EQ((*button)["rect"]["y"], 1696.0);  // on the top row, clear of the sun
  EXPECT_EQ((*button)["rect"]["width"], 128.0);

  nlohmann::json back = nlohmann::json::parse(Slurp(home));
  EXPECT_TRUE(back["panels"]["showing"].is_null());
  std::vector<std::string> panels = OpenPanelNames(back);
  ASSERT_GE(panels.size(), 2u);
  EXPECT_EQ(panels[0], "TopBarPanel");
  EXPECT_EQ(panels[1], "HomePanel");

  nlohmann::json state = nlohmann::json::parse(r.out);
  EXPECT_EQ(state["scene"], "Game");
  EXPECT_EQ(state["screen"]["width"], 1080);
  EXPECT_EQ(OpenPanelNames(state), (std::vector<std::string>{"TopBarPanel", "MainGamePanel"}));
  EXPECT_EQ(state["level"]["level"], 1);
  EXPECT_GT(fs::file_size(shot), 1000u);
  // This second level screen of the run takes its tiles from the tile pool like the first:
  // every cell has a pooled copy (the tutorial lifts some onto its cover).
  size_t pooled = 0;
  for (const char* holder : {"grid_container", "Tiles"}) {
    const nlohmann::json* tiles = FindObject(state["objects"], holder);
    ASSERT_NE(tiles, nullptr) << holder;
    for (const auto& tile : (*tiles)["children"]) {
      EXPECT_EQ(tile["name"], "letterTilePool");
      ++pooled;
    }
  }
  EXPECT_EQ(pooled, state["board"]["cells"].size());
}

TEST_F(EndToEnd, AScriptOpensATipDialogAndTheBackKeyClosesIt) {
  std::string shown = (dir_ / "shown.json").string();
  std::string script =
      "wait 1   # the level's tutorial has begun\n"
      "open-dialog TipDialogPanel Your progress is saved.\n"
      "wait 0.5   # past the pop-in\n"
      "dump-state " +
      shown +
      "\n"
      "back\n"
      "wait 0.5   # past the close\n"
      "dump-state -\n";
  RunResult r = RunPastStartup({"--data-dir", dataDir_.string()}, script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json open = nlohmann::json::parse(Slurp(shown));
  // Over the game's first screen: level 1, for a new player.
  EXPECT_EQ(OpenPanelNames(open), (std::vector<std::string>{"TipDialogPanel", "MaskPanel",
                                                            "TopBarPanel", "MainGamePanel"}));
  EXPECT_EQ(open["panels"]["open"][0]["state"], "Interactive");
  EXPECT_EQ(open["panels"]["showing"], "TipDialogPanel");
  const nlohmann::json* desc = FindObject(open["objects"], "+desc");
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ((*desc)["text"], "Your progress is saved.");
  // Only the dialog closes: the level stays on screen.
  nlohmann::json closed = nlohmann::json::parse(r.out);
  EXPECT_EQ(OpenPanelNames(closed), (std::vector<std::string>{"TopBarPanel", "MainGamePanel"}));
  EXPECT_TRUE(closed["panels"]["showing"].is_null());
}

TEST_F(EndToEnd, AScriptOpensTheCommonRewardDialogWithAListAndItsClaimGrantsIt) {
  std::string shown = (dir_ / "shown.json").string();
  std::string script =
      "open-dialog RewardCommonDialogPanel Coin:20,Tip:2\n"
      "wait 1\n"
      "dump-state " +
      shown +
      "\n"
      "click UIRoot/PanelRoot/RewardCommonDialogPanel/+safeArea/+btnContent/+claimBtn\n"
      "wait 3\n"
      "dump-state -\n";
  RunResult r = RunPastStartup({"--data-dir", dataDir_.string()}, script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json open = nlohmann::json::parse(Slurp(shown));
  EXPECT_EQ(OpenPanelNames(open),
            (std::vector<std::string>{"RewardCommonDialogPanel", "TopBarPanel", "MainGamePanel"}));
  const nlohmann::json* grid = FindObject(open["objects"], "grid");
  ASSERT_NE(grid, nullptr);
  std::vector<std::string> counts;
  for (const auto& cell : (*grid)["children"]) {
    if (const nlohmann::json* num = FindObject(cell["children"], "num"))
      counts.push_back((*num)["text"]);
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"x20", "x2"}));
  nlohmann::json claimed = nlohmann::json::parse(r.out);
  EXPECT_EQ(OpenPanelNames(claimed), (std::vector<std::string>{"TopBarPanel", "MainGamePanel"}));
  EXPECT_EQ(claimed["level"]["coins"], 20);
}

// Search rewards claimed over a level fly into the level's search button: its count goes up
// when they land, not when they are granted.
TEST_F(EndToEnd, SearchRewardsClaimedOverALevelFlyIntoItsSearchButton) {
  std::string flying = (dir_ / "flying.json").string();
  std::string script =
      "wait 2   # the level is in\n"
      "open-dialog RewardCommonDialogPanel Search:2\n"
      "wait 1\n"
      "click UIRoot/PanelRoot/RewardCommonDialogPanel/+safeArea/+btnContent/+claimBtn\n"
      "wait 0.5\n"
      "dump-state " +
      flying +
      "\n"
      "wait 3   # landed\n"
      "dump-state -\n";
  RunResult r = RunPastStartup({"--data-dir", dataDir_.string()}, script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto searchCount = [](const nlohmann::json& state) -> std::string {
    const nlohmann::json* button = FindObject(state["objects"], "SearchBtn");
    if (!button) return "no button";
    // The first level hides its boosters; the count is kept all the same.
    const nlohmann::json* count = FindObject((*button)["children"], "Count");
    if (!count) return "no count";
    const nlohmann::json* number = FindObject((*count)["children"], "Number");
    return number ? (*number)["text"].get<std::string>() : "no number";
  };
  EXPECT_EQ(searchCount(nlohmann::json::parse(Slurp(flying))), "1");
  EXPECT_EQ(searchCount(nlohmann::json::parse(r.out)), "2");
}

TEST_F(EndToEnd, TheLevelCompleteScreenOpensFromAScriptAndLeadsHome) {
  std::string shown = (dir_ / "shown.json").string();
  std::string picture = (dir_ / "level1.png").string();
  // A new player is in the simpler-animation group (the start-up draws the groups), whose
  // level-complete screen goes home by itself once its rewards are shown.
  std::string script = std::string(
      "open-dialog LevelPassPanel 1\n"
      "wait 0.8   # bars filled\n"
      "screenshot " +
      picture + "\ndump-state " + shown +
      "\n"
      "wait 4   # home by itself\n"
      "dump-state -\n");
  RunResult r = RunPastStartup({"--data-dir", dataDir_.string()}, script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(picture));
  nlohmann::json open = nlohmann::json::parse(Slurp(shown));
  EXPECT_EQ(open["panels"]["showing"], "LevelPassPanel");
  const nlohmann::json* label = FindObject(open["objects"], "levelProgressText");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ((*label)["text"], "Next gift (1/5)");
  nlohmann::json closed = nlohmann::json::parse(r.out);
  std::vector<std::string> after = OpenPanelNames(closed);
  EXPECT_EQ(std::count(after.begin(), after.end(), "LevelPassPanel"), 0);
  EXPECT_EQ(std::count(after.begin(), after.end(), "HomePanel"), 1);
}

TEST_F(EndToEnd, StepsReadFromStandardInputAnswerWithOneStateLineEach) {
  std::string steps = Write("steps.txt",
                            "open-dialog TipDialogPanel Hello\n"
                            "wait 0.5\n"
                            "dump-state -\n"
                            "click UIRoot/PanelRoot/TipDialogPanel/bg/+okBtn\n"
                            "wait 0.5\n"
                            "dump-state -\n"
                            "click UIRoot/PanelRoot/TipDialogPanel/bg/+okBtn\n");
  RunResult r = Run({"--headless", "--script", "-", "--data-dir", dataDir_.string()}, steps);
  // The last click finds no dialog: the run fails and names the line.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("script line 7: click"), std::string::npos) << r.err;
  std::istringstream lines(r.out);
  std::string first, second;
  ASSERT_TRUE(std::getline(lines, first));
  ASSERT_TRUE(std::getline(lines, second));
  // The dialog and its mask over the game's first screen, then that screen alone.
  EXPECT_EQ(OpenPanelNames(nlohmann::json::parse(first)).size(), 3u);
  EXPECT_EQ(OpenPanelNames(nlohmann::json::parse(second)),
            (std::vector<std::string>{"TopBarPanel", "MainGamePanel"}));
}

// A script on standard input is refused as a file is: a bad line, or a line that never ends
// (the zero device), exits with 2 once it is read.
TEST_F(EndToEnd, AStreamedScriptThatIsRefusedExitsWithTwo) {
  struct Case {
    std::string input;
    const char* message;
  };
  const Case cases[] = {
      {Write("steps.txt", "wait 0.1\nfly away\nwait 100\n"), "stdin:2: expected one of tap"},
      {"/dev/zero", "stdin:1: the line is longer than 1024 bytes"},
  };
  for (const Case& c : cases) {
    RunResult r = Run({"--headless", "--script", "-", "--data-dir", dataDir_.string()}, c.input);
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// A stop signal ends a run that waits for its next step from standard input, through the quit
// sequence: the exit is a normal one and the records are on disk.
TEST_F(EndToEnd, TerminatingARunThatWaitsForItsNextStepEndsItAtOnce) {
  RunResult r = testsupport::RunProgramUntil(
      WORDGAME_EXECUTABLE, {"--headless", "--script", "-", "--data-dir", dataDir_.string()}, dir_,
      "frames 5\ndump-state -\n",
      [](const std::string& line) {
        const nlohmann::json state = nlohmann::json::parse(line, nullptr, false);
        // The level screen has settled: its currency bar comes once the level has entered.
        return !state.is_discarded() && state["startup"]["finished"] == true &&
               OpenPanelNames(state).size() == 2;
      },
      kStartupFrameCap / 5, "", SIGTERM);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(OpenPanelNames(nlohmann::json::parse(r.out)),
            (std::vector<std::string>{"TopBarPanel", "MainGamePanel"}));
  EXPECT_FALSE(fs::is_empty(dataDir_ / "cache"));
}

// Started the way ./run.sh starts it: a shell that first spends its time on other work (there,
// the build) and then execs the program.
TEST_F(EndToEnd, FramesStopTheRunAndTheScreenshotIsWritten) {
  std::string shot = (dir_ / "end.png").string();
  RunResult r = testsupport::RunProgram(
      "/bin/sh",
      {"-c", "sleep 3; exec \"$0\" \"$@\"", WORDGAME_EXECUTABLE, "--headless", "--frames", "3",
       "--data-dir", dataDir_.string(), "--screenshot", shot, "--dump-state"},
      dir_);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out)["frame"], 3);
  EXPECT_TRUE(fs::exists(shot));
  // The first frame reports how long the start took, once, counted from the exec.
  std::smatch m;
  const std::regex line(
      R"(startup: first frame ([0-9.]+) ms after exec \([0-9.-]+ ms before main\)\n)");
  ASSERT_TRUE(std::regex_search(r.err, m, line)) << r.err;
  EXPECT_LT(std::stod(m[1]), 3000.0) << "the shell's wait was counted";
  EXPECT_EQ(r.err.find("startup:"), r.err.rfind("startup:"));
}

// The large libraries that the first frame has no use for are opened on first use, so a start
// never waits for them: the loader (asked to list what it opens) opens none of them before the
// first frame's line, and the ones the first frame needs are opened after main starts.
TEST_F(EndToEnd, TheFirstFrameOpensNoneOfTheLibrariesLoadedOnFirstUse) {
  setenv("LD_DEBUG", "files", 1);
  RunResult r = Run({"--headless", "--frames", "1", "--data-dir", dataDir_.string()});
  unsetenv("LD_DEBUG");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const size_t firstFrame = r.err.find("startup: first frame");
  ASSERT_NE(firstFrame, std::string::npos) << r.err;
  const std::string start = r.err.substr(0, firstFrame);
  ASSERT_THAT(start, ::testing::HasSubstr("file=libSDL2-2.0.so.0"));  // the listing is there
  for (const char* later : {"libcurl.so", "libSDL2_mixer", "libSDL2_ttf", "libSDL2_image",
                            "libicuuc", "libicui18n", "libsqlite3", "libminizip", "libz.so"}) {
    EXPECT_THAT(start, ::testing::Not(::testing::HasSubstr(std::string("file=") + later)))
        << later << " is opened before the first frame";
  }
  // The cryptography library is opened at run time too; the first frame needs it, so it may be
  // open by then, but never among the libraries the loader opens before main.
  const size_t mainStarts = start.find("transferring control:");
  ASSERT_NE(mainStarts, std::string::npos) << start;
  const std::string exec = start.substr(0, mainStarts);
  for (const char* later : {"libcrypto.so"}) {
    EXPECT_THAT(exec, ::testing::Not(::testing::HasSubstr(std::string("file=") + later)))
        << later << " is opened at exec";
  }
}

TEST_F(EndToEnd, BadInputExitsWithTwoAndWritesNothing) {
  std::string bad = Write("bad.txt", "tap 10 10\nwait soon\n");
  // Panel steps are checked as the script is read: a registered panel, and a text that the
  // dialog's own conversion takes.
  std::string noPanel = Write("nopanel.txt", "wait 1\nopen-panel NoSuchPanel\n");
  std::string badText = Write("badtext.txt", "wait 1\nopen-dialog LevelPassPanel ten\n");
  std::string level = Write("level.txt", "open-dialog LevelPassPanel 2147483648\n");
  std::string negative = Write("negative.txt", "open-dialog LevelPassPanel -99999999999\n");
  std::string coins =
      Write("coins.txt", "open-dialog RewardDialogPanel Coin:99999999999999999999\n");
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--headless", "--speed", "2"}, "unknown option '--speed'"},
      {{"--headless", "--frames"}, "--frames needs a number"},
      {{"--headless", "--frames", "1e3"}, "'1e3' is not a whole number"},
      {{"--headless", "--script", (dir_ / "missing.txt").string()}, "cannot be read"},
      {{"--headless", "--script", bad}, "bad.txt:2: expected 'wait SECONDS'"},
      {{"--headless", "--script", noPanel}, "nopanel.txt:2: expected a registered panel name"},
      {{"--headless", "--script", badText},
       "badtext.txt:2: expected a text the panel takes: LevelPassPanel: takes the level won, a "
       "whole number from 0, not 'ten'"},
      {{"--headless", "--script", level}, "level.txt:1: expected a text the panel takes"},
      {{"--headless", "--script", negative}, "not '-99999999999'"},
      {{"--headless", "--script", coins}, "cannot read the rewards \"Coin:99999999999999999999\""},
      {{"--headless", "--now", "2026-13-01"}, "is not an ISO-8601"},
      {{"--headless", "--now", "9999-01-01"}, "outside the clock's range"},
      {{"--headless", "--script", dir_.string()}, "is a folder, not a script file"},
      {{"--headless", "--script", "/dev/zero"}, "is not a regular file"},
      {{"--headless", "--data-dir", std::string(5000, 'd')}, "longer than the system allows"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--data-dir", dataDir_.string(), "--dump-state"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(fs::exists(dataDir_)) << c.message;
  }
}

TEST_F(EndToEnd, TheGameStartsThroughItsApplicationManager) {
  // Once the level has come in, the currency bar is over it.
  RunResult r = RunPastStartup({"--data-dir", dataDir_.string()}, "wait 1\ndump-state -\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json state = nlohmann::json::parse(r.out);
  EXPECT_EQ(state["startup"]["finished"], true);
  const nlohmann::json* app = FindObject(state["objects"], "[App]");
  ASSERT_NE(app, nullptr);
  EXPECT_NE(FindObject((*app)["children"], "ApplicationMgr"), nullptr);
  EXPECT_NE(FindObject((*app)["children"], "ThreadMgr"), nullptr);
  // The first scene is the game's own; a new player's first screen is level 1.
  EXPECT_EQ(state["scene"], "Game");
  EXPECT_EQ(OpenPanelNames(state), (std::vector<std::string>{"TopBarPanel", "MainGamePanel"}));
}

// Damaged files in the data folder, each once a crash or a stop at the logo: every one is named
// in the log, its content ignored, and the game starts into its first level all the same.
TEST_F(EndToEnd, DamagedFilesInTheDataFolderAreLoggedAndTheGameStartsAllTheSame) {
  fs::create_directories(dataDir_ / "cache");
  std::ofstream(dataDir_ / "settings.json") << R"({"backend": {"url": "https://a.example",
                                                   "urlKey": 1e400}})";
  // The level record deciphers to an object without any of its members.
  std::ofstream(dataDir_ / "cache" / "en_level", std::ios::binary)
      << TesselFramework::EncryptUtil::AesStr("{}", TesselFramework::CipherSettings::saveFileKey(),
                                              TesselFramework::CipherSettings::saveFileIv());
  std::ofstream(dataDir_ / "analytics.jsonl", std::ios::binary) << "\x01garbage without an end";
  std::ofstream(dataDir_ / "preferences.sqlite", std::ios::binary);  // empty
  RunResult r = RunPastStartup({"--data-dir", dataDir_.string()}, "wait 1\ndump-state -\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const nlohmann::json state = nlohmann::json::parse(r.out);
  EXPECT_EQ(OpenPanelNames(state), (std::vector<std::string>{"TopBarPanel", "MainGamePanel"}));
  EXPECT_EQ(state["level"]["level"], 1);  // the record's defaults, not its zero values
  for (const std::string& line :
       {(dataDir_ / "settings.json").string() +
            ": a number beyond the range of a double; its settings are ignored",
        (dataDir_ / "cache" / "en_level").string() +
            " holds none of the members of MainGame.SaveProgressData",
        "analytics: " + (dataDir_ / "analytics.jsonl").string() + " is damaged",
        "preferences: " + (dataDir_ / "preferences.sqlite").string() + " is empty"}) {
    EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
  }
  EXPECT_TRUE(fs::exists(dataDir_ / "analytics.jsonl.bad"));
  EXPECT_TRUE(fs::exists(dataDir_ / "cache" / "en_level.bad"));
}

TEST_F(EndToEnd, TheLanguageComesFromTheCommandLineOnceAndIsKept) {
  RunResult r = RunPastStartup({"--data-dir", dataDir_.string(), "--lang", "es-MX"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json state = nlohmann::json::parse(r.out);
  EXPECT_EQ(state["localisation"]["language"], "Spanish");
  EXPECT_EQ(state["localisation"]["country"], "MX");

  // The choice is saved: a later start on another device language keeps it.
  r = RunPastStartup({"--data-dir", dataDir_.string(), "--lang", "de"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out)["localisation"]["language"], "Spanish");
}

TEST_F(EndToEnd, DataFolderThatCannotBeWrittenExitsWithOne) {
  // A file where a folder should be stops any user, the superuser too.
  std::string blocker = Write("blocker", "x");
  // So does a folder name longer than the system allows for one name.
  const fs::path longName = dir_ / std::string(300, 'n');
  for (const fs::path& data : {fs::path(blocker), fs::path(blocker) / "data", longName}) {
    RunResult r = Run({"--headless", "--frames", "1", "--data-dir", data.string(), "--dump-state"});
    EXPECT_EQ(r.exitCode, 1) << data;
    EXPECT_NE(r.err.find("The data folder " + data.string() + " is not usable"), std::string::npos)
        << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
}  // namespace apptest
