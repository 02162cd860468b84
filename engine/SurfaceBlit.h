#pragma once
// The off-screen surface's own copy of a picture into an axis-aligned rectangle: nearest texel,
// the colour multiplied in, then replaced, alpha-blended or added. It picks the texels and
// computes the channels the way SDL's scaled software blit does, so frames look as they did
// when SDL drew them, but it runs along rows with short cuts SDL's generic blitter lacks: a run
// of fully transparent texels is skipped (the empty borders of a picture are not even read, given
// its row spans), a fully opaque one is copied, and the texel columns of a scaled copy are worked
// out once, not again for every row.
//
// Texels are chosen from the whole destination rectangle, and the clip only limits which of its
// pixels are written: a pixel gets the same value whether its copy was clipped or not, which
// lets a frame redraw only part of the surface.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/PixelBlend.h"

namespace engine {

// Where a picture's row is not fully transparent: texels first .. end - 1 (none when equal).
struct RowSpan {
  int first = 0, end = 0;
};

struct SurfaceCopy {
  const SDL_Surface* source = nullptr;  // RGBA32
  SDL_Rect from{};                      // texels of source
  SDL_Rect to{};                        // pixels of the target, may reach past its edges
  bool flipX = false, flipY = false;
  Color32 color{255, 255, 255, 255};
  SurfaceBlend blend = SurfaceBlend::Alpha;
  // One for each row of source (RowSpans), or null: a blended or added copy then reads only
  // the texels between, since the rest leave what is below.
  const RowSpan* rows = nullptr;
};

class SurfaceBlit {
 public:
  // Draws the copy into target (RGBA32), writing only pixels inside clip.
  void Copy(SDL_Surface* target, const SDL_Rect& clip, const SurfaceCopy& copy);
  // Fills `to` with one colour, replaced, blended or added as SDL's rectangle fill does it,
  // writing only pixels inside clip.
  static void Fill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& to, Color32 color,
                   SurfaceBlend blend);
  // The span of each row of picture (RGBA32), worked out once when it is uploaded.
  static std::vector<RowSpan> RowSpans(const SDL_Surface* picture);

 private:
  std::vector<int> columns_;   // the texel column of each destination column
  std::vector<uint32_t> row_;  // one destination row's texels, for scaled or flipped copies
};

}  // namespace engine
