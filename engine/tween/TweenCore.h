#pragma once
// The tween machinery behind the handles in Tween.h: the shared timing of every tween (delay,
// loops, callbacks), value tweens, and sequences. Shortcuts and paths add kinds of their own by
// deriving from TweenCore; game code uses the handles.
//
// Sections: TweenCore (timing), ValueTweenCore<T> (a value through a getter and setter),
// DeltaTweenCore<T> (a value added step by step, for additive rotation), SequenceCore.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

class SequenceCore;

// ---------------------------------------------------------------------------------------------
// TweenCore

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  virtual ~TweenCore() = default;

  // --- settings (the handles write them)
  float duration = 0;  // seconds of one loop
  float delay = 0;
  int loops = 1;  // -1 endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  float easeParameter = kDefaultOvershoot;  // overshoot (Back) or amplitude (Elastic)
  float easePeriod = 0;
  bool easeParameterSet = false;  // else the family's default applies
  std::function<float(float)> customEase;
  bool unscaled = false;
  float timeScale = 1;
  bool autoKill = true;
  bool recyclable = false;
  std::string id;
  Ref<Object> target;
  bool hasTarget = false;
  Ref<Object> link;
  bool hasLink = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // --- state
  uint32_t generation = 1;  // moves on when the storage is recycled
  bool registered = false;  // in the runner's list (top level)
  SequenceCore* parent = nullptr;
  bool playing = true;
  bool killed = false;
  bool started = false;  // start values read, OnStart run
  bool complete = false;
  bool targetLost = false;
  int64_t createdFrame = -1;  // the frame it was made in (waits for the next one); -1 none
  double delayElapsed = 0;
  double position = 0;  // seconds since the first loop began
  int completedLoops = 0;
  int lastLoopIndex = -1;
  double lastLocal = 0;  // inside a sequence: the last local time it was moved to

  // Loops as a sequence child counts them (endless becomes 1).
  int effectiveLoops() const { return loops < 0 ? -1 : loops; }
  // Seconds of all loops; infinity when endless.
  double totalDuration() const;
  // Delay plus all loops, as placed on a sequence's timeline.
  double fullDuration() const;
  bool isNested() const { return parent != nullptr; }
  bool IsPlayingNow() const { return !killed && playing && !complete; }
  // The target and the link are still alive (not destroyed and not being destroyed).
  bool TargetAlive() const;
  bool LinkAlive() const;
  // True when this tween, or one inside it, works on target.
  virtual bool HasTarget(const Object* object) const;

  // The eased progress of a linear one.
  float EaseValue(float linear) const;

  // Moves to p seconds after the first loop began (clamped to the tween's span): reads start
  // values first when needed, applies the value, runs the callbacks when fireCallbacks.
  void GotoPosition(double p, bool fireCallbacks);
  // Inside a sequence: to local time (delay included).
  void GotoLocal(double local, bool fireCallbacks);
  // Kills it (OnKill unless quiet). Does not remove it from any list.
  void MarkKilled(bool quiet);
  // Back to a fresh tween for recycling (settings to their defaults, state cleared).
  virtual void ResetForReuse();

  // Guards a callback: what it throws is logged and the tween goes on.
  static void Call(const std::function<void()>& fn, const char* which);

 protected:
  // Reads the start values; false when the target is unusable.
  virtual bool Startup() { return true; }
  // Applies loop loopIndex at linear progress (already mirrored for a backward Yoyo loop).
  virtual void ApplyLoop(float linear, int loopIndex, bool fireCallbacks) = 0;
  // A sequence rewinds its children before a Restart loop begins.
  virtual void OnLoopRestart() {}
  virtual bool isSequence() const { return false; }

 private:
  bool DoStartup(bool fireCallbacks);
};

// How far along the change a value is for loop loopIndex at eased progress e.
float LoopFactor(const TweenCore& t, float eased, int loopIndex);

// ---------------------------------------------------------------------------------------------
// Values

template <class T>
class ValueTweenCore : public TweenCore {
 public:
  std::function<T()> getter;
  std::function<void(const T&)> setter;
  T startValue{};
  T endValue{};
  bool startGiven = false;  // the start value is fixed, not read at the start
  bool relative = false;    // endValue is a change from the start value
  // Adjusts the end value once the start is known (shortest rotation); optional.
  std::function<void(T& start, T& end)> adjust;

  void ResetForReuse() override;

 protected:
  bool Startup() override;
  void ApplyLoop(float linear, int loopIndex, bool fireCallbacks) override;

 private:
  T change_{};
};

template <class T>
class DeltaTweenCore : public TweenCore {
 public:
  T change{};                                 // the total amount per loop
  std::function<void(const T& delta)> apply;  // adds delta to the target

  void ResetForReuse() override;

 protected:
  bool Startup() override;
  void ApplyLoop(float linear, int loopIndex, bool fireCallbacks) override;

 private:
  float applied_ = 0;  // the factor of change given so far
};

// ---------------------------------------------------------------------------------------------
// SequenceCore

class SequenceCore : public TweenCore {
 public:
  struct Item {
    double start = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
  };

  // False (and a warning) when the sequence has started or the tween cannot be nested here.
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  bool InsertCallback(double at, std::function<void()> callback);
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);
  // A child's delay or loops changed after it was placed: the length follows (and that of the
  // sequences around this one).
  void Recompute();
  double end() const { return end_; }
  double lastStart() const { return lastStart_; }
  const std::vector<Item>& items() const { return items_; }

  bool HasTarget(const Object* object) const override;
  void ResetForReuse() override;
  // Kills the children with the sequence (no callbacks of theirs).
  void KillChildren();

 protected:
  void ApplyLoop(float linear, int loopIndex, bool fireCallbacks) override;
  void OnLoopRestart() override;
  bool isSequence() const override { return true; }

 private:
  bool Editable() const;
  void MoveTo(double time, bool fireCallbacks);

  std::vector<Item> items_;  // sorted by start; equal starts in the order added
  double end_ = 0;
  double intervalEnd_ = 0;  // where the intervals alone reach
  double lastStart_ = 0;
  double lastTime_ = -1;  // -1: not applied since the loop began
};

}  // namespace engine::detail
