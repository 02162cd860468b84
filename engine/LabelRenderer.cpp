/*
 * Draws a line of text as one tinted quad. The text and font setters only mark the image stale,
 * and Render makes a new one when next needed. Colour is applied with the quad, so changing it
 * keeps the image.
 */
#include "engine/LabelRenderer.h"

#include <cmath>

#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"

namespace engine {

void LabelRenderer::set_text(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  imageStale_ = true;
}

void LabelRenderer::set_font(std::shared_ptr<Font> value) {
  font_ = std::move(value);
  imageStale_ = true;
}

void LabelRenderer::Render(DrawList& list) {
  const RectTransform* rect = gameObject()->rectTransform();
  if (!rect || !font_ || text_.empty() || color_.a <= 0) return;
  if (imageStale_) {
    image_ = font_->RenderLine(text_);
    // Cleared even after a null result, so it is not retried until text or font is set.
    imageStale_ = false;
  }
  if (!image_) return;
  // The image's box, centred on the rectangle, on whole local pixels so unscaled text is crisp.
  Rect r = rect->rect();
  float w = static_cast<float>(image_->width()), h = static_cast<float>(image_->height());
  // A 101 wide image centred on 0 starts at round(-50.5) = -51.
  float x0 = std::round(r.center().x - w / 2), y0 = std::round(r.center().y - h / 2);
  const Matrix4x4& m = rect->localToWorldMatrix();
  Vector2 corners[4] = {
      m.MultiplyPoint({x0, y0, 0}).xy(),
      m.MultiplyPoint({x0, y0 + h, 0}).xy(),
      m.MultiplyPoint({x0 + w, y0 + h, 0}).xy(),
      m.MultiplyPoint({x0 + w, y0, 0}).xy(),
  };
  list.AddQuad(image_.get(), corners, color_);
}

}  // namespace engine
