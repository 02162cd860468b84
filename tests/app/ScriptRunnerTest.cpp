/*
 * These tests follow a script from text to input. Parse and Load turn text or a file into a list
 * of steps or into one error, never both. ReadStream feeds a ScriptRunner line by line while it
 * runs, with WaitForStep and OnFrame called in turn. The Runner fixture attaches a runner to a
 * real engine under a manual clock, writes one string per frame into seen_ and one per callback
 * into actions_, and its tests compare these lists with what the script asked for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include <fstream>
#include <memory>

#include "app/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/UIInput.h"
#include "engine/setup/EngineSetup.h"
#include "platform/Clock.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using app::Script;
using app::ScriptRunner;
using app::ScriptStep;
using Kind = ScriptStep::Kind;

TEST(Script, ParsesEveryStepWithCommentsAndBlankLines) {
  auto r = Script::Parse(
      "# a comment\n"
      "tap 540 960\n"
      "\n"
      "drag 10 20 30.5 -40 250   # trailing comment\n"
      "back\n"
      "wait 0.5\n"
      "frames 3\n"
      "screenshot shots/first frame.png\n"
      "dump-state state#1.json\n"
      "quit\n",
      "s.txt");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.steps.size(), 8u);
  EXPECT_EQ(r.steps[0].kind, Kind::Tap);
  EXPECT_EQ(r.steps[0].from, engine::Vector2(540, 960));
  EXPECT_EQ(r.steps[0].line, 2);
  EXPECT_EQ(r.steps[1].kind, Kind::Drag);
  EXPECT_EQ(r.steps[1].to, engine::Vector2(30.5f, -40));
  // amount has a unit that depends on the kind: milliseconds for a drag, seconds for a wait.
  EXPECT_EQ(r.steps[1].amount, 250);
  EXPECT_EQ(r.steps[3].amount, 0.5);
  // A file name runs to the end of the line, so the space inside it is kept.
  EXPECT_EQ(r.steps[5].file, "shots/first frame.png");
  EXPECT_EQ(r.steps[6].file, "state#1.json");  // '#' inside a word is not a comment
  EXPECT_EQ(r.steps[7].kind, Kind::Quit);
}

TEST(Script, NamesTheFileLineAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each message is searched for as a fragment, so most rows give only the part that matters.
  // Large values get the same range message as values just outside: 3000000000 does not fit a
  // 32-bit int and 1e39 does not fit a float, yet both are refused like 1000001.
  const Case cases[] = {
      {"tap 1\n",
       "s.txt:1: expected 'tap X Y' with two numbers from -100000 to 100000, got 'tap 1'"},
      {"back\ntap 1 two\n", "s.txt:2: expected 'tap X Y'"},
      {"drag 1 2 3 4\n", "s.txt:1: expected 'drag X1 Y1 X2 Y2 MS'"},
      {"drag 1 2 3 4 -5\n", "milliseconds from 0 to 60000"},
      {"wait\n", "'wait SECONDS'"},
      {"wait -1\n", "'wait SECONDS'"},
      {"wait nan\n", "'wait SECONDS'"},
      {"frames 2.5\n", "'frames N' with a whole number"},
      // Counts and sizes outside their ranges were accepted and then skipped (or overflowed).
      {"frames 3000000000\n", "'frames N' with a whole number from 0 to 1000000"},
      {"frames 1e300\n", "'frames N' with a whole number from 0 to 1000000"},
      {"frames 1000001\n", "'frames N' with a whole number from 0 to 1000000"},
      {"wait 3600.5\n", "'wait SECONDS' with seconds from 0 to 3600"},
      {"tap 1e300 0\n", "'tap X Y' with two numbers from -100000 to 100000"},
      {"tap 0 -100001\n", "'tap X Y' with two numbers from -100000 to 100000"},
      {"drag 0 0 1 1 60001\n", "milliseconds from 0 to 60000"},
      {"drag 0 0 1e39 1 5\n", "'drag X1 Y1 X2 Y2 MS' with four numbers from -100000 to 100000"},
      {"screenshot\n", "'screenshot FILE'"},
      {"dump-state   # nothing\n", "'dump-state FILE'"},
      {"back now\n", "'back' alone"},
      {"key\n", "'key K' with a digit 0-9 or a letter a-z"},
      {"key 10\n", "'key K'"},
      {"key F\n", "'key K'"},
      {"key 1 2\n", "'key K'"},
      {"click\n", "'click PATH' with one path of object names"},
      {"click A/B C\n", "'click PATH'"},
      {"open-dialog\n", "'open-dialog NAME [TEXT]'"},
      {"\n\njump 3\n", "s.txt:3: expected one of tap, drag"},
  };
  for (const Case& c : cases) {
    auto r = Script::Parse(c.text, "s.txt");
    EXPECT_FALSE(r.ok()) << c.text;
    // One bad line empties the whole result: in "back\ntap 1 two" the valid first step is dropped
    // too.
    EXPECT_TRUE(r.steps.empty());
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
}

// The limits are inclusive. The values just past them, such as 1000001 frames, 3600.5 seconds or
// 60001 milliseconds, are in the refusals of the test above.
TEST(Script, TheEndsOfEachRangeAreAccepted) {
  auto r = Script::Parse(
      "frames 1000000\nframes 0\nwait 3600\ntap -100000 100000\ndrag 0 0 1 1 60000\n", "s.txt");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.steps.size(), 5u);
}

TEST(Script, ABadLineIsQuotedShortAndWithoutControlBytes) {
  const std::string line = "tap \x1b[2J\x01 " + std::string(100, 'y');
  auto r = Script::Parse("back\n" + line + "\n", "s.txt");
  // The quote stops after 80 characters of the line: "tap " is 4, the escape byte, "[2J", the \x01
  // byte and the space are 6 more, and 70 of the 100 y's fill the rest. A control byte counts as
  // one character though it prints as four.
  EXPECT_EQ(r.error,
            "s.txt:2: expected 'tap X Y' with two numbers from -100000 to 100000, got 'tap "
            "\\x1B[2J\\x01 " +
                std::string(70, 'y') + "...'");

  // Characters, not bytes, are counted; a broken UTF-8 sequence is escaped byte by byte.
  auto accents = Script::Parse("jump " + std::string(3, '\xff') + "\xc3\xa9\n", "s.txt");
  EXPECT_NE(accents.error.find("got 'jump \\xFF\\xFF\\xFF\xc3\xa9'"), std::string::npos)
      << accents.error;

  // At 2004 bytes the line is refused for its length, although it also lacks a second number: the
  // length is judged before the step is.
  auto longLine = Script::Parse("tap " + std::string(2000, '1') + "\n", "s.txt");
  EXPECT_NE(longLine.error.find("s.txt:1: the line is longer than 1024 bytes: 'tap 111"),
            std::string::npos)
      << longLine.error;
  // The quote is shortened here as well, so a long line cannot flood the message.
  EXPECT_LT(longLine.error.size(), 200u);
}

TEST(Script, OnlyARegularFileOfAtMostOneMebibyteIsAScript) {
  testsupport::TempDir temp;
  const std::string fifo = (temp / "pipe").string();
  // Nothing ever writes to this pipe and /dev/zero has no end, so reading either would hang or go
  // on forever. Both have to be refused by their file type.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = (temp / "big.txt").string();
  {
    // The block closes the stream, which puts all the bytes on the disk before Load reads them.
    std::ofstream out(big, std::ios::binary);
    for (int i = 0; i < 110'000; ++i)
      out << "frames 1\n";  // 990,000 bytes: under the limit
  }
  auto justUnder = Script::Load(big);
  EXPECT_TRUE(justUnder.ok()) << justUnder.error;
  EXPECT_EQ(justUnder.steps.size(), 110'000u);
  // This adds 100,001 bytes, for 1,090,001 in all against a limit of 1,048,576. The added line is
  // itself far over 1024 bytes, so the expected message also shows that the total size is checked
  // first.
  std::ofstream(big, std::ios::binary | std::ios::app) << std::string(100'000, '#') << "\n";

  struct Case {
    std::string path;
    const char* message;
  };
  const Case cases[] = {
      {"/nonexistent/script.txt", "the script file cannot be read: No such file or directory"},
      {temp.path().string(), "is a folder, not a script file"},
      {"/dev/zero", "is not a regular file"},
      {fifo, "is not a regular file"},
      {big, "the script file is larger than 1 MiB"},
  };
  for (const Case& c : cases) {
    auto r = Script::Load(c.path);
    EXPECT_FALSE(r.ok()) << c.path;
    // rfind from position 0 means "starts with": the path has to open the message.
    EXPECT_EQ(r.error.rfind(c.path + ": ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
}

// Panel steps go through the check when the script is read: a refused name or text fails the
// whole script, as any bad line does; without a check they are left to the run.
TEST(Script, PanelStepsAreCheckedWhenTheScriptIsRead) {
  std::vector<std::string> asked;
  // The check answers with an empty string to accept, or with the words that follow "expected" in
  // the message.
  const Script::PanelCheck check = [&asked](const std::string& name, const std::string& text) {
    asked.push_back(name + "[" + text + "]");
    if (name == "Nothing") return std::string("a registered panel name");
    if (name == "LevelPass" && text != "12") return std::string("a level after LevelPass");
    return std::string();
  };
  auto good = Script::Parse("open-dialog LevelPass 12\nopen-panel Home\nopen-dialog Tip a b\n",
                            "s.txt", 1, check);
  ASSERT_TRUE(good.ok()) << good.error;
  EXPECT_EQ(good.steps.size(), 3u);
  // The check is asked once per panel step, in script order. A step without text passes an empty
  // one, and "a b" arrives as a single text with its space.
  EXPECT_EQ(asked, (std::vector<std::string>{"LevelPass[12]", "Home[]", "Tip[a b]"}));
  struct Case {
    const char* text;
    const char* message;
  };
  // The argument reaches the check as text, so 2147483648, one past the largest 32-bit int, is
  // refused in the check's own words.
  const Case cases[] = {
      {"back\nopen-dialog Nothing\n",
       "s.txt:2: expected a registered panel name, got 'open-dialog Nothing'"},
      {"open-panel Nothing\n", "s.txt:1: expected a registered panel name"},
      {"open-dialog LevelPass 2147483648\n",
       "s.txt:1: expected a level after LevelPass, got 'open-dialog LevelPass 2147483648'"},
  };
  for (const Case& c : cases) {
    auto r = Script::Parse(c.text, "s.txt", 1, check);
    EXPECT_TRUE(r.steps.empty()) << c.text;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
  EXPECT_TRUE(Script::Parse("open-dialog Nothing\n", "s.txt").ok());
}

// A script on a stream (standard input) keeps the rules of a file: a bad line, a line over 1024
// bytes (even one whose end never comes) and more than 1 MiB in all refuse it, with the message
// a file would give; the steps before the refusal were handed over, none after it runs.
TEST(Script, AStreamedScriptKeepsTheRulesOfAFile) {
  testsupport::TempDir temp;
  std::string manyLines;
  // Every line is valid by itself, so only the total can refuse this script. With 1 MiB as the
  // limit the loop stops at 116,509 lines of 9 bytes, 1,048,581 bytes.
  while (manyLines.size() <= Script::kMaxScriptBytes)
    manyLines += "frames 0\n";
  struct Case {
    std::string path;  // the stream's content, or a device
    const char* message;
  };
  // The 5000 x's have no newline and /dev/zero never sends one, so the length limit has to act
  // while the line is still being read.
  const Case cases[] = {
      {"back\nfly away\nback\n", "stdin:2: expected one of tap, drag"},
      {"back\nopen-dialog Nothing\n", "stdin:2: expected a registered panel name"},
      {"back\n" + std::string(5000, 'x'), "stdin:2: the line is longer than 1024 bytes"},
      {"/dev/zero", "stdin:1: the line is longer than 1024 bytes: '\\x00\\x00"},
      {manyLines, "stdin: the script is larger than 1 MiB"},
  };
  const Script::PanelCheck check = [](const std::string& name, const std::string&) {
    return name == "Nothing" ? std::string("a registered panel name") : std::string();
  };
  for (const Case& c : cases) {
    std::string path = c.path;
    // Content is written to a file and opened from there; a device path is opened as it is.
    if (path.rfind("/dev/", 0) != 0) {
      path = (temp / "stream.txt").string();
      std::ofstream(path, std::ios::binary) << c.path;
    }
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    ::testing::internal::CaptureStderr();
    {
      // The inner block destroys the runner before the stream it reads from is closed.
      ScriptRunner runner({}, {});
      runner.ReadStream(stream, "stdin", check);
      // WaitForStep returns false once no step is left to run, which ends the loop; each OnFrame
      // moves the script on by one frame of 1/60 s.
      while (runner.WaitForStep())
        runner.OnFrame(1.0 / 60);
      // A refusal also counts as finished, so a caller that only asks for the end does not wait
      // on.
      EXPECT_TRUE(runner.refused()) << c.message;
      EXPECT_TRUE(runner.finished());
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::fclose(stream);
    EXPECT_NE(err.find("wordgame: " + std::string(c.message)), std::string::npos) << err;
  }
}

// Waiting for the next line ends when the stop condition holds, though nothing arrives.
TEST(Script, WaitingForAStreamedStepEndsOnStop) {
  // The write end stays open and unused, so a read on the other end gets neither data nor an end
  // of file.
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  std::FILE* stream = ::fdopen(pipeEnds[0], "rb");
  {
    // The runner is destroyed while the pipe is still silent and open, so its destructor must
    // return without waiting for input.
    ScriptRunner runner({}, {});
    runner.ReadStream(stream, "stdin");
    // Written by the signal thread and read by the waiting one, hence atomic.
    std::atomic<bool> stop{false};
    std::thread signal([&stop] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      stop = true;
    });
    EXPECT_FALSE(runner.WaitForStep([&stop] { return stop.load(); }));
    signal.join();
    // The false from WaitForStep means only that waiting stopped: the script is neither at its end
    // nor refused.
    EXPECT_FALSE(runner.finished());
    EXPECT_FALSE(runner.refused());
  }
  ::close(pipeEnds[1]);
  std::fclose(stream);
}

// Drives the runner through real engine frames and records the input each frame saw.
class Runner : public ::testing::Test {
 protected:
  Runner() {
    // The clock is made manual before the engine exists, so no part of a test depends on real
    // time.
    platform::Clock::SetManual(0);
    engine::RegisterEngineTypes();
    engine_ = std::make_unique<engine::Engine>();
    // The hook adds exactly one entry for each frame, "-" when there was no input, so seen_.size()
    // is the number of frames seen.
    hook_ = engine_->AddHook(engine::FramePhase::Update, [this] {
      std::string frame;
      for (const auto& e : engine::Input::pointerEvents()) {
        const char* type = e.type == engine::PointerEventType::Down ? "down"
                           : e.type == engine::PointerEventType::Up ? "up"
                                                                    : "move";
        // Events of one frame are joined by spaces, and the cast cuts positions to whole numbers:
        // 33.3 is written as 33.
        frame += std::string(frame.empty() ? "" : " ") + type + "(" +
                 std::to_string(static_cast<int>(e.position.x)) + "," +
                 std::to_string(static_cast<int>(e.position.y)) + ")";
      }
      if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) frame += "back";
      for (engine::KeyCode k : engine::Input::keysDown()) {
        // Escape is already reported as "back" above; without this test it would appear twice.
        if (k != engine::KeyCode::Escape) frame += std::string("key ") + static_cast<char>(k);
      }
      seen_.push_back(frame.empty() ? "-" : frame);
    });
  }
  ~Runner() override {
    // The hook is released before the engine it was added to, and real time comes back for the
    // tests that follow.
    hook_.Reset();
    engine_.reset();
    platform::Clock::UseRealTime();
  }

  // A second call in the same test replaces the runner, but seen_ and actions_ keep growing. An
  // ASSERT here leaves only this function, not the calling test.
  void RunScript(const std::string& text, int frames) {
    auto parsed = Script::Parse(text, "t");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ScriptRunner::Actions actions;
    actions.dumpState = [this](const std::string& f) {
      // Recording the frame count shows when the step ran relative to the input.
      actions_.push_back("dump " + f + " after frame " + std::to_string(seen_.size()));
      return true;
    };
    actions.screenshot = [this](const std::string& f) {
      actions_.push_back("shot " + f);
      // A false result marks the step as failed, which allSucceeded later reports.
      return f != "bad.png";
    };
    // Quitting is only noted; the engine goes on stepping, so frames after it still show up in
    // seen_.
    actions.quit = [this] { actions_.push_back("quit"); };
    actions.locate = [](const std::string& path) -> std::optional<engine::Vector2> {
      // The one object that exists here, with its centre at (30,40); any other path counts as
      // missing.
      if (path == "UIRoot/Ok") return engine::Vector2{30, 40};
      return std::nullopt;
    };
    actions.openDialog = [this](const std::string& name, const std::string& argument) {
      actions_.push_back("open " + name + " [" + argument + "]");
      return name != "Nothing";
    };
    runner_ = std::make_unique<ScriptRunner>(parsed.steps, actions);
    runner_->Attach(*engine_);
    for (int i = 0; i < frames; ++i)
      engine_->Step(1.0 / 60);
  }

  std::unique_ptr<engine::Engine> engine_;
  engine::HookHandle hook_;
  std::unique_ptr<ScriptRunner> runner_;
  std::vector<std::string> seen_;
  std::vector<std::string> actions_;
};

TEST_F(Runner, TypedTextGoesToTheFocusedFieldAndWithoutOneTheRunEnds) {
  std::vector<std::string> typed;
  // The UI system moves the typed text into the frame at the end of the input phase.
  engine::HookHandle reader = engine_->AddHook(engine::FramePhase::Update, [&typed] {
    if (!engine::UIInput::text().empty()) typed.push_back(engine::UIInput::text());
  });
  engine::UIInput::StartTextInput();  // a field has the focus
  RunScript("type Grüße, 你好 😀  two  spaces\nframes 1\n", 3);
  // The whole text arrives in one frame as one string, with its double spaces and multi-byte
  // characters intact.
  EXPECT_EQ(typed, std::vector<std::string>{"Grüße, 你好 😀  two  spaces"});
  EXPECT_TRUE(runner_->allSucceeded());

  engine::UIInput::StopTextInput();
  RunScript("type lost\ntap 1 1\n", 3);
  EXPECT_EQ(typed.size(), 1u);
  // The list holds nothing from the first script either: it reached its end without calling quit.
  EXPECT_THAT(actions_, ::testing::ElementsAre("quit"));
  EXPECT_FALSE(runner_->allSucceeded());
  reader.Reset();
  // The input state is static and outlives the fixture, so it is cleared for later tests.
  engine::UIInput::Reset();

  EXPECT_NE(Script::Parse("type\n", "s.txt").error.find("'type TEXT'"), std::string::npos);
}

TEST_F(Runner, KeysArePressedOneAFrame) {
  RunScript("key 7\nkey 0\nkey q\n", 4);
  // The fourth frame is empty: a key counts as pressed in its own frame only.
  EXPECT_THAT(seen_, ::testing::ElementsAre("key 7", "key 0", "key q", "-"));
}

TEST_F(Runner, StepsBecomeFramesOfInput) {
  RunScript(
      "tap 10 20\n"
      "drag 0 0 100 0 50\n"  // 50 ms: three moves at 1/60 s
      "back\n"
      "frames 2\n"
      "dump-state a.json\n"
      "wait 0.05\n"
      "screenshot bad.png\n"
      "quit\n"
      "tap 1 1\n",  // never reached
      14);
  // The tap takes two frames, down and up. The drag takes five: down, three moves at thirds of the
  // way (33.3, 66.7 and 100) and an up of its own. With "back" that makes eight, and the rest stay
  // empty.
  EXPECT_THAT(seen_, ::testing::ElementsAre("down(10,20)", "up(10,20)", "down(0,0)", "move(33,0)",
                                            "move(66,0)", "move(100,0)", "up(100,0)", "back", "-",
                                            "-", "-", "-", "-", "-"));
  // Ten is the eight input frames plus the two of "frames 2"; the dump itself takes no frame. The
  // failed screenshot does not stop the script, since quit still follows it.
  EXPECT_THAT(actions_,
              ::testing::ElementsAre("dump a.json after frame 10", "shot bad.png", "quit"));
  EXPECT_TRUE(runner_->finished());
  EXPECT_FALSE(runner_->allSucceeded());  // the screenshot failed
}

TEST_F(Runner, ClicksTapTheCentreOfTheNamedObjectAndAMissingOneEndsTheRun) {
  RunScript(
      "open-dialog TipDialogPanel Saved, see you!\n"
      "click UIRoot/Ok\n"
      "open-dialog Nothing\n"
      "click UIRoot/Gone\n"
      "tap 1 1\n",  // never reached
      5);
  // Opening the dialog takes no frame, so the click is already down in the first one. Neither the
  // missing object nor the tap after it leaves any input.
  EXPECT_THAT(seen_, ::testing::ElementsAre("down(30,40)", "up(30,40)", "-", "-", "-"));
  EXPECT_THAT(actions_, ::testing::ElementsAre("open TipDialogPanel [Saved, see you!]",
                                               "open Nothing []", "quit"));
  EXPECT_TRUE(runner_->finished());
  EXPECT_FALSE(runner_->allSucceeded());
}

}  // namespace
}  // namespace apptest
