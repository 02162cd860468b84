// The tween runner (frame hook, list, recycling) and the Tweens facade.
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "base/DebugLog.h"
#include "engine/Engine.h"
#include "engine/Time.h"

namespace engine {
namespace detail {
namespace {

// Recycled storage kept per kind of tween; more is freed.
constexpr size_t kPoolLimit = 256;
// Runs after the behaviours' Update and the other update hooks.
constexpr int kHookOrder = 1000;

}  // namespace

// Looks the runner up with Find, so a message can be written without an engine; the limit is then
// Warnings. Messages ranked above the allowed level are dropped.
void TweenLog(TweenLogLevel level, std::string_view message) {
  TweenRunner* runner = TweenRunner::Find();
  TweenLogLevel allowed = runner ? runner->logLevel : TweenLogLevel::Warnings;
  if (level == TweenLogLevel::None || static_cast<int>(level) > static_cast<int>(allowed)) return;
  std::string line = "Tween: ";
  line += message;
  switch (level) {
    case TweenLogLevel::ErrorsOnly:
      base::DebugLogError(line);
      break;
    case TweenLogLevel::Warnings:
      base::DebugLogWarning(line);
      break;
    default:
      base::DebugLogInfo(line);
      break;
  }
}

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
  // The deltas are read anew at each call. The hook captures this, so it must not run after the
  // runner is gone.
  hook_ = engine.AddHook(
      FramePhase::Update, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); },
      kHookOrder);
}

TweenRunner::~TweenRunner() {
  // The engine goes: its tweens end without a word.
  Reset(false);
}

// Throws without an engine, so making a tween or touching a setting needs one. Code that must also
// work without one uses Find and handles null.
TweenRunner& TweenRunner::Get() {
  Engine* engine = Engine::Current();
  if (!engine) throw std::logic_error("tweens run on an engine, and there is none");
  return engine->system<TweenRunner>();
}

TweenRunner* TweenRunner::Find() {
  Engine* engine = Engine::Current();
  return engine ? engine->FindSystem<TweenRunner>() : nullptr;
}

// Overwrites these settings with the runner's defaults, so a maker's own values have to be written
// afterwards, as NewSequence does with its ease. A tween made outside a frame gets -1 and is not
// held back at its first update.
void TweenRunner::Register(const std::shared_ptr<TweenCore>& core) {
  core->registered = true;
  core->recyclable = defaultRecyclable;
  core->autoKill = defaultAutoKill;
  core->ease = defaultEase;
  core->createdFrame = engine_.inFrame() ? Time::frameCount() : -1;
  active_.push_back(core);
}

void TweenRunner::Update(float deltaTime, float unscaledDeltaTime) {
  // While this is above zero Compact does nothing, so a kill made by a callback only marks the
  // tween and the indices below stay valid.
  ++updating_;
  // Tweens added during the pass wait for the next one.
  for (size_t i = 0, n = active_.size(); i < n; ++i) {
    // A copy of the pointer, not a reference into the list: a callback may add a tween and make
    // the vector reallocate.
    std::shared_ptr<TweenCore> core = active_[i];
    if (!core->registered || core->killed) continue;
    try {
      UpdateOne(*core, deltaTime, unscaledDeltaTime);
    } catch (const std::exception& e) {
      // A setter that throws (a target reached through a stale handle): that tween ends.
      TweenLog(TweenLogLevel::ErrorsOnly, std::string("a tween failed and stops: ") + e.what());
      // Killed quietly, so OnKill does not run; the other tweens still get their step.
      core->MarkKilled(true);
    } catch (...) {
      TweenLog(TweenLogLevel::ErrorsOnly, "a tween failed and stops");
      core->MarkKilled(true);
    }
  }
  --updating_;
  Compact();
}

// Advances one tween by a frame. The checks run in order: paused or complete, made in this frame,
// link, target; only then does time pass, so a paused tween's delay stands still too.
void TweenRunner::UpdateOne(TweenCore& core, float deltaTime, float unscaledDeltaTime) {
  if (!core.playing || core.complete) return;
  if (core.createdFrame >= 0 && engine_.inFrame() && core.createdFrame == Time::frameCount()) {
    return;
  }
  if (!core.LinkAlive()) {
    // A lost link kills with OnKill, while a lost target below kills without it. The link is
    // looked at first, so it decides when both are gone.
    Kill(core, false);
    return;
  }
  if (!core.TargetAlive()) core.targetLost = true;
  if (!core.targetLost) {
    // Both speed factors apply to scaled and unscaled tweens alike. A negative product is cut to 0
    // below, so the tween stands still and does not run backwards.
    double step = static_cast<double>(core.unscaled ? unscaledDeltaTime : deltaTime) *
                  core.timeScale * timeScale;
    if (step < 0) step = 0;
    if (core.delayElapsed < core.delay) {
      core.delayElapsed += step;
      // The tolerance keeps rounding in the summed steps from costing an extra frame of delay.
      if (core.delayElapsed < core.delay - 1e-6) return;
      // Time beyond the delay goes into the first loop: delay 0.5, elapsed 0.48 and a step of 0.03
      // leave 0.01 to play. Without this, tweens with a delay would start late by part of a frame.
      step = std::max(0.0, core.delayElapsed - core.delay);
      core.delayElapsed = core.delay;
    }
    core.GotoPosition(core.position + step, true);
    // A callback run by GotoPosition may have killed the tween already; going on could kill it
    // twice.
    if (core.killed) return;
  }
  // Checked after the move as well as before it, so a loss noted during GotoPosition ends the
  // tween in this same update.
  if (core.targetLost) {
    if (!safeMode) {
      TweenLog(TweenLogLevel::Warnings, "a tween's target was destroyed; the tween stops");
    }
    Kill(core, true);
    return;
  }
  // With auto-kill off a finished tween stays in the list, skipped by each update, until something
  // kills it.
  if (core.complete && core.autoKill) Kill(core, false);
}

// Outside an update pass Compact may recycle the storage at once, so a caller should not go on
// reading core as the same tween afterwards.
void TweenRunner::Kill(TweenCore& core, bool quiet) {
  core.MarkKilled(quiet);
  Compact();
}

void TweenRunner::Complete(TweenCore& core) {
  if (core.killed) return;
  // The callbacks below may kill this tween and drop the list's reference; this one keeps the
  // object alive until the end of the call.
  auto keep = core.shared_from_this();
  // Any delay still to run counts as waited.
  core.delayElapsed = core.delay;
  if (core.loops < 0) {
    // Endless: to the end of the loop under way.
    double d = core.duration;
    // With duration 1 and position 2.3 this goes to 3. At a loop boundary, or just short of it
    // through rounding, it goes one whole loop further: 2.9999999 goes to 4. Without a duration
    // the position stays.
    double p = d > 0 ? (std::floor(core.position / d + 1e-6) + 1) * d : core.position;
    core.GotoPosition(p, true);
    if (core.killed || core.targetLost) return;
    if (!core.complete) {
      // An endless tween has no last loop to end it, so completion is set and reported here.
      core.complete = true;
      TweenCore::Call(core.onComplete, "OnComplete");
    }
  } else {
    core.GotoPosition(core.totalDuration(), true);
  }
  if (!core.killed && core.complete && core.autoKill) Kill(core, false);
}

// Drops killed tweens and those no longer registered from the list, then recycles the killed ones.
// A tween taken into a sequence just leaves the list: it has a parent and belongs to that
// sequence.
void TweenRunner::Compact() {
  if (updating_ > 0) return;
  // Recycling waits until the list has been erased, so resetting a tween cannot disturb the flags
  // the predicate reads.
  std::vector<std::shared_ptr<TweenCore>> gone;
  auto keepEnd =
      std::remove_if(active_.begin(), active_.end(), [&](const std::shared_ptr<TweenCore>& c) {
        if (c->registered && !c->killed) return false;
        if (c->killed && !c->parent) gone.push_back(c);
        return true;
      });
  active_.erase(keepEnd, active_.end());
  for (auto& c : gone)
    Recycle(c);
}

void TweenRunner::Recycle(const std::shared_ptr<TweenCore>& core) {
  if (!core->recyclable) return;
  // Collected before the reset clears the sequence. Callback items have no tween, and children
  // that are not recyclable are left out.
  std::vector<std::shared_ptr<TweenCore>> children;
  if (auto* s = dynamic_cast<SequenceCore*>(core.get())) {
    for (const auto& item : s->items()) {
      if (item.tween && item.tween->recyclable) children.push_back(item.tween);
    }
  }
  core->ResetForReuse();
  // Keyed by the object's actual type, so storage is reused only for the same kind of tween. When
  // the pool is full the object is freed once its last owner lets go.
  auto& free = pool_[std::type_index(typeid(*core))];
  if (free.size() < kPoolLimit) free.push_back(core);
  for (auto& child : children) {
    // The parent is a bare pointer to a sequence that has just been reset, so the child must let
    // go of it before reuse. The recursion does the same for sequences inside sequences.
    child->parent = nullptr;
    Recycle(child);
  }
}

int TweenRunner::TotalActive() const {
  // Killed tweens can still sit in the list during an update pass, so its size would count too
  // many.
  return static_cast<int>(std::count_if(active_.begin(), active_.end(),
                                        [](const auto& c) { return c->registered && !c->killed; }));
}

// Tweens still waiting out their delay count as playing.
int TweenRunner::TotalPlaying() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), [](const auto& c) {
    return c->registered && c->IsPlayingNow();
  }));
}

void TweenRunner::Reset(bool settingsToo) {
  std::vector<std::shared_ptr<TweenCore>> all;
  // The list is emptied first, so it no longer holds these tweens while they are marked. No OnKill
  // runs, and pooled storage is freed as well.
  all.swap(active_);
  for (auto& c : all)
    c->MarkKilled(true);
  pool_.clear();
  if (settingsToo) {
    safeMode = true;
    logLevel = TweenLogLevel::Warnings;
    defaultRecyclable = false;
    defaultAutoKill = true;
    defaultEase = Ease::OutQuad;
    timeScale = 1;
  }
}

}  // namespace detail

// --- Tweens ----------------------------------------------------------------------------------

using detail::TweenRunner;
using detail::ValueTweenCore;

namespace {

template <class T>
Tween MakeTo(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  auto core = TweenRunner::Get().Make<ValueTweenCore<T>>();
  core->getter = std::move(getter);
  // Wraps the setter so that an empty one is skipped; calling an empty std::function would throw
  // and end the tween.
  core->setter = [set = std::move(setter)](const T& v) {
    if (set) set(v);
  };
  core->endValue = end;
  core->duration = std::max(0.0f, duration);
  return Tween(core);
}

template <class T>
Tween MakeFromTo(T from, T to, float duration, std::function<void(T)> setter) {
  auto core = TweenRunner::Get().Make<ValueTweenCore<T>>();
  core->setter = [set = std::move(setter)](const T& v) {
    if (set) set(v);
  };
  core->startValue = from;
  // Marks the start value as fixed, which is why no getter is set here, whereas MakeTo leaves the
  // start to be read when the tween begins.
  core->startGiven = true;
  core->endValue = to;
  core->duration = std::max(0.0f, duration);
  return Tween(core);
}

}  // namespace

void Tweens::Setup(bool recycleAllByDefault, bool useSafeMode, TweenLogLevel logLevel) {
  TweenRunner& r = TweenRunner::Get();
  // Copied into each tween as it is made, so existing tweens keep their setting; safe mode and log
  // level are read when needed and change at once.
  r.defaultRecyclable = recycleAllByDefault;
  r.safeMode = useSafeMode;
  r.logLevel = logLevel;
}

bool Tweens::useSafeMode() {
  return TweenRunner::Get().safeMode;
}
void Tweens::set_useSafeMode(bool value) {
  TweenRunner::Get().safeMode = value;
}
TweenLogLevel Tweens::logLevel() {
  return TweenRunner::Get().logLevel;
}
void Tweens::set_logLevel(TweenLogLevel value) {
  TweenRunner::Get().logLevel = value;
}
bool Tweens::defaultRecyclable() {
  return TweenRunner::Get().defaultRecyclable;
}
void Tweens::set_defaultRecyclable(bool value) {
  TweenRunner::Get().defaultRecyclable = value;
}
bool Tweens::defaultAutoKill() {
  return TweenRunner::Get().defaultAutoKill;
}
void Tweens::set_defaultAutoKill(bool value) {
  TweenRunner::Get().defaultAutoKill = value;
}
Ease Tweens::defaultEase() {
  return TweenRunner::Get().defaultEase;
}
void Tweens::set_defaultEase(Ease value) {
  // Unset stands for no choice and cannot serve as a default, so it falls back to the ease that
  // Reset also restores.
  TweenRunner::Get().defaultEase = value == Ease::Unset ? Ease::OutQuad : value;
}
float Tweens::timeScale() {
  return TweenRunner::Get().timeScale;
}
void Tweens::set_timeScale(float value) {
  // At 0 every tween stands still, delays and unscaled tweens included, because UpdateOne
  // multiplies each step by this.
  TweenRunner::Get().timeScale = std::max(0.0f, value);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
  return MakeTo<float>(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<int()> getter, std::function<void(int)> setter, int end,
                 float duration) {
  return MakeTo<int>(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                 float duration) {
  return MakeTo<Vector2>(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float duration) {
  return MakeTo<Vector3>(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
  return MakeTo<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::FromTo(float from, float to, float duration, std::function<void(float)> setter) {
  return MakeFromTo<float>(from, to, duration, std::move(setter));
}
Tween Tweens::FromTo(int from, int to, float duration, std::function<void(int)> setter) {
  return MakeFromTo<int>(from, to, duration, std::move(setter));
}
Tween Tweens::FromTo(Vector3 from, Vector3 to, float duration,
                     std::function<void(Vector3)> setter) {
  return MakeFromTo<Vector3>(from, to, duration, std::move(setter));
}
Tween Tweens::FromTo(Color from, Color to, float duration, std::function<void(Color)> setter) {
  return MakeFromTo<Color>(from, to, duration, std::move(setter));
}

Sequence Tweens::NewSequence() {
  auto core = TweenRunner::Get().Make<detail::SequenceCore>();
  // Replaces the default ease given at registration, which would otherwise bend the timing of the
  // whole timeline and everything placed on it.
  core->ease = Ease::Linear;
  return Sequence(core);
}

// The look-ups reach nothing without an engine: there are no tweens then.

int Tweens::Kill(const Object* target, bool complete) {
  TweenRunner* r = TweenRunner::Find();
  if (!target || !r) return 0;
  return r->ForEach([&](detail::TweenCore& c) {
    if (!c.HasTarget(target)) return false;
    if (complete) r->Complete(c);
    // Complete has already killed a tween with auto-kill on; this catches those with it off, so
    // neither kind is killed twice.
    if (!c.killed) r->Kill(c, false);
    return true;
  });
}

int Tweens::KillById(std::string_view id, bool complete) {
  TweenRunner* r = TweenRunner::Find();
  if (!r) return 0;
  return r->ForEach([&](detail::TweenCore& c) {
    // The whole id must match. An empty id matches the tweens that were given none.
    if (c.id != id) return false;
    if (complete) r->Complete(c);
    if (!c.killed) r->Kill(c, false);
    return true;
  });
}

int Tweens::KillAll(bool complete) {
  TweenRunner* r = TweenRunner::Find();
  if (!r) return 0;
  return r->ForEach([&](detail::TweenCore& c) {
    if (complete) r->Complete(c);
    if (!c.killed) r->Kill(c, false);
    return true;
  });
}

int Tweens::Complete(const Object* target) {
  TweenRunner* r = TweenRunner::Find();
  if (!target || !r) return 0;
  return r->ForEach([&](detail::TweenCore& c) {
    // Tweens already complete but kept alive are passed over, so OnComplete does not run again and
    // they are not counted.
    if (!c.HasTarget(target) || c.complete) return false;
    r->Complete(c);
    return true;
  });
}

int Tweens::Pause(const Object* target) {
  TweenRunner* r = TweenRunner::Find();
  if (!target || !r) return 0;
  return r->ForEach([&](detail::TweenCore& c) {
    // Only tweens whose state changes are counted, so a second Pause in a row returns 0.
    if (!c.HasTarget(target) || !c.playing) return false;
    c.playing = false;
    return true;
  });
}

int Tweens::Play(const Object* target) {
  TweenRunner* r = TweenRunner::Find();
  if (!target || !r) return 0;
  return r->ForEach([&](detail::TweenCore& c) {
    if (!c.HasTarget(target) || c.playing) return false;
    // Resumes from the position and delay already reached. A complete tween is counted too but
    // does not move, since UpdateOne skips it.
    c.playing = true;
    return true;
  });
}

bool Tweens::IsTweening(const Object* target, bool alsoPaused) {
  TweenRunner* r = TweenRunner::Find();
  if (!target || !r) return false;
  return r->ForEach([&](detail::TweenCore& c) {
    // A tween still in its delay counts as tweening; a complete one kept alive does not.
    return c.HasTarget(target) && !c.complete && (alsoPaused || c.playing);
  }) > 0;
}

int Tweens::TotalActive() {
  TweenRunner* r = TweenRunner::Find();
  return r ? r->TotalActive() : 0;
}

int Tweens::TotalPlaying() {
  TweenRunner* r = TweenRunner::Find();
  return r ? r->TotalPlaying() : 0;
}

// Steps all tweens by the given times, in addition to the frame hook. Called within a frame, it
// still passes over tweens made in that frame.
void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
  TweenRunner::Get().Update(deltaTime, unscaledDeltaTime);
}

}  // namespace engine
