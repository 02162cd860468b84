#pragma once
// LabelRenderer: one line of text, centred in its object's RectTransform. The simplest text that
// draws; the UI toolkit's Text (wrapping, alignment, rich text) replaces it in screens.
#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Renderer.h"

namespace engine {

class Font;
class Texture;

class LabelRenderer : public Cloneable<LabelRenderer, Renderer> {
 public:
  LabelRenderer() = default;
  LabelRenderer(std::shared_ptr<Font> font, std::string text, Color color = Color::white())
      : font_(std::move(font)), text_(std::move(text)), color_(color) {}

  const std::string& text() const { return text_; }
  void set_text(std::string value);
  Color color() const { return color_; }
  void set_color(Color value) { color_ = value; }
  const std::shared_ptr<Font>& font() const { return font_; }
  void set_font(std::shared_ptr<Font> value);

  void Render(DrawList& list) override;

 private:
  std::shared_ptr<Font> font_;
  std::string text_;
  Color color_ = Color::white();
  std::shared_ptr<Texture> image_;  // text_ drawn by font_; made when first drawn
  bool imageStale_ = true;
};

}  // namespace engine
