/*
 * Gathers triangles into vertex and index arrays, with commands that each cover one unbroken run
 * of indices. Every add first gets its command from CommandFor, then appends its geometry and
 * raises that command's indexCount. The clip stack and blend mode are read at the moment of
 * adding, so changing them affects later triangles only.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  clips_.clear();
  blend_ = BlendMode::Alpha;
}

bool DrawList::SameDrawing(const DrawList& other) const {
  static_assert(sizeof(Vertex) == 20, "vertices compare as bytes: no padding");
  return vertices_.size() == other.vertices_.size() && indices_ == other.indices_ &&
         commands_ == other.commands_ &&
         (vertices_.empty() || std::memcmp(vertices_.data(), other.vertices_.data(),
                                           vertices_.size() * sizeof(Vertex)) == 0);
}

// Only the last command may be extended; joining an earlier one would change the drawing order.
// Must run before the indices are appended, because a new command's firstIndex is the current
// index count.
DrawCommand& DrawList::CommandFor(const Texture* texture) {
  std::optional<Rect> clip;
  if (!clips_.empty()) clip = clips_.back();
  if (!commands_.empty()) {
    DrawCommand& last = commands_.back();
    if (last.texture == texture && last.clip == clip && last.blend == blend_) return last;
  }
  commands_.push_back({texture, clip, static_cast<int>(indices_.size()), 0, blend_});
  return commands_.back();
}

void DrawList::AddTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  DrawCommand& command = CommandFor(texture);
  // An index outside the given vertices would read another draw's vertices; drop the list.
  for (int i = 0; i < indexCount; ++i) {
    if (indices[i] < 0 || indices[i] >= vertexCount) {
      // A count of zero means CommandFor has just opened this command; one that was extended
      // already owns indices and stays.
      if (command.indexCount == 0) commands_.pop_back();
      return;
    }
  }
  // Incoming indices count from the caller's first vertex: with 4 vertices already stored, index 2
  // becomes 6.
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  const size_t at = indices_.size();
  indices_.resize(at + static_cast<size_t>(indexCount));
  int* out = indices_.data() + at;
  for (int i = 0; i < indexCount; ++i)
    out[i] = base + indices[i];
  command.indexCount += indexCount;
}

void DrawList::AddQuad(const Texture* texture, const Vector2 corners[4], Color color, Rect uv) {
  Color32 c = color.ToColor32();
  // uv rect is y up; image rows run top-down.
  float u0 = uv.xMin(), u1 = uv.xMax();
  // For example, uv y from 0.25 to 0.5 gives vBottom 0.75 and vTop 0.5.
  float vBottom = 1 - uv.yMin(), vTop = 1 - uv.yMax();
  Vertex v[4] = {
      {corners[0], c, {u0, vBottom}},
      {corners[1], c, {u0, vTop}},
      {corners[2], c, {u1, vTop}},
      {corners[3], c, {u1, vBottom}},
  };
  // As AddTriangles does it, without checking indices that are all among the four corners.
  DrawCommand& command = CommandFor(texture);
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), v, v + 4);
  const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  indices_.insert(indices_.end(), quad, quad + 6);
  command.indexCount += 6;
}

void DrawList::AddRect(const Rect& rect, Color color) {
  Vector2 corners[4] = {
      {rect.xMin(), rect.yMin()},
      {rect.xMin(), rect.yMax()},
      {rect.xMax(), rect.yMax()},
      {rect.xMax(), rect.yMin()},
  };
  AddQuad(nullptr, corners, color);
}

void DrawList::PushClip(const Rect& rect) {
  Rect r = rect;
  if (!clips_.empty()) {
    const Rect& outer = clips_.back();
    float x0 = std::max(r.xMin(), outer.xMin()), y0 = std::max(r.yMin(), outer.yMin());
    float x1 = std::min(r.xMax(), outer.xMax()), y1 = std::min(r.yMax(), outer.yMax());
    // Clips that do not meet collapse to an empty one: 50..60 inside 0..40 gives x0 = 50, x1 = 40,
    // kept as 50..50 rather than a negative width.
    r = Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
  }
  clips_.push_back(r);
}

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
