#pragma once
// Behaviour: a component with an enabled flag and the life-cycle hooks.
//
// Life cycle (the engine does the bookkeeping, then calls the hook; an override never calls its
// parent):
//   Awake        once, when the object is first active in the hierarchy (even if not enabled)
//   OnEnable     each time it becomes enabled and active in the hierarchy
//   Start        once, before its first FixedUpdate/Update, if it is enabled then
//   FixedUpdate  every fixed step (0.02 s of scaled time)
//   Update       every frame
//   LateUpdate   every frame, after the routine pass
//   OnDisable    each time it stops being enabled and active (also before OnDestroy); its
//                routines stop first
//   OnDestroy    once, when it is destroyed, if Awake ran
// Application messages go to every enabled, active behaviour: OnApplicationPause(paused),
// OnApplicationFocus(focused), OnApplicationQuit().
// Exceptions that escape a hook are logged and do not stop the frame.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  // Enabled and its object active in the hierarchy (OnEnable has run and OnDisable has not).
  bool isActiveAndEnabled() const { return enabledState_; }

  // Runs the routine's first step now and the rest over later frames. Refused (with a warning,
  // an empty handle) when this behaviour is disabled, inactive or being destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  // Stops a routine that this behaviour started.
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

 protected:
  Behaviour() = default;
  // A copy keeps the enabled flag; it has not woken or started.
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults tell the engine that the behaviour has no such hook, and it leaves the
  // behaviour out of that pass from then on (most components, such as the UI's graphics, have
  // none, and calling thousands of empty hooks a frame shows).
  virtual void FixedUpdate() { missingHooks_ |= kFixedUpdateHook; }
  virtual void Update() { missingHooks_ |= kUpdateHook; }
  virtual void LateUpdate() { missingHooks_ |= kLateUpdateHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationQuit() {}

 private:
  friend class Engine;
  friend class RoutineScheduler;
  // The per-frame hooks, as bits.
  static constexpr uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
  uint8_t missingHooks_ = 0;  // the hooks found to be the empty defaults
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;  // OnEnable ran last (not OnDisable)
  bool started_ = false;
  bool destroyCalled_ = false;
  int activeIndex_ = -1;  // place in the engine's list of enabled behaviours
  int routineCount_ = 0;  // routines running on this behaviour
};

// Makes a component copyable by Instantiate through its copy constructor:
//   class Spinner : public Cloneable<Spinner> { float speed_ = 90; ... };
//   class Glow : public Cloneable<Glow, Graphic> { ... };
// The base's copy constructor resets the engine's bookkeeping; the fields copy as usual.
template <class Derived, class Base = Behaviour>
class Cloneable : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  using Base::Base;
};

}  // namespace engine

// Behaviours reach their object and siblings all the time; make that work with one include.
#include "engine/GameObject.h"
