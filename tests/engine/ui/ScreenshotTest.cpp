// Templates drawn on the off-screen device and compared with reference pictures in golden/
// (GoldenPicture.h).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Instantiate.h"
#include "engine/SdlRenderDevice.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UITemplate.h"
#include "tests/engine/ui/GoldenPicture.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/TempDir.h"

namespace uitest {
namespace {

// The engine, canvas and Frames() come from UIFixture; this class adds a device to draw on and a
// scaler. gtest builds a new fixture for each test, so no pixels carry over from one picture to
// the next.
class Screenshots : public UIFixture {
 protected:
  Screenshots() {
    // The screen and the device get the same size, so the layout area and the picture cover each
    // other. The size is set before the scaler is added, so the scaler starts from these numbers.
    Screen::SetSize(540, 960);
    device = SdlRenderDevice::CreateOffscreen(540, 960);
    engine_->SetRenderDevice(device.get());
    engine_->set_clearColor({0, 0, 0, 1});
    // The Sheet below reaches 470 units to either side of the centre, while the picture has only
    // 270 pixels there. At one pixel per unit its outer shapes would be cut off.
    canvas->gameObject()->AddComponent<CanvasScaler>();
  }
  // The engine was given a bare pointer, and this body runs before the device member is destroyed,
  // so the engine lets go of the device while it still exists.
  ~Screenshots() override { engine_->SetRenderDevice(nullptr); }

  // Draws the template and compares the frame with golden/<name>.png.
  void Check(AssetSource& assets, const std::string& templateName, const std::string& golden) {
    // A failed ASSERT leaves only Check, not the test that called it, so a test should do nothing
    // after Check that needs the template.
    std::string error;
    auto t = assets.LoadTemplate(templateName, &error);
    ASSERT_TRUE(t) << error;
    Instantiate(*t, canvas->transform());
    Frames(12);  // fades and layout settle
    // The macro is a string literal that joins the folder at compile time. The golden argument
    // already carries its .png ending.
    ExpectMatchesGolden(*device, WORDGAME_SOURCE_DIR "/tests/engine/ui/golden", golden);
  }

  std::unique_ptr<SdlRenderDevice> device;
};

// Reads the project's own content folder, so editing the Gallery template or an asset it uses can
// change this picture too.
TEST_F(Screenshots, GallerySample) {
  FileAssetSource content(WORDGAME_SOURCE_DIR "/content");
  Check(content, "UI/Samples/Gallery", "gallery.png");
}

// Sprites from an atlas drawn every way, masks, groups, a lifted canvas and a grey material.
TEST_F(Screenshots, SpritesMasksAndEffects) {
  // Declared first and so destroyed last, after the asset source built on its path.
  testsupport::TempDir dir;
  // A 64 x 64 picture: a framed panel (top half of the atlas rows 0..31) and a dot.
  std::vector<uint8_t> px(64 * 64 * 4, 0);
  // Pixels are stored row by row, four bytes each: (1, 2) starts at byte (2 * 64 + 1) * 4 = 516.
  // There is no bounds check, so x and y must stay within 0..63.
  auto put = [&](int x, int y, Color32 c) {
    uint8_t* p = &px[static_cast<size_t>(y * 64 + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
  };
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // The frame is 6 pixels wide on each side (0..5 and 26..31). The atlas border of 8 holds all
      // of it, so slicing stretches only flat colour in the middle.
      bool frame = x < 6 || y < 6 || x >= 26 || y >= 26;
      put(x, y, frame ? Color32{240, 180, 60, 255} : Color32{60, 90, 150, 255});
    }
  }
  for (int y = 0; y < 32; ++y) {
    for (int x = 32; x < 64; ++x) {
      // 47.5 and 15.5 are the middle of columns 32..63 and rows 0..31. With radius 14 the dot
      // fills columns 34..61, which leaves two transparent pixels at either side.
      float dx = x - 47.5f, dy = y - 15.5f;
      if (dx * dx + dy * dy < 14 * 14) put(x, y, {90, 200, 120, 255});
    }
  }
  // Integer division makes squares of 8 pixels: (0, 32) gives 0 + 4, even and near white; (8, 32)
  // gives 1 + 4, odd and red. Eight by four squares are even counts, so repeated tiles continue
  // the pattern.
  for (int y = 32; y < 64; ++y) {
    for (int x = 0; x < 64; ++x)
      put(x, y, ((x / 8 + y / 8) % 2) ? Color32{220, 60, 60, 255} : Color32{250, 250, 250, 255});
  }
  auto texture = Texture::FromPixels(64, 64, px.data());
  // Neither the PNG writer nor ofstream creates folders, so this one has to exist first.
  std::filesystem::create_directories(dir / "Atlas");
  IMG_SavePNG(texture->surface(), (dir / "Atlas/parts.png").string().c_str());
  // The unnamed stream is closed at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream(dir / "Atlas/parts.atlas.json") << R"({"texture": "parts.png", "sprites": [
      {"name": "panel", "rect": [0, 0, 32, 32], "border": [8, 8, 8, 8]},
      {"name": "dot", "rect": [32, 0, 32, 32]},
      {"name": "checks", "rect": [0, 32, 64, 32]}]})";
  // Positions are chosen so that each effect shows. Spill's centre is at 300 in a Window whose
  // edge is at 350, so the mask has something to cut. With centred pivots Lifted spans -260 to
  // -140 and Under -330 to -170; Under comes later among the children, so only the sorting order
  // puts Lifted in front.
  std::ofstream(dir / "Sheet.template.json") << R"({"root": {"name": "Sheet",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "children": [
      {"name": "Sliced", "rect": {"anchoredPosition": [-270, 700], "sizeDelta": [400, 200]},
       "components": [{"component": "Image", "sprite": "Atlas/parts:panel", "type": "Sliced"}]},
      {"name": "Tiled", "rect": {"anchoredPosition": [270, 700], "sizeDelta": [400, 200]},
       "components": [{"component": "Image", "sprite": "Atlas/parts:checks", "type": "Tiled"}]},
      {"name": "Radial", "rect": {"anchoredPosition": [-270, 400], "sizeDelta": [260, 260]},
       "components": [{"component": "Image", "sprite": "Atlas/parts:dot", "type": "Filled",
                       "fillMethod": "Radial360", "fillAmount": 0.7, "fillOrigin": 2}]},
      {"name": "Grey", "rect": {"anchoredPosition": [270, 400], "sizeDelta": [260, 130]},
       "components": [{"component": "Image", "sprite": "Atlas/parts:checks",
                       "material": {"ints": {"_UseUIGrayScale": 1}}}]},
      {"name": "Window", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [700, 300]},
       "components": [{"component": "Image", "color": "#222831"}, {"component": "RectMask2D"}],
       "children": [
         {"name": "Spill", "rect": {"anchoredPosition": [300, 0], "sizeDelta": [300, 200], "rotation": 15},
          "components": [{"component": "Image", "sprite": "Atlas/parts:checks"}]},
         {"name": "Faded", "rect": {"anchoredPosition": [-200, 0], "sizeDelta": [200, 200]},
          "components": [{"component": "CanvasGroup", "alpha": 0.4},
                         {"component": "Image", "sprite": "Atlas/parts:panel", "type": "Sliced"}]}]},
      {"name": "Lifted", "rect": {"anchoredPosition": [0, -200], "sizeDelta": [500, 120]},
       "components": [{"component": "Canvas", "overrideSorting": true, "sortingOrder": 3},
                      {"component": "Image", "color": "#FFC857"}],
       "children": [{"name": "Words", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"component": "Text", "text": "On <b>top</b>", "fontSize": 56,
                         "color": "#1B2330", "alignment": "MiddleCenter"}]}]},
      {"name": "Under", "rect": {"anchoredPosition": [150, -250], "sizeDelta": [300, 160]},
       "components": [{"component": "Image", "color": "#3FA34D"}]},
      {"name": "Paragraph", "rect": {"anchoredPosition": [0, -600], "sizeDelta": [900, 300]},
       "components": [{"component": "Text", "fontSize": 44, "alignment": "LowerRight",
         "text": "Right aligned lines\nat the bottom, with <color=red>red</color> and <size=70>big</size> words"}]}
    ]}})";
  FileAssetSource assets(dir.path().string());
  Check(assets, "Sheet", "sprites_masks_effects.png");
}

}  // namespace
}  // namespace uitest
