#pragma once
// QuadRenderer: fills its object's RectTransform with a colour, or with a texture tinted by it.
// The simplest thing that draws; the UI toolkit's images replace it in screens.
#include <memory>

#include "engine/Color.h"
#include "engine/Renderer.h"

namespace engine {

class Texture;

class QuadRenderer : public Cloneable<QuadRenderer, Renderer> {
 public:
  QuadRenderer() = default;
  explicit QuadRenderer(Color color) : color_(color) {}

  Color color() const { return color_; }
  void set_color(Color value) { color_ = value; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<Texture> value) { texture_ = std::move(value); }

  void Render(DrawList& list) override;

 private:
  Color color_ = Color::white();
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
