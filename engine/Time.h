#pragma once
// Frame time, read by everything that moves. The engine sets it at the start of each frame from
// platform::Clock (so a manual clock drives it in tests and headless runs).
//
// Scaled time (time, deltaTime) runs at timeScale and stands still at 0; unscaled time does not.
// deltaTime is capped at maximumDeltaTime so one long stall (a paused window) does not turn
// into one huge step; unscaledDeltaTime is the raw interval. Inside FixedUpdate, deltaTime and
// time are those of the fixed step.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();  // scaled seconds since the engine started, at the frame's start
  static float unscaledTime();
  static float fixedDeltaTime() { return 0.02f; }
  static float fixedTime();
  static float maximumDeltaTime() { return 1.0f / 3.0f; }
  // Real seconds since the engine started, read now (not at the frame's start).
  static double realtimeSinceStartup();
  static float timeScale();
  // Negative values are taken as 0.
  static void set_timeScale(float value);
  // Frames started so far (1 during the first frame).
  static int64_t frameCount();
  static bool inFixedTimeStep();

 private:
  friend class Engine;
  struct State {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    int64_t startMonotonicNs = 0;
    bool inFixedStep = false;
  };
  static State& state();
};

}  // namespace engine
