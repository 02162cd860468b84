/*
 * Answers time queries from one shared State, whose fields only this class and its friend Engine
 * can reach; deltaTime and time switch to the fixed step's values while inFixedStep is set.
 */
#include "engine/Time.h"

#include "platform/Clock.h"

namespace engine {

Time::State& Time::state() {
  static State s;
  return s;
}

float Time::deltaTime() {
  const State& s = state();
  return s.inFixedStep ? fixedDeltaTime() : s.deltaTime;
}

float Time::unscaledDeltaTime() {
  return state().unscaledDeltaTime;
}

float Time::time() {
  const State& s = state();
  return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}

float Time::unscaledTime() {
  return static_cast<float>(state().unscaledTime);
}

float Time::fixedTime() {
  return static_cast<float>(state().fixedTime);
}

double Time::realtimeSinceStartup() {
  // Subtracted in whole nanoseconds before the conversion, so a large clock reading costs no
  // precision.
  return static_cast<double>(platform::Clock::MonotonicNs() - state().startMonotonicNs) * 1e-9;
}

float Time::timeScale() {
  return state().timeScale;
}

void Time::set_timeScale(float value) {
  // A NaN fails the comparison and becomes 0 too.
  state().timeScale = value > 0 ? value : 0;
}

int64_t Time::frameCount() {
  return state().frameCount;
}

bool Time::inFixedTimeStep() {
  return state().inFixedStep;
}

}  // namespace engine
