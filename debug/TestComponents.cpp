/*
 * Measures and draws the frame rate, plays animations and swaps slots on a skeletal graphic, and
 * loads a small JSON settings asset; the three jobs share no state. The frame counter gathers in
 * Update(), and its GUI pass only draws the last reading. The animation components look up their
 * graphic in Awake(), before Start() or a button uses it. The settings are cached in
 * function-local statics until Forget() clears them.
 */
#include "debug/TestComponents.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/NumberText.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "platform/Paths.h"
#include "presentation/widgets/SinewMgr.h"

namespace MainGame {

// ---- ShowFPS ----------------------------------------------------------------------------------

void ShowFPS::Awake() {
  engine::Application::set_targetFrameRate(100);
}

void ShowFPS::Start() {
  // Without this start value the first interval would be counted from time 0 and the first reading
  // would come out far too low.
  m_lastUpdateShowTime = engine::Time::realtimeSinceStartup();
  m_fps = engine::Rect(0, 0, 100, 100);
  m_dtime = engine::Rect(0, 100, 100, 100);
  m_style.fontSize = 100;
  m_style.textColor = engine::Color(0.5f, 1, 0.1f, 1);
  m_style.background = engine::Color(0, 0, 0, 0);
}

void ShowFPS::OnEnable() {
  gui_ = engine::GUI::AddPass([this] { OnGUI(); });
}
void ShowFPS::OnDisable() {
  // The GUI pass holds a raw this, so it must not outlive the enabled state; OnEnable() adds a
  // fresh one.
  gui_.Reset();
}

void ShowFPS::Update() {
  ++m_frames;
  const double now = engine::Time::realtimeSinceStartup();
  const double elapsed = now - m_lastUpdateShowTime;
  // The reading is an average over the interval: 5 frames in 0.05 s give 5 / 0.05 = 100 FPS and
  // 0.05 / 5 = 0.01 s. A lone frame of 0.1 s also closes an interval and reads 10 FPS.
  if (elapsed >= m_updateTime && m_frames > 0) {
    m_FPS = static_cast<float>(m_frames / elapsed);
    m_frameDeltaTime = static_cast<float>(elapsed / m_frames);
    m_frames = 0;
    m_lastUpdateShowTime = now;
  }
}

void ShowFPS::OnGUI() {
  engine::GUI::Label(m_fps, "FPS: " + base::ToGeneralText(m_FPS), m_style);
  engine::GUI::Label(m_dtime, "间隔: " + base::ToGeneralText(m_frameDeltaTime), m_style);
}

// ---- skeletal animation tries -----------------------------------------------------------------

void SinewMoreAnimTest::Awake() {
  skeletonGraphic = gameObject()->GetComponent<engine::SkeletonGraphic>();
}

void SinewMoreAnimTest::Play() {
  engine::SkeletonGraphic* g = skeletonGraphic.get();
  if (!g || !g->animationState()) return;
  g->animationState()->SetAnimation(1, "bx_1_lx", false);
  g->animationState()->AddAnimation(0, "lz_", true, 0);
}

void SinewMoreAnimTest::Play2() {
  engine::SkeletonGraphic* g = skeletonGraphic.get();
  if (g && g->animationState()) g->animationState()->SetAnimation(0, "bx_1_lx", false);
}

void SinewMoreAnimTest::Play3() {
  engine::SkeletonGraphic* g = skeletonGraphic.get();
  if (g && g->animationState()) g->animationState()->SetAnimation(0, "lz_", true);
}

void SinewTest::Awake() {
  // A graphic that is already set is kept; the lookup only fills an empty one.
  if (!graphic) graphic = gameObject()->GetComponent<engine::SkeletonGraphic>();
  if (engine::GameObject* shown = text.get()) shown->SetActive(false);
  engine::SkeletonGraphic* g = graphic.get();
  if (!g || !g->animationState()) return;
  // The handlers live in the animation state, so they hold a Ref and resolve the component at each
  // call, doing nothing once it is gone.
  engine::Ref<SinewTest> self(this);
  g->animationState()->onEvent = [self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
    SinewTest* test = self.get();
    if (test && test->text && e.name() == "alpha") test->text->SetActive(true);
  };
  g->animationState()->onComplete = [self](engine::TrackEntry&) {
    SinewTest* test = self.get();
    if (test && test->text) test->text->SetActive(false);
  };
}

void SinewTest::Test() {
  TesselFramework::SinewMgr::ChangeSlots(
      graphic.get(), {"block_1_7", "block_2_7", "block_3_7", "block_4_7", "block_5_7", "block_6_7"},
      {"1", "2", "3", "4", "5", "6"},
      {"1/block1_1", "1/block1_2", "1/block1_3", "1/block1_4", "1/block1_5", "1/block1_6"});
}

// ---- ProfilerToolConfig -----------------------------------------------------------------------

std::shared_ptr<ProfilerToolConfig>& ProfilerToolConfig::_instance() {
  static std::shared_ptr<ProfilerToolConfig> instance;
  return instance;
}

bool& ProfilerToolConfig::loaded() {
  static bool done = false;
  return done;
}

std::shared_ptr<ProfilerToolConfig> ProfilerToolConfig::Instance() {
  if (loaded()) return _instance();
  // Set before the read, so a missing or malformed file is remembered too: later calls return null
  // without touching the disk until Forget().
  loaded() = true;
  std::ifstream in(platform::Paths::ContentDir() / "Config" / "ProfilerToolConfig.json",
                   std::ios::binary);
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad JSON comes back as a discarded value, which the next line turns into
  // null.
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return nullptr;
  auto config = std::make_shared<ProfilerToolConfig>();
  // A missing or non-boolean IsEnable leaves the default false, and the asset still counts as
  // read.
  if (auto it = json.find("IsEnable"); it != json.end() && it->is_boolean()) {
    config->IsEnable = it->get<bool>();
  }
  _instance() = config;
  return config;
}

void ProfilerToolConfig::Forget() {
  loaded() = false;
  _instance().reset();
}

}  // namespace MainGame
