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
#include <type_traits>
#include <utility>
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
  void OnPanelOpen(bool firstOpen, PanelArgs args);
  void OnPanelClose(bool destroy);

  // What the panel answers the opener that awaits it (Dialogs.h), taken when it closes; each
  // open step starts without one.
  PanelArgs TakeResult() { return std::exchange(m_Result, PanelArgs()); }

  // Template fields (the safe area is a view field: a panel binds m_SafeArea in its view).
  void set_safeAreaTopOffset(float value) { m_SafeAreaTopOffset = value; }
  void set_safeAreaBottomOffset(float value) { m_SafeAreaBottomOffset = value; }
  float safeAreaTopOffset() const { return m_SafeAreaTopOffset; }
  float safeAreaBottomOffset() const { return m_SafeAreaBottomOffset; }

  virtual void OnBecomeHide() {}
  virtual void OnBecomeVisible() {}
  virtual BackKeyCodeResult OnBackKeyDown() { return BackKeyCodeResult::NONE; }
  virtual void OnTransitionFinish(bool mode) { (void)mode; }

  static void DescribeView(engine::ViewFields<AbstractPanel>& v) { v.Include<AbstractPage>(); }

 protected:
  AbstractPanel() = default;

  // The panel's own open hook, with the argument of the master that opened it (its class's
  // Args, read with args.As<Args>(this), PanelArgs.h).
  virtual void OnPanelOpen(const PanelArgs& args) { (void)args; }

  // The answer to the opener (its class's Result, Dialogs.h), set before the panel closes.
  template <class Result>
  void SetResult(Result result) {
    m_Result = PanelArgs(std::move(result));
  }

  void BeforeDestroy() override;
  void OnUIInit() override;
  void OnViewEvent(ViewEvent e, EventArgs* args) override;
  void Start() override;

  engine::Canvas* canvas() const { return m_Canvas.get(); }

  // The node fitted to the screen's safe area when the panel opens; none leaves the panel as
  // it is.
  engine::Ref<engine::RectTransform> m_SafeArea;

 private:
  PanelHideMask m_HideMask = PanelHideMask::None;
  bool m_CustomVisibleFlag = true;
  int32_t m_SortingOrder = -1;
  float m_SafeAreaTopOffset = 0;
  float m_SafeAreaBottomOffset = 0;
  bool m_HasStart = false;
  int32_t m_MaxSortingOrder = -1;
  bool m_IsOrderDirty = false;
  int32_t m_LastOpenFrame = -1;
  engine::Ref<engine::Canvas> m_Canvas;
  std::vector<Action> m_OnOpenAction;
  std::vector<Action> m_OnCloseAction;
  PanelArgs m_Result;
};

// A panel class, as the manager and the registry take it.
template <class T>
concept PanelClass = std::is_base_of_v<AbstractPanel, T>;

}  // namespace TesselFramework
