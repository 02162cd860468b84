#pragma once
// AbstractPanel: the component on the top object of every panel template.
//
// The manager (UIMgr.h) binds, opens, sorts, hides and closes it:
//   OnPanelOpen(firstOpen, args)  the open step, each time a master's claim opens the panel:
//                                 safe area fitted, visible flag on, pages opened (OnOpen once
//                                 per open), OnPanelOpen(args), the open actions (once), the
//                                 pages' OnParamUpdate
//   OnPanelClose(destroy)         the close step: pages closed (OnClose), the close actions
//   SetSiblingIndexAndSortingOrder  from the sort: the panel's canvases (depth first, its own
//                                 first, inactive ones too) get sortingOrder + i * 10, and the
//                                 first free order above them is maxSortingOrder
//   OnBecomeVisible / OnBecomeHide  when the visibility pass changes the panel's state
//   OnBackKeyDown                 the answer to the back key (NONE here)
// A panel hides, or takes input from, the panels below it through its hideMask; its
// customVisibleFlag hides it alone (HideSelfPanel / ShowSelfPanel from any of its pages).
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "presentation/panels/AbstractPage.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace TesselFramework {

class AbstractPanel : public AbstractPage {
 public:
  using Action = std::function<void()>;

  // One-shot actions of the next open step and the next close step.
  void RegisterOpenAction(Action action);
  void RegisterCloseAction(Action action);

  int32_t lastOpenFrame() const { return m_LastOpenFrame; }
  bool isOrderDirty() const { return m_IsOrderDirty; }
  PanelHideMask hideMask() const { return m_HideMask; }
  void set_hideMask(PanelHideMask value);
  bool customVisibleFlag() const { return m_CustomVisibleFlag; }
  void set_customVisibleFlag(bool value);
  int32_t maxSortingOrder() const { return m_MaxSortingOrder; }
  void set_maxSortingOrder(int32_t value) { m_MaxSortingOrder = value; }
  // A fixed place in the stack above every handed-out index; -1: the manager decides.
  virtual int32_t sortIndex() const { return -1; }
  int32_t sortOrder() const { return m_SortingOrder; }
  void SetSortingOrderDirty() { m_IsOrderDirty = true; }
  void SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder);
  void UpdateCanvasSortingOrder();
  void InitViewSafeArea();

  // The open and close steps the manager calls.
  void OnPanelOpen(bool firstOpen, EventArgs args);
  void OnPanelClose(bool destroy);

  // Template fields.
  void set_safeArea(engine::RectTransform* value);
  void set_safeAreaTopOffset(float value) { m_SafeAreaTopOffset = value; }
  void set_safeAreaBottomOffset(float value) { m_SafeAreaBottomOffset = value; }
  float safeAreaTopOffset() const { return m_SafeAreaTopOffset; }
  float safeAreaBottomOffset() const { return m_SafeAreaBottomOffset; }

  virtual void OnBecomeHide() {}
  virtual void OnBecomeVisible() {}
  virtual BackKeyCodeResult OnBackKeyDown() { return BackKeyCodeResult::NONE; }
  virtual void OnTransitionFinish(bool mode) { (void)mode; }

 protected:
  AbstractPanel() = default;

  // The panel's own open hook, with the arguments of the master that opened it.
  virtual void OnPanelOpen(const EventArgs& args) { (void)args; }

  void BeforeDestroy() override;
  void OnUIInit() override;
  void OnViewEvent(ViewEvent e, EventArgs* args) override;
  void Start() override;

  engine::Canvas* canvas() const { return m_Canvas.get(); }

 private:
  PanelHideMask m_HideMask = PanelHideMask::None;
  bool m_CustomVisibleFlag = true;
  int32_t m_SortingOrder = -1;
  engine::Ref<engine::RectTransform> m_SafeArea;
  float m_SafeAreaTopOffset = 0;
  float m_SafeAreaBottomOffset = 0;
  bool m_HasStart = false;
  int32_t m_MaxSortingOrder = -1;
  bool m_IsOrderDirty = false;
  int32_t m_LastOpenFrame = -1;
  engine::Ref<engine::Canvas> m_Canvas;
  std::vector<Action> m_OnOpenAction;
  std::vector<Action> m_OnCloseAction;
};

}  // namespace TesselFramework
