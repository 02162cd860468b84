/*
 * Builds sprites as pixel rectangles within a texture and converts them to texture coordinates.
 * Create does the checking and clamping that the UV methods build on, including that texture_ is
 * not null.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, unsigned extrude,
                                       SpriteMeshType meshType, Vector4 border) {
  (void)extrude;  // only tight meshes use it
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  float x0 = std::clamp(rect.xMin(), 0.0f, tw), y0 = std::clamp(rect.yMin(), 0.0f, th);
  // The lower bound is the clamped start, so the size never goes negative: on a 64 pixel wide
  // texture, 50..80 becomes 50..64 and 100..120 becomes an empty 64..64.
  float x1 = std::clamp(rect.xMax(), x0, tw), y1 = std::clamp(rect.yMax(), y0, th);
  sprite->rect_ = Rect::MinMax(x0, y0, x1, y1);
  // Scaled by the clamped size, so a pivot of 0.5 on that 14 pixel width lies at 7.
  sprite->pivot_ = Vector2::Scale(pivot, sprite->rect_.size());
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  sprite->border_ = {std::max(0.0f, border.x), std::max(0.0f, border.y), std::max(0.0f, border.z),
                     std::max(0.0f, border.w)};
  sprite->meshType_ = meshType;
  sprite->texture_ = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  if (!texture) return nullptr;
  // Measured before the call below moves the texture pointer away.
  Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

Vector4 Sprite::outerUV() const {
  float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
  if (tw <= 0 || th <= 0) return {};
  return {rect_.xMin() / tw, rect_.yMin() / th, rect_.xMax() / tw, rect_.yMax() / th};
}

Vector4 Sprite::innerUV() const {
  float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
  if (tw <= 0 || th <= 0) return {};
  // Left and bottom borders move inward by adding, right and top by subtracting: borders of 8 on a
  // full 64 pixel texture give 0.125 and 0.875.
  return {(rect_.xMin() + border_.x) / tw, (rect_.yMin() + border_.y) / th,
          (rect_.xMax() - border_.z) / tw, (rect_.yMax() - border_.w) / th};
}

}  // namespace engine
