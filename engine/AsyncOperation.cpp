/*
 * Carries an outcome from the thread that finishes the work to the main thread, where waiters see
 * it. Finish stores it under the state's mutex, then publishes at once on the main thread or
 * queues the state in a shared hand-off list. DeliverHandedOff empties that list and publishes
 * each entry, which sets the done flag and runs the callbacks. Two flags keep the stages apart:
 * finished_ means a result is in, done_ that waiters may read it.
 */
#include "engine/AsyncOperation.h"

#include <exception>
#include <thread>

#include "base/DebugLog.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

namespace engine {
namespace detail {
namespace {

// The default id (no engine made yet) counts every thread as the main one, so tools and tests
// without an engine see operations complete at once.
std::atomic<std::thread::id> g_mainThread{};

// Operations completed on other threads, waiting for the main thread's routine pass.
struct HandOff {
  std::mutex mutex;
  std::vector<std::shared_ptr<AsyncState>> states;
};

HandOff& TheHandOff() {
  static HandOff handOff;
  return handOff;
}

// Swaps the list out under the lock, so callbacks run with it released and other threads can keep
// handing off; what arrives meanwhile waits for the next call.
std::vector<std::shared_ptr<AsyncState>> TakeHandedOff() {
  HandOff& h = TheHandOff();
  std::lock_guard lock(h.mutex);
  return std::exchange(h.states, {});
}

}  // namespace

void SetMainThreadToCurrent() {
  g_mainThread.store(std::this_thread::get_id());
}

bool OnMainThread() {
  std::thread::id main = g_mainThread.load();
  return main == std::thread::id() || main == std::this_thread::get_id();
}

void AsyncState::SetProgress(float value) {
  if (finished()) return;
  // A value of 1.7 is stored as 1, and -0.2 as 0.
  progress_.store(value < 0 ? 0 : value > 1 ? 1 : value, std::memory_order_relaxed);
}

bool AsyncState::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

void AsyncState::InitDone(std::string error) {
  finished_ = true;
  failed_ = !error.empty();
  error_ = std::move(error);
  if (!failed_) progress_.store(1);
  // Stored last, with release order, so a thread that reads done also sees the error fields.
  done_.store(true, std::memory_order_release);
}

bool AsyncState::Finish(std::string error, const std::function<void()>& fill) {
  bool failed = !error.empty();
  {
    std::lock_guard lock(mutex_);
    if (finished_) return false;
    finished_ = true;
    // Runs only for the call that wins, so a late one cannot overwrite the stored result.
    if (fill) fill();
    failed_ = failed;
    error_ = std::move(error);
  }
  if (!failed) progress_.store(1, std::memory_order_relaxed);
  if (OnMainThread()) {
    Publish(true);
  } else {
    HandOff& h = TheHandOff();
    std::lock_guard lock(h.mutex);
    // The list's own reference keeps the state alive until delivery, even when its sources and
    // handles are gone.
    h.states.push_back(shared_from_this());
  }
  return true;
}

void AsyncState::Publish(bool runCallbacks) {
  {
    // Pairs with the worker's lock in Finish: the result it stored is visible from here on.
    std::lock_guard lock(mutex_);
    done_.store(true, std::memory_order_release);
  }
  // Emptied before running, so each callback runs once and one that adds another does not disturb
  // the loop.
  std::vector<Callback> callbacks = std::exchange(callbacks_, {});
  if (!runCallbacks) return;
  AsyncOperation self(shared_from_this());
  for (const Callback& c : callbacks) {
    // An empty link alone cannot tell a callback given no object from one whose object died;
    // linked does.
    if (c.linked && !c.link) continue;
    try {
      c.run(self);
    } catch (const std::exception& e) {
      base::DebugLogError(std::string("Exception in an operation's completion callback: ") +
                          e.what());
    } catch (...) {
      base::DebugLogError("Exception in an operation's completion callback");
    }
  }
}

void AsyncState::AddCallback(std::function<void(const AsyncOperation&)> fn, Ref<Object> link,
                             bool linked) {
  if (!fn) return;
  callbacks_.push_back({std::move(fn), std::move(link), linked});
  if (done()) Publish(true);
}

void AsyncState::DeliverHandedOff() {
  for (const std::shared_ptr<AsyncState>& s : TakeHandedOff())
    s->Publish(true);
}

void AsyncState::DropHandedOff() {
  for (const std::shared_ptr<AsyncState>& s : TakeHandedOff())
    s->Publish(false);
}

AsyncSourceLink::~AsyncSourceLink() {
  // Changes nothing after an earlier Complete or Fail, since Finish then returns false.
  state->Finish("abandoned", nullptr);
}

}  // namespace detail

// --- AsyncOperation ----------------------------------------------------------------------------

AsyncOperation::AsyncOperation() : state_(std::make_shared<detail::AsyncState>()) {
  state_->InitDone({});
}

AsyncOperation AsyncOperation::Failed(std::string error) {
  auto state = std::make_shared<detail::AsyncState>();
  // InitDone reads an empty error as success, so a failure needs some text.
  state->InitDone(error.empty() ? std::string("failed") : std::move(error));
  return AsyncOperation(std::move(state));
}

void AsyncOperation::OnCompleted(std::function<void(const AsyncOperation&)> fn) const {
  state_->AddCallback(std::move(fn), Ref<Object>(), false);
}

void AsyncOperation::OnCompleted(std::function<void(const AsyncOperation&)> fn,
                                 Object* link) const {
  state_->AddCallback(std::move(fn), Ref<Object>(link), true);
}

void AsyncOperation::Awaiter::await_suspend(Routine::Handle self) const {
  detail::RoutineState& s = RoutineScheduler::StateOf(self);
  s.wait = detail::RoutineWait::Condition;
  s.frame = Time::frameCount();
  // The captured shared pointer keeps the state alive for as long as the condition is held.
  s.condition = [awaited = state->shared_from_this()] { return awaited->done(); };
  s.conditionWanted = true;
}

// --- AsyncOperationSource ----------------------------------------------------------------------

AsyncOperationSource::AsyncOperationSource()
    : link_(std::make_shared<detail::AsyncSourceLink>(std::make_shared<detail::AsyncState>())) {}

bool AsyncOperationSource::Fail(std::string error) const {
  return link_->state->Finish(error.empty() ? std::string("failed") : std::move(error), nullptr);
}

}  // namespace engine
