// The off-screen surface's band-by-band drawing: cutting a frame into bands of rows leaves the
// pixels one pass over the whole frame leaves, for every kind of operation, where operations
// reach across band edges and where only an area of the surface is drawn.
#include "engine/SurfacePlan.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/TriangleRaster.h"

namespace enginetest {
namespace {

using engine::Color32;
using engine::SurfaceBlend;
using engine::SurfaceBlit;
using engine::SurfaceCopy;
using engine::SurfacePlan;
using engine::TriangleRaster;

constexpr int kPlanW = 96, kPlanH = 160;

struct Surface {
  Surface(int w, int h) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {}
  ~Surface() { SDL_FreeSurface(s); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  SDL_Surface* s;
};

// A picture with a gradient and translucent texels, so that copies blend and scale visibly.
void Paint(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      row[x * 4 + 0] = static_cast<uint8_t>(x * 37 + y * 11);
      row[x * 4 + 1] = static_cast<uint8_t>(200 - x * 13);
      row[x * 4 + 2] = static_cast<uint8_t>(y * 29);
      row[x * 4 + 3] = static_cast<uint8_t>((x + y) % 3 == 0 ? 255 : 90 + x * 7);
    }
  }
}

SDL_Vertex V(float x, float y, SDL_Color c, float u = 0, float v = 0) {
  return SDL_Vertex{{x, y}, c, {u, v}};
}

// Every kind of operation, most of them across the edges of 16-row bands.
void Build(SurfacePlan& plan, SDL_Surface* target, const SDL_Surface* picture,
           const std::vector<SDL_Vertex>& v, const std::vector<int>& triangles) {
  const SDL_Rect screen{0, 0, kPlanW, kPlanH};
  plan.Reset(kPlanW, kPlanH);
  plan.AddFill(screen, {5, 10, 60, 50}, SDL_MapRGBA(target->format, 200, 40, 30, 255));
  plan.AddBlendFill(screen, {20, 30, 50, 70}, {30, 90, 200, 128}, SurfaceBlend::Alpha);
  plan.AddBlendFill(screen, {0, 90, 96, 9}, {80, 40, 10, 200}, SurfaceBlend::Additive);
  SurfaceCopy copy;
  copy.source = picture;
  copy.from = {0, 0, picture->w, picture->h};
  copy.to = {40, 14, 37, 53};  // scaled up, unevenly
  copy.flipY = true;
  copy.color = {255, 220, 200, 230};
  plan.AddCopy(screen, copy);
  copy.to = {-7, 120, 30, 45};  // past the left and bottom edges
  copy.flipX = true;
  copy.flipY = false;
  copy.blend = SurfaceBlend::Additive;
  plan.AddCopy(screen, copy);
  // A clip that starts and ends inside bands.
  const SDL_Rect clip{10, 23, 70, 41};
  plan.AddFill(clip, {0, 0, kPlanW, kPlanH}, SDL_MapRGBA(target->format, 10, 160, 60, 255));
  plan.AddTriangles(screen, v.data(), triangles.data(), 6, picture, SurfaceBlend::Alpha);
  plan.AddTriangles(clip, v.data(), triangles.data() + 6, 3, nullptr, SurfaceBlend::Additive);
  plan.AddFill(screen, {70, 100, 20, 40}, SDL_MapRGBA(target->format, 250, 250, 0, 255));
}

void ExpectSame(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < kPlanH; ++y) {
    ASSERT_EQ(std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch,
                          static_cast<uint8_t*>(b->pixels) + y * b->pitch, kPlanW * 4),
              0)
        << "row " << y;
  }
}

TEST(SurfacePlan, BandsDrawWhatOnePassDraws) {
  Surface picture(7, 9);
  Paint(picture.s);
  const SDL_Color white{255, 255, 255, 255}, glow{120, 60, 200, 160};
  // A turned textured quad over many bands, and a thin sliver whose edges fall between rows.
  const float c = 40 * std::cos(0.5f), s = 40 * std::sin(0.5f);
  const std::vector<SDL_Vertex> v = {
      V(48 - c, 80 - s, white, 0, 0), V(48 + s, 80 - c, white, 1, 0),
      V(48 + c, 80 + s, white, 1, 1), V(48 - s, 80 + c, white, 0, 1),
      V(3.5f, 17.25f, glow),          V(90.75f, 33.5f, glow),
      V(12.25f, 62.75f, glow),
  };
  const std::vector<int> triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6};
  const uint32_t clearValues[] = {0xff302010u};
  struct Case {
    const char* what;
    SDL_Rect area;
    bool clear;
  };
  const Case cases[] = {
      {"the whole surface, cleared", {0, 0, kPlanW, kPlanH}, true},
      {"an area between band edges, cleared", {9, 21, 61, 77}, true},
      {"an area over the last frame's pixels", {30, 5, 50, 140}, false},
      {"an area reaching past the surface", {-20, 150, 200, 40}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Surface banded(kPlanW, kPlanH), whole(kPlanW, kPlanH);
    // Both start from the same earlier frame.
    Paint(banded.s);
    Paint(whole.s);
    SurfacePlan bands(16), onePass(1 << 20);
    SurfaceBlit blit;
    TriangleRaster raster;
    Build(bands, banded.s, picture.s, v, triangles);
    Build(onePass, whole.s, picture.s, v, triangles);
    const uint32_t* clear = k.clear ? &clearValues[0] : nullptr;
    bands.Draw(banded.s, k.area, clear, blit, raster);
    onePass.Draw(whole.s, k.area, clear, blit, raster);
    ExpectSame(banded.s, whole.s);
  }
}

// Every row width a quad can have, at every alignment, and whole rows: exactly its pixels, none
// beside them.
TEST(SurfacePlan, FillsCoverExactlyTheirRectangle) {
  constexpr int kSide = 80;
  Surface surface(kSide, 3);
  for (int x = 0; x < 5; ++x) {
    for (int w = 0; x + w <= kSide; ++w) {
      std::memset(surface.s->pixels, 0, static_cast<size_t>(surface.s->pitch) * 3);
      SurfacePlan::FillPixels(surface.s, {x, 1, w, 1}, 0x01020304u);
      for (int y = 0; y < 3; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<uint8_t*>(surface.s->pixels) + y * surface.s->pitch);
        for (int i = 0; i < kSide; ++i) {
          const bool inside = y == 1 && i >= x && i < x + w;
          ASSERT_EQ(row[i], inside ? 0x01020304u : 0u)
              << "x " << x << " width " << w << " at " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace enginetest
