/*
 * Runs coroutines step by step on behalf of behaviours. Launch puts a routine's state into all_
 * and runs its first step; at a co_await that suspends, the awaitable writes into that state what
 * the routine waits for, and the passes resume it once Due, or the end-of-frame counter, allows. A
 * routine ends through Finish, when its body returns or throws, or through Stop; both lower the
 * owner's count, clear the owner and report to the routines waiting for it. Ended states stay in
 * all_ until Compact removes them.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "base/DebugLog.h"
#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Time.h"

namespace engine {

using detail::RoutineState;
using detail::RoutineWait;

RoutineScheduler::RoutineScheduler() {
  // The engine's thread is the one operations hand their results to.
  detail::SetMainThreadToCurrent();
}

RoutineScheduler::~RoutineScheduler() {
  StopAll();
  detail::AsyncState::DropHandedOff();
}

RoutineScheduler* RoutineScheduler::Current() {
  Engine* e = Engine::Current();
  return e ? &e->routines() : nullptr;
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(Behaviour* owner, Routine::Handle handle) {
  auto state = std::make_shared<RoutineState>();
  state->handle = handle;
  state->owner = owner;
  // The awaitables reach the state through this raw pointer, so it must be set before the first
  // step runs.
  handle.promise().state = state.get();
  owner->routineCount_ += 1;
  all_.push_back(state);
  Resume(state);  // the first step runs inside the start call
  return state;
}

// Takes the coroutine over from the Routine. When the start is refused, its frame is destroyed
// before the body has run and the handle returned is empty.
RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle) return {};
  GameObject* go = owner ? owner->gameObject() : nullptr;
  if (!go || !owner->enabled() || !go->activeInHierarchy() || owner->destroyCalled_) {
    base::DebugLogWarning("A routine cannot start on '" + (go ? go->name() : std::string("?")) +
                          "': its behaviour is disabled, inactive or destroyed");
    handle.destroy();
    return {};
  }
  return RoutineHandle(Launch(owner, handle));
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->ended() || state->running || !state->handle) return;
  state->wait = RoutineWait::None;
  state->running = true;
  state->handle.resume();
  state->running = false;
  // Tested before done(): a routine stopped during its own step was already counted down and
  // reported by Stop, and only its frame is left to free.
  if (state->stopped) {
    DestroyFrame(*state);
  } else if (state->handle.done()) {
    Finish(state);
  }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
  auto typed = Routine::Handle::from_address(state->handle.address());
  if (std::exception_ptr error = typed.promise().error) {
    std::string name = state->owner && state->owner->gameObject()
                           ? state->owner->gameObject()->name()
                           : std::string("?");
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      base::DebugLogError("Exception in a routine on '" + name + "': " + e.what());
    } catch (...) {
      base::DebugLogError("Exception in a routine on '" + name + "'");
    }
  }
  // Set before the frame goes: destructors of the routine's locals may call Stop, which then
  // returns at once instead of lowering the count twice.
  state->finished = true;
  if (state->owner) state->owner->routineCount_ -= 1;
  state->owner = nullptr;
  DestroyFrame(*state);
  // A routine that threw also counts as finished normally here, so its waiters resume at once.
  OnAwaitedEnded(*state, true);
}

void RoutineScheduler::OnAwaitedEnded(RoutineState& awaited, bool finishedNormally) {
  std::vector<std::weak_ptr<RoutineState>> waiters;
  waiters.swap(awaited.waiters);
  for (const auto& weak : waiters) {
    std::shared_ptr<RoutineState> waiter = weak.lock();
    if (!waiter || waiter->ended() || waiter->wait != RoutineWait::Routine) continue;
    if (waiter->awaited.lock().get() != &awaited) continue;
    if (waiter->nested.get() == &awaited) waiter->nested.reset();
    if (finishedNormally) {
      Resume(waiter);
    } else {
      // Stop can be called from anywhere, so the waiter does not run inside that call; Due lets it
      // go on in a routine pass.
      waiter->wait = RoutineWait::Ready;
    }
  }
}

void RoutineScheduler::DestroyFrame(RoutineState& state) {
  if (!state.handle) return;
  std::coroutine_handle<> h = state.handle;
  // Cleared first, so that code run by the locals' destructors cannot destroy or resume the frame
  // again.
  state.handle = nullptr;
  h.destroy();
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->ended()) return;
  // Marked before the nested routine is stopped: its report then finds this waiter ended and does
  // not make it Ready.
  state->stopped = true;
  if (state->owner) state->owner->routineCount_ -= 1;
  state->owner = nullptr;
  if (std::shared_ptr<RoutineState> nested = std::move(state->nested)) Stop(nested);
  // A frame cannot be destroyed in the middle of its own step; Resume does it when the step
  // returns.
  if (!state->running) DestroyFrame(*state);
  OnAwaitedEnded(*state, false);
}

void RoutineScheduler::StopOwned(const Behaviour* owner, const RoutineHandle& handle) {
  std::shared_ptr<RoutineState> s = handle.state_.lock();
  if (s && s->owner == owner) Stop(s);
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
  if (!owner || owner->routineCount_ == 0) return;
  std::vector<std::shared_ptr<RoutineState>> mine;
  for (const auto& s : all_) {
    if (s->owner == owner && !s->ended()) mine.push_back(s);
  }
  for (const auto& s : mine)
    Stop(s);
  Compact();
}

void RoutineScheduler::StopAll() {
  std::vector<std::shared_ptr<RoutineState>> all = all_;
  for (const auto& s : all)
    Stop(s);
  Compact();
}

bool RoutineScheduler::Due(RoutineState& s) {
  int64_t frame = Time::frameCount();
  switch (s.wait) {
    case RoutineWait::Frame:
      return frame > s.frame;
    case RoutineWait::ScaledSeconds:
      // WaitForSeconds(0.5f) begun in frame 10 at time 2.0 is due at 2.5, so time 2.4 is too early
      // and 2.6 resumes it. A wait of 0 still lasts until frame 11.
      return frame > s.frame && Time::time() >= s.until;
    case RoutineWait::RealSeconds:
      return frame > s.frame && Time::realtimeSinceStartup() >= s.untilReal;
    case RoutineWait::Condition: {
      if (frame <= s.frame) return false;
      try {
        return s.condition() == s.conditionWanted;
      } catch (const std::exception& e) {
        base::DebugLogError(std::string("Exception in a routine's wait condition: ") + e.what());
      } catch (...) {
        base::DebugLogError("Exception in a routine's wait condition");
      }
      Stop(s.shared_from_this());
      return false;
    }
    case RoutineWait::Ready:
      return true;
    case RoutineWait::None:
    case RoutineWait::EndOfFrame:
    case RoutineWait::Routine:
      return false;
  }
  return false;
}

void RoutineScheduler::ResumeFramePass() {
  detail::AsyncState::DeliverHandedOff();
  ++iterating_;
  // Routines started during the pass are looked at too; their waits began this frame, so only
  // a Ready one (its awaited routine was stopped) resumes now.
  for (size_t i = 0; i < all_.size(); ++i) {
    // A copy, not a reference: a step may start routines, and push_back can then move the elements
    // of all_.
    std::shared_ptr<RoutineState> s = all_[i];
    if (s->ended() || s->running) continue;
    if (Due(*s)) Resume(s);
  }
  --iterating_;
  Compact();
}

void RoutineScheduler::ResumeEndOfFramePass() {
  ++endOfFramePass_;
  ++iterating_;
  for (size_t i = 0; i < all_.size(); ++i) {
    std::shared_ptr<RoutineState> s = all_[i];
    if (s->ended() || s->running || s->wait != RoutineWait::EndOfFrame) continue;
    // A wait begun while the counter was 4 resumes in the pass that makes it 5; if the routine
    // waits again during that pass, it records 5 and is left for the next one.
    if (s->endOfFramePass < endOfFramePass_) Resume(s);
  }
  --iterating_;
  Compact();
}

void RoutineScheduler::Compact() {
  // The passes walk all_ by index, so erasing during one would shift the elements and skip
  // routines.
  if (iterating_ > 0) return;
  all_.erase(std::remove_if(all_.begin(), all_.end(),
                            [](const std::shared_ptr<RoutineState>& s) { return s->ended(); }),
             all_.end());
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(
      std::count_if(all_.begin(), all_.end(), [](const auto& s) { return !s->ended(); }));
}

// --- Routine and its awaitables ------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Runs the child's first step right here, inside the parent's. Returning false lets the parent
// carry on without suspending; returning true suspends it, normally until the child's end is
// reported through waiters.
bool Routine::NestedAwaiter::await_suspend(Handle parentHandle) {
  RoutineState& parent = RoutineScheduler::StateOf(parentHandle);
  RoutineScheduler* scheduler = RoutineScheduler::Current();
  if (!scheduler || !parent.owner) {
    child.destroy();
    return false;
  }
  Handle childHandle = child;
  child = nullptr;
  std::shared_ptr<RoutineState> childState = scheduler->Launch(parent.owner, childHandle);
  if (parent.stopped) return true;        // the child's first step stopped us
  if (childState->ended()) return false;  // done in one step: carry on
  parent.nested = childState;
  parent.wait = RoutineWait::Routine;
  parent.awaited = childState;
  childState->waiters.push_back(parent.weak_from_this());
  return true;
}

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->ended();
}

void RoutineHandle::Stop() const {
  if (auto s = state_.lock()) {
    if (RoutineScheduler* scheduler = RoutineScheduler::Current()) scheduler->Stop(s);
  }
}

RoutineHandle::Awaiter RoutineHandle::operator co_await() const {
  return Awaiter{state_};
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
  auto s = target.lock();
  return !s || s->ended();
}

// Relies on await_ready having just found the target alive and not ended. The target is not stored
// as nested, so stopping this routine leaves it running.
void RoutineHandle::Awaiter::await_suspend(Routine::Handle self) {
  RoutineState& me = RoutineScheduler::StateOf(self);
  auto s = target.lock();
  me.wait = RoutineWait::Routine;
  me.awaited = s;
  s->waiters.push_back(me.weak_from_this());
}

void WaitFrame::await_suspend(Routine::Handle self) const {
  RoutineState& s = RoutineScheduler::StateOf(self);
  s.wait = RoutineWait::Frame;
  s.frame = Time::frameCount();
}

void WaitForSeconds::await_suspend(Routine::Handle self) const {
  RoutineState& s = RoutineScheduler::StateOf(self);
  s.wait = RoutineWait::ScaledSeconds;
  s.frame = Time::frameCount();
  s.until = Time::time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle self) const {
  RoutineState& s = RoutineScheduler::StateOf(self);
  s.wait = RoutineWait::RealSeconds;
  s.frame = Time::frameCount();
  s.untilReal = Time::realtimeSinceStartup() + seconds;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle self) const {
  RoutineState& s = RoutineScheduler::StateOf(self);
  s.wait = RoutineWait::EndOfFrame;
  RoutineScheduler* scheduler = RoutineScheduler::Current();
  s.endOfFramePass = scheduler ? scheduler->endOfFramePass() : 0;
}

void WaitUntil::await_suspend(Routine::Handle self) {
  RoutineState& s = RoutineScheduler::StateOf(self);
  s.wait = RoutineWait::Condition;
  s.frame = Time::frameCount();
  // The predicate moves into the state, where Due calls it from the next frame on; await_ready has
  // already made this frame's check.
  s.condition = std::move(predicate);
  s.conditionWanted = wantedValue;
}

}  // namespace engine
