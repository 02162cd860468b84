#pragma once
// RawImage: draws a texture (any texture: loaded, made at run time, a capture) in its
// rectangle, showing the part uvRect of it (fractions, y up).
#include <memory>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Cloneable<RawImage, Graphic> {
 public:
  static constexpr std::string_view kComponentName = "RawImage";

  RawImage() = default;
  explicit RawImage(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<Texture> value);
  Rect uvRect() const { return uvRect_; }
  void set_uvRect(Rect value);
  // Sets the rectangle to the texture's pixels inside uvRect.
  void SetNativeSize();

  std::shared_ptr<Texture> mainTexture() const override { return texture_; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
