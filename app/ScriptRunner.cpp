/*
 * Reads a script into a list of steps and plays them into the engine's input frame by frame.
 * Script::Parse serves both Load, for a whole file, and the reader thread of ReadStream, a line at
 * a time. That thread leaves steps in incoming_ under lock_; the thread that runs the frames moves
 * them to steps_, which it uses without the lock along with next_, phase_ and elapsed_. OnFrame,
 * hooked in by Attach, plays steps until one uses up the frame. A bad line yields an error and no
 * steps, while a failure during play is noted in allSucceeded_.
 */
#include "app/ScriptRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/UIInput.h"
#include "platform/FilePicker.h"

namespace app {
namespace {

using Kind = ScriptStep::Kind;

// Takes the whole text or fails. from_chars also reads "inf" and "nan", so isfinite is needed: a
// NaN would slip through a test such as v < min || v > max, as both comparisons are false for it.
bool ParseNumber(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Splits off a comment: a word that starts with '#'.
std::string StripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // "tap 5 5 # ok" is cut before the '#', while "screenshot a#1.png" keeps its full name.
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      return line.substr(0, i);
    }
  }
  return line;
}

std::string Trim(const std::string& s) {
  // '\r' is among the blanks, so a line that ends in CR LF reads like one that ends in LF.
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// A line as an error message shows it: at most kQuoteChars characters (a cut line ends in "..."),
// control bytes and bytes that are not UTF-8 as \xNN, so a message never carries terminal
// controls or half a character.
std::string Quote(std::string_view line) {
  std::string out;
  size_t chars = 0;
  size_t i = 0;
  while (i < line.size()) {
    // Tested before a character is read, so a line of exactly kQuoteChars characters is shown
    // whole, without the dots.
    if (chars == Script::kQuoteChars) return out + "...";
    const auto lead = static_cast<unsigned char>(line[i]);
    // The top bits of the first byte give the sequence's length: 0xC3 >> 5 is 6, so two bytes. A
    // continuation byte such as 0xA9 matches no pattern and gets 0, which makes it invalid here.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    bool valid = length > 0 && i + length <= line.size();
    // Each following byte must have the form 10xxxxxx; the length test above keeps the index
    // inside the line.
    for (size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(line[i + k]) & 0xC0) == 0x80;
    }
    if (!valid || lead < 0x20 || lead == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", lead);
      out += escaped;
      // Steps over one byte only, so a valid character right after a bad byte is still shown as
      // itself.
      ++i;
    } else {
      out.append(line.substr(i, length));
      i += length;
    }
    // An escape counts as one character though it prints four.
    ++chars;
  }
  return out;
}

}  // namespace

// firstLine is the number of the first line in text. The stream reader passes a single line with
// its own running count, so messages and step.line still give the place in the whole script.
Script::Result Script::Parse(const std::string& text, const std::string& name, int firstLine,
                             const PanelCheck& panelCheck) {
  Result r;
  std::istringstream in(text);
  std::string raw;
  int lineNo = firstLine - 1;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Measured on the raw line, with its comment and blanks.
    if (raw.size() > kMaxLineBytes) {
      r.error = name + ":" + std::to_string(lineNo) + ": the line is longer than " +
                std::to_string(kMaxLineBytes) + " bytes: '" + Quote(raw) + "'";
      r.steps.clear();
      return r;
    }
    // The comment goes first, then the blanks, so a line holding only a comment comes out empty;
    // it is skipped but still counted.
    std::string line = Trim(StripComment(raw));
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::vector<std::string> args;
    for (std::string w; words >> w;)
      args.push_back(w);
    // args holds the separate words, while rest keeps the remainder of the line with its inner
    // blanks: "type a  b" gives two args but the text "a  b".
    std::string rest = Trim(line.substr(command.size()));

    auto fail = [&](const std::string& expected) {
      r.error = name + ":" + std::to_string(lineNo) + ": expected " + expected + ", got '" +
                Quote(line) + "'";
      // Drops the good steps before the bad line, so half a script is never played.
      r.steps.clear();
      return r;
    };
    // Reads n numbers, each within [min, max].
    auto numbers = [&](size_t n, std::vector<double>& out, double min, double max) {
      // A missing or an extra word fails as a wrong number does.
      if (args.size() != n) return false;
      out.clear();
      for (const std::string& a : args) {
        double v = 0;
        if (!ParseNumber(a, v) || v < min || v > max) return false;
        out.push_back(v);
      }
      return true;
    };
    constexpr double kMinPoint = -kMaxCoordinate;
    constexpr double kMaxPoint = kMaxCoordinate;

    ScriptStep step{};
    step.line = lineNo;
    std::vector<double> v;
    if (command == "tap") {
      if (!numbers(2, v, kMinPoint, kMaxPoint)) {
        return fail("'tap X Y' with two numbers from -100000 to 100000");
      }
      step.kind = Kind::Tap;
      step.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
    } else if (command == "drag") {
      // All five numbers pass through the point range first; the milliseconds are then narrowed to
      // 0 up to kMaxDragMs.
      if (!numbers(5, v, kMinPoint, kMaxPoint) || v[4] < 0 || v[4] > kMaxDragMs) {
        return fail(
            "'drag X1 Y1 X2 Y2 MS' with four numbers from -100000 to 100000 and milliseconds "
            "from 0 to 60000");
      }
      step.kind = Kind::Drag;
      step.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
      step.to = {static_cast<float>(v[2]), static_cast<float>(v[3])};
      step.amount = v[4];
    } else if (command == "back") {
      if (!args.empty()) return fail("'back' alone");
      step.kind = Kind::Back;
    } else if (command == "key") {
      // A missing, extra or longer argument becomes '\0', which the test below refuses like any
      // other wrong key.
      char c = args.size() == 1 && args[0].size() == 1 ? args[0][0] : '\0';
      if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) {
        return fail("'key K' with a digit 0-9 or a letter a-z");
      }
      step.kind = Kind::Key;
      // The cast is right only while KeyCode gives digits and lower-case letters their ASCII
      // values.
      step.key = static_cast<engine::KeyCode>(c);
    } else if (command == "wait") {
      if (!numbers(1, v, 0, kMaxWaitSeconds))
        return fail("'wait SECONDS' with seconds from 0 to 3600");
      step.kind = Kind::Wait;
      step.amount = v[0];
    } else if (command == "frames") {
      // Numbers are read as doubles, so "3.0" and "1e3" are whole numbers here and "2.5" is not.
      if (!numbers(1, v, 0, kMaxFrames) || v[0] != std::floor(v[0])) {
        return fail("'frames N' with a whole number from 0 to 1000000");
      }
      step.kind = Kind::Frames;
      step.amount = v[0];
    } else if (command == "screenshot") {
      // File names are taken from rest and may hold blanks, though a '#' after a blank still
      // starts a comment.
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
    } else if (command == "click") {
      // The path is a single word, so an object with a blank in its name cannot be reached by a
      // click step.
      if (args.size() != 1) return fail("'click PATH' with one path of object names");
      step.kind = Kind::Click;
      step.file = args[0];
    } else if (command == "open-dialog") {
      if (args.empty()) return fail("'open-dialog NAME [TEXT]'");
      step.kind = Kind::OpenDialog;
      step.file = args[0];
      // rest begins with the name itself, so cutting that many characters leaves the text with its
      // inner blanks, or nothing when only a name was given.
      step.text = Trim(rest.substr(args[0].size()));
    } else if (command == "open-panel") {
      if (args.size() != 1) return fail("'open-panel NAME' with one panel name");
      step.kind = Kind::OpenPanel;
      step.file = args[0];
    } else if (command == "type") {
      if (rest.empty()) return fail("'type TEXT' with the text to type");
      step.kind = Kind::Type;
      step.text = rest;
    } else if (command == "pick-file") {
      if (rest.empty()) return fail("'pick-file FILE'");
      step.kind = Kind::PickFile;
      step.file = rest;
    } else {
      return fail(
          "one of tap, drag, back, key, wait, frames, screenshot, dump-state, quit, click, "
          "open-dialog, open-panel, type, pick-file");
    }
    // Both kinds keep the panel's name in file; for open-panel the text is empty.
    if (panelCheck && (step.kind == Kind::OpenDialog || step.kind == Kind::OpenPanel)) {
      if (std::string expected = panelCheck(step.file, step.text); !expected.empty()) {
        return fail(expected);
      }
    }
    r.steps.push_back(std::move(step));
  }
  return r;
}

// Once the descriptor is open, each failure is recorded in r and falls through to the one close;
// Parse runs only when no error was set.
Script::Result Script::Load(const std::string& path, const PanelCheck& panelCheck) {
  Result r;
  // Not blocking: a named pipe would otherwise hold the open until a writer comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    r.error = path + ": the script file cannot be read: " + std::strerror(errno);
    return r;
  }
  struct stat info {};
  std::string text;
  // Asked of the open descriptor, not of the path, so the file tested is the very one read below.
  if (::fstat(fd, &info) != 0) {
    r.error = path + ": the script file cannot be read: " + std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    r.error = path + ": is a folder, not a script file";
  } else if (!S_ISREG(info.st_mode)) {
    r.error = path + ": is not a regular file (a device, pipe or socket), not a script file";
  } else {
    // Read one byte past the limit, so that a file that grows while it is read is caught too.
    text.resize(kMaxScriptBytes + 1);
    size_t got = 0;
    // read may give fewer bytes than asked, so it is repeated until it returns 0 or the buffer is
    // full; a call interrupted by a signal is tried again.
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r.error = path + ": the script file cannot be read: " + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    text.resize(got);
    if (r.error.empty() && got > kMaxScriptBytes) {
      r.error = path + ": the script file is larger than 1 MiB";
    }
  }
  ::close(fd);
  if (!r.error.empty()) return r;
  return Parse(text, path, 1, panelCheck);
}

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, Actions actions)
    : steps_(std::move(steps)), actions_(std::move(actions)) {}

// The reader looks at streamEnded_ between polls and returns once it is set. The lock is let go
// before the join, because the reader needs it to see the flag, and the join comes before the
// members it uses are destroyed.
ScriptRunner::~ScriptRunner() {
  {
    std::lock_guard guard(lock_);
    streamEnded_ = true;
  }
  if (reader_.joinable()) reader_.join();
}

void ScriptRunner::ReadStream(std::FILE* stream, std::string name, Script::PanelCheck panelCheck) {
  // Set before the thread starts and not changed afterwards, which is why the other methods read
  // it without the lock.
  streaming_ = true;
  // Reads go to the descriptor directly, past stdio's buffer: characters already buffered in
  // stream would not be seen, and the descriptor must stay open while the thread runs.
  const int fd = ::fileno(stream);
  reader_ = std::thread([this, fd, name, panelCheck = std::move(panelCheck)] {
    // Bytes whose line has not ended yet, carried from one read to the next.
    std::string pending;
    size_t total = 0;
    int lineNo = 0;
    char buffer[4096];
    // Ends the stream; a refusal (printed here) ends the run too.
    auto finish = [this](const std::string& refusal) {
      if (!refusal.empty()) std::fprintf(stderr, "wordgame: %s\n", refusal.c_str());
      // Both flags change under one lock, so whoever sees the end also sees whether it was a
      // refusal.
      std::lock_guard guard(lock_);
      if (!refusal.empty()) scriptFailed_ = true;
      streamEnded_ = true;
      arrived_.notify_all();
    };
    // Hands over the steps of one line; false when the line refused the script.
    auto take = [&](const std::string& line) {
      // Unlike a file, a stream can be refused after its earlier lines have been played, since
      // each line is handed over as it comes.
      ++lineNo;
      // Parsed outside the lock, so the frame thread is not held up meanwhile. panelCheck
      // therefore runs on this thread and must not rely on being on the main one.
      Script::Result r = Script::Parse(line, name, lineNo, panelCheck);
      if (!r.ok()) {
        finish(r.error);
        return false;
      }
      std::lock_guard guard(lock_);
      for (auto& step : r.steps)
        incoming_.push_back(std::move(step));
      arrived_.notify_all();
      return true;
    };
    while (true) {
      {
        std::lock_guard guard(lock_);
        if (streamEnded_) return;  // the run is over
      }
      pollfd p{fd, POLLIN, 0};
      // Waits at most 100 ms, so the flag above is looked at again even when no input comes; a
      // plain blocking read could hold up the destructor's join without limit.
      const int ready = ::poll(&p, 1, 100);
      if (ready < 0 && errno == EINTR) continue;
      if (ready == 0) continue;
      // A failed poll takes the same way as a failed read: the stream counts as ended.
      const ssize_t n = ready > 0 ? ::read(fd, buffer, sizeof buffer) : -1;
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // The last line may lack its newline and is taken before the stream is closed. When take
        // refuses it, finish has already been called.
        if (!Trim(pending).empty() && !take(pending)) return;
        finish({});
        return;
      }
      total += static_cast<size_t>(n);
      // Counts the whole stream so far, not just what is pending, which matches the limit Load
      // puts on a file.
      if (total > Script::kMaxScriptBytes) {
        finish(name + ": the script is larger than 1 MiB");
        return;
      }
      pending.append(buffer, static_cast<size_t>(n));
      size_t start = 0;
      // One read may bring several lines or part of one: "tap 1 2\nba" hands over the tap and
      // leaves "ba" pending.
      for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
        if (!take(pending.substr(start, end - start))) return;
      }
      pending.erase(0, start);
      // A line without its end yet that is already too long is refused now, not when (if ever)
      // its end comes: Parse names it as it names a long line of a file.
      if (pending.size() > Script::kMaxLineBytes) {
        take(pending);
        return;
      }
    }
  });
}

// Appends the reader's steps in the order they were read. steps_ has no lock of its own, so only
// the thread that runs the frames may call this.
void ScriptRunner::TakeArrived() {
  if (!streaming_) return;
  std::lock_guard guard(lock_);
  while (!incoming_.empty()) {
    steps_.push_back(std::move(incoming_.front()));
    incoming_.pop_front();
  }
}

// Blocks until a step is there, the stream has ended or stop returns true; true means there is a
// step to play. Steps still in incoming_ count, as the next OnFrame takes them over. Without a
// stream it answers at once.
bool ScriptRunner::WaitForStep(const std::function<bool()>& stop) {
  if (!streaming_) return next_ < steps_.size();
  std::unique_lock guard(lock_);
  const auto ready = [this] { return next_ < steps_.size() || !incoming_.empty() || streamEnded_; };
  while (!ready()) {
    if (stop && stop()) return false;
    // Wakes at least every 20 ms, because what stop looks at (a signal flag in Runner) does not
    // notify arrived_.
    arrived_.wait_for(guard, std::chrono::milliseconds(20), ready);
  }
  return !scriptFailed_ && (next_ < steps_.size() || !incoming_.empty());
}

// Having played each step so far does not finish a stream: the reader may add more until it has
// ended and incoming_ is empty. refused() takes lock_ itself, so it is asked before this method
// takes it.
bool ScriptRunner::finished() const {
  if (refused()) return true;
  if (next_ < steps_.size()) return false;
  if (!streaming_) return true;
  std::lock_guard guard(lock_);
  return streamEnded_ && incoming_.empty();
}

bool ScriptRunner::refused() const {
  if (!streaming_) return false;
  std::lock_guard guard(lock_);
  return scriptFailed_;
}

void ScriptRunner::Attach(engine::Engine& engine) {
  // Unscaled time keeps waits and drags at their written length when the game changes its time
  // scale.
  hook_ = engine.AddHook(engine::FramePhase::Input,
                         [this] { OnFrame(engine::Time::unscaledDeltaTime()); });
}

// Plays steps from next_ on. A case that ends in return uses up the frame, and one that ends in
// continue lets the next step start in the same frame, so a screenshot and the tap after it share
// one. phase_ and elapsed_ carry the current step's progress from frame to frame.
void ScriptRunner::OnFrame(double dt) {
  using engine::Input;
  // Must come before the loop: appending can move steps_ in memory, and the loop holds a reference
  // into it.
  TakeArrived();
  if (refused()) return;
  while (next_ < steps_.size()) {
    const ScriptStep& s = steps_[next_];
    // Clears the progress as well, because each kind counts on starting with phase_ and elapsed_
    // at 0.
    auto done = [this] {
      ++next_;
      phase_ = 0;
      elapsed_ = 0;
    };
    switch (s.kind) {
      case Kind::Tap:
        // The press and the release go out in different frames, so the pointer is down for a frame
        // in between.
        if (phase_ == 0) {
          Input::QueuePointerDown(s.from);
          phase_ = 1;
        } else {
          Input::QueuePointerUp(s.from);
          done();
        }
        return;
      case Kind::Drag:
        // Takes at least three frames: the press, one or more moves, then the release a frame
        // after the end is reached. With 40 ms and frames of 1/60 s the moves go to about 42 %, 83
        // % and 100 % of the way.
        if (phase_ == 0) {
          Input::QueuePointerDown(s.from);
          phase_ = 1;
        } else if (phase_ == 1) {
          elapsed_ += dt * 1000;
          // A drag of 0 ms jumps to the end in one move, which also avoids dividing by zero; min
          // keeps a long frame from overshooting.
          double t = s.amount > 0 ? std::min(1.0, elapsed_ / s.amount) : 1.0;
          Input::QueuePointerMove(engine::Vector2::Lerp(s.from, s.to, static_cast<float>(t)));
          if (t >= 1.0) phase_ = 2;
        } else {
          Input::QueuePointerUp(s.to);
          done();
        }
        return;
      case Kind::Back:
        // Back is sent as Escape, the key DemoCanvas counts as back.
        Input::QueueKeyDown(engine::KeyCode::Escape);
        done();
        return;
      case Kind::Key:
        Input::QueueKeyDown(s.key);
        done();
        return;
      case Kind::Wait:
        // This frame counts towards the wait; a wait of 0 takes no frame.
        if (s.amount <= 0) {
          done();
          continue;
        }
        elapsed_ += dt;
        // The small margin absorbs rounding: sixty frames of 1/60 s may add up to just under 1,
        // and "wait 1" would then take one frame more.
        if (elapsed_ + 1e-9 >= s.amount) done();
        return;
      case Kind::Frames:
        // True here only for "frames 0", which takes no frame. "frames 3" returns three times, and
        // the third calls done, so the next step starts in the fourth frame.
        if (phase_ >= static_cast<int>(s.amount)) {
          done();
          continue;
        }
        ++phase_;
        if (phase_ >= static_cast<int>(s.amount)) done();
        return;
      case Kind::Screenshot:
        // A missing action or a failed write marks the script as failed, but the steps after it
        // still run.
        if (!actions_.screenshot || !actions_.screenshot(s.file)) allSucceeded_ = false;
        done();
        continue;
      case Kind::DumpState:
        if (!actions_.dumpState || !actions_.dumpState(s.file)) allSucceeded_ = false;
        done();
        continue;
      case Kind::PickFile:
        // What the file picker answers from now on (the testers' save import).
        platform::FilePicker::SetAnswer(s.file);
        done();
        continue;
      case Kind::Quit:
        if (actions_.quit) actions_.quit();
        // Skips the steps already taken over that follow the quit.
        next_ = steps_.size();
        return;
      case Kind::Click: {
        // The second frame releases at the remembered point without looking the object up again,
        // so one that moved or vanished on the press still gets a matching release.
        if (phase_ == 1) {
          Input::QueuePointerUp(clickPoint_);
          done();
          return;
        }
        std::optional<engine::Vector2> point =
            actions_.locate ? actions_.locate(s.file) : std::nullopt;
        // With no target the script ends and the run is asked to quit, whereas a dialog or panel
        // that does not open only marks the script as failed.
        if (!point) {
          std::fprintf(stderr, "wordgame: script line %d: click: no active object at '%s'\n",
                       s.line, s.file.c_str());
          allSucceeded_ = false;
          if (actions_.quit) actions_.quit();
          next_ = steps_.size();
          return;
        }
        clickPoint_ = *point;
        Input::QueuePointerDown(clickPoint_);
        phase_ = 1;
        return;
      }
      case Kind::OpenDialog:
        // Uses no frame: a click step right after this one looks for its object at once, unless a
        // wait or frames step stands between.
        if (!actions_.openDialog || !actions_.openDialog(s.file, s.text)) {
          std::fprintf(stderr, "wordgame: script line %d: open-dialog: no dialog '%s'\n", s.line,
                       s.file.c_str());
          allSucceeded_ = false;
        }
        done();
        continue;
      case Kind::Type:
        // Whether a field has the focus is known only at this moment, not when the script is read.
        // Without it the script ends as for a click with no target.
        if (!engine::UIInput::textInputActive()) {
          std::fprintf(stderr, "wordgame: script line %d: type: no text field has the focus\n",
                       s.line);
          allSucceeded_ = false;
          if (actions_.quit) actions_.quit();
          next_ = steps_.size();
          return;
        }
        engine::UIInput::QueueText(s.text);
        done();
        return;
      case Kind::OpenPanel:
        if (!actions_.openPanel || !actions_.openPanel(s.file)) {
          std::fprintf(stderr, "wordgame: script line %d: open-panel: no panel '%s'\n", s.line,
                       s.file.c_str());
          allSucceeded_ = false;
        }
        done();
        continue;
    }
  }
}

}  // namespace app
