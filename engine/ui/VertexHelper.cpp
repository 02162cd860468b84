/*
 * Builds a mesh as a vertex list and an index list, and converts it to and from a flat triangle
 * stream. The add methods append at the end, so each batch of vertices takes the count from before
 * its insertion as the base of its indices. Indices are stored as given; GetUIVertexStream
 * compares them with the vertex count when it reads them back.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
  if (i < 0 || i >= currentVertCount()) return;
  vertex = vertices_[static_cast<size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
  if (i < 0 || i >= currentVertCount()) return;
  vertices_[static_cast<size_t>(i)] = vertex;
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1) {
  vertices_.push_back({position, color, uv0, uv1});
}

void VertexHelper::AddVert(const UIVertex& vertex) {
  vertices_.push_back(vertex);
}

void VertexHelper::AddTriangle(int index0, int index1, int index2) {
  indices_.push_back(index0);
  indices_.push_back(index1);
  indices_.push_back(index2);
}

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
  // Read before the loop, because each push_back moves the count: with 8 vertices present, the
  // triangles become (8, 9, 10) and (10, 11, 8).
  int start = currentVertCount();
  for (int i = 0; i < 4; ++i)
    vertices_.push_back(quad[i]);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices,
                                     const std::vector<int>& indices) {
  int start = currentVertCount();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int index : indices)
    indices_.push_back(start + index);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  int start = currentVertCount();
  // Leaves out a trailing incomplete triangle: a stream of 8 vertices gives 8 - 8 % 3 = 6, so two
  // are dropped.
  size_t whole = stream.size() - stream.size() % 3;
  vertices_.insert(vertices_.end(), stream.begin(),
                   stream.begin() + static_cast<std::ptrdiff_t>(whole));
  for (size_t i = 0; i < whole; ++i)
    indices_.push_back(start + static_cast<int>(i));
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  for (int index : indices_) {
    if (index >= 0 && index < currentVertCount())
      stream.push_back(vertices_[static_cast<size_t>(index)]);
  }
}

}  // namespace engine
