// The surface's own picture copy against SDL's scaled software blit, which drew these copies
// before: the same texels are picked and the channels come out the same (SDL's unscaled
// blender rounds a little differently, hence a little tolerance there), and a clipped copy
// writes exactly the pixels an unclipped one writes inside the clip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/SurfaceBlit.h"
#include "tests/engine/SurfacePixels.h"

namespace enginetest {
namespace {

using engine::Color32;
using engine::SurfaceBlend;
using engine::SurfaceBlit;
using engine::SurfaceCopy;

constexpr int kBlitW = 96, kBlitH = 80;

// Every kind of texel: transparent, opaque, and translucent with varied colours; the last rows
// hold one plain colour (a tinted square's region).
SDL_Surface* BlitPicture() {
  // Rows 0 to 31 hold the pattern and rows 32 to 39 the plain colour, so a case picks its kind of
  // region by its from rectangle.
  SDL_Surface* s = NewSurface(32, 40);
  PaintPixels(s, [](int x, int y, uint8_t* p) {
    if (y >= 32) {
      p[0] = 255, p[1] = 255, p[2] = 255, p[3] = 255;
      return;
    }
    p[0] = static_cast<uint8_t>(x * 8);
    p[1] = static_cast<uint8_t>(y * 8);
    p[2] = static_cast<uint8_t>((x + y) * 4);
    // Blocks of 4 x 4 texels cycle through the kinds along diagonals: x 0, y 0 gives band 0,
    // transparent; x 4 gives band 1, opaque; x 8 gives band 2 with alpha 40 + 40 + 0 = 80. The
    // largest translucent alpha is 40 + 155 + 31 = 226, so the cast never wraps.
    const int band = (x / 4 + y / 4) % 4;
    p[3] = band == 0 ? 0 : band == 1 ? 255 : static_cast<uint8_t>(40 + x * 5 + y);
  });
  return s;
}

// A background that is not plain, so that blending shows.
void BlitBackground(SDL_Surface* s) {
  PaintPixels(s, [](int x, int y, uint8_t* p) {
    p[0] = static_cast<uint8_t>(x * 2), p[1] = static_cast<uint8_t>(200 - y);
    // The upper 40 rows are opaque and the rest run from alpha 160 to 199, so blending onto a
    // translucent target is compared too.
    p[2] = static_cast<uint8_t>(90 + x), p[3] = static_cast<uint8_t>(y < 40 ? 255 : 120 + y);
  });
}

// Compares byte by byte over a's size, so b must be at least as large. It returns the largest gap
// in any channel and names the first place where that gap occurs; where is left untouched when the
// surfaces are equal.
int WorstDifference(SDL_Surface* a, SDL_Surface* b, std::string* where) {
  int worst = 0;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w * 4; ++x) {
      // x counts bytes, not pixels: byte 9 is pixel 2, channel 1. Each surface uses its own pitch,
      // as rows may be padded differently.
      int d = std::abs(static_cast<uint8_t*>(a->pixels)[y * a->pitch + x] -
                       static_cast<uint8_t*>(b->pixels)[y * b->pitch + x]);
      if (d > worst) {
        worst = d;
        *where = "x " + std::to_string(x / 4) + " y " + std::to_string(y) + " channel " +
                 std::to_string(x % 4);
      }
    }
  }
  return worst;
}

TEST(SurfaceBlit, PicksTheTexelsAndChannelsOfSdlsScaledBlit) {
  struct Case {
    const char* what;
    SDL_Rect from, to;
    Color32 color;
    SurfaceBlend blend;
  };
  // Only the first case has from and to of equal size, so it alone gets the tolerance below. The
  // plain regions start at row 33 and are 6 high, which keeps them inside the picture's rows of
  // one colour.
  const Case cases[] = {
      {"unscaled", {0, 0, 32, 32}, {5, 7, 32, 32}, {255, 255, 255, 255}, SurfaceBlend::Alpha},
      {"magnified", {3, 2, 20, 17}, {10, 4, 61, 70}, {255, 255, 255, 255}, SurfaceBlend::Alpha},
      {"shrunk", {0, 0, 32, 32}, {1, 50, 13, 22}, {255, 255, 255, 255}, SurfaceBlend::Alpha},
      {"tinted", {0, 0, 32, 32}, {20, 20, 50, 40}, {200, 90, 30, 255}, SurfaceBlend::Alpha},
      {"faded", {4, 4, 24, 24}, {0, 0, 96, 80}, {255, 255, 255, 120}, SurfaceBlend::Alpha},
      {"tinted and faded", {0, 0, 32, 32}, {8, 3, 70, 71}, {35, 48, 68, 160}, SurfaceBlend::Alpha},
      {"plain region", {0, 33, 8, 6}, {0, 0, 96, 80}, {0, 0, 0, 160}, SurfaceBlend::Alpha},
      {"plain region, tinted",
       {2, 33, 8, 6},
       {9, 9, 40, 30},
       {250, 10, 90, 255},
       SurfaceBlend::Alpha},
      {"added", {0, 0, 32, 32}, {12, 6, 45, 45}, {255, 255, 255, 255}, SurfaceBlend::Additive},
      {"added, faded",
       {0, 0, 32, 32},
       {12, 6, 45, 45},
       {255, 180, 60, 100},
       SurfaceBlend::Additive},
      {"plain region added",
       {0, 33, 8, 6},
       {10, 10, 30, 30},
       {90, 60, 30, 200},
       SurfaceBlend::Additive},
      {"replaced", {0, 0, 32, 32}, {3, 3, 64, 50}, {255, 255, 255, 255}, SurfaceBlend::Replace},
      {"replaced, tinted",
       {0, 0, 32, 32},
       {3, 3, 30, 50},
       {128, 255, 64, 255},
       SurfaceBlend::Replace},
  };
  SDL_Surface* picture = BlitPicture();
  // One instance serves all cases, so state left behind by one copy would show up as a difference
  // in a later case.
  SurfaceBlit blit;
  for (const Case& c : cases) {
    // Fresh targets for each case keep the differences of one blend from being drawn over by the
    // next.
    SDL_Surface* ours = NewSurface(kBlitW, kBlitH);
    SDL_Surface* theirs = NewSurface(kBlitW, kBlitH);
    BlitBackground(ours);
    BlitBackground(theirs);
    SurfaceCopy copy;
    copy.source = picture;
    copy.from = c.from;
    copy.to = c.to;
    copy.color = c.color;
    copy.blend = c.blend;
    blit.Copy(ours, SDL_Rect{0, 0, kBlitW, kBlitH}, copy);

    // In SDL the tint, fade and blend mode belong to the source surface and stay set. Each case
    // must set all three, or the previous case's values would carry over.
    SDL_SetSurfaceColorMod(picture, c.color.r, c.color.g, c.color.b);
    SDL_SetSurfaceAlphaMod(picture, c.color.a);
    SDL_SetSurfaceBlendMode(picture, c.blend == SurfaceBlend::Replace    ? SDL_BLENDMODE_NONE
                                     : c.blend == SurfaceBlend::Additive ? SDL_BLENDMODE_ADD
                                                                         : SDL_BLENDMODE_BLEND);
    // SDL takes the target rectangle by non-const pointer and writes the clipped result back into
    // it, so it gets copies and the table stays constant.
    SDL_Rect from = c.from, to = c.to;
    ASSERT_EQ(SDL_BlitScaled(picture, &from, theirs, &to), 0) << SDL_GetError();

    std::string where;
    // SDL blends unscaled copies with a shift by 8 in place of the division by 255.
    const bool unscaled = c.from.w == c.to.w && c.from.h == c.to.h;
    EXPECT_LE(WorstDifference(ours, theirs, &where), unscaled ? 2 : 0) << c.what << " at " << where;
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
  }
  SDL_FreeSurface(picture);
}

TEST(SurfaceBlit, AClippedCopyWritesWhatTheWholeCopyWritesInsideTheClip) {
  SDL_Surface* picture = BlitPicture();
  SurfaceBlit blit;
  SurfaceCopy copy;
  copy.source = picture;
  copy.from = {1, 2, 29, 27};
  copy.color = {220, 200, 255, 180};
  // The last clip reaches past the 96 x 80 surface. With the second target, which ends at x 20 +
  // 50 = 70 and y 10 + 50 = 60, the last two clips touch no pixel of the copy, so nothing at all
  // may be written.
  const SDL_Rect clips[] = {{30, 20, 17, 9}, {0, 0, 12, 80}, {70, 60, 40, 40}};
  for (bool flip : {false, true}) {
    // Reaching past the left and top edges as well.
    for (SDL_Rect to : {SDL_Rect{-7, -5, 90, 77}, SDL_Rect{20, 10, 50, 50}}) {
      for (const SDL_Rect& clip : clips) {
        copy.to = to;
        // The copy is reused through the loops, so its flips are set on each pass.
        copy.flipX = copy.flipY = flip;
        // Three surfaces start equal: one is never drawn on and stands for the expected pixels
        // outside the clip, one takes the whole copy and stands for those inside.
        SDL_Surface* untouched = NewSurface(kBlitW, kBlitH);
        SDL_Surface* whole = NewSurface(kBlitW, kBlitH);
        SDL_Surface* clipped = NewSurface(kBlitW, kBlitH);
        BlitBackground(untouched);
        BlitBackground(whole);
        BlitBackground(clipped);
        blit.Copy(whole, SDL_Rect{0, 0, kBlitW, kBlitH}, copy);
        blit.Copy(clipped, clip, copy);
        for (int y = 0; y < kBlitH; ++y) {
          for (int x = 0; x < kBlitW; ++x) {
            const bool inside =
                x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            // Equality is exact, with no tolerance: a clipped copy must pick its texels by the
            // position in the full target rectangle, not by the position within the clip.
            ASSERT_EQ(PixelAt(clipped, x, y), PixelAt(inside ? whole : untouched, x, y))
                << "x " << x << " y " << y << " clip " << clip.x << "," << clip.y
                << (flip ? " flipped" : "");
          }
        }
        SDL_FreeSurface(untouched);
        SDL_FreeSurface(whole);
        SDL_FreeSurface(clipped);
      }
    }
  }
  SDL_FreeSurface(picture);
}

// A copy given the picture's row spans leaves out the empty ends of each row, and writes exactly
// what a copy that reads every texel writes.
TEST(SurfaceBlit, LeavingOutTheEmptyEndsOfRowsChangesNoPixel) {
  // Empty borders of a different width on each row, whole empty rows, holes inside, and a
  // region that starts inside the border.
  SDL_Surface* picture = NewSurface(40, 30);
  PaintPixels(picture, [](int x, int y, uint8_t* p) {
    // In row 10 the left border is 3 + 10 % 7 = 6 wide and the right one starts at 34 - 10 % 5 =
    // 34, leaving columns 6 to 33. Rows 0, 1, 15 and 27 to 29 are empty from end to end.
    const bool border = x < 3 + y % 7 || x >= 34 - y % 5 || y < 2 || y >= 27 || y == 15;
    // Row 10 has holes at columns 15 to 17 and 30 to 32. These lie between the empty ends, so they
    // must still come out as transparent texels when the ends are skipped.
    const bool hole = (x / 3 + y / 2) % 5 == 0;
    p[0] = static_cast<uint8_t>(x * 6), p[1] = static_cast<uint8_t>(y * 8);
    p[2] = static_cast<uint8_t>(100 + x + y);
    p[3] = border || hole ? 0 : (x + y) % 3 == 0 ? 255 : static_cast<uint8_t>(50 + x * 4);
  });
  // Worked out once, after painting, because the spans describe the picture's alpha as it is now.
  // The vector must outlive the copies, which only point at its data.
  const std::vector<engine::RowSpan> rows = SurfaceBlit::RowSpans(picture);
  struct Case {
    const char* what;
    SDL_Rect from, to, clip;
    bool flipX, flipY;
    Color32 color;
    SurfaceBlend blend;
  };
  const SDL_Rect all{0, 0, kBlitW, kBlitH};
  // "part of it" starts at column 5 of row 4, where the border covers columns 0 to 6, so the
  // region begins on empty texels. The flipped cases turn the left and right ends round, and the
  // clipped ones cut into rows whose ends are skipped as well.
  const Case cases[] = {
      {"unscaled",
       {0, 0, 40, 30},
       {5, 7, 40, 30},
       all,
       false,
       false,
       {255, 255, 255, 255},
       SurfaceBlend::Alpha},
      {"magnified",
       {0, 0, 40, 30},
       {-3, 2, 93, 71},
       all,
       false,
       false,
       {255, 255, 255, 255},
       SurfaceBlend::Alpha},
      {"shrunk",
       {0, 0, 40, 30},
       {10, 10, 17, 13},
       all,
       false,
       false,
       {255, 255, 255, 255},
       SurfaceBlend::Alpha},
      {"part of it",
       {5, 4, 22, 20},
       {8, 6, 61, 50},
       all,
       false,
       false,
       {255, 255, 255, 255},
       SurfaceBlend::Alpha},
      {"flipped",
       {0, 0, 40, 30},
       {2, 3, 77, 66},
       all,
       true,
       true,
       {255, 255, 255, 255},
       SurfaceBlend::Alpha},
      {"flipped across, unscaled",
       {0, 0, 40, 30},
       {9, 9, 40, 30},
       all,
       true,
       false,
       {255, 255, 255, 255},
       SurfaceBlend::Alpha},
      {"tinted",
       {0, 0, 40, 30},
       {4, 4, 60, 45},
       all,
       false,
       false,
       {200, 90, 30, 255},
       SurfaceBlend::Alpha},
      {"faded",
       {0, 0, 40, 30},
       {4, 4, 60, 45},
       all,
       true,
       false,
       {255, 255, 255, 120},
       SurfaceBlend::Alpha},
      {"added",
       {0, 0, 40, 30},
       {0, 0, 96, 80},
       all,
       false,
       false,
       {255, 180, 60, 200},
       SurfaceBlend::Additive},
      {"clipped",
       {0, 0, 40, 30},
       {-10, -6, 90, 70},
       {20, 15, 30, 25},
       false,
       true,
       {255, 255, 255, 255},
       SurfaceBlend::Alpha},
      {"clipped, unscaled",
       {0, 0, 40, 30},
       {-4, 3, 40, 30},
       {10, 0, 14, 80},
       false,
       false,
       {90, 255, 255, 230},
       SurfaceBlend::Alpha},
  };
  SurfaceBlit blit;
  for (const Case& c : cases) {
    SDL_Surface* read = NewSurface(kBlitW, kBlitH);
    SDL_Surface* spanned = NewSurface(kBlitW, kBlitH);
    BlitBackground(read);
    BlitBackground(spanned);
    // Made anew for each case, so that rows is back at its default for the first of the two
    // copies.
    SurfaceCopy copy;
    copy.source = picture;
    copy.from = c.from;
    copy.to = c.to;
    copy.flipX = c.flipX;
    copy.flipY = c.flipY;
    copy.color = c.color;
    copy.blend = c.blend;
    blit.Copy(read, c.clip, copy);
    // Must come after the first copy: the same description is drawn twice, and the row spans are
    // the only thing that differs.
    copy.rows = rows.data();
    blit.Copy(spanned, c.clip, copy);
    for (int y = 0; y < kBlitH; ++y) {
      for (int x = 0; x < kBlitW; ++x)
        ASSERT_EQ(PixelAt(spanned, x, y), PixelAt(read, x, y))
            << c.what << " x " << x << " y " << y;
    }
    SDL_FreeSurface(read);
    SDL_FreeSurface(spanned);
  }
  SDL_FreeSurface(picture);
}

// Draws each rectangle once with the static Fill and once with SDL's software renderer on equal
// backgrounds, then allows a gap of 1 per channel for rounding.
TEST(SurfaceBlit, FillsGiveTheValuesOfSdlsRectangleFill) {
  struct Case {
    const char* what;
    Color32 color;
    SurfaceBlend blend;
    SDL_Rect to, clip;
  };
  // With alpha 3, a channel at 200 moves towards 255 by only 55 * 3 / 255, about 0.65, so rounding
  // decides the result. The opaque added fill overflows instead: green is 190 at row 10, and 190 +
  // 200 has to stop at 255. In the clipped case only columns 30 to 49 and rows 25 to 69 may
  // change.
  const Case cases[] = {
      {"blended", {200, 40, 90, 120}, SurfaceBlend::Alpha, {5, 7, 60, 50}, {0, 0, kBlitW, kBlitH}},
      {"barely there",
       {255, 255, 255, 3},
       SurfaceBlend::Alpha,
       {0, 0, kBlitW, kBlitH},
       {0, 0, kBlitW, kBlitH}},
      {"added",
       {90, 200, 30, 255},
       SurfaceBlend::Additive,
       {20, 10, 70, 60},
       {0, 0, kBlitW, kBlitH}},
      {"added, faded",
       {250, 100, 60, 90},
       SurfaceBlend::Additive,
       {-5, -5, 50, 50},
       {0, 0, kBlitW, kBlitH}},
      {"clipped", {10, 120, 240, 200}, SurfaceBlend::Alpha, {10, 10, 70, 60}, {30, 25, 20, 100}},
  };
  for (const Case& c : cases) {
    SDL_Surface* ours = NewSurface(kBlitW, kBlitH);
    SDL_Surface* theirs = NewSurface(kBlitW, kBlitH);
    BlitBackground(ours);
    BlitBackground(theirs);
    SurfaceBlit::Fill(ours, c.clip, c.to, c.color, c.blend);
    // The renderer draws straight into theirs, so the surface has to stay alive until the renderer
    // is destroyed.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(
        renderer, c.blend == SurfaceBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
    // The clip is set before the fill because it applies only to drawing that follows it.
    SDL_RenderSetClipRect(renderer, &c.clip);
    SDL_RenderFillRect(renderer, &c.to);
    // SDL may queue drawing commands; the flush carries them out so that the pixels are there to
    // compare.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    std::string where;
    EXPECT_LE(WorstDifference(ours, theirs, &where), 1) << c.what << " at " << where;
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
  }
}

}  // namespace
}  // namespace enginetest
