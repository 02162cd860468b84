/*
 * Steps an image through a list of sprites by counting updates, not seconds, so the speed follows
 * the frame rate.
 */
#include "presentation/widgets/VistraFrameAnim.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace TesselFramework {

void VistraFrameAnim::Awake() {
  if (!img) img = GetComponent<engine::Image>();
}

void VistraFrameAnim::Update() {
  engine::Image* image = img.get();
  if (!image || sprites.size() < 2) return;
  // With an interval of 3, two updates return here and the third changes the sprite; 0 or less
  // acts like 1.
  if (++m_Frame < frameInterval) return;
  m_Frame = 0;
  // Checked again before the read, since the public list may have shrunk since the last change.
  if (m_SprFrame >= static_cast<int32_t>(sprites.size())) m_SprFrame = 0;
  image->set_sprite(sprites[static_cast<size_t>(m_SprFrame)]);
  if (++m_SprFrame >= static_cast<int32_t>(sprites.size())) m_SprFrame = 0;
}

}  // namespace TesselFramework
