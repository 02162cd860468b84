#pragma once
// A fresh headless engine on a manual clock for each test, with the framework's process-wide
// state put back afterwards. Each Frame() also waits for the save writer, so the saves of that
// frame are on the disk (and their outcomes with their handlers) when it returns.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/Engine.h"
#include "engine/setup/EngineSetup.h"
#include "framework/app/MonoSingleton.h"
#include "framework/logging/Log.h"
#include "framework/storage/SaveWriter.h"
#include "platform/Clock.h"

namespace TesselFramework::testing {

class FrameworkFixture : public ::testing::Test {
 protected:
  // 2026-03-10 12:00 UTC.
  static constexpr int64_t kStartMs = 1'773'144'000'000;
  static constexpr std::chrono::milliseconds kTestWaitBound{60'000};

  FrameworkFixture() {
    platform::Clock::SetManual(kStartMs);
    // A flush can take seconds on a busy machine; tests wait for it rather than go on.
    SaveWriter::Shared().set_waitBound(kTestWaitBound);
    SaveWriter::Shared().set_quitBound(kTestWaitBound);
    engine::RegisterEngineTypes();
    engine_ = std::make_unique<engine::Engine>();
  }
  ~FrameworkFixture() override {
    SaveWriter::Shared().Drain();  // nothing may still write into a folder the test removes
    engine_.reset();
    MonoSingleton::ResetApplicationQuit();
    Log::set_CurLogFlag(Log::Normal | Log::Warning | Log::Error);
    platform::Clock::UseRealTime();
    SaveWriter::Shared().set_waitBound(SaveWriter::kWaitBound);
    SaveWriter::Shared().set_quitBound(SaveWriter::kQuitBound);
  }

  // A new engine: every scene object, and so every component singleton, is made afresh.
  void Restart() {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
  }

  void Frame(double seconds = 1.0 / 60) {
    engine_->Step(seconds);
    EXPECT_TRUE(SaveWriter::Shared().Drain()) << "the save writer did not finish";
  }
  void Frames(int n, double seconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i)
      Frame(seconds);
  }

  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace TesselFramework::testing
