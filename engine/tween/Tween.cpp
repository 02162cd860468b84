// The timing shared by every tween (TweenCore) and the handles of Tween.h.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/shared/AnimationCurve.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace detail {
namespace {

// Frame times are floats: a loop counts as ended when it is this close to its end.
constexpr double kEpsilon = 1e-6;

// An object already being destroyed counts as gone, even while the reference still finds it.
bool Alive(const Ref<Object>& ref) {
  Object* o = ref.get();
  return o && !o->IsDestroying();
}

}  // namespace

// --- TweenCore -------------------------------------------------------------------------------

double TweenCore::totalDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * std::max(loops, 1);
}

double TweenCore::fullDuration() const {
  // Counts an endless tween as one play, so its slot in a sequence is finite. A delay of 0.5 with
  // 3 loops of 2 s gives 6.5, where totalDuration gives 6.
  return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

bool TweenCore::TargetAlive() const {
  return !hasTarget || Alive(target);
}

bool TweenCore::LinkAlive() const {
  return !hasLink || Alive(link);
}

bool TweenCore::HasTarget(const Object* object) const {
  return hasTarget && object && target.get() == object;
}

float TweenCore::EaseValue(float linear) const {
  if (customEase) return customEase(linear);
  Ease e = ease;
  // Looked up at each evaluation, so a change of the default also reaches tweens already running.
  if (e == Ease::Unset) {
    TweenRunner* runner = TweenRunner::Find();
    e = runner ? runner->defaultEase : Ease::OutQuad;
  }
  float parameter = easeParameterSet ? easeParameter : DefaultEaseParameter(e);
  return EvaluateEase(e, linear, parameter, easePeriod);
}

// Runs user code without letting an exception cut the timing step short. The callback may kill the
// tween, so code that goes on after a call has to check killed first.
void TweenCore::Call(const std::function<void()>& fn, const char* which) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    TweenLog(TweenLogLevel::ErrorsOnly,
             std::string("Exception in a tween's ") + which + " callback: " + e.what());
  } catch (...) {
    TweenLog(TweenLogLevel::ErrorsOnly,
             std::string("Exception in a tween's ") + which + " callback");
  }
}

bool TweenCore::DoStartup(bool fireCallbacks) {
  // Set before Startup runs, so startup is tried once; a failure sets targetLost, and later steps
  // return at once.
  started = true;
  bool ok = false;
  try {
    ok = Startup();
  } catch (const std::exception& e) {
    TweenLog(TweenLogLevel::ErrorsOnly, std::string("A tween could not start: ") + e.what());
  }
  if (!ok) {
    targetLost = true;
    return false;
  }
  if (fireCallbacks) Call(onStart, "OnStart");
  return !killed;
}

// Moves the tween to p, in seconds after the delay and counted over all loops: finds the loop and
// the progress within it, applies the value, then runs the callbacks.
void TweenCore::GotoPosition(double p, bool fireCallbacks) {
  if (killed || targetLost) return;
  // A callback may release the last other owner; this reference keeps the members valid until the
  // return.
  auto keep = shared_from_this();
  if (!TargetAlive()) {
    targetLost = true;
    return;
  }
  if (!started && !DoStartup(fireCallbacks)) return;

  const double total = totalDuration();
  if (p < 0) p = 0;
  const bool finished = std::isfinite(total) && p >= total - kEpsilon;
  if (finished) p = total;

  int newCompleted = 0;
  int loopIndex = 0;
  double fraction = 1;
  // A zero duration cannot be divided by, so the fraction stays 1 and the end shows. With finite
  // loops the tween finishes at once; an endless one counts a loop for each forward move.
  if (duration <= 0) {
    if (finished) {
      newCompleted = std::max(loops, 1);
    } else {
      newCompleted = completedLoops + (p > position ? 1 : 0);
    }
    loopIndex = std::max(newCompleted - 1, 0);
  } else if (finished) {
    newCompleted = std::max(loops, 1);
    loopIndex = newCompleted - 1;
  } else {
    // With a duration of 2, p 5 gives 2 completed loops, index 2 and fraction 0.5. At p 4 there
    // are also 2 completed, but index 1 with fraction 1 shows the end of that loop instead of the
    // start of the next.
    double n = std::floor((p + kEpsilon) / duration);
    // Keeps the conversion to int in range on very long runs.
    n = std::min(n, static_cast<double>(std::numeric_limits<int>::max() - 1));
    newCompleted = static_cast<int>(n);
    double inLoop = p - n * duration;
    if (n > 0 && inLoop < kEpsilon) {
      loopIndex = newCompleted - 1;  // exactly at a loop's end: show that end
    } else {
      loopIndex = newCompleted;
      fraction = std::clamp(inLoop / duration, 0.0, 1.0);
    }
  }

  position = p;
  // A sequence passing into a later loop first finishes the loops in between, so the tweens and
  // callbacks inside run once a loop.
  if (isSequence() && lastLoopIndex >= 0 && loopIndex > lastLoopIndex) {
    // Going from loop 0 to loop 2 first drives loops 0 and 1 to their ends. Odd Yoyo loops end at
    // 0 and the next one goes on from there; the other types must rewind before each new loop.
    for (int l = lastLoopIndex; l < loopIndex; ++l) {
      bool back = loopType == LoopType::Yoyo && l % 2 == 1;
      ApplyLoop(back ? 0.0f : 1.0f, l, fireCallbacks);
      if (killed || targetLost) return;
      if (loopType != LoopType::Yoyo) OnLoopRestart();
    }
  }
  bool backward = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
  ApplyLoop(static_cast<float>(backward ? 1 - fraction : fraction), loopIndex, fireCallbacks);
  lastLoopIndex = loopIndex;
  if (killed || targetLost) return;

  if (fireCallbacks) {
    Call(onUpdate, "OnUpdate");
    if (killed) return;
  }
  // OnStepComplete runs once for each loop passed, even when one step passes several, and
  // completedLoops already includes that loop when it runs.
  while (completedLoops < newCompleted) {
    ++completedLoops;
    if (fireCallbacks) {
      Call(onStepComplete, "OnStepComplete");
      if (killed) return;
    }
  }
  // A move backwards skips the loop above; this lowers the count, so those loops are reported
  // again when passed again.
  completedLoops = newCompleted;
  if (finished) {
    // Staying at the end does not repeat OnComplete; moving back clears the flag, so reaching the
    // end again does run it.
    if (!complete) {
      complete = true;
      if (fireCallbacks) Call(onComplete, "OnComplete");
    }
  } else {
    complete = false;
  }
}

// Entry for a sequence, whose local time includes the delay. With a delay of 1, local 0.4 leaves
// an unstarted tween alone but puts a started one back to position 0, as a rewind needs.
void TweenCore::GotoLocal(double local, bool fireCallbacks) {
  lastLocal = local;
  double p = local - delay;
  if (p < 0) {
    if (!started) return;
    p = 0;
  }
  GotoPosition(p, fireCallbacks);
}

void TweenCore::MarkKilled(bool quiet) {
  if (killed) return;
  // Set before the children and OnKill are handled, so a Kill from inside the callback returns at
  // once and OnKill does not run twice.
  killed = true;
  playing = false;
  auto keep = shared_from_this();
  if (auto* sequence = dynamic_cast<SequenceCore*>(this)) sequence->KillChildren();
  if (!quiet) Call(onKill, "OnKill");
}

void TweenCore::ResetForReuse() {
  // Makes handles to the former tween read as dead, since live() compares this number.
  ++generation;
  duration = 0;
  delay = 0;
  loops = 1;
  loopType = LoopType::Restart;
  ease = Ease::Unset;
  easeParameter = kDefaultOvershoot;
  easePeriod = 0;
  easeParameterSet = false;
  customEase = nullptr;
  unscaled = false;
  timeScale = 1;
  autoKill = true;
  recyclable = false;
  id.clear();
  target.reset();
  hasTarget = false;
  link.reset();
  hasLink = false;
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  registered = false;
  parent = nullptr;
  playing = true;
  killed = false;
  started = false;
  complete = false;
  targetLost = false;
  createdFrame = -1;
  delayElapsed = 0;
  position = 0;
  completedLoops = 0;
  lastLoopIndex = -1;
  lastLocal = 0;
}

// At loop index 2 and eased 0.5, Incremental gives 2.5, so each loop goes on from where the last
// one ended; the other types give 0.5.
float LoopFactor(const TweenCore& t, float eased, int loopIndex) {
  if (t.loopType == LoopType::Incremental) return static_cast<float>(loopIndex) + eased;
  return eased;
}

}  // namespace detail

// --- handles ---------------------------------------------------------------------------------

using detail::TweenCore;
using detail::TweenLog;
using detail::TweenRunner;

// core_ has to be declared before generation_, whose initializer reads it.
TweenHandleBase::TweenHandleBase(std::shared_ptr<TweenCore> core)
    : core_(std::move(core)), generation_(core_ ? core_->generation : 0) {}

TweenCore* TweenHandleBase::live() const {
  return core_ && core_->generation == generation_ ? core_.get() : nullptr;
}

void TweenHandleBase::Kill(bool complete) {
  TweenCore* c = live();
  if (!c || c->killed) return;
  if (c->isNested()) {
    TweenLog(TweenLogLevel::Warnings, "A tween inside a sequence is killed with its sequence");
    return;
  }
  if (complete) TweenRunner::Get().Complete(*c);
  // Completing can already kill the tween, for example from its OnComplete, hence the second
  // check.
  if (!c->killed) TweenRunner::Get().Kill(*c, false);
}

void TweenHandleBase::Complete() {
  TweenCore* c = live();
  if (!c || c->killed) return;
  if (c->isNested()) {
    TweenLog(TweenLogLevel::Warnings, "A tween inside a sequence completes with its sequence");
    return;
  }
  TweenRunner::Get().Complete(*c);
}

void TweenHandleBase::Pause() {
  if (TweenCore* c = live()) c->playing = false;
}

void TweenHandleBase::Play() {
  if (TweenCore* c = live()) {
    if (!c->killed) c->playing = true;
  }
}

bool TweenHandleBase::IsActive() const {
  TweenCore* c = live();
  return c && !c->killed;
}

bool TweenHandleBase::IsPlaying() const {
  TweenCore* c = live();
  return c && c->IsPlayingNow();
}

void TweenHandleBase::Awaiter::await_suspend(Routine::Handle self) const {
  detail::RoutineState& s = RoutineScheduler::StateOf(self);
  s.wait = detail::RoutineWait::Condition;
  s.frame = Time::frameCount();
  // A copy of the handle: it follows the tween's generation, so a recycled tween reads finished.
  s.condition = [tween = *handle] { return tween.IsFinished(); };
  s.conditionWanted = true;
}

bool TweenHandleBase::IsComplete() const {
  TweenCore* c = live();
  return c && c->complete;
}

// Gives 0 for a dead handle and -1 for an endless tween when loops are included; the delay is left
// out.
float TweenHandleBase::Duration(bool includeLoops) const {
  TweenCore* c = live();
  if (!c) return 0;
  if (!includeLoops) return c->duration;
  return c->loops < 0 ? -1.0f : static_cast<float>(c->totalDuration());
}

float TweenHandleBase::Elapsed(bool includeLoops) const {
  TweenCore* c = live();
  if (!c) return 0;
  if (includeLoops || c->duration <= 0) return static_cast<float>(c->position);
  // With a duration of 2, position 5 gives 1. A completed tween would come out as 0 here, so the
  // next line reports the full duration instead.
  double inLoop = c->position - std::floor(c->position / c->duration) * c->duration;
  if (c->complete) inLoop = c->duration;
  return static_cast<float>(inLoop);
}

int TweenHandleBase::CompletedLoops() const {
  TweenCore* c = live();
  return c ? c->completedLoops : 0;
}

void TweenHandleBase::DoSetEase(Ease ease) {
  if (TweenCore* c = live()) {
    c->ease = ease;
    // EaseValue tries customEase first, so a former curve would otherwise override the new ease.
    c->customEase = nullptr;
    c->easeParameterSet = false;
    c->easePeriod = 0;
  }
}

void TweenHandleBase::DoSetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (TweenCore* c = live()) {
    c->ease = ease;
    c->customEase = nullptr;
    c->easeParameter = overshootOrAmplitude;
    c->easeParameterSet = true;
    c->easePeriod = period;
  }
}

void TweenHandleBase::DoSetEase(std::function<float(float)> ease) {
  if (TweenCore* c = live()) {
    c->ease = Ease::Custom;
    c->customEase = std::move(ease);
  }
}

void TweenHandleBase::DoSetEase(const AnimationCurve& curve) {
  if (TweenCore* c = live()) {
    c->ease = Ease::Custom;
    c->customEase = [curve](float t) { return curve.Evaluate(t); };
  }
}

void TweenHandleBase::DoSetDelay(float seconds) {
  TweenCore* c = live();
  // A delay that has begun cannot change. Inside a sequence the delay is part of the tween's slot,
  // so the parent is measured again below.
  if (!c || c->started || c->delayElapsed > 0) return;
  c->delay = std::max(0.0f, seconds);
  if (c->parent) c->parent->Recompute();
}

void TweenHandleBase::DoSetLoops(int loops, LoopType type) {
  TweenCore* c = live();
  if (!c) return;
  // Any negative count becomes -1, which is endless; 0 becomes 1.
  c->loops = loops < 0 ? -1 : std::max(loops, 1);
  c->loopType = type;
  if (c->parent) {
    if (c->loops < 0) {
      TweenLog(TweenLogLevel::Warnings, "An endless tween inside a sequence plays once");
    }
    c->parent->Recompute();
  }
}

void TweenHandleBase::DoSetUpdate(bool unscaledTime) {
  if (TweenCore* c = live()) c->unscaled = unscaledTime;
}

void TweenHandleBase::DoSetTimeScale(float speed) {
  if (TweenCore* c = live()) c->timeScale = std::max(0.0f, speed);
}

void TweenHandleBase::DoSetAutoKill(bool value) {
  if (TweenCore* c = live()) c->autoKill = value;
}

void TweenHandleBase::DoSetRecyclable(bool value) {
  if (TweenCore* c = live()) c->recyclable = value;
}

void TweenHandleBase::DoSetLink(GameObject* object) {
  if (TweenCore* c = live()) {
    c->link = Ref<Object>(object);
    c->hasLink = object != nullptr;
  }
}

void TweenHandleBase::DoSetId(std::string id) {
  if (TweenCore* c = live()) c->id = std::move(id);
}

void TweenHandleBase::DoSetTarget(Object* target) {
  if (TweenCore* c = live()) {
    c->target = Ref<Object>(target);
    c->hasTarget = target != nullptr;
  }
}

// Each of these setters replaces the callback set earlier; they do not add up.
void TweenHandleBase::DoOnStart(std::function<void()> fn) {
  if (TweenCore* c = live()) c->onStart = std::move(fn);
}
void TweenHandleBase::DoOnUpdate(std::function<void()> fn) {
  if (TweenCore* c = live()) c->onUpdate = std::move(fn);
}
void TweenHandleBase::DoOnStepComplete(std::function<void()> fn) {
  if (TweenCore* c = live()) c->onStepComplete = std::move(fn);
}
void TweenHandleBase::DoOnComplete(std::function<void()> fn) {
  if (TweenCore* c = live()) c->onComplete = std::move(fn);
}
void TweenHandleBase::DoOnKill(std::function<void()> fn) {
  if (TweenCore* c = live()) c->onKill = std::move(fn);
}

}  // namespace engine
