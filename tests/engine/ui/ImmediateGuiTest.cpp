// The immediate-mode labels and the engine's counters: a label lands in the frame's draw list
// after the UI, at its top-left rectangle, and goes with its pass; the render counters read the
// last drawn frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/ProfilerRecorder.h"
#include "engine/QuadRenderer.h"
#include "engine/Screen.h"
#include "engine/SdlRenderDevice.h"
#include "engine/ui/GUI.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::ProfilerCategory;
using engine::ProfilerRecorder;

class ImmediateGuiTest : public EngineFixture {
 protected:
  ImmediateGuiTest() : device_(engine::SdlRenderDevice::CreateOffscreen(200, 100)) {
    engine::Screen::SetSize(200, 100);
    engine_->SetRenderDevice(device_.get());
  }
  ~ImmediateGuiTest() override {
    engine_->SetRenderDevice(nullptr);
    engine::Screen::SetSize(1080, 1920);
  }
  std::unique_ptr<engine::SdlRenderDevice> device_;
};

TEST_F(ImmediateGuiTest, ALabelDrawsLastAtItsTopLeftRectangleWhileItsPassLives) {
  engine::GUIStyle style;
  style.background = engine::Color(0, 0, 1, 1);
  style.textColor = engine::Color(0, 1, 0, 1);
  style.fontSize = 20;
  engine::HookHandle pass = engine::GUI::AddPass(
      [&style] { engine::GUI::Label(engine::Rect(10, 30, 100, 40), "FPS: 60.0", style); });
  // Outside a pass a label draws nothing.
  engine::GUI::Label(engine::Rect(0, 0, 10, 10), "x", style);
  Frame();
  const engine::DrawList& list = engine_->drawList();
  ASSERT_GE(list.commands().size(), 2u) << "the box, then the glyphs";
  // The box: x 10..110, and 30 px below the top of a 100 px screen, 40 high: y 30..70 (y up).
  const engine::Vertex& first = list.vertices()[0];
  EXPECT_FLOAT_EQ(first.position.x, 10);
  EXPECT_TRUE(first.position.y == 30 || first.position.y == 70) << first.position.y;
  EXPECT_NE(list.commands().back().texture, nullptr) << "the text is drawn from the glyph atlas";

  pass.Reset();
  Frame();
  EXPECT_TRUE(engine_->drawList().commands().empty());
}

TEST_F(ImmediateGuiTest, TheRenderCountersReadTheLastDrawnFrame) {
  ProfilerRecorder calls = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Draw Calls Count");
  ProfilerRecorder verts = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Vertices Count");
  ProfilerRecorder tris = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Triangles Count");
  engine::HookHandle pass = engine::GUI::AddPass([] {
    engine::GUIStyle plain;
    engine::GUI::Label(engine::Rect(0, 0, 20, 20), "", plain);
  });
  Frame();
  EXPECT_EQ(calls.LastValue(), 1);
  EXPECT_EQ(verts.LastValue(), 4);
  EXPECT_EQ(tris.LastValue(), 2);
  EXPECT_EQ(calls.samples().size(), 1u) << "one sample kept";

  ProfilerRecorder rss = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "System Used Memory");
  ProfilerRecorder heap =
      ProfilerRecorder::StartNew(ProfilerCategory::Memory, "GC Reserved Memory");
  EXPECT_GT(rss.LastValue(), 1 << 20);
  EXPECT_GT(heap.LastValue(), 0);
  rss.Release();
  EXPECT_EQ(rss.LastValue(), 0);
  EXPECT_FALSE(rss.valid());
  EXPECT_EQ(ProfilerRecorder::StartNew(ProfilerCategory::Render, "Nothing Count").LastValue(), 0);
}

}  // namespace
}  // namespace enginetest
