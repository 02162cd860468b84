#pragma once
// The tolerant comparison of a drawn frame with a committed reference picture, for screenshot
// tests. Run with WORDGAME_BLESS_SCREENSHOTS=1 to write new references after an intended change.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Color.h"
#include "engine/SdlRenderDevice.h"

namespace uitest {

struct PictureDiff {
  double changedShare = 0;  // pixels whose largest channel difference exceeds the tolerance
  double meanDifference = 0;
};

// The pixel at x, y of an RGBA32 surface, counted from the bottom-left as scene positions are.
inline engine::Color32 PixelAt(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const uint8_t*>(s->pixels) +
                  static_cast<size_t>(s->h - 1 - y) * s->pitch + static_cast<size_t>(x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

inline PictureDiff ComparePictures(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  PictureDiff d;
  if (a->w != b->w || a->h != b->h) {
    d.changedShare = 1;
    return d;
  }
  long changed = 0;
  double sum = 0;
  for (int y = 0; y < a->h; ++y) {
    const uint8_t* ra = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
    const uint8_t* rb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; x += 4) {
      int worst = 0;
      for (int c = 0; c < 4; ++c) {
        int diff = std::abs(ra[x + c] - rb[x + c]);
        worst = std::max(worst, diff);
        sum += diff;
      }
      if (worst > tolerance) ++changed;
    }
  }
  double pixels = static_cast<double>(a->w) * a->h;
  d.changedShare = changed / pixels;
  d.meanDifference = sum / (pixels * 4);
  return d;
}

// Compares the device's last frame with goldenDir/golden (or writes it when blessing). A frame
// that differs is left in the test's temporary folder, to look at.
inline void ExpectMatchesGolden(engine::SdlRenderDevice& device, const std::string& goldenDir,
                                const std::string& golden) {
  const std::string reference = goldenDir + "/" + golden;
  const char* bless = std::getenv("WORDGAME_BLESS_SCREENSHOTS");
  if (bless && std::string(bless) == "1") {
    ASSERT_TRUE(device.SavePng(reference));
    return;
  }
  SDL_Surface* loaded = IMG_Load(reference.c_str());
  ASSERT_NE(loaded, nullptr) << "no reference picture " << reference;
  SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  PictureDiff d = ComparePictures(device.surface(), expected, 24);
  SDL_FreeSurface(expected);
  // Font rasterisers differ a little between library versions; layout faults move far more.
  bool same = d.changedShare <= 0.005 && d.meanDifference <= 1.5;
  if (!same) {
    std::string actual =
        (std::filesystem::path(testing::TempDir()) / ("actual-" + golden)).string();
    device.SavePng(actual);
    ADD_FAILURE() << golden << ": " << d.changedShare * 100 << "% of the pixels differ (mean "
                  << d.meanDifference << "); this frame is in " << actual;
  }
}

}  // namespace uitest
