#pragma once
// A strip of quads along a polyline in screen pixels, with a width and a colour at each point:
// the drawing of trails and lines.
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/DrawList.h"
#include "engine/MathTypes.h"

namespace engine {

class Texture;

struct RibbonPoint {
  Vector2 position;  // screen pixels
  float width;       // pixels
  Color color;
};

// Adds the strip (closed back to the first point when loop); uv.x runs from 0 to 1 along it.
// Fewer than two points draw nothing.
void AddRibbon(DrawList& list, const Texture* texture, const std::vector<RibbonPoint>& points,
               bool loop, std::vector<Vertex>& scratchVertices, std::vector<int>& scratchIndices);

// How many pixels one world unit spans for the mapping (its mean scale).
float MappingScale(const Matrix4x4& m);

}  // namespace engine
