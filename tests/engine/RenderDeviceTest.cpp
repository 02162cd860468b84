// The render back ends: the short cuts of the software surface (skipped frames, skipped clears,
// fills and copies without blending) leave exactly the pixels a plain draw leaves, and the blend
// modes agree between the off-screen surface and a window.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/DrawList.h"
#include "engine/PictureResample.h"
#include "engine/SdlRenderDevice.h"
#include "engine/Texture.h"
#include "tests/engine/ui/GoldenPicture.h"

namespace enginetest {
namespace {

using engine::BlendMode;
using engine::Color;
using engine::Color32;
using engine::DrawList;
using engine::Rect;
using engine::SdlRenderDevice;
using engine::Texture;
using engine::Vector2;

constexpr int kDeviceW = 64, kDeviceH = 48;

Color32 PixelAtYUp(SDL_Surface* s, int x, int yUp) {
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + (s->h - 1 - yUp) * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// A checker texture; opaque unless a translucent alpha is given.
std::shared_ptr<Texture> Checker(int size, uint8_t alpha = 255) {
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
      bool dark = ((x / 2) + (y / 2)) % 2 == 0;
      p[0] = dark ? 30 : 220;
      p[1] = static_cast<uint8_t>(x * 255 / size);
      p[2] = static_cast<uint8_t>(y * 255 / size);
      p[3] = alpha;
    }
  }
  return Texture::FromPixels(size, size, px.data());
}

void Quad(DrawList& list, const Texture* texture, Rect r, Color color) {
  Vector2 corners[4] = {
      {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  list.AddQuad(texture, corners, color);
}

// A frame with every kind of draw: a background over the whole screen, opaque and translucent
// fills and copies, a rotated quad, a clipped part and additive glows.
void DrawScene(DrawList& list, const Texture* opaque, const Texture* translucent, Color background,
               bool clippedCopy = true) {
  list.AddRect(Rect(0, 0, kDeviceW, kDeviceH), background);
  Quad(list, nullptr, Rect(4, 4, 20, 10), Color(0.9f, 0.2f, 0.1f, 1));
  Quad(list, nullptr, Rect(10, 8, 20, 10), Color(0.1f, 0.3f, 0.9f, 0.5f));
  Quad(list, opaque, Rect(30, 4, 16, 16), Color::white());
  Quad(list, opaque, Rect(30, 24, 16, 16), Color(1, 0.5f, 1, 1));
  Quad(list, translucent, Rect(40, 10, 16, 16), Color::white());
  Vector2 rotated[4] = {{12, 30}, {4, 38}, {12, 46}, {20, 38}};
  list.AddQuad(nullptr, rotated, Color(0.2f, 0.8f, 0.3f, 1));
  list.PushClip(Rect(50, 30, 10, 10));
  Quad(list, clippedCopy ? opaque : nullptr, Rect(44, 26, 20, 20), Color::white());
  list.PopClip();
  list.SetBlendMode(BlendMode::Additive);
  Quad(list, nullptr, Rect(2, 20, 24, 6), Color(0.4f, 0.2f, 0.1f, 1));
  Quad(list, translucent, Rect(20, 20, 16, 16), Color::white());
  list.SetBlendMode(BlendMode::Alpha);
}

void ExpectSamePixels(SDL_Surface* a, SDL_Surface* b) {
  ASSERT_EQ(a->w, b->w);
  ASSERT_EQ(a->h, b->h);
  for (int y = 0; y < a->h; ++y) {
    ASSERT_EQ(
        std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch,
                    static_cast<uint8_t*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4),
        0)
        << "row " << y;
  }
}

TEST(SoftwareDevice, AnEqualFrameIsSkippedAndItsPixelsStay) {
  auto opaque = Checker(8), translucent = Checker(8, 128);
  DrawList first, second;
  DrawScene(first, opaque.get(), translucent.get(), Color(0.2f, 0.2f, 0.3f, 1));
  DrawScene(second, opaque.get(), translucent.get(), Color(0.3f, 0.1f, 0.1f, 1));
  auto device = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
  auto fresh = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
  device->Render(first, Color::black());
  device->Render(second, Color::black());
  device->Render(second, Color::black());
  EXPECT_EQ(device->framesDrawn(), 2);
  EXPECT_EQ(device->framesSkipped(), 1);
  fresh->Render(second, Color::black());
  ExpectSamePixels(device->surface(), fresh->surface());

  // The same list over a changed texture, or with another clear colour, is drawn again.
  std::vector<uint8_t> red(8 * 8 * 4, 255);
  for (size_t i = 1; i < red.size(); i += 4)
    red[i] = red[i + 1] = 0;
  std::memcpy(opaque->surface()->pixels, red.data(), red.size());
  opaque->MarkChanged();
  device->Render(second, Color::black());
  EXPECT_EQ(device->framesDrawn(), 3);
  EXPECT_EQ(PixelAtYUp(device->surface(), 33, 7), (Color32{255, 0, 0, 255}));
  device->Render(second, Color(0, 1, 0, 1));
  EXPECT_EQ(device->framesDrawn(), 4);
}

// A picture resampled to the size it is shown at draws there exactly as the picture itself,
// shrunk either way or both, opaque or translucent.
TEST(SoftwareDevice, APictureResampledToItsShownSizeDrawsTheSamePixels) {
  struct Case {
    int width, height;
    uint8_t alpha;
  };
  for (const Case c : {Case{20, 12, 255}, Case{7, 30, 128}, Case{32, 32, 255}, Case{5, 5, 200}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " alpha " << int{c.alpha});
    auto full = Checker(32, c.alpha);
    auto small = engine::ResamplePicture(*full, c.width, c.height);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width(), c.width);
    EXPECT_EQ(small->height(), c.height);
    const Rect shown(9, 5, static_cast<float>(c.width), static_cast<float>(c.height));
    DrawList fromFull, fromSmall;
    fromFull.AddRect(Rect(0, 0, kDeviceW, kDeviceH), Color(0.2f, 0.4f, 0.3f, 1));
    fromSmall.AddRect(Rect(0, 0, kDeviceW, kDeviceH), Color(0.2f, 0.4f, 0.3f, 1));
    Quad(fromFull, full.get(), shown, Color(1, 0.8f, 0.9f, 1));
    Quad(fromSmall, small.get(), shown, Color(1, 0.8f, 0.9f, 1));
    auto a = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
    auto b = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
    a->Render(fromFull, Color::black());
    b->Render(fromSmall, Color::black());
    ExpectSamePixels(a->surface(), b->surface());
  }
  EXPECT_EQ(engine::ResamplePicture(*Checker(8), 0, 4), nullptr);
}

TEST(SoftwareDevice, TheClearIsLeftOutOnlyUnderAnOpaqueFullScreenQuad) {
  auto opaque = Checker(8), translucent = Checker(8, 128);
  // Covered: the clear colour cannot show, whatever it is.
  DrawList covered;
  DrawScene(covered, opaque.get(), translucent.get(), Color(0.2f, 0.2f, 0.3f, 1));
  auto a = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
  auto b = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
  a->Render(covered, Color(1, 0, 0, 1));
  b->Render(covered, Color(0, 0, 1, 1));
  ExpectSamePixels(a->surface(), b->surface());
  EXPECT_EQ(PixelAtYUp(a->surface(), 62, 46), Color(0.2f, 0.2f, 0.3f, 1).ToColor32());

  // Not covered: a translucent background, one short of the edge, or an opaque texture that is
  // not: the clear shows through.
  struct Case {
    const char* what;
    Rect rect;
    Color color;
    const Texture* texture;
  };
  const Case cases[] = {
      {"translucent", Rect(0, 0, kDeviceW, kDeviceH), Color(0.2f, 0.2f, 0.3f, 0.5f), nullptr},
      {"short", Rect(0, 0, kDeviceW - 1, kDeviceH), Color(0.2f, 0.2f, 0.3f, 1), nullptr},
      {"see-through texture", Rect(0, 0, kDeviceW, kDeviceH), Color::white(), translucent.get()},
  };
  for (const Case& c : cases) {
    DrawList list;
    Quad(list, c.texture, c.rect, c.color);
    auto red = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
    auto blue = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
    red->Render(list, Color(1, 0, 0, 1));
    blue->Render(list, Color(0, 0, 1, 1));
    EXPECT_NE(PixelAtYUp(red->surface(), kDeviceW - 1, 5),
              PixelAtYUp(blue->surface(), kDeviceW - 1, 5))
        << c.what;
  }
}

TEST(SoftwareDevice, OpaqueCopiesAndAdditiveDrawsGiveTheBlendedValues) {
  auto opaque = Checker(8);
  auto device = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
  DrawList list;
  list.AddRect(Rect(0, 0, kDeviceW, kDeviceH), Color(100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1));
  Quad(list, opaque.get(), Rect(0, 0, 8, 8), Color::white());
  list.SetBlendMode(BlendMode::Additive);
  Quad(list, nullptr, Rect(20, 0, 8, 8), Color(100 / 255.0f, 50 / 255.0f, 0, 1));
  Quad(list, nullptr, Rect(30, 0, 8, 8), Color(100 / 255.0f, 200 / 255.0f, 0, 0.5f));
  Vector2 tilted[4] = {{40, 0}, {40, 8}, {48, 9}, {48, 1}};  // triangles, not a fill
  list.AddQuad(nullptr, tilted, Color(0, 0, 100 / 255.0f, 1));
  device->Render(list, Color::black());
  SDL_Surface* s = device->surface();
  // The copy is the picture itself (rows of the image run top-down, the scene is y up).
  const uint8_t* texel = static_cast<const uint8_t*>(opaque->surface()->pixels) +
                         (7 - 2) * opaque->surface()->pitch + 3 * 4;
  EXPECT_EQ(PixelAtYUp(s, 3, 2), (Color32{texel[0], texel[1], texel[2], 255}));
  EXPECT_EQ(PixelAtYUp(s, 24, 4), (Color32{200, 150, 100, 255}));
  Color32 half = PixelAtYUp(s, 34, 4);
  EXPECT_NEAR(half.r, 150, 1);
  EXPECT_NEAR(half.g, 200, 1);
  EXPECT_EQ(half.b, 100);
  EXPECT_EQ(PixelAtYUp(s, 44, 4), (Color32{100, 100, 200, 255}));
}

// The middle of a 9-slice picture whose borders meet has no texels of its own: stretched wider
// or taller than the borders it must still be filled (by the texel line it sits on), not left
// see-through.
TEST(SoftwareDevice, ASpanOfNoTexelsStretchesTheLineItSitsOn) {
  auto opaque = Checker(8);
  SDL_Surface* t = opaque->surface();
  auto texel = [t](int x, int row) {
    const uint8_t* p = static_cast<const uint8_t*>(t->pixels) + row * t->pitch + x * 4;
    return Color32{p[0], p[1], p[2], 255};
  };
  auto device = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
  DrawList list;
  list.AddRect(Rect(0, 0, kDeviceW, kDeviceH), Color::black());
  Vector2 flat[4] = {{0, 10}, {0, 20}, {16, 20}, {16, 10}};  // 16 x 10 px, uv of no height
  list.AddQuad(opaque.get(), flat, Color::white(), Rect(0, 0.5f, 1, 0));
  Vector2 thin[4] = {{30, 10}, {30, 26}, {40, 26}, {40, 10}};  // 10 x 16 px, uv of no width
  list.AddQuad(opaque.get(), thin, Color::white(), Rect(0.25f, 0, 0, 1));
  device->Render(list, Color::black());
  SDL_Surface* s = device->surface();
  // Every pixel of a column of the flat quad is the one texel of its row in the picture; every
  // pixel of a row of the thin quad the one texel of its column.
  for (int y = 11; y < 20; ++y) {
    EXPECT_EQ(PixelAtYUp(s, 1, y), texel(0, 4)) << y;
    EXPECT_EQ(PixelAtYUp(s, 15, y), texel(7, 4)) << y;
  }
  for (int x = 31; x < 40; ++x) {
    EXPECT_EQ(PixelAtYUp(s, x, 11), texel(2, 7)) << x;
    EXPECT_EQ(PixelAtYUp(s, x, 25), texel(2, 0)) << x;
  }
}
// A rectangle reaches the fill and copy paths whatever order its mesh gives the corners in, and
// two triangles that only look like one (they overlap) stay triangles.
TEST(SoftwareDevice, RectanglesAreFoundByShapeNotByIndexOrder) {
  auto translucent = Checker(8, 128);
  // Corners bottom-left, top-left, top-right, bottom-right, uv y down as AddQuad lays them.
  const Rect r(8, 8, 32, 24);
  auto corner = [&](int i) {
    const float x = i >= 2 ? r.xMax() : r.xMin(), y = i == 1 || i == 2 ? r.yMax() : r.yMin();
    const float u = i >= 2 ? 1.f : 0.f, v = i == 1 || i == 2 ? 0.f : 1.f;
    return engine::Vertex{{x, y}, Color32{255, 255, 255, 200}, {u, v}};
  };
  DrawList reference;
  reference.AddRect(Rect(0, 0, kDeviceW, kDeviceH), Color(0.2f, 0.4f, 0.3f, 1));
  Quad(reference, translucent.get(), r, Color(1, 1, 1, 200 / 255.0f));
  auto expected = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
  expected->Render(reference, Color::black());

  struct Mesh {
    const char* what;
    std::vector<int> corners;  // the corner of each vertex
    std::vector<int> indices;
  };
  const Mesh meshes[] = {
      {"shared, fan order", {0, 1, 2, 3}, {0, 1, 2, 2, 3, 0}},
      {"repeated vertices", {0, 1, 2, 2, 3, 0}, {0, 1, 2, 3, 4, 5}},
      {"other diagonal", {0, 1, 2, 3}, {1, 2, 3, 3, 0, 1}},
  };
  for (const Mesh& m : meshes) {
    std::vector<engine::Vertex> vertices;
    for (int c : m.corners)
      vertices.push_back(corner(c));
    DrawList list;
    list.AddRect(Rect(0, 0, kDeviceW, kDeviceH), Color(0.2f, 0.4f, 0.3f, 1));
    list.AddTriangles(translucent.get(), vertices.data(), static_cast<int>(vertices.size()),
                      m.indices.data(), static_cast<int>(m.indices.size()));
    auto device = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
    device->Render(list, Color::black());
    SCOPED_TRACE(m.what);
    ExpectSamePixels(device->surface(), expected->surface());
  }

  // Two translucent triangles on the same three corners: blended twice where they overlap.
  std::vector<engine::Vertex> vertices = {corner(0), corner(1), corner(2)};
  for (auto& v : vertices)
    v.color = Color32{255, 0, 0, 128};
  const int twice[6] = {0, 1, 2, 2, 1, 0};
  DrawList list;
  list.AddRect(Rect(0, 0, kDeviceW, kDeviceH), Color(0, 0, 1, 1));
  list.AddTriangles(nullptr, vertices.data(), 3, twice, 6);
  auto device = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
  device->Render(list, Color::black());
  const Color32 inside = PixelAtYUp(device->surface(), 12, 28);
  EXPECT_NEAR(inside.r, 191, 2);  // 255 * (1 - 0.5 * 0.5)
  EXPECT_NEAR(inside.b, 64, 2);
}

// A frame that differs from the last only in places is drawn only there, and ends with the
// pixels a whole draw on a fresh surface gives, whatever changed.
TEST(SoftwareDevice, AChangedFrameIsDrawnOnlyWhereItChanged) {
  constexpr int kBigW = 400, kBigH = 300;
  auto opaque = Checker(8), translucent = Checker(8, 128);
  struct Layout {
    float moverX = 100;                    // a translucent picture over others
    float spinAngle = 0;                   // a rotated quad (triangles)
    bool withMiddle = true;                // one quad among many
    bool swapped = false;                  // two overlapping quads in either order
    float clippedX = 300;                  // a copy cut by a clip
    Color glow = Color(0.3f, 0.1f, 0, 1);  // an additive glow
    float sparksY = 10;  // many small glows drawn before everything else, all moving at once
    float ghostX = 0;    // a large quad that draws nothing (no alpha)
  };
  auto build = [&](DrawList& list, const Layout& l) {
    list.SetBlendMode(BlendMode::Additive);
    for (int i = 0; i < 90; ++i)
      Quad(list, nullptr,
           Rect(static_cast<float>(i * 4), l.sparksY + static_cast<float>(i % 7), 3, 3),
           Color(0.5f, 0.4f, 0.1f, 1));
    list.SetBlendMode(BlendMode::Alpha);
    list.AddRect(Rect(0, 0, kBigW, kBigH), Color(0.2f, 0.2f, 0.3f, 1));
    Quad(list, nullptr, Rect(l.ghostX, 0, 300, 280), Color(1, 1, 1, 0));
    for (int i = 0; i < 12; ++i) {
      if (i == 6 && !l.withMiddle) continue;
      Quad(list, i % 2 ? opaque.get() : nullptr, Rect(10 + i * 30, 250, 24, 24),
           Color(0.1f * i, 0.5f, 0.9f, i % 3 ? 1 : 0.6f));
    }
    Quad(list, nullptr, Rect(20, 20, 80, 60), Color(0.9f, 0.2f, 0.1f, 1));
    Quad(list, translucent.get(), Rect(l.moverX, 40, 50, 50), Color(1, 1, 1, 0.8f));
    const Rect a(200, 100, 60, 60), b(230, 130, 60, 60);
    const Color ca(0.1f, 0.9f, 0.2f, 0.7f), cb(0.8f, 0.8f, 0.1f, 0.7f);
    Quad(list, nullptr, l.swapped ? b : a, l.swapped ? cb : ca);
    Quad(list, nullptr, l.swapped ? a : b, l.swapped ? ca : cb);
    const float c = std::cos(l.spinAngle) * 20, s = std::sin(l.spinAngle) * 20;
    Vector2 spun[4] = {{60 - c, 180 - s}, {60 + s, 180 - c}, {60 + c, 180 + s}, {60 - s, 180 + c}};
    list.AddQuad(opaque.get(), spun, Color::white());
    list.PushClip(Rect(280, 160, 60, 50));
    Quad(list, opaque.get(), Rect(l.clippedX, 150, 40, 40), Color(1, 0.7f, 0.7f, 1));
    list.PopClip();
    list.SetBlendMode(BlendMode::Additive);
    Quad(list, translucent.get(), Rect(150, 200, 40, 30), l.glow);
    list.SetBlendMode(BlendMode::Alpha);
  };
  struct Step {
    const char* what;
    void (*change)(Layout&);
  };
  const Step steps[] = {
      {"a picture moves over others", [](Layout& l) { l.moverX = 112.5f; }},
      {"a rotated quad turns", [](Layout& l) { l.spinAngle = 0.4f; }},
      {"a quad is left out", [](Layout& l) { l.withMiddle = false; }},
      {"overlapping quads swap", [](Layout& l) { l.swapped = true; }},
      {"a clipped copy moves", [](Layout& l) { l.clippedX = 310; }},
      {"a glow brightens", [](Layout& l) { l.glow = Color(0.6f, 0.3f, 0.1f, 1); }},
      {"a quad comes back", [](Layout& l) { l.withMiddle = true; }},
      {"sparks drawn first all move", [](Layout& l) { l.sparksY = 14; }},
      {"a quad of no alpha moves", [](Layout& l) { l.ghostX = 90; }},
  };
  auto device = SdlRenderDevice::CreateOffscreen(kBigW, kBigH);
  Layout layout;
  DrawList first;
  build(first, layout);
  device->Render(first, Color::black());
  for (const Step& step : steps) {
    step.change(layout);
    DrawList list;
    build(list, layout);
    const int64_t partial = device->framesPartial();
    device->Render(list, Color::black());
    EXPECT_EQ(device->framesPartial(), partial + 1) << step.what;
    auto fresh = SdlRenderDevice::CreateOffscreen(kBigW, kBigH);
    fresh->Render(list, Color::black());
    SCOPED_TRACE(step.what);
    ExpectSamePixels(device->surface(), fresh->surface());
  }

  // A picture that changes is drawn again wherever it is used.
  std::vector<uint8_t> red(8 * 8 * 4, 255);
  for (size_t i = 1; i < red.size(); i += 4)
    red[i] = red[i + 1] = 0;
  std::memcpy(opaque->surface()->pixels, red.data(), red.size());
  opaque->MarkChanged();
  DrawList list;
  build(list, layout);
  device->Render(list, Color::black());
  auto fresh = SdlRenderDevice::CreateOffscreen(kBigW, kBigH);
  fresh->Render(list, Color::black());
  ExpectSamePixels(device->surface(), fresh->surface());

  // A picture that goes away and another made at once (with the same version, and maybe at the
  // same address): where the old one was drawn is drawn again, and only there.
  translucent.reset();
  translucent = Checker(8, 200);
  DrawList replaced;
  build(replaced, layout);
  const int64_t partial = device->framesPartial();
  device->Render(replaced, Color::black());
  EXPECT_EQ(device->framesPartial(), partial + 1);
  auto again = SdlRenderDevice::CreateOffscreen(kBigW, kBigH);
  again->Render(replaced, Color::black());
  ExpectSamePixels(device->surface(), again->surface());
}

// A screen whose first draws stay still (a translucent picture over the whole screen, a dimmer)
// under parts that move: once they have settled, frames start from their kept pixels, and every
// frame still leaves the pixels of a whole redraw, also when the still picture changes or goes.
TEST(SoftwareDevice, FramesOverAStillBackdropLeaveThePixelsOfAWholeRedraw) {
  constexpr int kBigW = 400, kBigH = 300;
  auto backdrop = Checker(16, 160), mover = Checker(8);
  auto build = [&](DrawList& list, int frame) {
    Quad(list, backdrop.get(), Rect(0, 0, kBigW, kBigH), Color::white());
    list.AddRect(Rect(0, 0, kBigW, kBigH), Color(0, 0, 0.1f, 0.4f));
    Quad(list, mover.get(), Rect(20.0f + static_cast<float>(frame) * 7, 60, 40, 40),
         Color::white());
    const float c = std::cos(0.2f * static_cast<float>(frame)) * 30;
    const float s = std::sin(0.2f * static_cast<float>(frame)) * 30;
    Vector2 spun[4] = {
        {200 - c, 150 - s}, {200 + s, 150 - c}, {200 + c, 150 + s}, {200 - s, 150 + c}};
    list.AddQuad(mover.get(), spun, Color(1, 1, 1, 0.7f));
  };
  auto device = SdlRenderDevice::CreateOffscreen(kBigW, kBigH);
  auto check = [&](int frame, const char* what) {
    DrawList list;
    build(list, frame);
    device->Render(list, Color::black());
    auto fresh = SdlRenderDevice::CreateOffscreen(kBigW, kBigH);
    fresh->Render(list, Color::black());
    SCOPED_TRACE(testing::Message() << what << ", frame " << frame);
    ExpectSamePixels(device->surface(), fresh->surface());
  };
  int frame = 0;
  for (; frame < 8; ++frame)
    check(frame, "still backdrop");
  EXPECT_GT(device->framesOnBackdrop(), 0);

  // The still picture changes: the kept pixels no longer stand for it.
  std::memset(backdrop->surface()->pixels, 90, 16 * 16 * 4);
  backdrop->MarkChanged();
  for (const int end = frame + 6; frame < end; ++frame)
    check(frame, "changed picture");

  // It goes, and another is made in its place.
  backdrop.reset();
  backdrop = Checker(16, 100);
  const int64_t before = device->framesOnBackdrop();
  for (const int end = frame + 8; frame < end; ++frame)
    check(frame, "new picture");
  EXPECT_GT(device->framesOnBackdrop(), before) << "a new still backdrop is kept again";
}

// A long list that changes everywhere is drawn whole for a few frames without matching; the
// matching after them starts from the list last drawn, not from the one it last looked at.
TEST(SoftwareDevice, ALongListIsMatchedAgainstTheFrameLastDrawn) {
  constexpr int kBigW = 400, kBigH = 300;
  // 1,200 quads: long enough that matching it backs off after a change everywhere.
  auto grid = [&](DrawList& list, float shade, bool extra, int odd) {
    list.AddRect(Rect(0, 0, kBigW, kBigH), Color(0.1f, 0.1f, 0.2f, 1));
    for (int i = 0; i < 1200; ++i) {
      Quad(list, nullptr,
           Rect(static_cast<float>(i % 40) * 10, static_cast<float>(i / 40) * 10, 8, 8),
           Color(i == odd ? 1 : shade, 0.002f * static_cast<float>(i % 500), 0.5f, 1));
    }
    if (extra) Quad(list, nullptr, Rect(150, 120, 60, 40), Color(1, 1, 0, 1));
  };
  struct Frame {
    float shade;
    bool extra;
    int odd = -1;  // a quad in another colour
  };
  // Changed everywhere (matching backs off), drawn whole while it does, then a frame that
  // differs from the last drawn only by a quad the list looked at earlier never had; then one
  // quad changes colour.
  const Frame frames[] = {{0.2f, false}, {0.6f, false}, {0.2f, false}, {0.3f, false},
                          {0.4f, false}, {0.6f, true},  {0.6f, false}, {0.6f, false, 77}};
  auto device = SdlRenderDevice::CreateOffscreen(kBigW, kBigH);
  for (size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE(i);
    DrawList list;
    grid(list, frames[i].shade, frames[i].extra, frames[i].odd);
    device->Render(list, Color::black());
    auto fresh = SdlRenderDevice::CreateOffscreen(kBigW, kBigH);
    fresh->Render(list, Color::black());
    ExpectSamePixels(device->surface(), fresh->surface());
  }
  EXPECT_EQ(device->framesPartial(), 2);  // the last two frames: only the quads that changed
}

// The window back end on whatever display there is; without one, SDL's frame-buffer-only video
// driver still runs the window code (its renderer, logical size and read-back).
class WindowDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a display, straight to the frame-buffer driver: probing the others loads (and
    // leaks in) their client libraries for nothing.
    bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!display) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    videoUp_ = true;
    window_ = SDL_CreateWindow("test", 0, 0, kDeviceW, kDeviceH, SDL_WINDOW_HIDDEN);
    if (!window_) GTEST_SKIP() << "no window: " << SDL_GetError();
  }
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
  }
  SDL_Window* window_ = nullptr;
  bool videoUp_ = false;
};

TEST_F(WindowDevice, DrawsWhatTheSoftwareSurfaceDrawsWithEveryBlendMode) {
  auto opaque = Checker(8), translucent = Checker(8, 128);
  DrawList list;
  // Left out: a magnified picture cut by a clip, whose texels SDL's two software paths pick
  // one texel apart.
  DrawScene(list, opaque.get(), translucent.get(), Color(0.2f, 0.2f, 0.3f, 1), false);
  auto software = SdlRenderDevice::CreateOffscreen(kDeviceW, kDeviceH);
  auto window = SdlRenderDevice::CreateForWindow(window_, kDeviceW, kDeviceH);
  ASSERT_NE(window, nullptr);
  software->Render(list, Color::black());
  window->Render(list, Color::black());
  window->Render(list, Color::black());
  EXPECT_EQ(window->framesSkipped(), 1);
  std::string path = (std::filesystem::path(testing::TempDir()) / "window-blend.png").string();
  ASSERT_TRUE(window->SavePng(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(shot->w, kDeviceW);
  uitest::PictureDiff d = uitest::ComparePictures(software->surface(), shot, 24);
  EXPECT_LE(d.changedShare, 0.005) << "mean difference " << d.meanDifference;
  // The additive strip: background plus glow in both.
  EXPECT_EQ(PixelAtYUp(shot, 6, 22), PixelAtYUp(software->surface(), 6, 22));
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace enginetest
