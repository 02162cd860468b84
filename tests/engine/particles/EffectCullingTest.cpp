// Effects drawn between canvases are culled and clipped like graphics: nothing of an effect on a
// layer its camera skips (pooled effects, hidden and parked panels), nothing outside the masks
// around it; hidden panels are not laid out either.
#include <gtest/gtest.h>

#include <memory>

#include "engine/SdlRenderDevice.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/GoldenPicture.h"
#include "tests/engine/ui/UIFixture.h"

namespace enginetest {
namespace {

using namespace engine;

constexpr int kShownLayer = 5, kHiddenLayer = 10;

class EffectCulling : public uitest::UIFixture {
 protected:
  void UseDevice(int w, int h) {
    Screen::SetSize(w, h);
    device = SdlRenderDevice::CreateOffscreen(w, h);
    engine_->SetRenderDevice(device.get());
  }
  ~EffectCulling() override { engine_->SetRenderDevice(nullptr); }

  // A system that holds count still particles (no emission of its own).
  static ParticleSystem* Still(GameObject* go, int count, uint64_t seed = 0) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startSpeed = 0;
    ps->main.startSize = 12;
    ps->main.startLifetime = 100;
    ps->main.randomSeed = seed;
    ps->emission.rateOverTime = 0;
    ps->Stop(false, true);  // it played on enable, before the seed was set
    ps->Play();
    ps->Emit(count);
    return ps;
  }

  // A camera that sees every layer but the hidden one; the canvas is drawn through it.
  Camera* CameraSkippingTheHiddenLayer() {
    GameObject* go = GameObject::Create("UICamera");
    auto* camera = go->AddComponent<Camera>();
    camera->MakeScreenCamera();
    camera->set_cullingMask(~(1 << kHiddenLayer));
    canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
    canvas->set_worldCamera(camera);
    return camera;
  }

  std::unique_ptr<SdlRenderDevice> device;
};

TEST_F(EffectCulling, EffectsOnAHiddenLayerDrawNothing) {
  UseDevice(1080, 1920);
  CameraSkippingTheHiddenLayer();
  GameObject* shownPanel = Make("Shown", {400, 400});
  shownPanel->set_layer(kShownLayer);
  Still(shownPanel, 3);
  // A pooled effect and a parked panel's effects, trail and line: on the hidden layer.
  GameObject* pooled = Make("Pooled", {10, 10});
  pooled->set_layer(kHiddenLayer);
  Still(pooled, 5);
  GameObject* parked = Make("Parked", {400, 400});
  parked->set_layer(kHiddenLayer);
  Still(parked, 4);
  auto* line = parked->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {300, 300, 0}});
  line->startWidth = line->endWidth = 8;
  auto* trail = Make("Trail", {10, 10}, parked->transform());
  trail->set_layer(kHiddenLayer);
  trail->AddComponent<TrailRenderer>()->widthMultiplier = 10;
  Frame();
  trail->rectTransform()->set_anchoredPosition({100, 50});
  Frame();
  EXPECT_EQ(engine_->drawList().triangleCount(), 3 * 2);

  // Shown again (the panel manager moves the whole subtree back): everything draws.
  for (GameObject* go : {pooled, parked, trail})
    go->set_layer(kShownLayer);
  trail->rectTransform()->set_anchoredPosition({150, 80});
  Frame();
  EXPECT_GT(engine_->drawList().triangleCount(), (3 + 5 + 4) * 2 + 2);

  // Outside canvases the main camera decides.
  GameObject* world = GameObject::Create("WorldEffect");
  world->set_layer(kHiddenLayer);
  Still(world, 7);
  GameObject* mainCamera = GameObject::Create("Main");
  mainCamera->set_tag("MainCamera");
  auto* camera = mainCamera->AddComponent<Camera>();
  camera->MakeScreenCamera();
  int before = 0;
  Frame();
  before = engine_->drawList().triangleCount();
  camera->set_cullingMask(~(1 << kHiddenLayer));
  Frame();
  EXPECT_EQ(engine_->drawList().triangleCount(), before - 7 * 2);
}

TEST_F(EffectCulling, HiddenPanelsAreNotLaidOut) {
  CameraSkippingTheHiddenLayer();
  GameObject* panel = Make("Panel", {400, 0});
  panel->set_layer(kHiddenLayer);
  panel->AddComponent<VerticalLayoutGroup>();
  panel->AddComponent<ContentSizeFitter>()->set_verticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  GameObject* row = Make("Row", {400, 0}, panel->transform());
  row->set_layer(kHiddenLayer);
  row->AddComponent<LayoutElement>()->set_preferredHeight(90);
  Frame();
  EXPECT_EQ(panel->rectTransform()->rect().height, 0);
  panel->set_layer(kShownLayer);
  row->set_layer(kShownLayer);
  Frame();
  EXPECT_EQ(panel->rectTransform()->rect().height, 90);
}

// Sparks over the cells of a scroll view: only what lies inside the view shows, in both blend
// modes.
TEST_F(EffectCulling, ParticlesUnderAScrollViewAreClippedToIt) {
  UseDevice(540, 960);
  engine_->set_clearColor({0, 0, 0, 1});
  canvas->gameObject()->AddComponent<CanvasScaler>();
  GameObject* view = Make("View", {800, 600});
  view->AddComponent<Image>()->set_color({0.12f, 0.15f, 0.22f, 1});
  view->AddComponent<RectMask2D>();
  GameObject* content = Make("Content", {800, 1400}, view->transform());
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->set_content(content->rectTransform());
  scroll->set_viewport(view->rectTransform());
  scroll->set_horizontal(false);
  for (int i = 0; i < 3; ++i) {
    GameObject* cell = Make("Cell", {700, 300}, content->transform());
    cell->rectTransform()->set_anchoredPosition({0, 400.0f - i * 400});
    cell->AddComponent<Image>()->set_color({0.25f, 0.3f, 0.42f, 1});
    GameObject* sparks = Make("Sparks", {10, 10}, cell->transform());
    ParticleSystem* ps = Still(sparks, 0, 17 + i);
    ps->shape.type = ParticleShapeType::Box;
    ps->shape.boxSize = {900, 360, 0};
    ps->main.startColor = ColorRange(Color(1, 0.8f, 0.3f, 0.8f));
    ps->Emit(60);
    if (i == 1) ps->set_blendMode(BlendMode::Additive);
    ps->set_sortingOrder(10);
  }
  Frames(3);
  // Outside the view (800 x 600 around the centre, in a 1080-wide reference: half here) nothing
  // but the clear colour.
  SDL_Surface* s = device->surface();
  auto px = [&](int x, int yDown) {
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + yDown * s->pitch + x * 4;
    return Color32{p[0], p[1], p[2], p[3]};
  };
  for (int x = 0; x < 540; x += 3) {
    EXPECT_EQ(px(x, 480 - 152), (Color32{0, 0, 0, 255})) << x;
    EXPECT_EQ(px(x, 480 + 152), (Color32{0, 0, 0, 255})) << x;
  }
  for (int y = 0; y < 960; y += 3)
    EXPECT_EQ(px(68, y), (Color32{0, 0, 0, 255})) << y;
  uitest::ExpectMatchesGolden(*device, WORDGAME_SOURCE_DIR "/tests/engine/ui/golden",
                              "particles_in_scroll_view.png");
}

// A renderer whose own material names a rectangle ("_MinX" ... in the root canvas's units / 100)
// draws only inside it, as a moving mask asks.
TEST_F(EffectCulling, AMaterialRectangleClipsARenderer) {
  UseDevice(540, 960);
  engine_->set_clearColor({0, 0, 0, 1});
  canvas->gameObject()->AddComponent<CanvasScaler>();
  GameObject* sparks = Make("Sparks", {10, 10});
  ParticleSystem* ps = Still(sparks, 0, 5);
  ps->shape.type = ParticleShapeType::Box;
  ps->shape.boxSize = {1000, 1000, 0};
  ps->Emit(400);
  Material& m = ps->EnsureMaterial();
  // The right half of the reference canvas's centre square of 400 (x 0..200, y -200..200).
  m.SetFloat("_MinX", 0);
  m.SetFloat("_MaxX", 2);
  m.SetFloat("_MinY", -2);
  m.SetFloat("_MaxY", 2);
  Frames(2);
  SDL_Surface* s = device->surface();
  auto lit = [&](int x, int yDown) {
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + yDown * s->pitch + x * 4;
    return p[0] != 0 || p[1] != 0 || p[2] != 0;
  };
  int inside = 0;
  for (int y = 0; y < 960; y += 2) {
    for (int x = 0; x < 540; x += 2) {
      // The canvas is half the reference size here: x 270..370, y 380..580 (top down).
      bool in = x >= 270 && x < 370 && y >= 380 && y < 580;
      if (!in) {
        ASSERT_FALSE(lit(x, y)) << x << "," << y;
      } else if (lit(x, y)) {
        ++inside;
      }
    }
  }
  EXPECT_GT(inside, 100);
}

}  // namespace
}  // namespace enginetest
