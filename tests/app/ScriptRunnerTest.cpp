#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "platform/Clock.h"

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
  EXPECT_EQ(r.steps[1].amount, 250);
  EXPECT_EQ(r.steps[3].amount, 0.5);
  EXPECT_EQ(r.steps[5].file, "shots/first frame.png");
  EXPECT_EQ(r.steps[6].file, "state#1.json");  // '#' inside a word is not a comment
  EXPECT_EQ(r.steps[7].kind, Kind::Quit);
}

TEST(Script, NamesTheFileLineAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"tap 1\n", "s.txt:1: expected 'tap X Y' with two numbers, got 'tap 1'"},
      {"back\ntap 1 two\n", "s.txt:2: expected 'tap X Y'"},
      {"drag 1 2 3 4\n", "s.txt:1: expected 'drag X1 Y1 X2 Y2 MS'"},
      {"drag 1 2 3 4 -5\n", "milliseconds >= 0"},
      {"wait\n", "'wait SECONDS'"},
      {"wait -1\n", "'wait SECONDS'"},
      {"wait nan\n", "'wait SECONDS'"},
      {"frames 2.5\n", "'frames N' with a whole number"},
      {"screenshot\n", "'screenshot FILE'"},
      {"dump-state   # nothing\n", "'dump-state FILE'"},
      {"back now\n", "'back' alone"},
      {"\n\njump 3\n", "s.txt:3: expected one of tap, drag"},
  };
  for (const Case& c : cases) {
    auto r = Script::Parse(c.text, "s.txt");
    EXPECT_FALSE(r.ok()) << c.text;
    EXPECT_TRUE(r.steps.empty());
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
  auto missing = Script::Load("/nonexistent/script.txt");
  EXPECT_NE(missing.error.find("cannot be read"), std::string::npos);
}

// Drives the runner through real engine frames and records the input each frame saw.
class Runner : public ::testing::Test {
 protected:
  Runner() {
    platform::Clock::SetManual(0);
    engine_ = std::make_unique<engine::Engine>();
    hook_ = engine_->AddHook(engine::FramePhase::Update, [this] {
      std::string frame;
      for (const auto& e : engine::Input::pointerEvents()) {
        const char* type = e.type == engine::PointerEventType::Down ? "down"
                           : e.type == engine::PointerEventType::Up ? "up"
                                                                    : "move";
        frame += std::string(frame.empty() ? "" : " ") + type + "(" +
                 std::to_string(static_cast<int>(e.position.x)) + "," +
                 std::to_string(static_cast<int>(e.position.y)) + ")";
      }
      if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) frame += "back";
      seen_.push_back(frame.empty() ? "-" : frame);
    });
  }
  ~Runner() override {
    hook_.Reset();
    engine_.reset();
    platform::Clock::UseRealTime();
  }

  void RunScript(const std::string& text, int frames) {
    auto parsed = Script::Parse(text, "t");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ScriptRunner::Actions actions;
    actions.dumpState = [this](const std::string& f) {
      actions_.push_back("dump " + f + " after frame " + std::to_string(seen_.size()));
      return true;
    };
    actions.screenshot = [this](const std::string& f) {
      actions_.push_back("shot " + f);
      return f != "bad.png";
    };
    actions.quit = [this] { actions_.push_back("quit"); };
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
  EXPECT_THAT(seen_, ::testing::ElementsAre("down(10,20)", "up(10,20)", "down(0,0)", "move(33,0)",
                                            "move(66,0)", "move(100,0)", "up(100,0)", "back", "-",
                                            "-", "-", "-", "-", "-"));
  EXPECT_THAT(actions_,
              ::testing::ElementsAre("dump a.json after frame 10", "shot bad.png", "quit"));
  EXPECT_TRUE(runner_->finished());
  EXPECT_FALSE(runner_->allSucceeded());  // the screenshot failed
}

}  // namespace
}  // namespace apptest
