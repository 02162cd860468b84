#pragma once
// The engine's routine runner: starts routines on behaviours, resumes them in the frame's routine
// and end-of-frame passes, and stops them. Behaviour::StartCoroutine and the awaitables in
// Routine.h are the interface; this is the engine side.
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Behaviour* owner, Routine routine);
  void Stop(const std::shared_ptr<detail::RoutineState>& state);
  void StopOwned(const Behaviour* owner, const RoutineHandle& handle);
  void StopAllOf(const Behaviour* owner);
  void StopAll();

  // After Update: operations completed on other threads turn done (AsyncOperation.h), then
  // routines waiting for a frame, for time or for a condition resume.
  void ResumeFramePass();
  // After rendering: resumes routines waiting for the end of the frame.
  void ResumeEndOfFramePass();

  int64_t endOfFramePass() const { return endOfFramePass_; }
  size_t runningCount() const;

  // The state of the routine whose coroutine is h (for the awaitables).
  static detail::RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
  static RoutineScheduler* Current();
  // Called when a routine it waits for has ended.
  void OnAwaitedEnded(detail::RoutineState& awaited, bool finishedNormally);

 private:
  std::shared_ptr<detail::RoutineState> Launch(Behaviour* owner, Routine::Handle handle);
  void Resume(const std::shared_ptr<detail::RoutineState>& state);
  void Finish(const std::shared_ptr<detail::RoutineState>& state);
  void DestroyFrame(detail::RoutineState& state);
  bool Due(detail::RoutineState& state);
  void Compact();

  std::vector<std::shared_ptr<detail::RoutineState>> all_;
  int64_t endOfFramePass_ = 0;
  int iterating_ = 0;

  friend struct Routine::NestedAwaiter;
};

}  // namespace engine
