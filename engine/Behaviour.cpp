/*
 * Connects a behaviour's enabled flag, routines and destruction to the current engine and
 * scheduler, and copes when either is absent.
 */
#include "engine/Behaviour.h"

#include "engine/Engine.h"
#include "engine/RoutineScheduler.h"

namespace engine {

Behaviour::~Behaviour() {
  if (routineCount_ > 0) {
    if (RoutineScheduler* s = RoutineScheduler::Current()) s->StopAllOf(this);
  }
  // The index is -1 while the behaviour is not in the engine's list.
  if (activeIndex_ >= 0) {
    if (Engine* e = Engine::Current()) e->Unregister(this);
  }
}

void Behaviour::set_enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (Engine* e = Engine::Current()) e->Refresh(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  RoutineScheduler* s = RoutineScheduler::Current();
  // With no scheduler the routine is not started and the caller gets an empty handle.
  if (!s) return {};
  return s->Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
  // Only this behaviour's own routines.
  RoutineScheduler* s = RoutineScheduler::Current();
  if (!s) return;
  s->StopOwned(this, handle);
}

void Behaviour::StopAllCoroutines() {
  if (RoutineScheduler* s = RoutineScheduler::Current()) s->StopAllOf(this);
}

}  // namespace engine
