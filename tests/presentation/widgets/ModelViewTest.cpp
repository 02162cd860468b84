// A model view made from a template draws its model, through its own camera, into the picture
// beside it; the model itself, parked with the camera on layer 9, never shows on the screen.
//
// The screen is 300 x 200 without a main camera, so anything drawn outside the view's picture
// lands where its world position says. The camera (parked at x 100, y 0) sees 120 x 80 world
// units; the model is a thick orange bar across the middle of that view.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Instantiate.h"
#include "engine/SdlRenderDevice.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/UITemplate.h"
#include "presentation/setup/PresentationSetup.h"
#include "presentation/widgets/ModelShow3D.h"
#include "tests/engine/ui/GoldenPicture.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/TempDir.h"

namespace presentationtest {
namespace {

using engine::Color32;

constexpr const char* kModelView = R"({"root": {"name": "Sheet",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "children": [
    {"name": "Frame", "rect": {"anchoredPosition": [0, 30], "sizeDelta": [140, 100]},
     "components": [{"component": "Image", "color": "#2C3A4F"}],
     "children": [
       {"name": "View", "rect": {"sizeDelta": [120, 80]},
        "components": [{"component": "RawImage"},
                       {"component": "ModelShow3D", "m_Image": {"ref": "Frame/View"},
                        "m_Camera": {"ref": "Frame/View/ModelCamera"}, "m_Size": [120, 80]}],
        "children": [
          {"name": "ModelCamera",
           "components": [{"component": "Camera", "orthographicSize": 40,
                           "backgroundColor": "#00000000"}],
           "children": [
             {"name": "Model", "position": [0, 0, -10],
              "components": [{"component": "LineRenderer", "useWorldSpace": false,
                              "positions": [[-30, 0, 0], [30, 0, 0]], "startWidth": 20,
                              "endWidth": 20, "startColor": "#E4572E", "endColor": "#E4572E"}]}
           ]}
        ]}
     ]}
  ]}})";

const Color32 kOrange{0xE4, 0x57, 0x2E, 255};
const Color32 kFrame{0x2C, 0x3A, 0x4F, 255};
const Color32 kBackdrop{0, 0, 0, 255};

class ModelViewTest : public uitest::UIFixture {
 protected:
  ModelViewTest() {
    TesselFramework::RegisterPresentationTypes();
    engine::Screen::SetSize(300, 200);
    device = engine::SdlRenderDevice::CreateOffscreen(300, 200);
    engine_->SetRenderDevice(device.get());
    engine_->set_clearColor({0, 0, 0, 1});
  }
  ~ModelViewTest() override { engine_->SetRenderDevice(nullptr); }

  TesselFramework::ModelShow3D* Build() {
    engine::FileAssetSource assets(dir.path().string());
    std::string error;
    auto t = engine::TemplateLoader::Parse(kModelView, "model.template.json", assets, &error);
    EXPECT_TRUE(t) << error;
    if (!t) return nullptr;
    engine::GameObject* sheet = engine::Instantiate(*t, canvas->transform());
    return sheet->transform()
        ->Find("Frame/View")
        ->gameObject()
        ->GetComponent<TesselFramework::ModelShow3D>();
  }

  Color32 Screen(int x, int y) const { return uitest::PixelAt(device->surface(), x, y); }

  testsupport::TempDir dir;
  std::unique_ptr<engine::SdlRenderDevice> device;
};

TEST_F(ModelViewTest, ThePictureShowsTheModelAndTheScreenDoesNot) {
  TesselFramework::ModelShow3D* view = Build();
  ASSERT_NE(view, nullptr);
  Frames(3);
  const auto& texture = view->renderTexture();
  ASSERT_TRUE(texture);
  // The texture: the bar across its middle (60 of 120 wide, 20 of 80 high) over transparency.
  EXPECT_EQ(uitest::PixelAt(texture->surface(), 60, 40), kOrange);
  EXPECT_EQ(uitest::PixelAt(texture->surface(), 35, 33), kOrange);
  EXPECT_EQ(uitest::PixelAt(texture->surface(), 60, 70), (Color32{0, 0, 0, 0}));
  EXPECT_EQ(uitest::PixelAt(texture->surface(), 10, 40), (Color32{0, 0, 0, 0}));
  // The screen: the bar in the picture (centred on 150, 130), the frame around it through the
  // transparent background, and nothing where the parked model itself stands (100, 0).
  EXPECT_EQ(Screen(150, 130), kOrange);
  EXPECT_EQ(Screen(100, 130), kFrame);
  EXPECT_EQ(Screen(100, 5), kBackdrop);
  uitest::ExpectMatchesGolden(*device, WORDGAME_SOURCE_DIR "/tests/presentation/widgets/golden",
                              "model_view.png");
}

TEST_F(ModelViewTest, ADestroyedViewStopsDrawingAndFreesTheScreen) {
  TesselFramework::ModelShow3D* view = Build();
  ASSERT_NE(view, nullptr);
  Frames(2);
  engine::Destroy(view->gameObject());
  Frames(2);
  EXPECT_EQ(engine::Camera::LayersDrawnOffscreen(), 0u);  // the camera went with the view
  EXPECT_EQ(Screen(150, 130), kFrame);
}

}  // namespace
}  // namespace presentationtest
