// The developers' frame-rate component and the profiler settings asset.
#include <gtest/gtest.h>

#include "debug/TestComponents.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "tests/engine/EngineFixture.h"

namespace {

class TestComponentsTest : public enginetest::EngineFixture {};

TEST_F(TestComponentsTest, ShowFpsReadsTheRateEveryTwentiethOfASecond) {
  auto* fps = engine::GameObject::Create("Fps")->AddComponent<MainGame::ShowFPS>();
  EXPECT_EQ(engine::Application::targetFrameRate(), 100);
  Frames(2, 0.02);
  EXPECT_EQ(fps->m_FPS, 0) << "not yet 0.05 s";
  Frames(2, 0.02);
  // The clock starts at the first frame's start hook, whose update already counts: four frames
  // in 0.06 s.
  EXPECT_NEAR(fps->m_FPS, 4 / 0.06, 0.01);
  EXPECT_NEAR(fps->m_frameDeltaTime, 0.015, 0.0001);
  EXPECT_EQ(fps->m_frames, 0);
}

TEST(ProfilerToolConfigTest, AMissingAssetGivesNone) {
  MainGame::ProfilerToolConfig::Forget();
  EXPECT_EQ(MainGame::ProfilerToolConfig::Instance(), nullptr);
}

}  // namespace
