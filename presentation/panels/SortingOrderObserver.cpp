/*
 * Copies a canvas's sorting order plus an offset onto one named renderer and, with allChild, onto
 * those found below this object, which are cached after the first collection.
 */
#include "presentation/panels/SortingOrderObserver.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SortedRenderer.h"

namespace TesselFramework {

void SortingOrderObserver::Awake() {
  if (allChild) CollectRenderers();
}

// Rebuilds the cache from scratch; renderers added below later are missed until it runs again.
void SortingOrderObserver::CollectRenderers() {
  m_Renderers.clear();
  for (engine::SortedRenderer* r : GetComponentsInChildren<engine::SortedRenderer>(true))
    m_Renderers.emplace_back(r);
  m_Collected = true;
}

void SortingOrderObserver::OnSortingOrderUpdate() {
  engine::SortedRenderer* renderer = m_Renderer.get();
  engine::Canvas* canvas = m_TargetCanvas.get();
  if (!renderer || !canvas) return;
  // An update can come before Awake, as on an inactive object, so the list is gathered on demand.
  if (allChild && !m_Collected) CollectRenderers();
  // Order 10 with offset 5 gives 15.
  const int order = canvas->sortingOrder() + m_OrderOffset;
  renderer->set_sortingOrder(order);
  if (!allChild) return;
  for (const auto& r : m_Renderers) {
    if (engine::SortedRenderer* child = r.get()) child->set_sortingOrder(order);
  }
}

void SortingOrderObserver::OnCloned(const engine::CloneMap& map) {
  m_TargetCanvas = map.Remap(m_TargetCanvas);
  m_Renderer = map.Remap(m_Renderer);
  // A copy collects its own renderers when it wakes.
  m_Renderers.clear();
  m_Collected = false;
}

}  // namespace TesselFramework
