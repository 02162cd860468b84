#pragma once
// Routines: C++20 coroutines that a behaviour runs over several frames.
//
//   Routine Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       co_await WaitForSeconds(0.5f);   // scaled time
//       Toggle();
//     }
//   }
//   RoutineHandle h = StartCoroutine(Blink(3));   // the first step (up to the first wait) runs
//   here
//
// Waits:
//   co_await WaitFrame();                  the next frame's routine pass
//   co_await WaitForSeconds(s);            until Time::time() >= start + s (a later frame; s of
//                                          scaled time, so it stands still while timeScale is 0)
//   co_await WaitForSecondsRealtime(s);    until realtimeSinceStartup >= start + s (a later frame)
//   co_await WaitForEndOfFrame();          this frame's end-of-frame pass (after rendering)
//   co_await WaitUntil(predicate);         no wait when already true, else checked once a frame
//   co_await WaitWhile(predicate);         the same with the condition reversed
//   co_await OtherRoutine();               runs it as a nested routine of the same behaviour and
//                                          continues when it ends; stopping this one stops it too
//   co_await handle;                       continues when that routine ends (or is stopped)
//   co_await operation;                    continues once that load or request is done (a named
//                                          AsyncOperation, AsyncOperation.h)
//   co_await tween;                        continues once that tween completed or was killed (a
//                                          named handle, Tween.h)
//
// A routine belongs to the behaviour that started it: it stops with StopCoroutine(handle),
// handle.Stop(), StopAllCoroutines(), and when the behaviour is disabled, its object deactivated or
// destroyed. A stopped routine's frame is destroyed (its locals' destructors run) and it never
// resumes. An exception that escapes a routine is logged and ends that routine.
//
// GCC 12 destroys some temporaries of a co_await expression twice. A wait built from a lambda
// that captures owning values (a shared_ptr, a string) must therefore be named first:
//   auto ready = WaitUntil([request] { return request->isDone(); });
//   co_await ready;
// Waits built from plain values or from lambdas capturing only pointers are safe inline.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class RoutineScheduler;
class Routine;

namespace detail {

enum class RoutineWait : int {
  None = 0,   // running, or not waiting on anything the scheduler resumes
  Frame = 1,  // the next frame
  ScaledSeconds = 2,
  RealSeconds = 3,
  EndOfFrame = 4,
  Condition = 5,
  Routine = 6,  // another routine's end
  Ready = 7,    // resume at the next routine pass
};

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  std::coroutine_handle<> handle;
  Behaviour* owner = nullptr;

  RoutineWait wait = RoutineWait::None;
  int64_t frame = 0;     // frameCount when the wait began
  float until = 0;       // ScaledSeconds: due time
  double untilReal = 0;  // RealSeconds: due time
  int64_t endOfFramePass = 0;
  std::function<bool()> condition;
  bool conditionWanted = true;  // WaitUntil: true; WaitWhile: false
  std::weak_ptr<RoutineState> awaited;

  std::shared_ptr<RoutineState> nested;  // started by co_await Routine; stops with this one
  std::vector<std::weak_ptr<RoutineState>> waiters;

  bool running = false;
  bool finished = false;
  bool stopped = false;
  bool ended() const { return finished || stopped; }
};

}  // namespace detail

// A handle to a started routine; empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  void Stop() const;
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }

  // co_await handle: continue when it ends.
  struct Awaiter;
  Awaiter operator co_await() const;

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
  std::weak_ptr<detail::RoutineState> state_;
};

// The coroutine type. Creating one does not run it; StartCoroutine (or co_await) does.
class Routine {
 public:
  struct promise_type {
    detail::RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // co_await Child(): a nested routine on the same behaviour.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{release()}; }

  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

struct RoutineHandle::Awaiter {
  std::weak_ptr<detail::RoutineState> target;
  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle self);
  void await_resume() const noexcept {}
};

struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle self) const;
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle self) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle self) const;
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle self) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p, bool wanted = true)
      : predicate(std::move(p)), wantedValue(wanted) {}
  std::function<bool()> predicate;
  bool wantedValue;
  bool await_ready() const { return predicate() == wantedValue; }
  void await_suspend(Routine::Handle self);
  void await_resume() const noexcept {}
};

struct WaitWhile : WaitUntil {
  explicit WaitWhile(std::function<bool()> p) : WaitUntil(std::move(p), false) {}
};

}  // namespace engine
