#pragma once
// DrawList: one frame's drawing as textured, coloured triangles, in order.
//
// Positions are screen pixels with y up (origin at the bottom-left). A null texture draws plain
// colour. Consecutive triangles with the same texture, clip rectangle and blend mode share one
// command, so the back end draws them in one call.
//
// Blend modes: Alpha (the default) covers what is below by the colour's alpha; Additive adds the
// colour, weighted by its alpha, to what is below (glows, sparks, light sweeps). SetBlendMode
// holds for everything added until it is set again; Clear goes back to Alpha.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/EnumNames.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"

namespace engine {

class Texture;

enum class BlendMode : int {
  Alpha = 0,     // result = colour * alpha + below * (1 - alpha)
  Additive = 1,  // result = colour * alpha + below
};

// Names in templates and data files.
constexpr auto EnumNames(BlendMode) {
  using enum BlendMode;
  return base::EnumTable<BlendMode>({{Alpha, "Alpha"}, {Additive, "Additive"}});
}

struct Vertex {
  Vector2 position;  // screen pixels, y up
  Color32 color;
  Vector2 uv;  // 0..1 across the texture, v = 0 at the top row of the image
};

struct DrawCommand {
  const Texture* texture = nullptr;
  std::optional<Rect> clip;  // screen pixels, y up
  int firstIndex = 0;
  int indexCount = 0;
  BlendMode blend = BlendMode::Alpha;
  bool operator==(const DrawCommand&) const = default;
};

class DrawList {
 public:
  void Clear();

  // Triangles from vertices and indices into them (three per triangle).
  void AddTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount);
  // A quad from four corners in order bottom-left, top-left, top-right, bottom-right (the order
  // of RectTransform::GetWorldCorners), with the texture's sub-rectangle uv (y up in uv space
  // too: uv.y is the bottom edge).
  void AddQuad(const Texture* texture, const Vector2 corners[4], Color color,
               Rect uv = Rect(0, 0, 1, 1));
  void AddRect(const Rect& rect, Color color);

  // Everything added until PopClip is clipped to rect (intersected with an outer clip).
  void PushClip(const Rect& rect);
  void PopClip();

  void SetBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode blendMode() const { return blend_; }

  // True when both lists draw the same triangles with the same commands (byte for byte): a frame
  // whose list equals the last one looks the same, as long as its textures did not change.
  bool SameDrawing(const DrawList& other) const;

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

 private:
  DrawCommand& CommandFor(const Texture* texture);

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawCommand> commands_;
  std::vector<Rect> clips_;
  BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
