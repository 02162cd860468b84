#pragma once
// StaticBackdrop: the off-screen surface's copy of what the first commands of a frame draw when
// those commands stay the same from frame to frame: the screen's background, a dimmer over it,
// the parts of a panel that lie still. A frame whose draw list begins with exactly those
// commands (the same vertices, textures and texture versions, clips and blend modes, over the
// same clear colour) starts each area it draws from a plain copy of these pixels and draws only
// the commands after them: the pixels come out the same to the bit, since every operation gives
// a pixel the same value wherever it is cut, and everything below the copied commands is the
// same as when they were drawn.
//
// The device decides when to keep one (SdlRenderDevice::Render); this class holds the pixels and
// the description of the commands they stand for, and answers whether a list still begins with
// them.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/DrawList.h"
#include "engine/OffscreenPixels.h"

namespace engine {

class Texture;

class StaticBackdrop {
 public:
  StaticBackdrop() = default;
  ~StaticBackdrop();
  StaticBackdrop(const StaticBackdrop&) = delete;
  StaticBackdrop& operator=(const StaticBackdrop&) = delete;

  // How many leading commands the two lists (each with the version of each command's texture)
  // have in common: the same command, texture version, indices and the vertices they reach.
  static int CommonCommands(const DrawList& a, const std::vector<uint64_t>& aVersions,
                            const DrawList& b, const std::vector<uint64_t>& bVersions);

  // A surface of width x height (RGBA32) to draw the backdrop into; null when there is no
  // memory. What it held is forgotten.
  SDL_Surface* Prepare(int width, int height);
  // The surface now holds the first `commands` commands of the list drawn over `clear`.
  void Keep(const DrawList& list, const std::vector<uint64_t>& versions, Color clear, int commands);
  // The number of leading commands of the list that the pixels stand for, or 0 when the list
  // does not begin with them (or nothing is kept).
  int Holds(const DrawList& list, const std::vector<uint64_t>& versions, Color clear) const;
  // The kept pixels (valid while Holds answers more than 0).
  const SDL_Surface* surface() const { return surface_; }
  int commands() const { return valid_ ? static_cast<int>(commands_.size()) : 0; }

  // Forgets what the pixels stand for (a texture they show went away); keeps the memory.
  void Forget() { valid_ = false; }
  bool Uses(const Texture* texture) const;
  // Gives the memory back.
  void Release();

 private:
  std::unique_ptr<OffscreenPixels> pixels_;
  SDL_Surface* surface_ = nullptr;
  bool valid_ = false;
  Color clear_;
  std::vector<DrawCommand> commands_;
  std::vector<uint64_t> versions_;
  std::vector<int> indices_;      // the commands' indices, from the list's start
  std::vector<Vertex> vertices_;  // the list's vertices up to the last one they reach
};

}  // namespace engine
