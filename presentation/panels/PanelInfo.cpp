/*
 * Carries one panel from its first claim to its return to the pool. Each master that wants the
 * panel open leaves an entry; SelectNextMaster picks the entry whose master has the highest sort
 * index, and OpenPanel later makes that choice current and runs the open hook. Loading runs beside
 * this: the template is fetched, instantiated, bound to its view, and a re-sort is requested. A
 * negative m_NextMaster means that no master claims the panel, and the load handlers then drop
 * their result. Callbacks and hooks may close or destroy the panel, so m_Panel is read again after
 * them.
 */
#include "presentation/panels/PanelInfo.h"

#include <typeinfo>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ui/UITemplate.h"
#include "framework/extensions/UITools.h"
#include "framework/logging/Log.h"
#include "framework/pooling/ObjectPool.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/PanelTemplateSource.h"
#include "presentation/panels/UIDataTable.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/UIRoot.h"

namespace TesselFramework {
namespace {

constexpr int kShownLayer = 5;
constexpr int kHiddenLayer = 10;
// Distance between the places of hidden panels, which keeps them apart: with the root's free y at
// 0, the first panel hidden goes to 1000 and the next to 2000.
constexpr float kParkStep = 1000;

}  // namespace

// ----- OpenParam and PageWrap ------------------------------------------------------------------

PanelInfo::OpenParam& PanelInfo::OpenParam::Set(int32_t masterID, int32_t sortIndexOffset,
                                                PanelArgs args) {
  MasterID = masterID;
  SortIndexOffset = sortIndexOffset;
  Args = std::move(args);
  return *this;
}

// Dropping the arguments keeps a pooled entry from holding on to what they refer to.
// SortIndexOffset can stay, since Set overwrites it on the next use.
void PanelInfo::OpenParam::OnCacheReset() {
  Args = PanelArgs();
  MasterID = -1;
}

void PanelInfo::PageWrap::set_page(AbstractPage* value) {
  m_Page = value;
  // The list is emptied before the callbacks run, so each runs once, and a callback that adds a
  // listener does not disturb the loop.
  std::vector<std::function<void(AbstractPage*)>> waiting;
  waiting.swap(m_Listeners);
  for (auto& l : waiting)
    l(value);
}

void PanelInfo::PageWrap::AddListener(std::function<void(AbstractPage*)> listener) {
  if (!listener) return;
  if (AbstractPage* page = m_Page.get()) {
    listener(page);
    return;
  }
  m_Listeners.push_back(std::move(listener));
}

// ----- the record ------------------------------------------------------------------------------

void PanelInfo::Set(int32_t uiID, int32_t panelID) {
  m_UIID = uiID;
  m_PanelID = panelID;
}

// m_DefaultPos is not reset here; set_abstractPanel overwrites it when the next panel is bound.
void PanelInfo::OnCacheReset() {
  m_Panel = nullptr;
  m_PanelState = ePanelState::UnInit;
  m_PanelID = m_UIID = m_NextMaster = m_SortIndex = -1;
  m_CurrentMaster = -1;
  m_OpenListeners.clear();
  m_CustomVisibleFlag = true;
  m_IsStateDirty = false;
  m_TemplateMissing = m_ViewRefused = false;
  m_Loaded.clear();
  m_PageWrapList.clear();
  for (const auto& entry : m_OpenInfoList)
    ObjectPool<OpenParam>::S().Recycle(entry);
  m_OpenInfoList.clear();
}

void PanelInfo::set_abstractPanel(AbstractPanel* panel) {
  m_Panel = panel;
  if (!panel) return;
  panel->set_panelID(m_PanelID);
  panel->set_uiID(m_UIID);
  m_DefaultPos = panel->transform()->localPosition();
}

int32_t PanelInfo::sortIndex() const {
  if (AbstractPanel* panel = m_Panel.get()) {
    // Only an index above 0 counts as the panel's own. A panel at 0 in a record that stores 20
    // yields 20.
    if (panel->sortIndex() > 0) return panel->sortIndex();
  }
  return m_SortIndex;
}

// The list owns the entry, and its content is cleared when it is recycled, so the pointer must not
// be used after the claim is removed.
PanelInfo::OpenParam* PanelInfo::GetOpenInfo(int32_t master) const {
  for (const auto& entry : m_OpenInfoList) {
    if (entry->MasterID == master) return entry.get();
  }
  return nullptr;
}

void PanelInfo::RemoveEntryAt(size_t index) {
  // This copy keeps the entry alive between the erase and its return to the pool.
  std::shared_ptr<OpenParam> entry = m_OpenInfoList[index];
  m_OpenInfoList.erase(m_OpenInfoList.begin() + static_cast<long>(index));
  ObjectPool<OpenParam>::S().Recycle(entry);
}

// A master holds at most one entry. A repeated claim replaces the old one, so the newest arguments
// and offset count, and because the selection also clears m_CurrentMaster, OpenPanel runs the open
// hook again with them.
void PanelInfo::AddMaster(int32_t master, int32_t sortIndexOffset, PanelArgs args) {
  if (master <= 0) return;
  for (size_t i = 0; i < m_OpenInfoList.size(); ++i) {
    if (m_OpenInfoList[i]->MasterID == master) {
      RemoveEntryAt(i);
      break;
    }
  }
  std::shared_ptr<OpenParam> entry = ObjectPool<OpenParam>::S().Allocate();
  entry->Set(master, sortIndexOffset, std::move(args));
  m_OpenInfoList.push_back(std::move(entry));
  SelectNextMaster();
}

// Picks the claim that decides the panel's place and drops claims whose master no longer has a
// record. With no claim left, both master ids and the sort index end at -1.
void PanelInfo::SelectNextMaster() {
  m_NextMaster = -1;
  m_CurrentMaster = -1;
  int32_t best = -1;
  OpenParam* chosen = nullptr;
  UIMgr* mgr = UIMgr::S();
  // Walking backwards lets RemoveEntryAt shift only entries already visited, and with the strict
  // comparison below the newest claim wins a tie.
  for (size_t i = m_OpenInfoList.size(); i-- > 0;) {
    OpenParam* entry = m_OpenInfoList[i].get();
    PanelInfo* master = nullptr;
    if (entry->MasterID == m_PanelID) {
      master = this;
    } else if (mgr) {
      master = mgr->FindPanelInfoByPanelID(entry->MasterID);
    }
    if (!master) {
      RemoveEntryAt(i);
      continue;
    }
    const int32_t index = master->sortIndex();
    if (index > best) {
      best = index;
      m_NextMaster = master->panelID();
      chosen = entry;
    }
  }
  // The offset is added after the comparison: masters at 20 and 30, the second with offset 5, give
  // 35. A panel that is its own master gets no offset, or its index would grow with each
  // selection.
  if (chosen && chosen->MasterID != m_PanelID) best += chosen->SortIndexOffset;
  m_SortIndex = best;
}

void PanelInfo::RemoveMaster(int32_t panelID) {
  if (panelID <= 0) return;
  const bool wasNext = panelID == m_NextMaster;
  // Removing the panel's own id also removes the claim of the master now in charge. Say panel 7 is
  // claimed by itself and by 3, with 3 chosen: removing 7 drops both claims, while removing 3
  // leaves 7 to be chosen.
  if (panelID == m_PanelID && m_NextMaster > 0 && m_NextMaster != m_PanelID) {
    for (size_t i = 0; i < m_OpenInfoList.size(); ++i) {
      if (m_OpenInfoList[i]->MasterID == m_NextMaster) {
        RemoveEntryAt(i);
        break;
      }
    }
  }
  for (size_t i = 0; i < m_OpenInfoList.size(); ++i) {
    if (m_OpenInfoList[i]->MasterID == panelID) {
      RemoveEntryAt(i);
      break;
    }
  }
  // Removing a claim that was not in charge changes nothing else, so the panel is not opened again
  // for it.
  if (wasNext || panelID == m_PanelID) SelectNextMaster();
}

void PanelInfo::AddOpenCallback(PanelListener listener) {
  if (listener) m_OpenListeners.push_back(std::move(listener));
}

void PanelInfo::CallOpenCallbck() {
  // Listeners are taken out first, so each runs once and one added meanwhile waits for the next
  // call.
  std::vector<PanelListener> listeners;
  listeners.swap(m_OpenListeners);
  AbstractPanel* panel = m_Panel.get();
  for (auto& l : listeners)
    l(panel);
}

void PanelInfo::OpenPanel() {
  // Equal ids mean that the panel was already opened for this master, or that there is nothing to
  // open.
  if (m_NextMaster == m_CurrentMaster) return;
  if (m_NextMaster < 0) {
    m_CurrentMaster = m_NextMaster;
    return;
  }
  AbstractPanel* panel = m_Panel.get();
  // m_CurrentMaster is still unchanged here, so a later call tries again once the panel is loaded
  // and active.
  if (!panel || !panel->gameObject()->activeSelf()) return;
  m_CurrentMaster = m_NextMaster;
  OpenParam* entry = GetOpenInfo(m_CurrentMaster);
  if (!entry) {
    m_NextMaster = m_CurrentMaster = -1;
    return;
  }
  // Copied because a callback may remove the claim, and recycling the entry empties its arguments.
  PanelArgs args = entry->Args;
  CallOpenCallbck();
  // The callbacks may have closed the panel.
  panel = m_Panel.get();
  if (!panel) return;
  panel->OnPanelOpen(false, std::move(args));
  if (AbstractPanel* still = m_Panel.get())
    Log::Log_FrameWork("打开界面: " + still->gameObject()->name());
}

void PanelInfo::ClosePanel(bool destroy) {
  AbstractPanel* panel = m_Panel.get();
  if (!panel) return;
  panel->OnPanelClose(false);
  if (destroy) {
    // The close hook may have destroyed the panel already, so the reference is read again before
    // Destroy.
    if (AbstractPanel* still = m_Panel.get()) engine::Destroy(still->gameObject());
    m_Panel = nullptr;
  } else {
    SetActive(false, false);
  }
}

void PanelInfo::LoadPanelResAsync() {
  // Leaving UnInit at once makes further calls return here while the template is requested or in
  // use.
  if (m_PanelState != ePanelState::UnInit) return;
  m_PanelState = ePanelState::Loading;
  UIData* data = UIDataTable::Get(m_UIID);
  if (!data) return;
  PanelTemplateSource::LoadAsync(PanelTemplateSource::PanelPath(data->name()),
                                 [this](std::shared_ptr<engine::UITemplate> formlet) {
                                   // A failed load just sets the flag. The state stays Loading, so
                                   // the template is not requested again for this record.
                                   if (formlet)
                                     OnPanelResLoadSuccess(formlet);
                                   else
                                     m_TemplateMissing = true;
                                 });
}

void PanelInfo::OnPanelResLoadSuccess(const std::shared_ptr<engine::UITemplate>& formlet) {
  // The last claim went away during the load. Going back to UnInit lets a later claim load the
  // panel anew.
  if (m_NextMaster < 0) {
    Log::i("PanelInfo Already Close，But Still Call OnPanelResLoadSuccess", Log::Normal);
    m_PanelState = ePanelState::UnInit;
    return;
  }
  UIData* data = UIDataTable::Get(m_UIID);
  if (!formlet) {
    base::DebugLogError("Failed to Load UI Formlet:" + std::to_string(m_UIID) +
                        " Path:" + (data ? data->name() : std::string()));
    return;
  }
  UIMgr* mgr = UIMgr::S();
  if (!mgr) return;
  engine::GameObject* go = mgr->InstantiateUIFormlet(*formlet);
  if (!go) {
    base::DebugLogError("Failed to Load UI Formlet:" + std::to_string(m_UIID) +
                        " Path:" + (data ? data->name() : std::string()));
    return;
  }
  m_PanelState = ePanelState::Ready;
  m_Loaded.push_back(formlet);
  // The object stays inactive while it is set up and bound; SetActive wakes it when the panel is
  // first shown.
  go->SetActive(false);
  mgr->InitPanelParem(go);
  AbstractPanel* panel = go->GetComponent<AbstractPanel>();
  if (!panel) {
    go->SetActive(true);
    base::DebugLogError("Not Find Panel Class In Formlet For Panel:" + std::to_string(m_UIID));
    return;
  }
  // The view binds before the panel's first hook; a panel whose view does not match its
  // template never opens (the caller drops the record as for a missing template).
  panel->set_uiID(m_UIID);
  std::string fault;
  if (!panel->BindOwnView(&fault)) {
    base::DebugLogError("Panel " + (data ? data->name() : std::to_string(m_UIID)) +
                        " is refused: its view does not match its template\n" + fault);
    // m_Panel was never set, so the record stays not ready. Both flags are raised so that a
    // refused view is handled like a missing template and can still be told apart from one.
    m_PanelState = ePanelState::UnInit;
    m_TemplateMissing = m_ViewRefused = true;
    engine::Destroy(go);
    return;
  }
  // Hands over a visibility choice made before the panel existed.
  panel->set_customVisibleFlag(m_CustomVisibleFlag);
  // The comparison is exact, so a class derived from the registered one is reported too. The
  // mismatch is logged and the panel is still used.
  if (data && data->panelClassType() && typeid(*panel) != *data->panelClassType()) {
    base::DebugLogError("The panel class of the template is not the registered class:" +
                        data->name());
  }
  set_abstractPanel(panel);
  mgr->SetPanelSortingOrderDirty();
}

// ----- visibility ------------------------------------------------------------------------------

void PanelInfo::set_customVisibleFlag(bool value) {
  m_CustomVisibleFlag = value;
  if (AbstractPanel* panel = m_Panel.get()) panel->set_customVisibleFlag(value);
}

PanelHideMask PanelInfo::hideMask() const {
  AbstractPanel* panel = m_Panel.get();
  // A panel hidden by its own flag must not hide or block the panels below it.
  if (!panel || !m_CustomVisibleFlag) return PanelHideMask::None;
  return panel->hideMask();
}

int32_t PanelInfo::maxSortingOrder() const {
  AbstractPanel* panel = m_Panel.get();
  return panel ? panel->maxSortingOrder() : -1;
}

void PanelInfo::SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder) {
  if (AbstractPanel* panel = m_Panel.get())
    panel->SetSiblingIndexAndSortingOrder(siblingIndex, sortingOrder);
}

void PanelInfo::SetSortingOrderDirty() {
  if (AbstractPanel* panel = m_Panel.get()) panel->SetSortingOrderDirty();
}

// Hiding does not deactivate the object: it moves to the hidden layer and to a far place, and
// stays awake. The custom flag overrides visible, so a panel with that flag off ends as UnVisible
// whatever the caller asks.
void PanelInfo::SetActive(bool visible, bool interactive) {
  AbstractPanel* panel = m_Panel.get();
  if (!panel) return;
  const bool shown = visible && panel->customVisibleFlag();
  const ePanelState state =
      shown ? (interactive ? ePanelState::Interactive : ePanelState::OnlyVisible)
            : ePanelState::UnVisible;
  // An unchanged state costs nothing and calls no hook, unless SetStateDirty asked for it to be
  // applied again.
  if (state == m_PanelState && !m_IsStateDirty) return;
  m_PanelState = state;
  m_IsStateDirty = false;
  engine::GameObject* go = panel->gameObject();
  UIMgr* mgr = UIMgr::S();
  UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
  if (shown) {
    if (!go->activeSelf()) go->SetActive(true);
    // Waking may have destroyed it (a failing creation hook that closes itself).
    if (!m_Panel.get()) return;
    UITools::SetScenetLayer(go, kShownLayer);
    UITools::SetGraphicRaycasterState(go, interactive);
    // nextFreePos holds the place given out last. If this panel has it, the place is returned:
    // with both at y 3000, the root goes back to 2000. A panel parked earlier leaves its place
    // unused.
    if (root && panel->transform()->localPosition().y == root->nextFreePos().y)
      root->nextFreePos().y -= kParkStep;
    panel->transform()->set_localPosition(m_DefaultPos);
    panel->OnBecomeVisible();
  } else {
    // An inactive object is not on screen, so it needs no parking and gets no hide hook.
    if (!go->activeSelf()) return;
    UITools::SetScenetLayer(go, kHiddenLayer);
    if (root) {
      // A reference, so the step moves the root's shared position and the next hidden panel lands
      // further on.
      engine::Vector3& free = root->nextFreePos();
      free.y += kParkStep;
      panel->transform()->set_localPosition(free);
    }
    panel->OnBecomeHide();
  }
}

// ----- pages -----------------------------------------------------------------------------------

PanelInfo::PageWrap* PanelInfo::FindPageWrap(int32_t uiID) const {
  for (size_t i = m_PageWrapList.size(); i-- > 0;) {
    if (m_PageWrapList[i]->uiID() == uiID) return m_PageWrapList[i].get();
  }
  return nullptr;
}

AbstractPage* PanelInfo::GetPage(int32_t uiID) const {
  // Null means either that the page was never requested as a singleton or that it is still
  // loading.
  PageWrap* wrap = FindPageWrap(uiID);
  return wrap ? wrap->page() : nullptr;
}

void PanelInfo::LoadPageResAsync(int32_t uiID, engine::Transform* parent, bool singleton,
                                 std::function<void(AbstractPage*)> listener) {
  UIData* data = UIDataTable::Get(uiID);
  if (!data) {
    base::DebugLogError("Failed to load UI, Not Find UIData For:" + std::to_string(uiID));
    return;
  }
  if (singleton) {
    // The wrap is listed before its load starts, so a second request for the same page waits on it
    // instead of creating another page.
    if (PageWrap* wrap = FindPageWrap(uiID)) {
      wrap->AddListener(std::move(listener));
      return;
    }
    auto wrap = std::make_unique<PageWrap>(uiID);
    wrap->AddListener(std::move(listener));
    // The wrap now holds the listener; the copy captured by the load callback must be empty.
    listener = nullptr;
    m_PageWrapList.push_back(std::move(wrap));
  }
  // If the parent is destroyed before the template arrives, this reads as null and the attach is
  // reported as failed.
  engine::Ref<engine::Transform> parentRef = parent;
  PanelTemplateSource::LoadAsync(
      PanelTemplateSource::PanelPath(data->name()),
      [this, uiID, parentRef, singleton, listener](std::shared_ptr<engine::UITemplate> formlet) {
        if (formlet) OnPageResLoadSuccess(uiID, parentRef.get(), formlet, singleton, listener);
      });
}

void PanelInfo::OnPageResLoadSuccess(int32_t uiID, engine::Transform* parent,
                                     const std::shared_ptr<engine::UITemplate>& formlet,
                                     bool singleton, std::function<void(AbstractPage*)> listener) {
  if (m_NextMaster < 0) {
    Log::i("PanelInfo Already Close，But Still Call OnPageResLoadSuccess", Log::Normal);
    return;
  }
  UIMgr* mgr = UIMgr::S();
  engine::GameObject* go = formlet && mgr && parent ? mgr->InstantiateUIFormlet(*formlet) : nullptr;
  if (!go) {
    base::DebugLogError("Failed to Attach Page!");
    return;
  }
  m_Loaded.push_back(formlet);
  go->SetActive(false);
  UIMgr::InitOpenUIParam(go, parent);
  AbstractPage* page = mgr->ProcessAttachPage(m_PanelID, uiID, go);
  // A singleton is delivered through its wrap, which also serves later requests. Other pages go
  // straight to their listener and are not recorded, so GetPage does not find them.
  if (singleton) {
    if (PageWrap* wrap = FindPageWrap(uiID)) wrap->set_page(page);
  } else if (listener) {
    listener(page);
  }
}

}  // namespace TesselFramework
