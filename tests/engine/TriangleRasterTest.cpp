// The surface's own triangle drawing against SDL's software renderer, which drew these
// triangles before: for each kind of geometry the two pictures agree within the tolerance of
// the screenshot comparison (and in fact to the bit but for SDL's rounding of translucent plain
// triangles), and a clipped draw writes exactly the pixels of an unclipped one inside the clip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/TriangleRaster.h"
#include "tests/engine/SurfacePixels.h"
#include "tests/engine/ui/GoldenPicture.h"

namespace enginetest {
namespace {

using engine::SurfaceBlend;
using engine::TriangleRaster;

constexpr int kRasterW = 160, kRasterH = 120;

// A picture with sharp texel edges (so a texel off shows), transparent, opaque and translucent
// bands.
SDL_Surface* RasterPicture() {
  SDL_Surface* s = NewSurface(24, 20);
  PaintPixels(s, [](int x, int y, uint8_t* p) {
    p[0] = static_cast<uint8_t>(x * 10);
    p[1] = static_cast<uint8_t>(y * 12);
    p[2] = static_cast<uint8_t>((x + y) % 2 ? 230 : 20);
    const int band = (x / 3 + y / 5) % 3;
    p[3] = band == 0 ? 255 : band == 1 ? 0 : static_cast<uint8_t>(60 + x * 4);
  });
  return s;
}

// A background that is not plain, so that blending shows.
void RasterBackground(SDL_Surface* s) {
  PaintPixels(s, [](int x, int y, uint8_t* p) {
    p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(200 - y);
    p[2] = static_cast<uint8_t>(90 + x / 2), p[3] = static_cast<uint8_t>(y < 60 ? 255 : 100 + y);
  });
}

struct Geometry {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// A quad of w x h centred on cx, cy, turned by `degrees`, as two triangles; the texture laid on
// from (u0, v0) to (u1, v1), so reversed ranges flip it.
Geometry TurnedQuad(float cx, float cy, float w, float h, float degrees, SDL_Color color,
                    float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
  const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
  const float corner[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
  const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  Geometry g;
  for (int i = 0; i < 4; ++i) {
    g.vertices.push_back(
        {{cx + corner[i][0] * c - corner[i][1] * s, cy + corner[i][0] * s + corner[i][1] * c},
         color,
         {uv[i][0], uv[i][1]}});
  }
  g.indices = {0, 1, 2, 0, 2, 3};
  return g;
}

// The device hands the rasteriser whole-pixel positions, as it did SDL's.
Geometry Snapped(Geometry g) {
  for (SDL_Vertex& v : g.vertices)
    v.position = {std::floor(v.position.x + 0.5f), std::floor(v.position.y + 0.5f)};
  return g;
}

void DrawOurs(SDL_Surface* target, const SDL_Rect& clip, const Geometry& g,
              const SDL_Surface* texture, SurfaceBlend blend) {
  TriangleRaster raster;
  for (size_t i = 0; i + 3 <= g.indices.size(); i += 3)
    raster.Draw(target, clip, g.vertices[g.indices[i]], g.vertices[g.indices[i + 1]],
                g.vertices[g.indices[i + 2]], texture, blend);
}

void DrawSdls(SDL_Surface* target, const SDL_Rect& clip, const Geometry& g, SDL_Surface* picture,
              SurfaceBlend blend) {
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  const SDL_BlendMode mode =
      blend == SurfaceBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_SetRenderDrawBlendMode(renderer, mode);
  SDL_RenderSetClipRect(renderer, &clip);
  SDL_Texture* texture = picture ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
  if (texture) SDL_SetTextureBlendMode(texture, mode);
  SDL_RenderGeometry(renderer, texture, g.vertices.data(), static_cast<int>(g.vertices.size()),
                     g.indices.data(), static_cast<int>(g.indices.size()));
  SDL_RenderFlush(renderer);
  if (texture) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
}

TEST(TriangleRaster, DrawsWhatSdlsSoftwareRendererDraws) {
  const SDL_Color white{255, 255, 255, 255}, tint{250, 120, 40, 255}, half{255, 255, 255, 128};
  struct Case {
    const char* what;
    Geometry geometry;
    bool textured;
    SurfaceBlend blend = SurfaceBlend::Alpha;
    SDL_Rect clip = {0, 0, kRasterW, kRasterH};
    // SDL blends translucent plain triangles through an intermediate surface, whose blitter
    // rounds a little differently; everything else comes out the same to the bit.
    bool exact = true;
  };
  Geometry mixed = TurnedQuad(80, 60, 70, 50, 25, white);
  mixed.vertices[0].color = {255, 0, 0, 255};
  mixed.vertices[1].color = {0, 255, 0, 160};
  mixed.vertices[2].color = {0, 0, 255, 60};
  Geometry lone;
  lone.vertices = {{{12, 100}, tint, {0, 1}}, {{150, 7}, tint, {1, 0}}, {{90, 115}, tint, {1, 1}}};
  lone.indices = {0, 1, 2};
  Geometry spread = lone;  // three texel columns and rows
  spread.vertices[0].tex_coord = {0.1f, 0.9f};
  spread.vertices[1].tex_coord = {0.8f, 0.3f};
  spread.vertices[2].tex_coord = {0.45f, 0.6f};
  Geometry flat;  // all three on one line
  flat.vertices = {{{10, 10}, white, {0, 0}}, {{50, 30}, white, {1, 0}}, {{90, 50}, white, {1, 1}}};
  flat.indices = {0, 1, 2};
  Geometry sliver = lone;  // one pixel high
  sliver.vertices[1].position = {150, 101};
  const Case cases[] = {
      {"turned 10", TurnedQuad(80, 60, 64, 48, 10, white), true},
      {"turned 33", TurnedQuad(80, 60, 64, 48, 33, white), true},
      {"turned 45", TurnedQuad(80, 60, 64, 64, 45, white), true},
      {"turned 90", TurnedQuad(80, 60, 64, 48, 90, white), true},
      {"turned 137", TurnedQuad(80, 60, 64, 48, 137, white), true},
      {"turned 200", TurnedQuad(80, 60, 64, 48, 200, white), true},
      {"turned 300", TurnedQuad(80, 60, 64, 48, 300, white), true},
      {"magnified", TurnedQuad(80, 60, 140, 110, 15, white), true},
      {"shrunk", TurnedQuad(80, 60, 14, 11, 20, white), true},
      {"part of the picture", TurnedQuad(80, 60, 60, 60, 30, white, 0.25f, 0.2f, 0.75f, 0.9f),
       true},
      {"flipped", TurnedQuad(80, 60, 64, 48, 20, white, 1, 1, 0, 0), true},
      {"flipped across", TurnedQuad(80, 60, 64, 48, 70, white, 1, 0, 0, 1), true},
      {"tinted", TurnedQuad(80, 60, 64, 48, 40, tint), true},
      {"half transparent", TurnedQuad(80, 60, 64, 48, 40, half), true},
      {"vertex colours", mixed, true},
      {"vertex colours, plain",
       mixed,
       false,
       SurfaceBlend::Alpha,
       {0, 0, kRasterW, kRasterH},
       false},
      {"additive", TurnedQuad(80, 60, 64, 48, 15, tint), true, SurfaceBlend::Additive},
      {"additive, half", TurnedQuad(80, 60, 64, 48, 15, half), true, SurfaceBlend::Additive},
      {"additive, plain", TurnedQuad(80, 60, 64, 48, 60, half), false, SurfaceBlend::Additive},
      {"plain", TurnedQuad(80, 60, 64, 48, 12, tint), false},
      {"plain, half",
       TurnedQuad(80, 60, 64, 48, 12, {20, 200, 90, 100}),
       false,
       SurfaceBlend::Alpha,
       {0, 0, kRasterW, kRasterH},
       false},
      {"clipped",
       TurnedQuad(80, 60, 90, 70, 30, white),
       true,
       SurfaceBlend::Alpha,
       {50, 30, 45, 40}},
      {"clipped, plain",
       TurnedQuad(80, 60, 90, 70, 30, tint),
       false,
       SurfaceBlend::Alpha,
       {70, 0, 90, 50}},
      {"sub-pixel", Snapped(TurnedQuad(80.4f, 59.7f, 63.3f, 47.6f, 27, white)), true},
      {"lone triangle", lone, true},
      {"lone triangle, inner texels", spread, true},
      {"sliver", sliver, false},
      {"zero area", flat, true},
      {"off the edges", TurnedQuad(10, 110, 80, 60, 35, white), true},
      {"off screen", TurnedQuad(-100, 300, 40, 40, 35, white), true},
      {"far off screen", TurnedQuad(1e9f, -1e9f, 40, 40, 35, white), true},
  };
  SDL_Surface* picture = RasterPicture();
  SDL_Surface* ours = NewSurface(kRasterW, kRasterH);
  SDL_Surface* sdls = NewSurface(kRasterW, kRasterH);
  SDL_Surface* untouched = NewSurface(kRasterW, kRasterH);
  RasterBackground(untouched);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RasterBackground(ours);
    RasterBackground(sdls);
    SDL_Surface* texture = c.textured ? picture : nullptr;
    DrawOurs(ours, c.clip, c.geometry, texture, c.blend);
    DrawSdls(sdls, c.clip, c.geometry, texture, c.blend);
    // The screenshot comparison's tolerance, and beyond it none or a few low bits.
    const uitest::PictureDiff d = uitest::ComparePictures(ours, sdls, 24);
    EXPECT_LE(d.changedShare, 0.005);
    EXPECT_LE(d.meanDifference, 1.5);
    EXPECT_EQ(uitest::ComparePictures(ours, sdls, c.exact ? 0 : 2).changedShare, 0);
  }
  // Nothing drawn where nothing should be.
  for (const char* name : {"zero area", "off screen", "far off screen"}) {
    for (const Case& c : cases) {
      if (std::string(c.what) != name) continue;
      RasterBackground(ours);
      DrawOurs(ours, c.clip, c.geometry, picture, c.blend);
      EXPECT_EQ(uitest::ComparePictures(ours, untouched, 0).changedShare, 0) << name;
    }
  }
  SDL_FreeSurface(untouched);
  SDL_FreeSurface(sdls);
  SDL_FreeSurface(ours);
  SDL_FreeSurface(picture);
}

TEST(TriangleRaster, AClippedDrawWritesTheUnclippedPixelsInsideTheClip) {
  SDL_Surface* picture = RasterPicture();
  SDL_Surface* background = NewSurface(kRasterW, kRasterH);
  SDL_Surface* whole = NewSurface(kRasterW, kRasterH);
  SDL_Surface* part = NewSurface(kRasterW, kRasterH);
  RasterBackground(background);
  const SDL_Rect all{0, 0, kRasterW, kRasterH};
  const SDL_Rect clips[] = {{40, 20, 30, 25}, {0, 0, 81, 61}, {79, 59, 3, 3}, {100, 0, 60, 120}};
  for (float degrees : {0.f, 17.f, 45.f, 128.f}) {
    const Geometry g = TurnedQuad(80, 60, 80, 60, degrees, SDL_Color{200, 255, 180, 190});
    RasterBackground(whole);
    DrawOurs(whole, all, g, picture, SurfaceBlend::Alpha);
    for (const SDL_Rect& clip : clips) {
      RasterBackground(part);
      DrawOurs(part, clip, g, picture, SurfaceBlend::Alpha);
      for (int y = 0; y < kRasterH; ++y) {
        for (int x = 0; x < kRasterW; ++x) {
          const SDL_Point at{x, y};
          SDL_Surface* expected = SDL_PointInRect(&at, &clip) ? whole : background;
          ASSERT_EQ(PixelAt(part, x, y), PixelAt(expected, x, y))
              << degrees << " degrees, clip at " << clip.x << "," << clip.y << ", pixel " << x
              << "," << y;
        }
      }
    }
  }
  SDL_FreeSurface(part);
  SDL_FreeSurface(whole);
  SDL_FreeSurface(background);
  SDL_FreeSurface(picture);
}

// A picture mostly clear (a ring on a transparent field), turned and scaled: skipping the pixels
// whose texels all lie in its clear blocks leaves exactly the pixels of reading every texel, in
// both blend modes that skip.
TEST(TriangleRaster, SkippingClearTexelsLeavesThePixelsOfReadingThemAll) {
  SDL_Surface* picture = NewSurface(96, 80);
  PaintPixels(picture, [](int x, int y, uint8_t* p) {
    const int dx = x - 48, dy = y - 40, r2 = dx * dx + dy * dy;
    p[0] = static_cast<uint8_t>(x * 2), p[1] = static_cast<uint8_t>(y * 3), p[2] = 200;
    p[3] = r2 > 30 * 30 && r2 < 34 * 34 ? static_cast<uint8_t>(40 + (x + y) % 200)
           : (x == 3 && y == 70)        ? 255  // a lone texel far from the ring
                                        : 0;
  });
  const engine::ClearBlocks blocks = engine::ClearBlocks::Of(picture);
  SDL_Surface* plain = NewSurface(kRasterW, kRasterH);
  SDL_Surface* skipping = NewSurface(kRasterW, kRasterH);
  const SDL_Rect all{0, 0, kRasterW, kRasterH};
  TriangleRaster raster;
  for (SurfaceBlend blend : {SurfaceBlend::Alpha, SurfaceBlend::Additive}) {
    for (float degrees : {0.f, 9.f, 33.f, 90.f, 151.f}) {
      for (float size : {20.f, 96.f, 150.f}) {
        const Geometry g =
            TurnedQuad(80, 60, size, size * 80 / 96, degrees, SDL_Color{255, 230, 200, 220});
        RasterBackground(plain);
        RasterBackground(skipping);
        for (size_t i = 0; i + 3 <= g.indices.size(); i += 3) {
          const SDL_Vertex& a = g.vertices[g.indices[i]];
          const SDL_Vertex& b = g.vertices[g.indices[i + 1]];
          const SDL_Vertex& c = g.vertices[g.indices[i + 2]];
          raster.Draw(plain, all, a, b, c, picture, blend);
          raster.Draw(skipping, all, a, b, c, picture, blend, &blocks);
        }
        for (int y = 0; y < kRasterH; ++y) {
          for (int x = 0; x < kRasterW; ++x)
            ASSERT_EQ(PixelAt(skipping, x, y), PixelAt(plain, x, y))
                << degrees << " degrees, size " << size << ", pixel " << x << "," << y;
        }
      }
    }
  }
  SDL_FreeSurface(skipping);
  SDL_FreeSurface(plain);
  SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace enginetest
