#pragma once
// AsyncOperation: the handle of work that finishes later (a resource load, a web request), with a
// done flag, a progress and an error, that routines can wait for.
//
// The side that does the work keeps a source and hands out its operation:
//
//   AsyncOperation StartLoad(std::string path) {
//     AsyncResultSource<Texture> source;
//     pool.Run([source, path] {                      // on a worker
//       source.SetProgress(0.5f);
//       if (auto t = Decode(path)) source.Complete(std::move(*t));
//       else source.Fail("cannot decode " + path);
//     });
//     return source.operation();
//   }
//
// The side that waits reads it, gives it a callback, or awaits it in a routine:
//
//   AsyncResult<Texture> load = StartLoad("UI/logo.png");   // named: see "co_await" below
//   co_await load;
//   if (load.succeeded()) Show(*load.result()); else Log(load.error());
//
//   load.OnCompleted([this](const AsyncOperation& op) { ... }, gameObject());  // dies with it
//
// Threads: the source may be used from any thread (it only fills in the result). Everything the
// waiting side sees happens on the main thread (the thread that made the engine):
//   - completed on the main thread: the operation is done at once, its callbacks run inside
//     Complete or Fail;
//   - completed on another thread: the result is handed to the main thread and the operation turns
//     done at the start of the next routine pass (frame step 5, see Engine.h), where its callbacks
//     run, before the routines that wait for it are looked at.
// progress() may be read anywhere at any time; it turns 1 when the operation succeeds.
//
// Rules:
//   - The first Complete or Fail wins; later ones return false and change nothing.
//   - A source whose every copy is dropped before it completed fails its operation with
//     "abandoned", so nothing waits for ever on work that was given up.
//   - A default-constructed AsyncOperation is already done and succeeded (a load served at once).
//   - OnCompleted on a done operation runs the callback at once. A callback given an object runs
//     only while that object lives. What a callback throws is logged; the others still run.
//
// co_await: `co_await op;` continues in the first routine pass after op is done (without waiting
// when it is done already), and a tween handle can be awaited the same way (Tween.h). GCC 12
// destroys some temporaries of a co_await expression twice (see Routine.h), so only a named
// operation can be awaited: `co_await StartLoad(p);` does not compile, name it first.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class AsyncOperation;
class Object;

namespace detail {

// The state one operation's sources and handles share.
class AsyncState : public std::enable_shared_from_this<AsyncState> {
 public:
  virtual ~AsyncState() = default;

  bool done() const { return done_.load(std::memory_order_acquire); }
  float progress() const { return progress_.load(std::memory_order_relaxed); }
  void SetProgress(float value);
  // From any thread. False when it was completed before. fill stores a result (under the lock).
  bool Finish(std::string error, const std::function<void()>& fill);
  bool finished() const;

  // A result at once, before anyone else holds the state (no callbacks, any thread).
  void InitDone(std::string error);

  // Main thread only.
  const std::string& error() const { return error_; }
  bool failed() const { return failed_; }
  void AddCallback(std::function<void(const AsyncOperation&)> fn, Ref<Object> link, bool linked);

  // Runs on the main thread: makes operations completed elsewhere done and runs their callbacks.
  static void DeliverHandedOff();
  // Drops what was handed off without running callbacks (the engine that waited is gone).
  static void DropHandedOff();

 private:
  struct Callback {
    std::function<void(const AsyncOperation&)> run;
    Ref<Object> link;
    bool linked = false;
  };
  // On the main thread: done turns true and the callbacks run.
  void Publish(bool runCallbacks);

  std::atomic<bool> done_{false};
  std::atomic<float> progress_{0};
  mutable std::mutex mutex_;
  bool finished_ = false;  // a result is in (maybe not yet published); under mutex_
  bool failed_ = false;
  std::string error_;
  std::vector<Callback> callbacks_;
};

template <class T>
class AsyncValueState : public AsyncState {
 public:
  std::optional<T> value;  // written once, before the operation is published
};

// Fails the operation when the last copy of its source goes away uncompleted.
struct AsyncSourceLink {
  explicit AsyncSourceLink(std::shared_ptr<AsyncState> s) : state(std::move(s)) {}
  ~AsyncSourceLink();
  AsyncSourceLink(const AsyncSourceLink&) = delete;
  AsyncSourceLink& operator=(const AsyncSourceLink&) = delete;
  std::shared_ptr<AsyncState> state;
};

// Marks the calling thread as the main thread (the engine's); called when an engine is made.
void SetMainThreadToCurrent();
bool OnMainThread();

}  // namespace detail

class AsyncOperation {
 public:
  // Already done and succeeded.
  AsyncOperation();
  static AsyncOperation Failed(std::string error);

  bool isDone() const { return state_->done(); }
  // 0..1; 1 once succeeded.
  float progress() const { return state_->progress(); }
  // Done without an error.
  bool succeeded() const { return isDone() && !state_->failed(); }
  // Why it failed; empty while running and on success.
  std::string error() const { return isDone() ? state_->error() : std::string(); }

  // Runs fn on the main thread once the operation is done (at once when it is); with link, only
  // while that object lives.
  void OnCompleted(std::function<void(const AsyncOperation&)> fn) const;
  void OnCompleted(std::function<void(const AsyncOperation&)> fn, Object* link) const;

  struct Awaiter {
    detail::AsyncState* state;  // a plain pointer: the awaited operation is a named one
    bool await_ready() const noexcept { return state->done(); }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const& { return Awaiter{state_.get()}; }
  // See the top of the file: name the operation before awaiting it.
  Awaiter operator co_await() const&& = delete;

  bool operator==(const AsyncOperation& other) const { return state_ == other.state_; }

 protected:
  explicit AsyncOperation(std::shared_ptr<detail::AsyncState> state) : state_(std::move(state)) {}
  const std::shared_ptr<detail::AsyncState>& state() const { return state_; }

 private:
  friend class AsyncOperationSource;
  friend class detail::AsyncState;
  std::shared_ptr<detail::AsyncState> state_;
};

// An operation with a result.
template <class T>
class AsyncResult : public AsyncOperation {
 public:
  // Done, failed with "no result" (an empty handle is never a success without a value).
  AsyncResult() : AsyncResult(MakeEmpty()) {}

  // The result once succeeded; null before and on failure.
  const T* result() const {
    auto* s = static_cast<detail::AsyncValueState<T>*>(state().get());
    return succeeded() && s->value ? &*s->value : nullptr;
  }

 private:
  template <class>
  friend class AsyncResultSource;
  explicit AsyncResult(std::shared_ptr<detail::AsyncValueState<T>> s)
      : AsyncOperation(std::move(s)) {}
  static std::shared_ptr<detail::AsyncValueState<T>> MakeEmpty() {
    auto s = std::make_shared<detail::AsyncValueState<T>>();
    s->InitDone("no result");
    return s;
  }
};

// The working side of an AsyncOperation. Copies share one operation; any thread may use them.
class AsyncOperationSource {
 public:
  AsyncOperationSource();

  AsyncOperation operation() const { return AsyncOperation(link_->state); }
  void SetProgress(float value) const { link_->state->SetProgress(value); }
  // False when it was completed before.
  bool Complete() const { return link_->state->Finish({}, nullptr); }
  bool Fail(std::string error) const;
  bool isCompleted() const { return link_->state->finished(); }

 private:
  std::shared_ptr<detail::AsyncSourceLink> link_;
};

template <class T>
class AsyncResultSource {
 public:
  AsyncResultSource()
      : state_(std::make_shared<detail::AsyncValueState<T>>()),
        link_(std::make_shared<detail::AsyncSourceLink>(state_)) {}

  AsyncResult<T> operation() const { return AsyncResult<T>(state_); }
  void SetProgress(float value) const { state_->SetProgress(value); }
  bool Complete(T value) const {
    return state_->Finish({}, [&] { state_->value.emplace(std::move(value)); });
  }
  bool Fail(std::string error) const {
    return state_->Finish(error.empty() ? std::string("failed") : std::move(error), nullptr);
  }
  bool isCompleted() const { return state_->finished(); }

 private:
  std::shared_ptr<detail::AsyncValueState<T>> state_;
  std::shared_ptr<detail::AsyncSourceLink> link_;
};

}  // namespace engine
