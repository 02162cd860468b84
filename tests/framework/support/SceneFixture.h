#pragma once
// A fresh engine on a manual clock for each scene test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/setup/EngineSetup.h"
#include "platform/Clock.h"

namespace TesselFramework::testing {

class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture() {
    platform::Clock::SetManual(1'700'000'000'000);
    engine::RegisterEngineTypes();
    engine_ = std::make_unique<engine::Engine>();
  }
  ~SceneFixture() override {
    engine_.reset();
    platform::Clock::UseRealTime();
  }

  void Frame(double seconds = 1.0 / 60) { engine_->Step(seconds); }

  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace TesselFramework::testing
