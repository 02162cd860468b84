/*
 * Answers which graphics of one canvas lie under a pointer. Raycast takes the canvas on its own
 * object, has the current UISystem collect the hits, orders them topmost first and appends one
 * result for each hit it keeps. Nothing is added without an active canvas or a current system.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const {
  return gameObject() ? GetComponent<Canvas>() : nullptr;
}

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  UISystem* system = UISystem::Current();
  if (!c || !c->IsActive() || !system) return;
  std::vector<UISystem::Hit> hits;
  system->RaycastCanvas(c, eventData.position, hits);
  // Stable, so hits of equal depth stay in the order the system reported them.
  std::stable_sort(hits.begin(), hits.end(), [](const UISystem::Hit& a, const UISystem::Hit& b) {
    return a.depth > b.depth;
  });
  int index = 0;
  for (const UISystem::Hit& hit : hits) {
    Graphic* g = hit.graphic;
    const Matrix4x4& m = g->transform()->localToWorldMatrix();
    // The graphic's normal is its z axis; facing away, it points into the screen.
    if (ignoreReversedGraphics_ && m.at(2, 2) < 0) continue;
    RaycastResult r;
    r.gameObject = g->gameObject();
    r.module = this;
    r.distance = 0;
    // Counts only the hits that are kept, so a skipped reversed graphic leaves no gap.
    r.index = static_cast<float>(index++);
    r.depth = hit.depth;
    r.sortingOrder = hit.sortingOrder;
    r.renderOrder = hit.renderOrder;
    r.screenPosition = eventData.position;
    r.worldPosition = c->ScreenToWorld(eventData.position);
    results.push_back(std::move(r));
  }
}

}  // namespace engine
