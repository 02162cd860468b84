// UIMgr, the re-sort pass: ordering, canvases, visibility, the open steps; custom visibility
// and the short cache.
#include <algorithm>
#include <exception>

#include "base/DebugLog.h"
#include "engine/Object.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/pooling/ObjectPool.h"
#include "presentation/panels/UIMgr.h"

namespace TesselFramework {

void UIMgr::Update() {
  if (isSortDirty()) ReSortPanel();
}

// Second chance in the frame: it picks up whatever became dirty after Update, and costs only the
// check when nothing did.
void UIMgr::OnEndOfFrame() {
  if (isSortDirty()) ReSortPanel();
}

void UIMgr::ReSortPanel() {
  // 1. to 4. restart from the sort whenever an open step changes the stack or an order.
  bool restart = true;
  while (restart) {
    restart = false;
    // Both flags are cleared before the work, so anything that sets them during sorting,
    // visibility or an open step is noticed below. The loop ends once a walk over the list finds
    // neither flag set after each open step.
    m_PanelSortingOrderDirty = false;
    m_IsPanelInfoListChange = false;
    SortActivePanelInfo();
    ProcessPanelScenetActiveState();
    for (size_t i = 0; i < m_ActivePanelInfoList.size(); ++i) {
      // The copied pointer keeps the record alive even if its own open step takes it off the list.
      std::shared_ptr<PanelInfo> info = m_ActivePanelInfoList[i];
      try {
        info->OpenPanel();
      } catch (const std::exception& e) {
        // One panel's failing hook must not keep the others from their steps.
        AbstractPanel* panel = info->abstractPanel();
        base::DebugLogError("panel open step failed: " +
                            (panel ? panel->gameObject()->name() : std::to_string(info->uiID())) +
                            ": " + e.what());
        m_PanelSortingOrderDirty = true;
      }
      if (m_IsPanelInfoListChange || m_PanelSortingOrderDirty) {
        restart = true;
        break;
      }
    }
  }
  // 5. the finished order.
  EnumEventSystem::S().Send(EngineEventID::OnPanelUpdate);
}

// Orders the records by sortIndex, lowest at the back of the screen, then chains their canvas
// ranges: each ready panel starts from the maxSortingOrder of the ready one before it. With three
// panels of which the second is not ready, the first gets sibling 0 and base 0, the third sibling
// 1 and the first one's maximum as base.
void UIMgr::SortActivePanelInfo() {
  std::sort(m_ActivePanelInfoList.begin(), m_ActivePanelInfoList.end(),
            [](const std::shared_ptr<PanelInfo>& a, const std::shared_ptr<PanelInfo>& b) {
              return a->sortIndex() < b->sortIndex();
            });
  int sibling = 0;
  int base = 0;
  for (const auto& info : m_ActivePanelInfoList) {
    if (!info->isReady()) continue;
    info->SetSiblingIndexAndSortingOrder(sibling, base);
    base = info->maxSortingOrder();
    ++sibling;
  }
}

// Walks from the top panel down, gathering hide masks. If the topmost of three panels carries
// Hide, it is itself judged by m_TopPanelHideMask alone, while the two below become invisible and
// not interactive.
void UIMgr::ProcessPanelScenetActiveState() {
  PanelHideMask mask = m_TopPanelHideMask;
  for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
    // A hook may have closed panels: the list can be shorter than when the walk began.
    if (i >= m_ActivePanelInfoList.size()) continue;
    std::shared_ptr<PanelInfo> info = m_ActivePanelInfoList[i];
    // A negative sort index means hidden whatever the mask says, and such a panel adds nothing to
    // the mask for those below.
    if (info->sortIndex() < 0) {
      info->SetActive(false, false);
      continue;
    }
    const bool visible = !HasFlag(mask, PanelHideMask::Hide);
    const bool interactive = visible && !HasFlag(mask, PanelHideMask::UnInteractive);
    try {
      info->SetActive(visible, interactive);
    } catch (const std::exception& e) {
      base::DebugLogError("panel visibility hook failed: " + std::to_string(info->uiID()) + ": " +
                          e.what());
      m_PanelSortingOrderDirty = true;
    }
    // Added after the panel's own SetActive, so a panel never hides itself, and added even when
    // its hook threw.
    mask = mask | info->hideMask();
  }
}

void UIMgr::set_topPanelHideMask(PanelHideMask value) {
  if (value == m_TopPanelHideMask) return;
  m_TopPanelHideMask = value;
  SetPanelSortingOrderDirty();
}

void UIMgr::SetPanelVisible(AbstractPanel* panel, bool visible) {
  if (!panel) return;
  auto it = m_ActivePanelInfoMap.find(panel->panelID());
  if (it == m_ActivePanelInfoMap.end()) return;
  it->second->set_customVisibleFlag(visible);
}

// Works by uiID, so it reaches every active panel of that kind, whereas SetPanelVisible addresses
// one instance through its panelID.
void UIMgr::SetPanelVisibleById(int32_t uiID, bool visible) {
  for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
    if (m_ActivePanelInfoList[i]->uiID() == uiID)
      m_ActivePanelInfoList[i]->set_customVisibleFlag(visible);
  }
}

void UIMgr::SetPanelStateDirtyByPanelId(int32_t panelId) {
  if (PanelInfo* info = FindPanelInfoByPanelID(panelId)) info->SetStateDirty();
}

void UIMgr::ShortCachePanelById(int32_t uiID) {
  if (UIData* data = UIDataTable::Get(uiID)) data->set_shortCacheCount(data->shortCacheCount() + 1);
}

// Undoes one ShortCachePanelById. With clean set and no cache count left for this uiID, it sweeps
// the whole cached list, not just this panel: each record whose data is missing or whose
// cacheCount is not above zero is destroyed. Walking backwards keeps the remaining indexes valid
// after an erase.
void UIMgr::UnShortCachePanelById(int32_t uiID, bool clean) {
  UIData* data = UIDataTable::Get(uiID);
  if (!data) return;
  data->set_shortCacheCount(data->shortCacheCount() - 1);
  if (data->cacheCount() > 0 || !clean) return;
  for (size_t i = m_CachedPanelList.size(); i-- > 0;) {
    std::shared_ptr<PanelInfo> info = m_CachedPanelList[i];
    UIData* own = UIDataTable::Get(info->uiID());
    if (own && own->cacheCount() > 0) continue;
    m_CachedPanelList.erase(m_CachedPanelList.begin() + static_cast<long>(i));
    DestroyCached(info);
  }
}

}  // namespace TesselFramework
