/*
 * Derives an orthographic size, which is half the visible world height, from the screen and the
 * reference resolution. Awake settles the camera and applies the size once; a later change of
 * screen or fields takes effect only through another call of Adjust.
 */
#include "presentation/widgets/CameraSizeAdjuster.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Camera.h"

namespace TesselFramework {

void CameraSizeAdjuster::OnCloned(const engine::CloneMap& map) {
  m_Camera = map.Remap(m_Camera);
}

void CameraSizeAdjuster::Awake() {
  if (!m_Camera) m_Camera = gameObject()->GetComponent<engine::Camera>();
  Adjust();
}

void CameraSizeAdjuster::Adjust() {
  if (!m_Camera) return;
  m_Camera->set_orthographicSize(SizeFor(static_cast<float>(engine::Screen::width()),
                                         static_cast<float>(engine::Screen::height())));
}

float CameraSizeAdjuster::SizeFor(float screenWidth, float screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0 || m_ReferencePixelsPerUnit <= 0) return 0;
  const float aspect = screenWidth / screenHeight;
  const float refWidth = m_ReferenceResolution.x / m_ReferencePixelsPerUnit;
  const float refHeight = m_ReferenceResolution.y / m_ReferencePixelsPerUnit;
  const float heightSize = refHeight * 0.5f;
  if (m_MatchMode == MatchMode::Height) {
    // heightSize * 2 * aspect is the visible width. On 1080 x 2400 that is 19.2 x 0.45 = 8.64,
    // below 10.8, so the size becomes 10.8 / 0.9 = 12.
    if (m_NeedFit && heightSize * 2 * aspect < refWidth) return refWidth / (2 * aspect);
    return heightSize;
  }
  const float widthSize = screenWidth / (aspect * 2 * m_ReferencePixelsPerUnit);
  if (m_NeedFit && widthSize * 2 < refHeight) return heightSize;
  return widthSize;
}

}  // namespace TesselFramework
