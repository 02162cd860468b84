// The shaped graphics and the guide mask drawn from a template on the off-screen device and
// compared with the reference pictures in golden/ (tests/engine/ui/GoldenPicture.h).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/Instantiate.h"
#include "engine/SdlRenderDevice.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/UITemplate.h"
#include "presentation/setup/PresentationSetup.h"
#include "tests/engine/ui/GoldenPicture.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/TempDir.h"

namespace presentationtest {
namespace {

using engine::Color32;

class ShapeScreenshots : public uitest::UIFixture {
 protected:
  // The types are registered before a template is parsed, since the templates name components such
  // as RoundedImage. The device has the same size as the screen, 540 x 960. Template sizes are
  // canvas units, not pixels: the card reaches x = -470, while half the screen is 270 pixels wide,
  // so the pictures depend on the CanvasScaler added here.
  ShapeScreenshots() {
    TesselFramework::RegisterPresentationTypes();
    engine::Screen::SetSize(540, 960);
    device = engine::SdlRenderDevice::CreateOffscreen(540, 960);
    engine_->SetRenderDevice(device.get());
    engine_->set_clearColor({0, 0, 0, 1});
    canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    WritePictures();
  }
  // The engine holds only a plain pointer to the device. This body runs before the members are
  // destroyed, so the engine lets go while the device still exists.
  ~ShapeScreenshots() override { engine_->SetRenderDevice(nullptr); }

  // A 64 x 64 checker board in two colours and a 64 x 64 diagonal colour ramp.
  void WritePictures() {
    std::vector<uint8_t> checks(64 * 64 * 4), ramp(64 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        uint8_t* c = &checks[static_cast<size_t>(y * 64 + x) * 4];
        // Whole-number division makes squares of 8 pixels: (8, 0) gives 1 + 0, odd and dark, while
        // (8, 8) gives 1 + 1, even and light.
        const bool dark = (x / 8 + y / 8) % 2 != 0;
        const Color32 colour = dark ? Color32{79, 179, 232, 255} : Color32{255, 243, 214, 255};
        c[0] = colour.r, c[1] = colour.g, c[2] = colour.b, c[3] = colour.a;
        uint8_t* r = &ramp[static_cast<size_t>(y * 64 + x) * 4];
        // No channel leaves the range of a byte: red falls from 240 to 114, green rises from 80 to
        // 206 and blue from 120 to 246.
        r[0] = static_cast<uint8_t>(240 - x * 2), r[1] = static_cast<uint8_t>(80 + y * 2);
        r[2] = static_cast<uint8_t>(120 + (x + y)), r[3] = 255;
      }
    }
    // Neither the PNG writer nor the stream below creates a missing folder, so this comes first.
    std::filesystem::create_directories(dir / "Pictures");
    IMG_SavePNG(engine::Texture::FromPixels(64, 64, checks.data())->surface(),
                (dir / "Pictures/checks.png").string().c_str());
    IMG_SavePNG(engine::Texture::FromPixels(64, 64, ramp.data())->surface(),
                (dir / "Pictures/ramp.png").string().c_str());
    // The atlas makes the checker board available as the sprite "Pictures/parts:checks", next to
    // its use as a plain texture. The stream is a temporary, closed at the end of the statement,
    // so the file is complete before a test loads it.
    std::ofstream(dir / "Pictures/parts.atlas.json")
        << R"({"texture": "checks.png", "sprites": [{"name": "checks", "rect": [0, 0, 64, 64]}]})";
  }

  // Parses the template with the temporary folder as its asset root, puts it under the canvas,
  // runs three frames and compares what the device drew. A failed parse leaves only this function,
  // so a test should do nothing after the call that needs the picture.
  void Check(const std::string& text, const std::string& golden) {
    engine::FileAssetSource assets(dir.path().string());
    std::string error;
    auto t = engine::TemplateLoader::Parse(text, "shapes.template.json", assets, &error);
    ASSERT_TRUE(t) << error;
    engine::Instantiate(*t, canvas->transform());
    Frames(3);
    uitest::ExpectMatchesGolden(*device, WORDGAME_SOURCE_DIR "/tests/presentation/widgets/golden",
                                golden);
  }

  testsupport::TempDir dir;
  // Owned here; the engine gets only the raw pointer.
  std::unique_ptr<engine::SdlRenderDevice> device;
};

// Spot is listed after Lit and so covers it; its hole, 60 right of its own centre, falls on Lit's
// centre. Lit's corners are about 180 away, outside the radius of 160, and stay under the cover.
// Edge has a radius of half its height, so its hole would touch the border and it is drawn whole.
TEST_F(ShapeScreenshots, RoundedImagesAndTheHollowCircle) {
  // Radius means different things here. For RoundedImage it is a length limited to half the sides,
  // so the pill's 200 becomes 60. For RoundedRawImage it divides the width: the photo's corners
  // are 320 / 5 = 64, and 0 stands for half the width, which makes the avatar a disc.
  Check(R"({"root": {"name": "Sheet",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"component": "Image", "color": "#2C3A4F"}],
    "children": [
      {"name": "Card", "rect": {"anchoredPosition": [-260, 640], "sizeDelta": [420, 260]},
       "components": [{"component": "RoundedImage", "sprite": "Pictures/parts:checks",
                       "Radius": 60, "TriangleNum": 8}]},
      {"name": "Pill", "rect": {"anchoredPosition": [260, 640], "sizeDelta": [400, 120]},
       "components": [{"component": "RoundedImage", "color": "#3FA34D", "Radius": 200,
                       "TriangleNum": 12}]},
      {"name": "Photo", "rect": {"anchoredPosition": [-260, 260], "sizeDelta": [320, 320]},
       "components": [{"component": "RoundedRawImage", "texture": "Pictures/ramp", "Radius": 5}]},
      {"name": "Avatar", "rect": {"anchoredPosition": [260, 260], "sizeDelta": [320, 320]},
       "components": [{"component": "RoundedRawImage", "texture": "Pictures/checks",
                       "Radius": 0, "TriangleNum": 16}]},
      {"name": "Lit", "rect": {"anchoredPosition": [60, -300], "sizeDelta": [300, 200]},
       "components": [{"component": "Image", "color": "#FFC857"}]},
      {"name": "Spot", "rect": {"anchoredPosition": [0, -300], "sizeDelta": [900, 600]},
       "components": [{"component": "HollowCircleImage", "color": "#000000C8",
                       "center": [60, 0], "Radius": 160, "TriangleNum": 6}]},
      {"name": "Edge", "rect": {"anchoredPosition": [0, -780], "sizeDelta": [600, 200]},
       "components": [{"component": "HollowCircleImage", "color": "#E4572E",
                       "Radius": 100}]}
    ]}})",
        "shaped_images.png");
}

// Guide comes last, so it lies over both other shapes, and it finds its hole through the reference
// to Play. The hole spans x from -160 to 400 and y from 236 to 386, with corners of 560 / 8 = 70,
// just under half its height of 150. Other has no hole and must look dimmed.
TEST_F(ShapeScreenshots, GuideMaskWithARoundedHole) {
  Check(R"({"root": {"name": "Sheet",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"component": "Image", "color": "#7EC8E3"}],
    "children": [
      {"name": "Play", "rect": {"anchoredPosition": [120, 311], "sizeDelta": [560, 150]},
       "components": [{"component": "Image", "color": "#3FA34D"}],
       "children": [{"name": "Label", "rect": {"sizeDelta": [400, 100]},
         "components": [{"component": "Text", "text": "Play", "fontSize": 52,
                         "alignment": "MiddleCenter"}]}]},
      {"name": "Other", "rect": {"anchoredPosition": [-200, -300], "sizeDelta": [400, 300]},
       "components": [{"component": "Image", "color": "#E4407B"}]},
      {"name": "Guide",
       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"component": "GuideMaskImage", "color": "#1B2330D0",
                       "inner_trans": {"ref": "Play"}, "Radius": 8, "TriangleNum": 10}]}
    ]}})",
        "guide_mask.png");
}

}  // namespace
}  // namespace presentationtest
