/*
 * Checks drawing from recorded commands down to single pixels. Tests fill a draw list, let an
 * off-screen device render it, and read colours back from its surface in y-up coordinates. The
 * scene test goes through the engine instead: it hands over the device, runs one frame, and takes
 * the device away again before it is destroyed. Font measuring and the logical screen size are
 * checked on plain numbers, without a device.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "base/DebugLog.h"
#include "engine/DrawList.h"
#include "engine/Font.h"
#include "engine/LabelRenderer.h"
#include "engine/QuadRenderer.h"
#include "engine/SdlRenderDevice.h"
#include "engine/Texture.h"
#include "engine/Window.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::Color;
using engine::Color32;
using engine::DrawList;
using engine::GameObject;
using engine::Rect;

// The environment variable wins over the source tree's content folder. The fallback is joined by
// literal concatenation, so WORDGAME_SOURCE_DIR must be a string literal macro.
std::string FontPath() {
  const char* dir = std::getenv("WORDGAME_CONTENT_DIR");
  return std::string(dir ? dir : WORDGAME_SOURCE_DIR "/content") + "/Fonts/DejaVuSans.ttf";
}

// Pixel at scene coordinates (y up) of an off-screen device.
Color32 DevicePixelAt(const engine::SdlRenderDevice& device, int x, int yUp) {
  SDL_Surface* s = device.surface();
  // Surface rows run top down, so y is flipped: in a surface 100 high, yUp 15 reads row 84. x and
  // yUp must lie inside the surface.
  int row = s->h - 1 - yUp;
  // Rows are stepped by pitch, which is in bytes and may be larger than width times 4.
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + row * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(DrawLists, BatchByTextureAndClipAndRejectBadIndices) {
  DrawList list;
  list.AddRect(Rect(0, 0, 10, 10), Color::white());
  list.AddRect(Rect(20, 0, 10, 10), Color::white());
  EXPECT_EQ(list.commands().size(), 1u);
  list.PushClip(Rect(0, 0, 5, 5));
  list.AddRect(Rect(0, 0, 10, 10), Color::white());
  list.PopClip();
  EXPECT_EQ(list.commands().size(), 2u);
  ASSERT_TRUE(list.commands()[1].clip.has_value());

  engine::Vertex v[3] = {};
  // Index 3 is one past the last of the three vertices, and the whole call must be dropped,
  // including its vertices. The three rectangles before it leave 3 x 2 triangles and 3 x 4
  // vertices.
  const int bad[3] = {0, 1, 3};
  list.AddTriangles(nullptr, v, 3, bad, 3);
  EXPECT_EQ(list.triangleCount(), 6);  // unchanged
  EXPECT_EQ(list.vertices().size(), 12u);
}

TEST(OffscreenDevice, DrawsWithYUpAndWritesAReadablePng) {
  auto device = engine::SdlRenderDevice::CreateOffscreen(200, 100);
  ASSERT_NE(device, nullptr);
  DrawList list;
  list.AddRect(Rect(10, 10, 30, 20), Color(1, 0, 0, 1));  // near the bottom-left
  list.PushClip(Rect(100, 0, 50, 100));
  list.AddRect(Rect(80, 40, 100, 20), Color(0, 0, 1, 1));  // clipped to x 100..150
  list.PopClip();
  device->Render(list, Color(0, 0, 0, 1));

  EXPECT_EQ(DevicePixelAt(*device, 20, 15), (Color32{255, 0, 0, 255}));
  // The red rectangle spans y 10..30, so with y the wrong way round this pixel would be red.
  EXPECT_EQ(DevicePixelAt(*device, 20, 85), (Color32{0, 0, 0, 255}));  // the top stays clear
  EXPECT_EQ(DevicePixelAt(*device, 120, 50), (Color32{0, 0, 255, 255}));
  // x 90 and x 160 are both inside the blue rectangle (80..180) but on either side of the clip, so
  // both of its edges are tested.
  EXPECT_EQ(DevicePixelAt(*device, 90, 50), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(DevicePixelAt(*device, 160, 50), (Color32{0, 0, 0, 255}));

  std::filesystem::path dir = testing::TempDir();
  // The random suffix keeps test runs that share a temp folder from overwriting each other's file.
  std::string file = (dir / ("shot-" + std::to_string(std::random_device{}()) + ".png")).string();
  ASSERT_TRUE(device->SavePng(file));
  SDL_Surface* back = IMG_Load(file.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 200);
  EXPECT_EQ(back->h, 100);
  SDL_FreeSurface(back);
  std::filesystem::remove(file);

  // The capture has to exist before the failing save, or the message would be missed.
  base::ScopedLogCapture capture;
  EXPECT_FALSE(device->SavePng((dir / "no-such-folder" / "x.png").string()));
  EXPECT_TRUE(capture.Contains("cannot write"));
}

TEST(OffscreenDevice, RectanglesAndTrianglesMeetWithoutASeamAtAnyOffset) {
  // A rounded shape: a body rectangle (drawn by the rectangle fill) with a fan of triangles on
  // top and on its right (drawn by the triangle rasteriser), sharing edges that fall between
  // pixel centres by any fraction. Each pixel under the shape must be covered exactly once: a
  // gap shows the background, an overlap doubles the additive colour.
  const float offsets[] = {0, 0.25f, 0.5f, 0.7f, 0.999f};
  // At 0.5 the shared edges run exactly through pixel centres (x1 = 40.5), where each pixel must
  // still go to one side only.
  for (float f : offsets) {
    auto device = engine::SdlRenderDevice::CreateOffscreen(64, 64);
    ASSERT_NE(device, nullptr);
    const float x0 = 8 + f, x1 = 40 + f, y0 = 8 + f, y1 = 30 + f;
    // Green 100 leaves room to see an overlap: doubled it is 200, not yet cut off at 255, while a
    // gap gives 0.
    const Color32 c{0, 100, 0, 255};
    const engine::Vertex v[] = {
        {{x0, y0}, c, {}},      {{x0, y1}, c, {}},      {{x1, y1}, c, {}},
        {{x1, y0}, c, {}},      {{x0, 50}, c, {}},      {{x1 + 6, 48 + f}, c, {}},
        {{x1 + 12, y1}, c, {}}, {{x1 + 12, y0}, c, {}},
    };
    const int body[] = {0, 1, 2, 0, 2, 3};
    // The first two triangles sit on the body's top edge (vertices 1 and 2), the last three fill
    // the corner and the right side down to vertex 3. Both shapes use the same vertices, so the
    // shared edges have identical coordinates.
    const int fan[] = {1, 4, 5, 1, 5, 2, 2, 5, 6, 2, 6, 7, 2, 7, 3};
    DrawList list;
    list.SetBlendMode(engine::BlendMode::Additive);
    list.AddTriangles(nullptr, v, 8, body, 6);
    list.AddTriangles(nullptr, v, 8, fan, 15);
    device->Render(list, Color(0, 0, 0, 1));
    // Pixels well inside the outline; along both shared edges.
    for (int y = 10; y < 45; ++y) {
      // The ranges cross the top edge (y 30 to 31) and the right edge (x 40 to 41) for each
      // offset, yet stay clear of the outer outline.
      for (int x = 10; x < 44; ++x) {
        EXPECT_EQ(DevicePixelAt(*device, x, y).g, 100) << "offset " << f << " at " << x << "," << y;
      }
    }
  }
}

TEST(Fonts, MeasureMatchesDrawingAndCoversTheNeededScripts) {
  auto font = engine::Font::Load(FontPath(), 40);
  ASSERT_NE(font, nullptr);
  // Compares pointers: the same path and size must give the same font object, not an equal copy.
  EXPECT_EQ(engine::Font::Load(FontPath(), 40), font);  // shared
  auto image = font->RenderLine("Hello, world");
  ASSERT_NE(image, nullptr);
  engine::Vector2 size = font->MeasureLine("Hello, world");
  EXPECT_EQ(size.x, image->width());
  EXPECT_EQ(size.y, font->lineHeight());
  EXPECT_GT(font->ascent(), 0);
  // Descent is measured from the baseline, so it is negative.
  EXPECT_LT(font->descent(), 0);
  // Cyrillic, Turkish, Romanian and Polish letters and an accented Latin one; a font file lacking
  // one of them fails here.
  for (char32_t c : {U'Ж', U'ş', U'ğ', U'ı', U'İ', U'ă', U'ț', U'ą', U'ł', U'ż', U'é'}) {
    engine::GlyphMetrics m;
    EXPECT_TRUE(font->GetGlyphMetrics(c, m)) << static_cast<int>(c);
    EXPECT_GT(m.advance, 0);
  }
  base::ScopedLogCapture capture;
  EXPECT_EQ(engine::Font::Load("/nonexistent/font.ttf", 20), nullptr);
  EXPECT_TRUE(capture.Contains("cannot open"));
}

using SceneRendering = EngineFixture;

TEST_F(SceneRendering, RenderersDrawInHierarchyOrderEachFrame) {
  auto device = engine::SdlRenderDevice::CreateOffscreen(400, 300);
  ASSERT_NE(device, nullptr);
  // The engine gets a raw pointer; the test keeps ownership.
  engine_->SetRenderDevice(device.get());
  GameObject* back = GameObject::CreateUI("back");
  back->rectTransform()->set_anchoredPosition({200, 150});
  back->rectTransform()->set_sizeDelta({200, 100});
  back->AddComponent<engine::QuadRenderer>(Color(0, 1, 0, 1));
  GameObject* label = GameObject::CreateUI("label", back->transform());
  label->AddComponent<engine::LabelRenderer>(engine::Font::Load(FontPath(), 40), "Hi",
                                             Color(1, 1, 1, 1));
  GameObject* hidden = GameObject::CreateUI("hidden");
  hidden->rectTransform()->set_anchoredPosition({200, 150});
  hidden->AddComponent<engine::QuadRenderer>(Color(1, 0, 0, 1));
  hidden->SetActive(false);
  Frame();

  // The quad is centred on (200, 150) with size 200 x 100, so it covers x 100..300 and y 100..200,
  // and this pixel is just inside its lower left corner.
  EXPECT_EQ(DevicePixelAt(*device, 110, 110), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(DevicePixelAt(*device, 50, 50), (Color32{0, 0, 0, 255}));
  // Text drew some white-ish pixels inside the label's box.
  int bright = 0;
  for (int y = 130; y < 170; ++y) {
    for (int x = 170; x < 230; ++x) {
      // The green quad has no red in it, so a high red value here means text.
      if (DevicePixelAt(*device, x, y).r > 200) ++bright;
    }
  }
  EXPECT_GT(bright, 20);
  // The inactive object comes after the label, so if it were drawn its quad would add a third
  // command.
  EXPECT_EQ(engine_->drawList().commands().size(), 2u);  // the quad, the text
  // The device is a local and dies before the fixture's engine, which must not keep a pointer to
  // it.
  engine_->SetRenderDevice(nullptr);
}

TEST(WindowSizing, TheLogicalScreenFitsAndFillsTheWindow) {
  struct Case {
    int w, h, lw, lh;
  };
  // The scale comes from the side that limits the fit. 1000x960 is limited by height, 1920 / 960 =
  // 2, giving 2000x1920; 540x1200 by width, 1080 / 540 = 2, giving 1080x2400. An empty window gets
  // the base size, with no division by zero.
  const Case cases[] = {
      {540, 960, 1080, 1920},                             // the starting size
      {1080, 1920, 1080, 1920}, {1000, 960, 2000, 1920},  // wider: more width
      {540, 1200, 1080, 2400},                            // taller: more height
      {0, 0, 1080, 1920},
  };
  for (const Case& c : cases) {
    int lw = 0, lh = 0;
    engine::Window::LogicalSizeFor(c.w, c.h, lw, lh);
    EXPECT_EQ(lw, c.lw) << c.w << "x" << c.h;
    EXPECT_EQ(lh, c.lh) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace enginetest
