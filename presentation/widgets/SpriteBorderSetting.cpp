#include "presentation/widgets/SpriteBorderSetting.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace TesselFramework {

void SpriteBorderSetting::OnCloned(const engine::CloneMap& map) {
  img = map.Remap(img);
}

void SpriteBorderSetting::Start() {
  engine::Image* image = img.get();
  if (!image || !image->sprite()) return;
  const engine::Sprite& old = *image->sprite();
  const engine::Rect rect = old.rect();
  // The sprite's pivot is in pixels; a new sprite takes it as a share of its rectangle.
  const engine::Vector2 pivot{rect.width > 0 ? old.pivot().x / rect.width : 0.5f,
                              rect.height > 0 ? old.pivot().y / rect.height : 0.5f};
  image->set_sprite(engine::Sprite::Create(old.texture(), rect, pivot, 100, 0,
                                           engine::SpriteMeshType::FullRect, border));
}

}  // namespace TesselFramework
