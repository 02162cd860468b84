#pragma once
// Tween and Sequence: handles to running tweens.
//
// A tween moves a value from where it is (or a given start) to an end value over a duration,
// shaped by an ease; a sequence plays tweens, intervals and callbacks on one timeline. Both
// start by themselves: the first frame after they are made advances them (a tween made during a
// frame waits for the next one). They run on scaled time unless SetUpdate(true) asks for unscaled
// time, and belong to the tween runner (Tweens.h) until they complete or are killed; a handle
// only points at one.
//
//   TweenScale(button->transform(), 1.2f, 0.3f)          // shortcuts: TweenShortcuts.h
//       .SetEase(Ease::OutBack)
//       .SetLoops(2, LoopType::Yoyo)
//       .SetLink(button->gameObject())                     // dies with the object
//       .OnComplete([] { ... });
//
//   Sequence s = Tweens::NewSequence();
//   s.Append(TweenLocalMoveY(item, -5, 0.2f)).AppendInterval(0.6f)
//    .Append(TweenLocalMoveY(item, 20, 0.2f)).Join(TweenFade(group, 0, 0.2f));
//
// Timing:
//   - The delay is waited once, before the first loop. Intervals inside a sequence repeat with
//     its loops (PrependInterval gives a wait at the start of every loop).
//   - A tween's start value is read when its delay is over (inside a sequence: when the sequence
//     reaches it), so tweens appended one after another continue from each other.
//   - Loops: Restart jumps back to the start value, Yoyo plays every second loop backwards (with
//     the ease mirrored), Incremental adds the change again each loop. -1 loops without end.
//   - Callbacks: OnStart when the first loop begins, OnUpdate after every change of the value,
//     OnStepComplete at the end of every loop, OnComplete at the end of the last one, OnKill when
//     the tween is killed (also right after completing, with auto-kill on, the default).
//   - A tween with a target (every shortcut has one) or a link checks it before each step: once
//     the object is destroyed (or its destruction asked for), the tween never touches it again.
//     A destroyed target stops the tween quietly (no callbacks); a destroyed link kills it
//     (OnKill).
//
// A handle whose tween has been killed and recycled no longer reaches it: every call on it does
// nothing and the queries answer false. An empty handle (default-constructed) behaves the same.
//
// A routine can wait for a tween: `co_await tween;` continues in the first routine pass after it
// completed or was killed (a killed tween never completes, and nothing should wait for it), at
// once when that is already so. Only a named handle can be awaited (see Routine.h on GCC 12):
//   Tween fade = TweenFade(group, 0, 0.2f);
//   co_await fade;
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/EnumNames.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;
class GameObject;
class Object;
class Tween;

namespace detail {
class TweenCore;
}

enum class LoopType : int {
  Restart = 0,      // each loop starts again from the start value
  Yoyo = 1,         // forwards, backwards, forwards ...
  Incremental = 2,  // each loop continues from where the last one ended
};

// What both handles share; the chained setters are in TweenOptions below.
class TweenHandleBase {
 public:
  // --- control
  // Kills the tween: it stops where it is (at its end with complete), OnKill runs, and it leaves
  // the runner. Tweens inside a sequence are killed with their sequence only.
  void Kill(bool complete = false);
  // Jumps to the end (the end of the current loop for endless loops) with the callbacks of the
  // loops it passes and OnComplete; auto-kill then kills it.
  void Complete();
  void Pause();
  void Play();

  // --- state
  // Not yet killed.
  bool IsActive() const;
  // Active, not paused and not complete.
  bool IsPlaying() const;
  // The last loop has ended (a completed tween that auto-kill removed still answers true).
  bool IsComplete() const;
  // Seconds of one loop, and of all loops (-1 when endless); delay excluded.
  float Duration(bool includeLoops = false) const;
  // Seconds played in the current loop, or since the first loop began.
  float Elapsed(bool includeLoops = false) const;
  int CompletedLoops() const;
  // True when it points at nothing (empty, or recycled since).
  bool empty() const { return live() == nullptr; }
  explicit operator bool() const { return live() != nullptr; }

  // Completed, killed, or empty: what co_await waits for.
  bool IsFinished() const { return !IsActive() || IsComplete(); }

  struct Awaiter {
    const TweenHandleBase* handle;  // a plain pointer: the awaited handle is a named one
    bool await_ready() const { return handle->IsFinished(); }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const& { return Awaiter{this}; }
  Awaiter operator co_await() const&& = delete;

  // The underlying tween, for the runner and the sequence; null when the handle points at none.
  detail::TweenCore* live() const;
  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 protected:
  TweenHandleBase() = default;
  // Points at the tween as it is now (a later recycling detaches the handle).
  explicit TweenHandleBase(std::shared_ptr<detail::TweenCore> core);
  TweenHandleBase(std::shared_ptr<detail::TweenCore> core, uint32_t generation)
      : core_(std::move(core)), generation_(generation) {}

  void DoSetEase(Ease ease);
  void DoSetEase(Ease ease, float overshootOrAmplitude, float period);
  void DoSetEase(std::function<float(float)> ease);
  void DoSetEase(const AnimationCurve& curve);
  void DoSetDelay(float seconds);
  void DoSetLoops(int loops, LoopType type);
  void DoSetUpdate(bool unscaledTime);
  void DoSetTimeScale(float speed);
  void DoSetAutoKill(bool value);
  void DoSetRecyclable(bool value);
  void DoSetLink(GameObject* object);
  void DoSetId(std::string id);
  void DoSetTarget(Object* target);
  void DoOnStart(std::function<void()> fn);
  void DoOnUpdate(std::function<void()> fn);
  void DoOnStepComplete(std::function<void()> fn);
  void DoOnComplete(std::function<void()> fn);
  void DoOnKill(std::function<void()> fn);

  std::shared_ptr<detail::TweenCore> core_;
  uint32_t generation_ = 0;
};

template <class Self>
class TweenOptions : public TweenHandleBase {
 public:
  // The ease of each loop (for a sequence: of its whole timeline; a sequence's default is Linear,
  // a tween's is Tweens::defaultEase()).
  Self& SetEase(Ease ease) { return DoSetEase(ease), self(); }
  // Back: overshoot. Elastic: amplitude and period.
  Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0) {
    return DoSetEase(ease, overshootOrAmplitude, period), self();
  }
  Self& SetEase(Ease ease, double overshootOrAmplitude, double period = 0) {
    return SetEase(ease, static_cast<float>(overshootOrAmplitude), static_cast<float>(period));
  }
  // A custom ease: progress 0..1 in, eased progress out (the curve is read over 0..1).
  Self& SetEase(std::function<float(float)> ease) { return DoSetEase(std::move(ease)), self(); }
  Self& SetEase(const AnimationCurve& curve) { return DoSetEase(curve), self(); }
  // Seconds to wait before the first loop (ignored once the tween has started).
  Self& SetDelay(float seconds) { return DoSetDelay(seconds), self(); }
  // Number of loops (1 plays once; -1 endless).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return DoSetLoops(loops, type), self();
  }
  // true: run on unscaled (real) time, also while Time::timeScale() is 0.
  Self& SetUpdate(bool unscaledTime) { return DoSetUpdate(unscaledTime), self(); }
  // This tween's own speed factor (1 normal, 2 twice as fast).
  Self& SetTimeScale(float speed) { return DoSetTimeScale(speed), self(); }
  // Killed as soon as it completes (default Tweens::defaultAutoKill(), true).
  Self& SetAutoKill(bool value) { return DoSetAutoKill(value), self(); }
  // Its storage is reused for a new tween once it is killed (default Tweens::defaultRecyclable()).
  Self& SetRecyclable(bool value = true) { return DoSetRecyclable(value), self(); }
  // Killed when the object is destroyed.
  Self& SetLink(GameObject* object) { return DoSetLink(object), self(); }
  // Looked up by Tweens::KillById and the like.
  Self& SetId(std::string id) { return DoSetId(std::move(id)), self(); }
  Self& SetId(int id) { return DoSetId(std::to_string(id)), self(); }
  // Looked up by Tweens::Kill(target) and the like; a destroyed target stops the tween quietly.
  Self& SetTarget(Object* target) { return DoSetTarget(target), self(); }

  Self& OnStart(std::function<void()> fn) { return DoOnStart(std::move(fn)), self(); }
  Self& OnUpdate(std::function<void()> fn) { return DoOnUpdate(std::move(fn)), self(); }
  Self& OnStepComplete(std::function<void()> fn) { return DoOnStepComplete(std::move(fn)), self(); }
  Self& OnComplete(std::function<void()> fn) { return DoOnComplete(std::move(fn)), self(); }
  Self& OnKill(std::function<void()> fn) { return DoOnKill(std::move(fn)), self(); }

 protected:
  using TweenHandleBase::TweenHandleBase;
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenOptions<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}

 private:
  friend class Sequence;
  Tween(std::shared_ptr<detail::TweenCore> core, uint32_t generation)
      : TweenOptions(std::move(core), generation) {}
};

class Sequence : public TweenOptions<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core);
  // NOLINTNEXTLINE: a sequence is a tween wherever one is taken
  operator Tween() const { return AsTween(); }
  Tween AsTween() const { return Tween(core_, generation_); }

  // Adds a tween (or sequence) at the end of the timeline. A tween that has started, already
  // sits in a sequence, or is this sequence is refused (with a warning), as is any change once
  // the sequence has started.
  Sequence& Append(const Tween& tween);
  // Adds it at the start of the tween (or interval) added last, so they run together.
  Sequence& Join(const Tween& tween);
  // Adds it at atSeconds on the timeline.
  Sequence& Insert(float atSeconds, const Tween& tween);
  // A wait at the end of the timeline.
  Sequence& AppendInterval(float seconds);
  // A wait at the start: everything added so far moves later.
  Sequence& PrependInterval(float seconds);
  // A call at the end of the timeline (as it stands now).
  Sequence& AppendCallback(std::function<void()> callback);
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(LoopType) {
  using enum LoopType;
  return base::EnumTable<LoopType>(
      {{Restart, "Restart"}, {Yoyo, "Yoyo"}, {Incremental, "Incremental"}});
}

}  // namespace engine
