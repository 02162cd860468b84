#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace app {
namespace {

using Kind = ScriptStep::Kind;

bool ParseNumber(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Splits off a comment: a word that starts with '#'.
std::string StripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      return line.substr(0, i);
    }
  }
  return line;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

Script::Result Script::Parse(const std::string& text, const std::string& name) {
  Result r;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = Trim(StripComment(raw));
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::vector<std::string> args;
    for (std::string w; words >> w;)
      args.push_back(w);
    std::string rest = Trim(line.substr(command.size()));

    auto fail = [&](const std::string& expected) {
      r.error =
          name + ":" + std::to_string(lineNo) + ": expected " + expected + ", got '" + line + "'";
      r.steps.clear();
      return r;
    };
    // Reads n numbers; min is the lowest value allowed.
    auto numbers = [&](size_t n, std::vector<double>& out, double min) {
      if (args.size() != n) return false;
      out.clear();
      for (const std::string& a : args) {
        double v = 0;
        if (!ParseNumber(a, v) || v < min) return false;
        out.push_back(v);
      }
      return true;
    };

    ScriptStep step{};
    step.line = lineNo;
    std::vector<double> v;
    constexpr double kAny = -1e300;
    if (command == "tap") {
      if (!numbers(2, v, kAny)) return fail("'tap X Y' with two numbers");
      step.kind = Kind::Tap;
      step.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
    } else if (command == "drag") {
      if (!numbers(5, v, kAny) || v[4] < 0) {
        return fail("'drag X1 Y1 X2 Y2 MS' with four numbers and milliseconds >= 0");
      }
      step.kind = Kind::Drag;
      step.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
      step.to = {static_cast<float>(v[2]), static_cast<float>(v[3])};
      step.amount = v[4];
    } else if (command == "back") {
      if (!args.empty()) return fail("'back' alone");
      step.kind = Kind::Back;
    } else if (command == "wait") {
      if (!numbers(1, v, 0)) return fail("'wait SECONDS' with seconds >= 0");
      step.kind = Kind::Wait;
      step.amount = v[0];
    } else if (command == "frames") {
      if (!numbers(1, v, 0) || v[0] != std::floor(v[0])) {
        return fail("'frames N' with a whole number >= 0");
      }
      step.kind = Kind::Frames;
      step.amount = v[0];
    } else if (command == "screenshot") {
      if (rest.empty()) return fail("'screenshot FILE'");
      step.kind = Kind::Screenshot;
      step.file = rest;
    } else if (command == "dump-state") {
      if (rest.empty()) return fail("'dump-state FILE'");
      step.kind = Kind::DumpState;
      step.file = rest;
    } else if (command == "quit") {
      if (!args.empty()) return fail("'quit' alone");
      step.kind = Kind::Quit;
    } else {
      return fail("one of tap, drag, back, wait, frames, screenshot, dump-state, quit");
    }
    r.steps.push_back(std::move(step));
  }
  return r;
}

Script::Result Script::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Result r;
    r.error = path + ": the script file cannot be read";
    return r;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path);
}

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, Actions actions)
    : steps_(std::move(steps)), actions_(std::move(actions)) {}

void ScriptRunner::Attach(engine::Engine& engine) {
  hook_ = engine.AddHook(engine::FramePhase::Input,
                         [this] { OnFrame(engine::Time::unscaledDeltaTime()); });
}

void ScriptRunner::OnFrame(double dt) {
  using engine::Input;
  while (next_ < steps_.size()) {
    const ScriptStep& s = steps_[next_];
    auto done = [this] {
      ++next_;
      phase_ = 0;
      elapsed_ = 0;
    };
    switch (s.kind) {
      case Kind::Tap:
        if (phase_ == 0) {
          Input::QueuePointerDown(s.from);
          phase_ = 1;
        } else {
          Input::QueuePointerUp(s.from);
          done();
        }
        return;
      case Kind::Drag:
        if (phase_ == 0) {
          Input::QueuePointerDown(s.from);
          phase_ = 1;
        } else if (phase_ == 1) {
          elapsed_ += dt * 1000;
          double t = s.amount > 0 ? std::min(1.0, elapsed_ / s.amount) : 1.0;
          Input::QueuePointerMove(engine::Vector2::Lerp(s.from, s.to, static_cast<float>(t)));
          if (t >= 1.0) phase_ = 2;
        } else {
          Input::QueuePointerUp(s.to);
          done();
        }
        return;
      case Kind::Back:
        Input::QueueKeyDown(engine::KeyCode::Escape);
        done();
        return;
      case Kind::Wait:
        // This frame counts towards the wait; a wait of 0 takes no frame.
        if (s.amount <= 0) {
          done();
          continue;
        }
        elapsed_ += dt;
        if (elapsed_ + 1e-9 >= s.amount) done();
        return;
      case Kind::Frames:
        if (phase_ >= static_cast<int>(s.amount)) {
          done();
          continue;
        }
        ++phase_;
        if (phase_ >= static_cast<int>(s.amount)) done();
        return;
      case Kind::Screenshot:
        if (!actions_.screenshot || !actions_.screenshot(s.file)) allSucceeded_ = false;
        done();
        continue;
      case Kind::DumpState:
        if (!actions_.dumpState || !actions_.dumpState(s.file)) allSucceeded_ = false;
        done();
        continue;
      case Kind::Quit:
        if (actions_.quit) actions_.quit();
        next_ = steps_.size();
        return;
    }
  }
}

}  // namespace app
