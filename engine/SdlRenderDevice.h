#pragma once
// The SDL_Renderer back end, used both ways: on a window (hardware or SDL's own software path)
// and, for headless runs, as a software renderer on an off-screen surface. Both draw the same
// draw list; the off-screen surface through its own loops that give the pixels of SDL's software
// renderer, so headless frames and screenshots match a window drawn by SDL.
//
// What keeps a frame cheap, with the pixels exactly as a plain draw would leave them:
// - a frame whose draw list (and textures) equal the last one is not drawn again: the surface
//   keeps its pixels, and a window is not presented again (Invalidate forces the next frame,
//   after the window was exposed or resized);
// - on the off-screen surface, which still holds the last frame, a frame that differs is drawn
//   only inside the rectangles where the two lists differ (DirtyRegion);
// - the clear is left out when the first thing drawn is an opaque quad over the whole screen;
// - axis-aligned quads of one colour become rectangle fills (on the off-screen surface, all of
//   them straight into the surface), and textured ones copies, without blending when both colour
//   and texture are opaque; on the off-screen surface the copies are our own row loops
//   (SurfaceBlit), which give SDL's pixels at a fraction of its generic blitter's cost;
// - on the off-screen surface, every other triangle (turned, sheared or non-rectangular quads)
//   is drawn by our own span rasteriser (TriangleRaster), with SDL's pixels and without its
//   per-pixel work over each triangle's bounding box.
// - on the off-screen surface, the list is decoded once into a plan of fills, copies and
//   triangles, drawn (clear included) a band of rows at a time so that each band's rows stay in
//   the cache while everything over them is drawn (SurfacePlan);
// - on the off-screen surface, the leading commands that stay the same from frame to frame (a
//   background, a dimmer, panels at rest) are kept drawn on a surface of their own once they
//   have settled (StaticBackdrop): each area drawn starts from a plain copy of those pixels and
//   draws only what lies over them.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DirtyRegion.h"
#include "engine/DrawList.h"
#include "engine/OffscreenPixels.h"
#include "engine/RenderDevice.h"
#include "engine/StaticBackdrop.h"
#include "engine/SurfaceBlit.h"
#include "engine/SurfacePlan.h"
#include "engine/TriangleRaster.h"

struct SDL_Rect;
struct SDL_Color;
struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Texture;

class SdlRenderDevice : public RenderDevice {
 public:
  // An off-screen RGBA surface of width x height pixels.
  static std::unique_ptr<SdlRenderDevice> CreateOffscreen(int width, int height);
  // Draws into the window at a logical size (see SetLogicalSize). Null (logged) on failure.
  static std::unique_ptr<SdlRenderDevice> CreateForWindow(SDL_Window* window, int logicalWidth,
                                                          int logicalHeight);
  ~SdlRenderDevice() override;

  void Render(const DrawList& list, Color clearColor) override;
  bool SavePng(const std::string& path) override;
  std::shared_ptr<Texture> CaptureFrame() override;
  int width() const override { return width_; }
  int height() const override { return height_; }

  // Window only: the size in logical pixels the scene draws at.
  void SetLogicalSize(int width, int height);
  // Off-screen only: the pixels of the last frame (RGBA32); null for a window.
  SDL_Surface* surface() const { return surface_; }

  // A texture is going away: every device drops its upload.
  static void ForgetTexture(const Texture* texture);
  // The next frame is drawn (and presented) even when it equals the last one.
  void Invalidate() { haveLast_ = false; }
  // Frames drawn and frames skipped as equal to the last, since the device was made.
  int64_t framesDrawn() const { return framesDrawn_; }
  int64_t framesSkipped() const { return framesSkipped_; }
  // Of the frames drawn, those drawn only where they differ from the last (off-screen only).
  int64_t framesPartial() const { return framesPartial_; }
  // Of the frames drawn, those started from the kept backdrop (off-screen only).
  int64_t framesOnBackdrop() const { return framesOnBackdrop_; }

 private:
  SdlRenderDevice() = default;
  // The last frame's pixels (RGBA32): the off-screen surface itself (*owned false), or a new
  // surface read back from the window (*owned true). Null (logged) on failure.
  SDL_Surface* ReadFrame(bool* owned);
  struct Upload_;
  Upload_* Upload(const Texture* texture);
  bool SameAsLast(const DrawList& list, Color clearColor) const;
  void Remember(const DrawList& list, Color clearColor);
  // Draws the whole frame, or with areas only inside them (the surface holds the last frame).
  void Draw(const DrawList& list, Color clearColor, const std::vector<SDL_Rect>* areas = nullptr);
  void ConvertVertices(const DrawList& list);
  void DrawCommands(const DrawList& list);
  // Off-screen only: follows how many leading commands stay the same from frame to frame.
  void WatchLeadingCommands(const DrawList& list, Color clearColor);
  // Off-screen only, once the frame's plan is made: keeps a backdrop of the leading commands
  // once they have settled, and returns how many leading commands the backdrop stands for in
  // this frame (0: none). `start` is how the frame would start without one.
  int UseBackdrop(const DrawList& list, Color clearColor, const SurfacePlan::Start& start);
  bool FirstDrawCoversScreen(const DrawList& list) const;
  void DrawTriangles(const SDL_Vertex* vertices, int vertexCount, const int* indices, int count,
                     Upload_* texture, int blend);
  void FillQuad(const SDL_Vertex& a, const SDL_Vertex& c, Upload_* texture, int blend);
  // Sets the rectangle every draw is cut to (null: the whole screen): clip_, and the renderer's
  // own for its draws.
  void SetClip(const SDL_Rect* clip);
  // Runs the renderer's queued drawing, if any, so that drawing straight into the surface lands
  // after it.
  void FlushQueued();
  // Sets the renderer's draw blend mode (an SDL_BlendMode), skipping redundant changes.
  void SetDrawBlend(int mode);
  static void SetTextureBlend(Upload_& texture, int mode);
  // Off-screen only: a colour as a pixel of the surface.
  uint32_t MapPixel(SDL_Color color);

  struct Upload_ {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    bool opaque = false;  // every pixel's alpha is 255
    int blend = -1;       // the texture's SDL_BlendMode as last set
    int width = 0, height = 0;
    const SDL_Surface* pixels = nullptr;  // the picture's own RGBA32 pixels
    std::vector<RowSpan> rows;            // off-screen only: each row's span of visible texels
    ClearBlocks blocks;                   // off-screen only: its wholly transparent blocks
  };
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<OffscreenPixels> pixels_;  // the off-screen surface's memory; outlives it
  SDL_Surface* surface_ = nullptr;           // off-screen target
  bool snapVertices_ = false;  // the renderer is SDL's software one (see ConvertVertices)
  int width_ = 0, height_ = 0;
  std::unordered_map<const Texture*, Upload_> uploads_;
  std::vector<char> vertexBuffer_;  // SDL_Vertex, flipped to SDL's y-down space
  std::vector<int> visible_;        // the indices of the triangles of one call that can show
  DrawList last_;  // the last frame drawn: skipped frames compare with it, screenshots redraw it
  std::vector<uint64_t> lastVersions_;  // the version of each command's texture in it
  Color lastClear_;
  bool haveLast_ = false;
  int64_t framesDrawn_ = 0, framesSkipped_ = 0, framesPartial_ = 0, framesOnBackdrop_ = 0;
  DirtyRegion dirty_;  // off-screen only: where a frame differs from the last
  // Frames left before matching is tried again on a long draw list that last changed almost
  // everywhere: matching thousands of primitives costs more than the whole frame it rarely saves.
  int findBackoff_ = 0;
  std::vector<uint64_t> versions_;  // the version of each command's texture in this frame
  int drawBlend_ = 0;               // the renderer's draw blend mode, to skip redundant changes
  // The clip as set by SetClip, in pixels: asking the renderer for it on every fill costs more
  // than the fill of a small quad.
  SDL_Rect clip_{};
  // Set by every renderer draw call: the queue holds drawing that has not reached the pixels.
  bool queued_ = false;
  // The last fill colour (RGBA bytes) and its pixel in the surface's format.
  uint32_t fillColor_ = 0, fillPixel_ = 0;
  bool fillMapped_ = false;
  SurfaceBlit blit_;             // off-screen only: picture copies
  TriangleRaster raster_;        // off-screen only: every other triangle
  SurfacePlan plan_;             // off-screen only: the frame being drawn
  std::vector<int> commandOps_;  // the plan's first operation of each command, and one more
  // Off-screen only: the pixels of the leading commands that stay the same (StaticBackdrop),
  // the run of leading commands being watched and for how many frames it has held, and the
  // frames since the backdrop was last of use.
  StaticBackdrop backdrop_;
  int candidate_ = 0, candidateFrames_ = 0, backdropIdle_ = 0;
};

}  // namespace engine
