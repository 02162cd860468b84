#pragma once
// SurfacePlan: one frame's drawing on the off-screen surface, decoded once from the draw list
// into fills, copies and triangles, each with the pixels it can touch, and then drawn a band of
// rows at a time. A band is cleared and drawn whole before the next one: its rows stay in the
// processor's cache from the clear through every quad drawn over them, where clearing the whole
// 8 MB surface first would leave each quad to fetch its rows back from memory.
//
// Every operation is cut to the band it is drawn in. Fills, copies (SurfaceBlit) and triangles
// (TriangleRaster) give a pixel the same value whether they were cut or not, and within a band
// the operations run in the list's order, so the frame's pixels are those of one pass over it.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/PixelBlend.h"
#include "engine/SurfaceBlit.h"

namespace engine {

class TriangleRaster;
struct ClearBlocks;

class SurfacePlan {
 public:
  // 64 rows of a 1080-pixel surface are 270 KB: they stay in a core's own cache while every
  // quad over them is drawn.
  static constexpr int kBandRows = 64;
  explicit SurfacePlan(int bandRows = kBandRows) : bandRows_(bandRows > 0 ? bandRows : 1) {}

  // Starts an empty plan for a surface of width x height pixels.
  void Reset(int width, int height);

  // Each operation draws only inside clip (pixels, y down, within the surface).
  // An opaque fill: every pixel of `to` becomes `pixel` (in the surface's format).
  void AddFill(const SDL_Rect& clip, const SDL_Rect& to, uint32_t pixel);
  // A fill blended over what is below.
  void AddBlendFill(const SDL_Rect& clip, const SDL_Rect& to, Color32 color, SurfaceBlend blend);
  void AddCopy(const SDL_Rect& clip, const SurfaceCopy& copy);
  // Triangles (three indices each) over vertices that stay valid until the plan is drawn;
  // `blocks` (may be null) are the texture's clear blocks, kept as long.
  void AddTriangles(const SDL_Rect& clip, const SDL_Vertex* vertices, const int* indices, int count,
                    const SDL_Surface* texture, SurfaceBlend blend,
                    const ClearBlocks* blocks = nullptr);

  // The operations added so far: the index the next one gets.
  int size() const { return static_cast<int>(ops_.size()); }

  // What a drawing of the plan starts from in each piece of its area, and which operations it
  // runs: those from firstOp on, before endOp.
  struct Start {
    const uint32_t* clear = nullptr;        // the piece is first filled with this pixel
    const SDL_Surface* backdrop = nullptr;  // or copied from this surface of the target's size
    int firstOp = 0;
    int endOp = INT32_MAX;
  };
  // Draws the plan into target (RGBA32) inside area, which is first filled with *clear when
  // clear is given.
  void Draw(SDL_Surface* target, const SDL_Rect& area, const uint32_t* clear, SurfaceBlit& blit,
            TriangleRaster& raster) {
    Draw(target, area, Start{clear}, blit, raster);
  }
  void Draw(SDL_Surface* target, const SDL_Rect& area, const Start& start, SurfaceBlit& blit,
            TriangleRaster& raster);
  // The pixel area of the blended operations (all but opaque fills and replacing copies) before
  // endOp, each cut to the surface: what drawing them costs beyond a plain copy.
  int64_t BlendedArea(int endOp) const;

  // Sets every pixel of rect (within the surface) to pixel.
  static void FillPixels(SDL_Surface* target, const SDL_Rect& rect, uint32_t pixel);
  // Copies the pixels of rect (within both surfaces, of one size) from one surface to the other.
  static void CopyPixels(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& rect);

 private:
  enum class Kind : uint8_t { Fill, BlendFill, Copy, Triangles };
  struct Op {
    Kind kind;
    SurfaceBlend blend;
    SDL_Rect clip;
    SDL_Rect bounds;             // the pixels it can touch: inside clip
    uint32_t pixel;              // Fill
    Color32 color;               // BlendFill
    SDL_Rect to;                 // Fill, BlendFill
    int first;                   // Copy: index in copies_; Triangles: first index in indices_
    int count;                   // Triangles: indices
    const SDL_Surface* texture;  // Triangles
    const SDL_Vertex* vertices;  // Triangles
    const ClearBlocks* blocks;   // Triangles
    int firstBand, lastBand;     // the bands it touches (set by Bin)
  };
  void Add(const Op& op);
  // Sorts the operations into the bands they touch, in order.
  void Bin();
  void Run(const Op& op, SDL_Surface* target, const SDL_Rect& piece, SurfaceBlit& blit,
           TriangleRaster& raster) const;
  static void FillPiece(const Op& op, SDL_Surface* target, const SDL_Rect& piece);

  int bandRows_;
  int width_ = 0, height_ = 0;
  std::vector<Op> ops_;
  std::vector<SurfaceCopy> copies_;
  std::vector<int> indices_;
  bool binned_ = false;
  std::vector<int> bandStart_;  // per band, where its operations start in bandOps_ (one more)
  std::vector<int> bandOps_;    // the operations of each band in order, band after band
  std::vector<int> bandFill_;   // Bin's next free place in each band
};

}  // namespace engine
