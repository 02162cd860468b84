// The blended rows' short cuts (runs of see-through texels skipped, runs of solid ones copied)
// against the channel arithmetic done pixel by pixel: every pixel comes out the same to the bit,
// wherever the runs start and end, whatever the colour and blend mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/PixelBlend.h"

namespace enginetest {
namespace {

using engine::Color32;
using engine::SurfaceBlend;
namespace pixel = engine::pixel;

// One pixel as the blenders define it: the colour multiplied in, then replaced, over or added.
uint32_t Reference(uint32_t s, uint32_t d, Color32 m, SurfaceBlend blend) {
  const uint32_t t = pixel::Modulate(s, m);
  switch (blend) {
    case SurfaceBlend::Replace:
      return t;
    case SurfaceBlend::Alpha:
      return pixel::Over(t, d);
    case SurfaceBlend::Additive:
      return pixel::Plus(t, d);
  }
  return d;
}

// A row of texels from a pattern: '.' see-through, '#' solid, '+' translucent, each letter
// standing for `width` texels of varied colour.
std::vector<uint32_t> Texels(const std::string& pattern, int width) {
  std::vector<uint32_t> row;
  for (char c : pattern) {
    for (int i = 0; i < width; ++i) {
      const auto k = static_cast<uint32_t>(row.size());
      const uint32_t alpha = c == '.' ? 0 : c == '#' ? 255 : 30 + (k * 37) % 200;
      row.push_back(pixel::Pack((k * 13) % 256, (k * 71) % 256, (200 - k) % 256, alpha));
    }
  }
  return row;
}

TEST(PixelBlend, SkippedAndCopiedRunsGiveThePixelsOfTheFullArithmetic) {
  // Borders, holes and lone texels, with runs that start and end off the classified blocks.
  const std::vector<std::pair<std::string, int>> rows = {
      {"..........##########..........", 3},  // a picture with wide empty borders
      {"##.##+#..#+.#", 5},                   // holes of every size in a solid middle
      {".#.+.#.+", 1},                        // single texels alternating
      {"++++", 9},                            // translucent throughout
      {"#", 23},                              // solid throughout
      {".", 17},                              // nothing at all
      {".+#", 8},                             // runs exactly on the blocks
      {"#.", 1},                              // shorter than a block
  };
  const Color32 colours[] = {
      {255, 255, 255, 255},  // plain
      {200, 90, 30, 255},    // tinted
      {255, 255, 255, 120},  // faded
      {35, 48, 68, 160},     // tinted and faded
      {90, 60, 30, 0},       // of no alpha
  };
  for (const auto& [pattern, width] : rows) {
    const std::vector<uint32_t> s = Texels(pattern, width);
    const int n = static_cast<int>(s.size());
    for (const Color32& m : colours) {
      for (SurfaceBlend blend :
           {SurfaceBlend::Alpha, SurfaceBlend::Additive, SurfaceBlend::Replace}) {
        // A pixel below that is not plain, alpha included, so that every channel shows.
        std::vector<uint32_t> below(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
          const auto k = static_cast<uint32_t>(i);
          below[static_cast<size_t>(i)] =
              pixel::Pack((k * 29) % 256, (90 + k * 3) % 256, (k * 7) % 256, (k * 53) % 256);
        }
        std::vector<uint32_t> got = below;
        pixel::BlendRow(got.data(), s.data(), n, m, blend);
        for (int i = 0; i < n; ++i) {
          const auto at = static_cast<size_t>(i);
          ASSERT_EQ(got[at], Reference(s[at], below[at], m, blend))
              << pattern << " x" << width << " pixel " << i << " colour " << int{m.r} << ","
              << int{m.g} << "," << int{m.b} << "," << int{m.a} << " blend "
              << static_cast<int>(blend);
        }
      }
    }
  }
}

// A row under one colour runs eight pixels at a time: every length (a tail of one to seven
// pixels after the blocks) gives each pixel what the per-pixel arithmetic gives it.
TEST(PixelBlend, RowsUnderOneColourGiveThePixelsOfTheFullArithmetic) {
  const uint32_t colours[] = {
      pixel::Pack(35, 48, 68, 160),   // a dimmer
      pixel::Pack(255, 255, 255, 1),  // barely there
      pixel::Pack(200, 90, 30, 254),  // nearly solid
      pixel::Pack(90, 60, 30, 255),   // solid
      pixel::Pack(90, 60, 30, 0),     // nothing
  };
  for (int n = 1; n <= 27; ++n) {
    std::vector<uint32_t> below(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<uint32_t>(i);
      below[static_cast<size_t>(i)] =
          pixel::Pack((k * 29 + 250) % 256, (90 + k * 3) % 256, (k * 97) % 256, (k * 53) % 256);
    }
    for (uint32_t t : colours) {
      for (SurfaceBlend blend :
           {SurfaceBlend::Alpha, SurfaceBlend::Additive, SurfaceBlend::Replace}) {
        std::vector<uint32_t> got = below;
        pixel::SolidRow(got.data(), n, t, blend);
        for (int i = 0; i < n; ++i) {
          const auto at = static_cast<size_t>(i);
          ASSERT_EQ(got[at], Reference(t, below[at], {255, 255, 255, 255}, blend))
              << "length " << n << " pixel " << i << " colour " << std::hex << t << " blend "
              << static_cast<int>(blend);
        }
      }
    }
  }
}

}  // namespace
}  // namespace enginetest
