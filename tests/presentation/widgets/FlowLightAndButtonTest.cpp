// Light sweeps, the sliding light, the sprite sequence and the press scale, on game time at 60
// frames a second.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "presentation/panels/Buttons.h"
#include "presentation/panels/UIRoot.h"
#include "presentation/widgets/FlowLights.h"
#include "presentation/widgets/VistraFrameAnim.h"
#include "tests/presentation/panels/PanelFixture.h"

namespace presentationtest {
namespace {

using engine::GameObject;
using engine::Image;
using namespace TesselFramework;

// Steps widgets frame by frame on game time and checks what they show as that time passes. Run
// turns seconds into frames and hands the time after each to a probe; the probes keep the last
// value seen and record a start when it jumps. The first two tests therefore measure when motion
// begins, within a few frames, while the others compare sprites or scales exactly.
class FlowLightAndButtonTest : public paneltest::PanelFixture {
 protected:
  GameObject* Make(const char* name) {
    GameObject* go = GameObject::CreateUI(name, mgr().uiRoot()->transform());
    go->rectTransform()->set_sizeDelta({200, 100});
    return go;
  }
  static std::shared_ptr<engine::Sprite> Named(const std::string& name) {
    std::vector<uint8_t> px(4 * 4 * 4, 255);
    auto s = engine::Sprite::FromTexture(engine::Texture::FromPixels(4, 4, px.data()));
    s->set_name(name);
    return s;
  }
  // Runs frames for seconds, calling probe after each with the game time.
  template <class F>
  void Run(double seconds, F&& probe) {
    // Rounding keeps a product that falls just under a whole number from losing a frame; 9.5 s
    // gives 570.
    const int n = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < n; ++i) {
      Frame();
      probe(engine::Time::time());
    }
  }
};

TEST_F(FlowLightAndButtonTest, ASweepStartsEveryIntervalAndTheLastOneFinishesAfterAStop) {
  GameObject* go = Make("Light");
  auto* img = go->AddComponent<Image>();
  auto* light = go->AddComponent<VistraFlowLight>();
  light->image = img;
  light->material = std::make_shared<engine::Material>();
  light->StartFlow();
  // Fetched after the first StartFlow so that the second call can be shown to reuse it. The image
  // must draw with this copy, not with the material assigned above.
  auto own = light->ownMaterial();
  light->StartFlow();
  EXPECT_EQ(light->ownMaterial(), own) << "one copy";
  EXPECT_NE(own, light->material);
  EXPECT_EQ(img->material(), own);

  const double t0 = engine::Time::time();
  std::vector<double> starts;
  float last = 600;
  auto watch = [&](double t) {
    // Until the property exists on the copy there is no value to sample.
    if (!own->HasProperty(VistraFlowLight::Value())) return;
    float v = own->GetFloat(VistraFlowLight::Value());
    // A sweep climbs to 600, so a fall of more than 100 can only be the next one beginning.
    // Because last begins at 600, the first sweep counts too.
    if (v < last - 100) starts.push_back(t - t0);
    last = v;
  };
  Run(9.5, watch);
  // Starts fall near 3, 6 and 9 s; the next would come near 12 s, which the 4 s run after StopFlow
  // passes.
  ASSERT_EQ(starts.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    // Each interval counts from the frame the last one ended: at most a frame late each.
    EXPECT_NEAR(starts[i], 3.0 * (i + 1), (i + 2.0) / 60 + 1e-3) << i;
  light->StopFlow();
  Run(4, watch);
  EXPECT_EQ(starts.size(), 3u) << "no new sweep";
  EXPECT_FLOAT_EQ(last, 600) << "the sweep under way ran to its end";
}

TEST_F(FlowLightAndButtonTest, ALoopingSlideComesEveryTimePlusIntervalAndRestartsItsRhythm) {
  GameObject* go = Make("Slide");
  go->rectTransform()->set_anchoredPosition({-300, 0});
  auto* slide = go->AddComponent<UIFlowLight>();
  slide->m_EndPos = {300, 0, 0};
  slide->time = 1;
  slide->interval = 2;
  slide->loop = true;
  slide->animAuto = true;
  const double t0 = engine::Time::time();
  std::vector<double> starts;
  float last = -300;
  auto watch = [&](double t) {
    float x = go->transform()->localPosition().x;
    // Counts only a move away from the left end, so the jump back from 300 is not taken for a
    // start.
    if (x > last + 1 && last <= -299) starts.push_back(t - t0);
    last = x;
  };
  Run(7.5, watch);
  // One second of sliding plus two of waiting makes a period of 3 s. The second slide ends near 7
  // s, so at 7.5 s the light is resting at 300.
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NEAR(starts[0], 3, 2.0 / 60);
  EXPECT_NEAR(starts[1], 6, 2.0 / 60);
  EXPECT_NEAR(last, 300, 1) << "slid to the end and waits";
  // Restarting the rhythm: the next slide comes 3 s after the call.
  go->transform()->set_localPosition({-300, 0, 0});
  last = -300;
  starts.clear();
  const double restart = engine::Time::time() - t0;
  // Called about 7.5 s in: the old rhythm would slide again near 9 s, the restarted one near 10.5
  // s.
  slide->StartAnim();
  Run(3.2, watch);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(starts[0] - restart, 3, 2.0 / 60);

  // Without loop one slide starts at once (once the slide under way has ended).
  Frames(60);
  slide->loop = false;
  slide->StartAnim();
  Frames(30);
  // Halfway through a one-second slide from -300 to 300. That is 10 units a frame on average, so
  // 12 allows about one frame of slip.
  EXPECT_NEAR(go->transform()->localPosition().x, 0, 12);
}

TEST_F(FlowLightAndButtonTest, AFrameAnimationStartsAtTheSecondSpriteAndWraps) {
  GameObject* go = Make("Frames");
  auto* img = go->AddComponent<Image>();
  auto* anim = go->AddComponent<VistraFrameAnim>();
  anim->sprites = {Named("A"), Named("B"), Named("C")};
  anim->frameInterval = 2;
  std::string shown;
  for (int i = 0; i < 8; ++i) {
    Frame();
    shown += img->sprite() ? img->sprite()->name() : "-";
  }
  // One letter per frame: no sprite at first, then two frames each, with A appearing only after
  // the wrap.
  EXPECT_EQ(shown, "-BBCCAAB");

  // One sprite only: nothing changes.
  auto* single = Make("Single")->AddComponent<VistraFrameAnim>();
  single->sprites = {Named("A")};
  Frames(3);
  EXPECT_EQ(single->GetComponent<Image>(), nullptr);
}

TEST_F(FlowLightAndButtonTest, APopButtonScalesWhilePressed) {
  GameObject* go = Make("Pop");
  auto* pop = go->AddComponent<PopButton>();
  engine::PointerEventData e(nullptr);
  pop->OnPointerDown(e);
  EXPECT_EQ(go->transform()->localScale(), engine::Vector3(0.95f, 0.95f, 0.95f));
  pop->OnPointerUp(e);
  EXPECT_EQ(go->transform()->localScale(), engine::Vector3(1, 1, 1));
}

}  // namespace
}  // namespace presentationtest
