#pragma once
// Shadow and Outline: mesh effects that draw copies of a graphic's mesh in effectColor behind
// it, moved by effectDistance (Outline: four copies, to each diagonal). With useGraphicAlpha the
// copies take the graphic's vertex alpha too.
#include <string_view>

#include "engine/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

class Shadow : public Cloneable<Shadow, BaseMeshEffect> {
 public:
  static constexpr std::string_view kComponentName = "Shadow";

  Color effectColor() const { return effectColor_; }
  void set_effectColor(Color value);
  Vector2 effectDistance() const { return effectDistance_; }
  void set_effectDistance(Vector2 value);
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void set_useGraphicAlpha(bool value);

  void ModifyMesh(VertexHelper& vh) override;

 protected:
  // Puts at the front of stream a copy of stream[start, end) moved by (x, y) and coloured, so
  // the originals draw on top.
  void ApplyShadow(std::vector<UIVertex>& stream, int start, int end, float x, float y) const;
  void Dirty();

 private:
  Color effectColor_{0, 0, 0, 0.5f};
  Vector2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

class Outline : public Cloneable<Outline, Shadow> {
 public:
  static constexpr std::string_view kComponentName = "Outline";

  void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
