// The testers' readout each frame: the counters read, the text rebuilt and its label drawn, beside
// the same empty frame without it. The difference is what the readout adds to a frame (it should
// stay under 0.05 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "debug/PerfReadout.h"
#include "engine/Engine.h"
#include "engine/ProfilerRecorder.h"
#include "engine/SdlRenderDevice.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/GUI.h"
#include "platform/Clock.h"

namespace {

using engine::ProfilerCategory;
using engine::ProfilerRecorder;

// An engine drawing to an off-screen device under a manual clock, the same for both benchmarks so
// that their difference is the readout alone. Engine types are registered before the engine is
// made.
struct ReadoutFrame {
  ReadoutFrame() {
    platform::Clock::SetManual(1'700'000'000'000);
    engine::RegisterEngineTypes();
    engine = std::make_unique<engine::Engine>();
    device = engine::SdlRenderDevice::CreateOffscreen(1080, 1920);
    engine->SetRenderDevice(device.get());
  }
  ~ReadoutFrame() {
    // The engine lets go of the device and is destroyed while the device still exists; left to
    // member order, the device would go first. Real time is then restored for whatever runs next
    // in the process.
    engine->SetRenderDevice(nullptr);
    engine.reset();
    platform::Clock::UseRealTime();
  }
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::SdlRenderDevice> device;
};

void BM_FrameWithoutReadout(benchmark::State& state) {
  ReadoutFrame frame;
  for (auto _ : state)
    frame.engine->Step(1.0 / 60);
}
BENCHMARK(BM_FrameWithoutReadout)->Unit(benchmark::kMicrosecond);

void BM_FrameWithReadout(benchmark::State& state) {
  ReadoutFrame frame;
  MainGame::PerfReadout readout;
  // The order matters: the pass below reads these by index, 0 to 2 for rendering and 3 and 4 for
  // memory.
  ProfilerRecorder recorders[] = {
      ProfilerRecorder::StartNew(ProfilerCategory::Render, "Draw Calls Count"),
      ProfilerRecorder::StartNew(ProfilerCategory::Render, "Vertices Count"),
      ProfilerRecorder::StartNew(ProfilerCategory::Render, "Triangles Count"),
      ProfilerRecorder::StartNew(ProfilerCategory::Memory, "GC Reserved Memory"),
      ProfilerRecorder::StartNew(ProfilerCategory::Memory, "System Used Memory")};
  engine::GUIStyle style;
  style.textColor = engine::Color(0, 1, 0, 1);
  style.fontSize = 26;
  // The pass captures the readout, recorders and style by reference, so the handle is declared
  // after them and destroyed before them.
  engine::HookHandle pass = engine::GUI::AddPass([&] {
    MainGame::PerfReadout::Sample s;
    // Matches the step passed to the engine, so the readout sees a steady 60 frames a second.
    s.frameSeconds = 1.0f / 60;
    s.drawCalls = recorders[0].LastValue();
    s.vertices = recorders[1].LastValue();
    s.triangles = recorders[2].LastValue();
    s.gcBytes = recorders[3].LastValue();
    s.systemBytes = recorders[4].LastValue();
    readout.Frame(s);
    engine::GUI::Label(engine::Rect(10, 30, 340, 180), readout.statsText(), style);
  });
  for (auto _ : state)
    frame.engine->Step(1.0 / 60);
}
BENCHMARK(BM_FrameWithReadout)->Unit(benchmark::kMicrosecond);

}  // namespace
