#pragma once
// The SDL_Renderer back end, used both ways: on a window (hardware or SDL's own software path)
// and, for headless runs, as a software renderer on an off-screen surface. Both draw the same
// draw list with SDL_RenderGeometry, so headless frames and screenshots match the window.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/RenderDevice.h"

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
  int width() const override { return width_; }
  int height() const override { return height_; }

  // Window only: the size in logical pixels the scene draws at.
  void SetLogicalSize(int width, int height);
  // Off-screen only: the pixels of the last frame (RGBA32); null for a window.
  SDL_Surface* surface() const { return surface_; }

  // A texture is going away: every device drops its upload.
  static void ForgetTexture(const Texture* texture);

 private:
  SdlRenderDevice() = default;
  SDL_Texture* Upload(const Texture* texture);
  void Draw(const DrawList& list, Color clearColor);
  void DrawTriangles(const SDL_Vertex* vertices, int vertexCount, const int* indices, int count,
                     SDL_Texture* texture);
  void FillQuad(const SDL_Vertex& a, const SDL_Vertex& c, SDL_Texture* texture);
  void SetBlend(bool blend);
  // Off-screen only: opaque fills straight into the surface.
  void FillSurface(SDL_Rect rect, SDL_Color color);

  struct Upload_ {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
  };
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // off-screen target
  int width_ = 0, height_ = 0;
  std::unordered_map<const Texture*, Upload_> uploads_;
  std::vector<char> vertexBuffer_;      // SDL_Vertex, flipped to SDL's y-down space
  const DrawList* lastList_ = nullptr;  // window screenshots draw it again
  Color lastClear_;
  int drawBlend_ = 0;  // the renderer's draw blend mode, to skip redundant changes
};

}  // namespace engine
