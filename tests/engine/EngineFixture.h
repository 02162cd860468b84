#pragma once
// A fresh engine on a manual clock for each test, and a behaviour that writes its life-cycle calls
// to a shared log.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/setup/EngineSetup.h"
#include "platform/Clock.h"

namespace enginetest {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    platform::Clock::SetManual(1'700'000'000'000);
    engine::RegisterEngineTypes();
    engine_ = std::make_unique<engine::Engine>();
  }
  ~EngineFixture() override {
    engine_.reset();
    platform::Clock::UseRealTime();
  }

  // One headless frame of 1/60 s.
  void Frame(double seconds = 1.0 / 60) { engine_->Step(seconds); }
  void Frames(int n, double seconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i)
      Frame(seconds);
  }

  // Declared before the engine: behaviours still write to it while the engine tears down.
  std::vector<std::string> log;
  std::unique_ptr<engine::Engine> engine_;
};

// Records "<label>.<Hook>" for each hook.
class Recorder : public engine::Cloneable<Recorder> {
 public:
  // FixedUpdate is noted only with withFixed: most tests do not care how many steps ran.
  Recorder(std::vector<std::string>* log, std::string label, bool withFixed = false)
      : log_(log), label_(std::move(label)), withFixed_(withFixed) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    if (withFixed_) Note("FixedUpdate");
  }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* hook) { log_->push_back(label_ + "." + hook); }
  std::vector<std::string>* log_;
  std::string label_;
  bool withFixed_;
};

}  // namespace enginetest
