#pragma once
// Scripts: a file of steps that drive the program, one per line, run one after another.
//
//   tap X Y                 press at (X, Y) in one frame, release in the next
//   drag X1 Y1 X2 Y2 MS     press at the first point, move to the second over MS milliseconds
//                           (one move a frame), release there in the following frame
//   back                    the back key (Escape) in one frame
//   key K                   the key K (a digit 0-9 or a letter a-z) in one frame
//   wait SECONDS            frames until SECONDS of unscaled time have passed
//   frames N                N frames
//   click PATH              tap the centre of the named object's rectangle (PATH: object names
//                           from a scene root, "/"-separated, as in the state dump); the run
//                           fails with the script line when it is missing or inactive
//   open-dialog NAME [TEXT] queue the dialog NAME (a panel name) with TEXT as its argument
//   open-panel NAME         open the screen NAME (a panel name) at once, outside the dialog queue
//   type TEXT               type TEXT (the rest of the line, UTF-8) into the text field that has
//                           the focus, in one frame; the run fails with the script line when no
//                           field has it (click the field first); a word starting with "#"
//                           still starts a comment
//   screenshot FILE         a PNG of the last drawn frame
//   dump-state FILE         the state as JSON, as it stands after the last frame; "-" writes it
//                           to standard output as one line
//   quit                    stop after this frame
// Points are screen pixels with the origin at the bottom-left and y up, as in the state dump.
// Blank lines are skipped; a word starting with '#' starts a comment up to the end of the line.
// File names are the rest of the line and may contain spaces.
//
// Limits (a value outside them is a bad line, not a step that is quietly skipped): coordinates
// within +-kMaxCoordinate pixels, drags of at most kMaxDragMs, waits of at most kMaxWaitSeconds,
// frame counts of at most kMaxFrames. A script file is a regular file of at most kMaxScriptBytes
// with lines of at most kMaxLineBytes. An error quotes the bad line cut to kQuoteChars
// characters, with control bytes escaped.
//
// The runner is a hook in the engine's input phase: each frame it queues that frame's input,
// and runs the steps that take no frame (screenshot, dump-state, quit) as soon as it reaches them.
// A script can also arrive step by step on a stream (standard input, "--script -"): lines are
// read on a worker thread and handed to the runner, which waits for the next one before a frame
// when it has nothing left to do (so an outside program plays the game one step at a time). The
// stream follows the rules of a file: at most kMaxScriptBytes in all and kMaxLineBytes a line;
// a bad line, a longer line or a longer stream refuses the script (refused(): the run ends, the
// program exits with 2) with the same message a file would give.
//
// Panel steps (open-dialog, open-panel) are checked when the line is read through a PanelCheck,
// when one is given: the name must be a registered panel, the text one its argument takes.
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/HookHandle.h"
#include "engine/Input.h"
#include "engine/MathTypes.h"

namespace engine {
class Engine;
}

namespace app {

struct ScriptStep {
  enum class Kind : int {
    Tap,
    Drag,
    Back,
    Key,
    Wait,
    Frames,
    Screenshot,
    DumpState,
    Quit,
    Click,
    OpenDialog,
    OpenPanel,
    Type,
    PickFile,
  };
  Kind kind;
  int line = 0;
  engine::Vector2 from, to;  // Tap: from; Drag: from and to
  double amount = 0;         // Drag: milliseconds; Wait: seconds; Frames: count
  // Screenshot, DumpState, PickFile; Click: the path; OpenDialog, OpenPanel: the name
  std::string file;
  std::string text;                             // OpenDialog: the argument; Type: the text typed
  engine::KeyCode key = engine::KeyCode::None;  // Key
};

class Script {
 public:
  static constexpr double kMaxCoordinate = 100'000;  // pixels, either sign
  static constexpr double kMaxDragMs = 60'000;
  static constexpr double kMaxWaitSeconds = 3'600;
  static constexpr double kMaxFrames = 1'000'000;
  static constexpr size_t kMaxScriptBytes = size_t{1} << 20;
  static constexpr size_t kMaxLineBytes = 1'024;
  static constexpr size_t kQuoteChars = 80;

  struct Result {
    std::vector<ScriptStep> steps;
    std::string error;  // "FILE:LINE: ..." when the script is bad
    bool ok() const { return error.empty(); }
  };
  // The check of a panel step: empty when the panel `name` exists and takes `text` (empty for
  // open-panel and an open-dialog without one), else what is wrong.
  using PanelCheck = std::function<std::string(const std::string& name, const std::string& text)>;
  // name is used in error messages.
  // firstLine: the number of the text's first line in messages.
  static Result Parse(const std::string& text, const std::string& name, int firstLine = 1,
                      const PanelCheck& panelCheck = {});
  static Result Load(const std::string& path, const PanelCheck& panelCheck = {});
};

class ScriptRunner {
 public:
  struct Actions {
    std::function<bool(const std::string& file)> screenshot;
    std::function<bool(const std::string& file)> dumpState;
    std::function<void()> quit;
    // The screen point at the centre of an active object's rectangle, or none.
    std::function<std::optional<engine::Vector2>(const std::string& path)> locate;
    std::function<bool(const std::string& name, const std::string& text)> openDialog;
    std::function<bool(const std::string& name)> openPanel;
  };

  ScriptRunner(std::vector<ScriptStep> steps, Actions actions);
  ~ScriptRunner();
  // Reads further steps from a stream (standard input) until its end; name appears in errors.
  void ReadStream(std::FILE* stream, std::string name, Script::PanelCheck panelCheck = {});
  // With a stream: blocks until a step is there, the stream ended or `stop` (asked every few
  // milliseconds: a signal handler cannot wake the wait) says so. True when a step is there.
  bool WaitForStep(const std::function<bool()>& stop = {});
  // Runs the script from now on, a part every frame.
  void Attach(engine::Engine& engine);

  // True at the end of the script, and once it was refused.
  bool finished() const;
  // False once a step could not do its work (a file that could not be written).
  bool allSucceeded() const { return allSucceeded_; }
  // True once a streamed script was refused (a bad line, a line or a stream too long); the
  // reason was printed. The steps not yet run are dropped.
  bool refused() const;

  // One frame's part; public for tests that drive it without an engine. dt: the frame's
  // unscaled seconds.
  void OnFrame(double dt);

 private:
  std::vector<ScriptStep> steps_;
  Actions actions_;
  engine::HookHandle hook_;
  size_t next_ = 0;
  // Progress of the current step across frames.
  int phase_ = 0;
  double elapsed_ = 0;
  bool allSucceeded_ = true;

  // Steps arriving from a stream, handed over under the lock.
  void TakeArrived();
  mutable std::mutex lock_;
  std::condition_variable arrived_;
  std::deque<ScriptStep> incoming_;
  bool streaming_ = false;
  bool streamEnded_ = false;
  bool scriptFailed_ = false;
  engine::Vector2 clickPoint_;
  std::thread reader_;
};

}  // namespace app
