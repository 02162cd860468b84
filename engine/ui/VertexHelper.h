#pragma once
// VertexHelper: the vertex and triangle lists a graphic fills when its mesh is rebuilt, and that
// mesh modifiers then rewrite.
//
//   void OnPopulateMesh(VertexHelper& vh) override {
//     vh.Clear();
//     vh.AddVert({-50, -50, 0}, color32, {0, 0});
//     ...
//     vh.AddTriangle(0, 1, 2);
//   }
//
// A triangle stream is the same mesh with three vertices per triangle and no indices (a quad is
// six vertices); GetUIVertexStream and AddUIVertexTriangleStream convert between the two.
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

class VertexHelper {
 public:
  void Clear();

  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  // Reads or replaces vertex i; out-of-range indices are ignored (the read leaves v as it was).
  void PopulateUIVertex(UIVertex& vertex, int i) const;
  void SetUIVertex(const UIVertex& vertex, int i);

  void AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1 = {});
  void AddVert(const UIVertex& vertex);
  // Indices into the vertices added so far.
  void AddTriangle(int index0, int index1, int index2);
  // Four vertices and the triangles (0, 1, 2) and (2, 3, 0) of them.
  void AddUIVertexQuad(const UIVertex quad[4]);
  // Vertices and indices relative to the first of the new vertices.
  void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
  // Appends a triangle stream (three vertices per triangle).
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
  // The mesh as a triangle stream, replacing what stream held.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
