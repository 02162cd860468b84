/*
 * Carries a panel through its open and close steps and writes the sorting orders handed down by
 * UIMgr into its canvases. Open and close go out as view events on the panel's bus, so the pages
 * run their own hooks from there, and requests sent back by a page arrive in OnViewEvent. Changes
 * to mask or visibility are stored here, and the manager is told to sort again. Several entry
 * points act only on the root page, since a panel class can also sit inside another panel.
 */
#include "presentation/panels/AbstractPanel.h"

#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "presentation/panels/SortingOrderObserver.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/UIRoot.h"

namespace TesselFramework {

void AbstractPanel::RegisterOpenAction(Action action) {
  if (action) m_OnOpenAction.push_back(std::move(action));
}

void AbstractPanel::RegisterCloseAction(Action action) {
  if (action) m_OnCloseAction.push_back(std::move(action));
}

void AbstractPanel::set_hideMask(PanelHideMask value) {
  if (value == m_HideMask) return;
  m_HideMask = value;
  // The id is -1 until the manager assigns one; up to then the value is just stored and no sort is
  // requested.
  if (isRootPage() && panelID() > 0) {
    if (UIMgr* mgr = UIMgr::S()) mgr->SetPanelSortingOrderDirty();
  }
}

void AbstractPanel::set_customVisibleFlag(bool value) {
  if (value == m_CustomVisibleFlag) return;
  m_CustomVisibleFlag = value;
  if (isRootPage() && panelID() > 0) {
    if (UIMgr* mgr = UIMgr::S()) {
      mgr->SetPanelVisible(this, value);
      mgr->SetPanelSortingOrderDirty();
    }
  }
}

void AbstractPanel::SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder) {
  // An unchanged order also skips the sibling index, so a canvas added later gets its order only
  // after SetSortingOrderDirty.
  if (!m_IsOrderDirty && sortingOrder == m_SortingOrder) return;
  m_SortingOrder = sortingOrder;
  transform()->SetSiblingIndex(siblingIndex);
  UpdateCanvasSortingOrder();
}

void AbstractPanel::UpdateCanvasSortingOrder() {
  m_MaxSortingOrder = m_SortingOrder;
  std::vector<engine::Canvas*> canvases =
      gameObject()->GetComponentsInChildren<engine::Canvas>(true);
  int i = 0;
  for (engine::Canvas* c : canvases) {
    c->set_overrideSorting(true);
    c->set_pixelPerfect(false);
    c->set_sortingOrder(m_SortingOrder + i * UIMgr::CANVAS_OFFSET);
    ++i;
  }
  // With order 100 and three canvases, they get 100, 110 and 120, and the maximum becomes 130.
  // Without a canvas it stays at 100.
  if (i > 0) m_MaxSortingOrder = m_SortingOrder + i * UIMgr::CANVAS_OFFSET;
  SendViewEvent(ViewEvent::OnSortingLayerUpdate);
  for (SortingOrderObserver* o : gameObject()->GetComponentsInChildren<SortingOrderObserver>(true))
    o->OnSortingOrderUpdate();
  m_IsOrderDirty = false;
}

void AbstractPanel::InitViewSafeArea() {
  engine::RectTransform* area = m_SafeArea.get();
  UIMgr* mgr = UIMgr::S();
  UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
  if (!area || !root || !root->rootCanvas()) return;
  const float s = root->rootCanvas()->scaleFactor();
  if (s <= 0) return;
  const engine::Rect safe = engine::Screen::safeArea();
  // Screen pixels: height 2400 with a safe area of y 60 and height 2240 leaves 100 at the top,
  // which is 50 canvas units at scale 2. The bottom edge takes just its configured offset.
  const float topInset = static_cast<float>(engine::Screen::height()) - (safe.y + safe.height);
  area->set_offsetMax({0, -topInset / s - m_SafeAreaTopOffset});
  area->set_offsetMin({0, m_SafeAreaBottomOffset});
}

void AbstractPanel::OnPanelOpen(bool firstOpen, PanelArgs args) {
  (void)firstOpen;
  if (m_SafeArea.get()) {
    UIMgr* mgr = UIMgr::S();
    if (mgr && mgr->uiRoot() && mgr->uiRoot()->IsFitWidth()) InitViewSafeArea();
  }
  m_LastOpenFrame = static_cast<int32_t>(engine::Time::frameCount());
  // Cleared before any hook runs, so a result set during opening survives.
  m_Result = PanelArgs();
  set_customVisibleFlag(true);
  SendViewEvent(ViewEvent::OnPanelOpen);
  OnPanelOpen(static_cast<const PanelArgs&>(args));
  // Actions registered while these run wait for the next open.
  std::vector<Action> actions;
  actions.swap(m_OnOpenAction);
  for (Action& a : actions)
    a();
  SendViewEvent(ViewEvent::OnParamUpdate);
}

void AbstractPanel::OnPanelClose(bool destroy) {
  (void)destroy;
  SendViewEvent(ViewEvent::OnPanelClose);
  std::vector<Action> actions;
  // Swapped out first, so an action registered by a running one waits for the next close.
  actions.swap(m_OnCloseAction);
  for (Action& a : actions)
    a();
}

void AbstractPanel::OnUIInit() {
  m_Canvas = gameObject()->GetComponent<engine::Canvas>();
}

void AbstractPanel::OnViewEvent(ViewEvent e, EventArgs* args) {
  (void)args;
  if (!isRootPage()) return;
  if (e == ViewEvent::Action_ShowPanel || e == ViewEvent::Action_HidePanel) {
    set_customVisibleFlag(e == ViewEvent::Action_ShowPanel);
  } else if (e == ViewEvent::Action_ClosePanel) {
    if (UIMgr* mgr = UIMgr::S()) mgr->ClosePanel(this);
  }
}

void AbstractPanel::Start() {
  if (!isRootPage()) return;
  m_HasStart = true;
  // Makes the next sort write the canvases even if the order number is the same.
  m_IsOrderDirty = true;
  if (UIMgr* mgr = UIMgr::S()) mgr->SetPanelSortingOrderDirty();
}

void AbstractPanel::BeforeDestroy() {
  if (!isRootPage()) return;
  if (UIMgr* mgr = UIMgr::S()) mgr->OnPanelForceDestroy(this);
}

}  // namespace TesselFramework
