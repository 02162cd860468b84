#pragma once
// A system dialog the game asked for, such as a permission request. On a phone the app pauses
// while the system's dialog is up and resumes when it closes, and the game waits for that resume
// to read the answer. The desktop answers at once, so the runner turns each shown prompt into a
// pause and, one frame later, a resume (app/Runner.cpp), and the game's wait works the same way.
//
//   SystemPrompt::Shown();             // the native side, when it would show the dialog
//   int n = SystemPrompt::TakeShown();  // the runner, once a frame
//
// Safe on any thread.
namespace platform {

class SystemPrompt {
 public:
  static void Shown();
  // The prompts shown since the last call.
  static int TakeShown();
};

}  // namespace platform
