#pragma once
// UIRoot: the component on the object that carries the whole UI (the canvas with its camera and
// scaler, the node of every panel, the node where fresh instances wait before they are placed,
// the UI event system). It hands out the sort indexes that stack the panels and the parking
// places of hidden panels.
//
// Sort indexes: Bottom is always 0; Auto and Top each count up by 10 from their start (the first
// Auto index is 20, the first Top 10,000,010). Releasing an index steps its counter back only
// when it was the last one handed out in that layer.
// Parking places: each hide takes the next place 1000 units higher in y (from 5000); a place is
// given back only when it is the newest one.
#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "presentation/panels/PanelEnums.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class Transform;
}  // namespace engine

namespace TesselFramework {

class UIRoot : public engine::Behaviour {
 public:
  static constexpr std::string_view kComponentName = "UIRoot";
  static constexpr int32_t TOP_PANEL_INDEX = 10'000'000;
  static constexpr int32_t GM_PANEL_INDEX = 20'000'000;
  static constexpr int32_t FLOAT_PANEL_INDEX = 20'000'001;  // the floating messages, above all
  // The resource path of the root's template.
  static constexpr const char* kTemplatePath = "UI/UIRoot";

  int32_t RequireNextPanelSortingOrder(PanelType panelType);
  void ReleasePanelSortingOrder(int32_t sortingIndex);
  engine::Vector3 RequireNextFreePos();
  void ReleaseFreePos(engine::Vector3 pos);
  // The newest parking place (the visibility pass moves it directly).
  engine::Vector3& nextFreePos() { return m_NextFreePos; }
  int32_t autoPanelOrder() const { return m_AutoPanelOrder; }
  int32_t topPanelOrder() const { return m_TopPanelOrder; }

  engine::Transform* panelRoot() const { return m_PanelRoot.get(); }
  engine::Transform* hideRoot() const { return m_HideRoot.get(); }
  engine::Camera* uiCamera() const { return m_UICamera.get(); }
  engine::Canvas* rootCanvas() const { return m_RootCanvas.get(); }
  engine::CanvasScaler* canvasScaler() const { return m_CanvasScaler.get(); }
  // The canvas scales with the screen width (match factor exactly 0).
  bool IsFitWidth() const;

  // Template fields.
  engine::Ref<engine::Transform> m_PanelRoot;
  engine::Ref<engine::Transform> m_HideRoot;
  engine::Ref<engine::Camera> m_UICamera;
  engine::Ref<engine::Canvas> m_RootCanvas;
  engine::Ref<engine::CanvasScaler> m_CanvasScaler;
  engine::Ref<engine::GameObject> m_UIEventSystem;
  bool m_AutoDragThreshold = false;
  float m_DragValue = 40;

 protected:
  void Awake() override;
  // The camera sits under the root canvas, which the layout pass places after Awake (and again
  // when the window changes size): it is put back to map the screen one to one.
  void LateUpdate() override;

 private:
  int32_t m_AutoPanelOrder = 10;
  int32_t m_TopPanelOrder = TOP_PANEL_INDEX;
  engine::Vector3 m_NextFreePos{5000, 5000, 0};
};

}  // namespace TesselFramework
