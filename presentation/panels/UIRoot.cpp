/*
 * Keeps the UI camera matched to the screen, brings up an event system when the scene has none,
 * and hands out stacking indexes and parking places. Both of the latter are plain counters that
 * step back only for the newest value, so a value released out of order leaves a gap until the
 * counter falls past it.
 */
#include "presentation/panels/UIRoot.h"

#include <cmath>

#include "engine/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace TesselFramework {

void UIRoot::Awake() {
  // The UI camera maps world units to screen pixels one to one, whatever the window's size.
  if (engine::Camera* camera = m_UICamera.get()) camera->MakeScreenCamera();
  // The scene's own event system wins; the root brings one only for a scene without.
  if (engine::EventSystem::current() != nullptr) return;
  if (engine::GameObject* own = m_UIEventSystem.get()) {
    own->SetActive(true);
    if (m_AutoDragThreshold && m_DragValue > 0) {
      // Asked again after the activation, since the root's own system can be current only once its
      // object is active.
      if (engine::EventSystem* system = engine::EventSystem::current()) {
        // At 170 dpi and a drag value of 40, 4.25 is rounded up to a threshold of 5 pixels.
        system->set_pixelDragThreshold(
            static_cast<int>(std::ceil(engine::Screen::dpi() / m_DragValue)));
      }
    }
  }
}

void UIRoot::LateUpdate() {
  engine::Camera* camera = m_UICamera.get();
  if (!camera) return;
  const engine::Vector3 p = camera->transform()->position();
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  if (p.x != w / 2 || p.y != h / 2 || camera->orthographicSize() != h / 2)
    camera->MakeScreenCamera();
}

int32_t UIRoot::RequireNextPanelSortingOrder(PanelType panelType) {
  switch (panelType) {
    case PanelType::Bottom:
      return 0;
    case PanelType::Auto:
      m_AutoPanelOrder += 10;
      return m_AutoPanelOrder;
    case PanelType::Top:
      m_TopPanelOrder += 10;
      return m_TopPanelOrder;
  }
  return m_AutoPanelOrder;
}

// With 20 and 30 handed out, releasing 30 sets the counter to 20 and the next request gets 30
// again; releasing 20 first changes nothing. Bottom's shared 0 needs no release.
void UIRoot::ReleasePanelSortingOrder(int32_t sortingIndex) {
  if (sortingIndex == m_AutoPanelOrder) {
    m_AutoPanelOrder = sortingIndex - 10;
  } else if (sortingIndex == m_TopPanelOrder) {
    m_TopPanelOrder = sortingIndex - 10;
  }
}

engine::Vector3 UIRoot::RequireNextFreePos() {
  m_NextFreePos.y += 1000;
  return m_NextFreePos;
}

// Only y is compared, as x and z are the same for the places handed out here.
void UIRoot::ReleaseFreePos(engine::Vector3 pos) {
  if (pos.y == m_NextFreePos.y) m_NextFreePos.y -= 1000;
}

bool UIRoot::IsFitWidth() const {
  engine::CanvasScaler* scaler = m_CanvasScaler.get();
  return scaler != nullptr && scaler->matchWidthOrHeight() == 0;
}

}  // namespace TesselFramework
