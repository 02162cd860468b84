#pragma once
// SortingOrderObserver: keeps renderers outside the canvas system (particles, trails, lines) in
// step with the canvas of the panel they sit in. The panel calls OnSortingOrderUpdate on every
// observer below it (inactive ones included) each time it gives its canvases new sorting orders;
// the observer then sets its renderer (and, with allChild, every renderer below it) to the
// target canvas's order + m_OrderOffset. Without a renderer or a canvas it does nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Canvas;
class SortedRenderer;
}  // namespace engine

namespace TesselFramework {

class SortingOrderObserver : public engine::Cloneable<SortingOrderObserver> {
 public:
  static constexpr std::string_view kComponentName = "SortingOrderObserver";

  // Template fields, in declared order.
  engine::Ref<engine::Canvas> m_TargetCanvas;
  int32_t m_OrderOffset = 0;
  engine::Ref<engine::SortedRenderer> m_Renderer;
  bool allChild = false;

  virtual void OnSortingOrderUpdate();

  const std::vector<engine::Ref<engine::SortedRenderer>>& renderers() const { return m_Renderers; }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void CollectRenderers();

  std::vector<engine::Ref<engine::SortedRenderer>> m_Renderers;
  bool m_Collected = false;
};

}  // namespace TesselFramework
