/*
 * Swaps a sprite for a smaller copy when its picture exceeds the frame it is shown in. Sprites
 * that are null, part of a larger picture or small enough pass through unchanged, as does one
 * whose resampling fails.
 */
#include "engine/ui/SpriteShownAt.h"

#include <algorithm>

#include "engine/PictureResample.h"
#include "engine/Texture.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> LoadSpriteShownAt(AssetSource& assets, const std::string& name, int width,
                                          int height, std::string* error) {
  return SpriteShownAt(assets.LoadSprite(name, error), width, height);
}

std::shared_ptr<Sprite> SpriteShownAt(std::shared_ptr<Sprite> sprite, int width, int height) {
  if (!sprite || width <= 0 || height <= 0) return sprite;
  const std::shared_ptr<Texture>& texture = sprite->texture();
  if (!texture || (texture->width() <= width && texture->height() <= height)) return sprite;
  // Only a sprite over its whole picture: an atlas's sprite shares its texture with others.
  const Rect r = sprite->rect();
  if (r.x != 0 || r.y != 0 || r.width != static_cast<float>(texture->width()) ||
      r.height != static_cast<float>(texture->height()))
    return sprite;
  // Each side is capped on its own, so nothing is enlarged: a 2000 x 500 picture in an 800 x 600
  // frame becomes 800 x 500.
  std::shared_ptr<Texture> small = ResamplePicture(*texture, std::min(width, texture->width()),
                                                   std::min(height, texture->height()));
  if (!small) return sprite;
  std::shared_ptr<Sprite> resampled =
      Sprite::FromTexture(std::move(small), sprite->pixelsPerUnit());
  resampled->set_name(sprite->name());
  return resampled;
}

}  // namespace engine
