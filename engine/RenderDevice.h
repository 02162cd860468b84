#pragma once
// Where a frame's draw list ends up: a window or an off-screen surface.
#include <memory>
#include <string>

#include "engine/Color.h"

namespace engine {

class DrawList;
class Texture;

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  // Clears to clearColor, draws the list and shows the result.
  virtual void Render(const DrawList& list, Color clearColor) = 0;
  // Writes the last frame as a PNG; false (with a log line) on failure.
  virtual bool SavePng(const std::string& path) = 0;
  // A copy of the last frame as a texture of the device's output size; null (logged) when it
  // cannot be read.
  virtual std::shared_ptr<Texture> CaptureFrame() { return nullptr; }
  virtual int width() const = 0;
  virtual int height() const = 0;
};

}  // namespace engine
