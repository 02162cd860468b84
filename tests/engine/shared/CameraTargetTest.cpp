// A camera with a target texture draws the renderers on its layers into that texture, through
// its own mapping; the screen leaves those renderers out.
//
// The scene, on a 200 x 120 screen without a main camera (so the world maps one to one onto the
// screen): a camera at (100, 60) with a 64 x 32 texture and orthographic size 16 (one world unit
// a pixel) sees world x 68..132, y 44..76 and layer 9 only. A red line on layer 9 runs through
// its middle; a blue line on layer 0 crosses its view higher up. A raw image at the bottom of
// the screen shows the texture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/SdlRenderDevice.h"
#include "engine/particles/LineRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/GoldenPicture.h"
#include "tests/engine/ui/UIFixture.h"

namespace enginetest {
namespace {

using namespace engine;

constexpr int kModelLayer = 9;
const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kClear{0, 0, 0, 0};
const Color32 kBackdrop{20, 20, 20, 255};

class CameraTargetTest : public uitest::UIFixture {
 protected:
  CameraTargetTest() {
    Screen::SetSize(200, 120);
    device = SdlRenderDevice::CreateOffscreen(200, 120);
    engine_->SetRenderDevice(device.get());
    engine_->set_clearColor({20 / 255.0f, 20 / 255.0f, 20 / 255.0f, 1});

    GameObject* cam = GameObject::Create("ModelCamera");
    cam->transform()->set_position({100, 60, 10});
    camera = cam->AddComponent<Camera>();
    camera->set_orthographicSize(16);
    camera->set_cullingMask(1 << kModelLayer);
    camera->set_backgroundColor({0, 0, 0, 0});
    texture = uitest::UIFixture::SolidTexture(64, 32, kClear);
    camera->set_targetTexture(texture);

    model = Line("Model", kModelLayer, {90, 60, 0}, {110, 60, 0}, {1, 0, 0, 1});
    Line("Scenery", 0, {70, 70, 0}, {130, 70, 0}, {0, 0, 1, 1});

    GameObject* picture = Make("Picture", {64, 32});
    picture->rectTransform()->set_anchoredPosition({0, -40});  // centred on (100, 20)
    picture->AddComponent<RawImage>()->set_texture(texture);
  }
  ~CameraTargetTest() override { engine_->SetRenderDevice(nullptr); }

  LineRenderer* Line(const char* name, int layer, Vector3 from, Vector3 to, Color color) {
    GameObject* go = GameObject::Create(name);
    go->set_layer(layer);
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({from, to});
    line->startWidth = line->endWidth = 8;
    line->startColor = line->endColor = color;
    return line;
  }

  Color32 Screen(int x, int y) const { return uitest::PixelAt(device->surface(), x, y); }
  Color32 Picture(int x, int y) const { return uitest::PixelAt(texture->surface(), x, y); }

  std::unique_ptr<SdlRenderDevice> device;
  Camera* camera = nullptr;
  std::shared_ptr<Texture> texture;
  LineRenderer* model = nullptr;
};

TEST_F(CameraTargetTest, ConversionsUseTheTextureSize) {
  EXPECT_EQ(camera->pixelWidth(), 64);
  EXPECT_EQ(camera->pixelHeight(), 32);
  EXPECT_FLOAT_EQ(camera->aspect(), 2);
  EXPECT_FLOAT_EQ(camera->worldUnitsPerPixel(), 1);
  uitest::ExpectNear(camera->WorldToScreenPoint({100, 60, 0}).xy(), {32, 16});
  uitest::ExpectNear(camera->ViewportToWorldPoint({0, 0, 0}).xy(), {68, 44});
  uitest::ExpectNear(camera->WorldToViewportPoint({132, 76, 0}).xy(), {1, 1});
  camera->set_targetTexture(nullptr);
  EXPECT_EQ(camera->pixelWidth(), 200);
  uitest::ExpectNear(camera->WorldToScreenPoint({100, 60, 0}).xy(), {100, 60});
}

TEST_F(CameraTargetTest, TheModelShowsInItsPictureAndNotOnTheScreen) {
  Frames(2);
  // In the texture: the red line across the middle over the transparent background; the blue
  // line is on a layer the camera does not see.
  EXPECT_EQ(Picture(32, 16), kRed);
  EXPECT_EQ(Picture(23, 13), kRed);
  EXPECT_EQ(Picture(32, 26), kClear);
  EXPECT_EQ(Picture(5, 16), kClear);
  // On the screen: the picture shows the model; the model's own place shows the backdrop, and
  // the blue line, which no texture camera sees, is drawn as before.
  EXPECT_EQ(Screen(100, 20), kRed);
  EXPECT_EQ(Screen(100, 60), kBackdrop);
  EXPECT_EQ(Screen(100, 70), kBlue);
  uitest::ExpectMatchesGolden(*device, WORDGAME_SOURCE_DIR "/tests/engine/shared/golden",
                              "camera_target.png");
}

TEST_F(CameraTargetTest, TheTextureChangesOnlyWhenTheDrawingDoes) {
  Frames(2);
  const uint64_t still = texture->version();
  Frames(3);
  EXPECT_EQ(texture->version(), still);  // nothing moved: no new upload

  model->SetPositions({{70, 50, 0}, {80, 50, 0}});  // to the lower left of the view
  Frame();
  EXPECT_GT(texture->version(), still);
  EXPECT_EQ(Picture(32, 16), kClear);
  EXPECT_EQ(Picture(5, 6), kRed);
  EXPECT_EQ(Screen(100 - 27, 20 - 10), kRed);  // the picture follows
}

TEST_F(CameraTargetTest, WithoutItsTextureTheCameraGivesItsLayersBackToTheScreen) {
  Frames(2);
  camera->set_targetTexture(nullptr);
  Frame();
  EXPECT_EQ(Camera::LayersDrawnOffscreen(), 0u);
  EXPECT_EQ(Screen(100, 60), kRed);  // one to one, with no main camera
  camera->set_targetTexture(texture);
  camera->gameObject()->SetActive(false);  // a disabled camera draws nothing anywhere either
  Frame();
  EXPECT_EQ(Screen(100, 60), kRed);
}

}  // namespace
}  // namespace enginetest
