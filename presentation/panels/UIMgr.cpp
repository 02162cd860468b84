// UIMgr, opening and closing: records, the open forms, depend panels, every close and the
// cascade. The pass is UIMgr_Sort.cpp, the dialog queue and queries UIMgr_Dialogs.cpp, pages
// UIMgr_Pages.cpp.
#include "presentation/panels/UIMgr.h"

#include "base/DebugLog.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/ui/UITemplate.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/pooling/ObjectPool.h"
#include "presentation/panels/PanelTemplateSource.h"
#include "presentation/panels/UIDataTable.h"
#include "presentation/panels/UIInfoConfig.h"
#include "presentation/panels/UIRoot.h"

namespace TesselFramework {

// The event system comes from a pool and goes back to it in the destructor. In between,
// uiEventSystem() dereferences the pointer without a check, so it has to stay set for the
// manager's whole life.
UIMgr::UIMgr() : m_UIEventSystem(ObjectPool<EnumEventSystem>::S().Allocate()) {}

UIMgr::~UIMgr() {
  if (m_UIEventSystem) ObjectPool<EnumEventSystem>::S().Recycle(m_UIEventSystem);
}

// A root that is already set makes this return at once, before the pool limits and the listeners.
// When no root was found, a later call searches again, and m_Started keeps that second run from
// registering the back-key listener and the frame hook twice.
void UIMgr::OnSingletonInit() {
  if (m_UIRoot.get()) return;
  UIRoot* root = engine::GameObject::FindObjectOfType<UIRoot>();
  if (!root) root = LoadUIRoot();
  if (!root) base::DebugLogError("Error:UIRoot Is Null.");
  m_UIRoot = root;
  ObjectPool<PanelInfo>::S().set_maxCacheCount(10);
  ObjectPool<PanelInfo::OpenParam>::S().set_maxCacheCount(20);
  if (!m_Started) {
    m_Started = true;
    InitEventListener();
    if (engine::Engine* engine = engine::Engine::Current()) {
      m_EndOfFrameHook =
          engine->AddHook(engine::FramePhase::EndOfFrame, [this] { OnEndOfFrame(); });
    }
  }
}

// The hook's lambda captures this, so the handle is let go here, before the manager's memory goes
// away.
void UIMgr::OnDestroy() {
  m_EndOfFrameHook = {};
}

void UIMgr::InitEventListener() {
  EnumEventSystem::S().Register(EngineEventID::BackKeyDown,
                                OnEvent(this, &UIMgr::OnBackKeyDownEvent));
}

// The new object has no parent and is marked to survive scene changes before its component is
// looked up. If the template carries no UIRoot, the object is destroyed again and the result is
// null.
UIRoot* UIMgr::LoadUIRoot() {
  std::shared_ptr<engine::UITemplate> formlet = PanelTemplateSource::Load(UIRoot::kTemplatePath);
  if (!formlet) return nullptr;
  engine::GameObject* go = engine::Instantiate(*formlet, nullptr);
  if (!go) return nullptr;
  engine::DontDestroyOnLoad(go);
  UIRoot* root = go->GetComponent<UIRoot>();
  if (!root) engine::Destroy(go);
  return root;
}

UIRoot* UIMgr::uiRoot() const {
  return m_UIRoot.get();
}

void UIMgr::set_uiRoot(UIRoot* root) {
  m_UIRoot = root;
}

// ----- records ---------------------------------------------------------------------------------

std::shared_ptr<PanelInfo> UIMgr::LoadPanelInfo(int32_t uiID) {
  UIData* data = UIDataTable::Get(uiID);
  if (!data) {
    base::DebugLogError("Failed to OpenPanel, Not Find UIData for UIID:" + std::to_string(uiID) +
                        ", Please Register In UI DataTable!");
    return nullptr;
  }
  // A cached record is taken out of the cache and keeps the panel id it had before. The cache is
  // asked before the open records, so it wins for singletons too.
  std::shared_ptr<PanelInfo> info = GetPanelFromCache(uiID, true);
  if (!info && data->isSingleton()) {
    // Returned without AddPanelInfo, since the record is already in the list and the map and would
    // be refused there as a duplicate.
    if (std::shared_ptr<PanelInfo> open = GetPanelFromActive(uiID)) return open;
  }
  if (!info) {
    info = ObjectPool<PanelInfo>::S().Allocate();
    // Ids are incremented before use, so the first record gets 1. Because real ids are above 0,
    // nextMaster() <= 0 can stand for "no master left".
    info->Set(uiID, ++m_NextPanelID);
  }
  AddPanelInfo(info);
  return info;
}

// The list holds the order and the map gives lookup by panel id. Both must hold the same records,
// so a duplicate id is refused before either is touched.
void UIMgr::AddPanelInfo(const std::shared_ptr<PanelInfo>& info) {
  if (m_ActivePanelInfoMap.count(info->panelID())) {
    base::DebugLogError("Already Add Panel to Mgr.");
    return;
  }
  m_ActivePanelInfoList.push_back(info);
  m_ActivePanelInfoMap[info->panelID()] = info;
  m_IsPanelInfoListChange = true;
}

// Pass a shared_ptr of your own, not a reference to the list's or the map's element: the erases
// below would destroy that element while info still refers to it.
void UIMgr::RemovePanelInfo(const std::shared_ptr<PanelInfo>& info) {
  auto it = m_ActivePanelInfoMap.find(info->panelID());
  if (it == m_ActivePanelInfoMap.end()) {
    Log::w("Already Remove Panel:" + std::to_string(info->uiID()));
    return;
  }
  m_ActivePanelInfoMap.erase(it);
  std::erase(m_ActivePanelInfoList, info);
  m_IsPanelInfoListChange = true;
}

PanelInfo* UIMgr::FindPanelInfoByPanelID(int32_t panelID) const {
  auto it = m_ActivePanelInfoMap.find(panelID);
  return it == m_ActivePanelInfoMap.end() ? nullptr : it->second.get();
}

// Searches from the newest entry back. The pointer is copied before the erase, so the record
// outlives its place in the list.
std::shared_ptr<PanelInfo> UIMgr::GetPanelFromCache(int32_t uiID, bool remove) {
  for (size_t i = m_CachedPanelList.size(); i-- > 0;) {
    if (m_CachedPanelList[i]->uiID() != uiID) continue;
    std::shared_ptr<PanelInfo> found = m_CachedPanelList[i];
    if (remove) m_CachedPanelList.erase(m_CachedPanelList.begin() + static_cast<long>(i));
    return found;
  }
  return nullptr;
}

std::shared_ptr<PanelInfo> UIMgr::GetPanelFromActive(int32_t uiID) const {
  for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
    if (m_ActivePanelInfoList[i]->uiID() == uiID) return m_ActivePanelInfoList[i];
  }
  return nullptr;
}

// ClosePanelInfo calls this while the closing record is still in the active list, so the count
// includes that record.
int32_t UIMgr::GetActiveAndCachedUICount(int32_t uiID) const {
  int32_t count = 0;
  for (const auto& i : m_ActivePanelInfoList)
    count += i->uiID() == uiID ? 1 : 0;
  for (const auto& i : m_CachedPanelList)
    count += i->uiID() == uiID ? 1 : 0;
  return count;
}

engine::GameObject* UIMgr::InstantiateUIFormlet(const engine::UITemplate& formlet) {
  UIRoot* root = uiRoot();
  return engine::Instantiate(formlet, root ? root->hideRoot() : nullptr);
}

void UIMgr::InitPanelParem(engine::GameObject* go) {
  UIRoot* root = uiRoot();
  InitOpenUIParam(go, root ? root->panelRoot() : nullptr);
}

// Position, size, scale and rotation are read before the move and written back after it, so the
// panel keeps its template's local layout under the new parent. Objects without a RectTransform
// are just reparented.
void UIMgr::InitOpenUIParam(engine::GameObject* go, engine::Transform* parent) {
  engine::RectTransform* rect = go->rectTransform();
  if (!rect) {
    go->transform()->SetParent(parent, false);
    return;
  }
  const engine::Vector2 position = rect->anchoredPosition();
  const engine::Vector2 size = rect->sizeDelta();
  const engine::Vector3 scale = rect->localScale();
  const engine::Quaternion rotation = rect->localRotation();
  rect->SetParent(parent, false);
  rect->set_anchoredPosition(position);
  rect->set_sizeDelta(size);
  rect->set_localScale(scale);
  rect->set_localRotation(rotation);
}

// ----- opening ---------------------------------------------------------------------------------

AbstractPanel* UIMgr::OpenPanelById(int32_t uiID, PanelType panelType, PanelListener listener,
                                    PanelArgs args) {
  if (!uiRoot()) {
    base::DebugLogError("Error:UIRoot Is Null.");
    return nullptr;
  }
  std::shared_ptr<PanelInfo> info = LoadPanelInfo(uiID);
  if (!info) return nullptr;
  // The own entry added below counts with the index handed out now.
  const int32_t index = uiRoot()->RequireNextPanelSortingOrder(panelType);
  info->SetSortIndex(index);
  // A panel opened directly is its own master, with offset 0. This entry is what keeps it open
  // until ClosePanelInfo removes it; depend panels get no such entry.
  info->AddMaster(info->panelID(), 0, std::move(args));
  // A cached record or an open singleton may already have its panel bound, so it needs just a new
  // pass to be placed and to run its open step.
  if (info->isReady()) {
    SetPanelSortingOrderDirty();
  } else {
    info->LoadPanelResAsync();
    if (DropPanelWithoutTemplate(info)) return nullptr;
  }
  // Added after the load has succeeded, so the listener of a dropped panel is never stored or
  // called.
  info->AddOpenCallback(std::move(listener));
  return info->abstractPanel();
}

bool UIMgr::DropPanelWithoutTemplate(const std::shared_ptr<PanelInfo>& info) {
  // Kept open, such a record would sit in Loading for good and, for a singleton, swallow every
  // later attempt to open the same panel.
  if (!info->templateMissing()) return false;
  UIData* data = UIDataTable::Get(info->uiID());
  base::DebugLogError(
      "Panel " + (data ? data->name() : std::to_string(info->uiID())) +
      (info->viewRefused() ? " is refused and closed" : " has no template and is closed"));
  // ClosePanelInfo leaves a record open while any master remains, so all of them are removed
  // first. The break ends the loop if a removal leaves the same master in front.
  for (int32_t master = info->nextMaster(); master > 0; master = info->nextMaster()) {
    info->RemoveMaster(master);
    if (info->nextMaster() == master) break;
  }
  ClosePanelInfo(info);
  SetPanelSortingOrderDirty();
  return true;
}

// An enum member wins over a hash. The hash counts only if the table already has an entry for it,
// so a class whose declaration has not been registered yet gives none.
std::optional<int32_t> UIMgr::PanelIdOfName(std::string_view className) {
  if (std::optional<UIID> member = base::EnumFromName<UIID>(className)) {
    return static_cast<int32_t>(*member);
  }
  const int32_t hash = UIHash(className);
  if (UIDataTable::Get(hash) != nullptr) return hash;
  return std::nullopt;
}

AbstractPanel* UIMgr::TryOpenPanelByUIID(const std::string& className, PanelType panelType,
                                         PanelListener listener, PanelArgs args) {
  std::optional<int32_t> id = PanelIdOfName(className);
  if (!id) return nullptr;
  return OpenPanelById(*id, panelType, std::move(listener), std::move(args));
}

void UIMgr::OpenDependPanelById(int32_t panelID, int32_t uiID, PanelListener callBack,
                                int32_t sortIndexOffset, PanelArgs args) {
  PanelInfo* master = FindPanelInfoByPanelID(panelID);
  if (!master) {
    base::DebugLogError("OpenDependPanel Not Find PanelID:" + std::to_string(panelID));
    return;
  }
  std::shared_ptr<PanelInfo> info = LoadPanelInfo(uiID);
  if (!info) return;
  // The master's panel id is the holder here, and no sort index is requested from the root. The
  // record's own id is not added, so it stays open no longer than its masters, unless it is also
  // opened directly.
  info->AddMaster(master->panelID(), sortIndexOffset, std::move(args));
  if (!info->isReady()) {
    info->LoadPanelResAsync();
    if (DropPanelWithoutTemplate(info)) return;
  }
  info->AddOpenCallback(std::move(callBack));
  if (info->isReady()) SetPanelSortingOrderDirty();
}

// ----- closing ---------------------------------------------------------------------------------

void UIMgr::ClosePanel(AbstractPanel* panel) {
  if (!panel) return;
  auto it = m_ActivePanelInfoMap.find(panel->panelID());
  // The id alone is not enough: the record must also point to this very panel. Otherwise another
  // panel's record could be closed in its place.
  if (it != m_ActivePanelInfoMap.end() && it->second->abstractPanel() == panel) {
    // This copy keeps the record alive while ClosePanelInfo erases it from the map and the list.
    std::shared_ptr<PanelInfo> info = it->second;
    ClosePanelInfo(info);
    SetPanelSortingOrderDirty();
    return;
  }
  // A cached panel has already run its close step, so closing it again does nothing.
  for (const auto& cached : m_CachedPanelList) {
    if (cached->abstractPanel() == panel) return;
  }
  base::DebugLogError("Not Find PanelInfo For Panel:" + panel->gameObject()->name());
  // No record owns this panel, so it is closed and destroyed directly, without cache or cascade.
  panel->OnPanelClose(true);
  engine::Destroy(panel->gameObject());
}

// Closing first withdraws the panel's hold on itself. If panel 7 was opened directly and is also
// held by panel 3, removing 7 leaves master 3 and the method returns with the panel still open.
// Otherwise the record leaves the active list before its close step runs, so a close by id made
// from that step no longer finds it.
void UIMgr::ClosePanelInfo(const std::shared_ptr<PanelInfo>& info) {
  const int32_t heldIndex = info->storedSortIndex();
  info->RemoveMaster(info->panelID());
  AbstractPanel* panel = info->abstractPanel();
  Log::Log_FrameWork("关闭界面: " + (panel ? panel->gameObject()->name() : std::string()));
  if (info->nextMaster() > 0) return;
  UIData* data = UIDataTable::Get(info->uiID());
  // Must be computed before RemovePanelInfo, because the count includes this record. With a cache
  // count of 1, a lone open panel gives 1 <= 1 and is kept; with two open, the first to close
  // gives 2 <= 1, false, and is destroyed.
  const bool retain = data && data->cacheCount() >= 1 && info->isReady() &&
                      GetActiveAndCachedUICount(info->uiID()) <= data->cacheCount();
  RemovePanelInfo(info);
  if (UIRoot* root = uiRoot()) root->ReleasePanelSortingOrder(heldIndex);
  // Copied now because the record may be recycled before the last check below uses the id.
  const int32_t id = info->panelID();
  if (!retain) {
    info->ClosePanel(true);
    CheckNeedClosePanel(id);
    ObjectPool<PanelInfo>::S().Recycle(info);
  } else {
    // Cached before its close step, so a ClosePanel call on the same panel from that step finds it
    // in the cache and returns quietly.
    m_CachedPanelList.push_back(info);
    info->ClosePanel(false);
    CheckNeedClosePanel(id);
  }
  // Runs after the cascade, so the dialog queue looks at its showing dialog once the depend panels
  // are gone.
  if (id == m_DoingPanelID) CheckDoingCommandAlive();
}

// Takes the closed panel off every open record, then closes the records left without a master.
// Each of those closes comes back here for its own dependents, so a chain unwinds level by level.
// It ends because a record leaves the active list before its cascade starts.
void UIMgr::CheckNeedClosePanel(int32_t panelID) {
  RemoveMaster(panelID);
  std::vector<int32_t> collected;
  for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
    if (m_ActivePanelInfoList[i]->nextMaster() <= 0)
      collected.push_back(m_ActivePanelInfoList[i]->panelID());
  }
  CloseCollected(collected);
}

// Works on ids, since a nested cascade may already have closed a later entry; such an id is no
// longer in the map and is skipped. The callers collect from the top down, so this backward walk
// closes the lowest record first.
void UIMgr::CloseCollected(const std::vector<int32_t>& ids) {
  for (size_t i = ids.size(); i-- > 0;) {
    auto it = m_ActivePanelInfoMap.find(ids[i]);
    if (it == m_ActivePanelInfoMap.end()) continue;
    std::shared_ptr<PanelInfo> info = it->second;
    ClosePanelInfo(info);
  }
}

void UIMgr::RemoveMaster(int32_t master) {
  for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
    if (i >= m_ActivePanelInfoList.size()) continue;
    std::shared_ptr<PanelInfo> info = m_ActivePanelInfoList[i];
    info->RemoveMaster(master);
  }
}

void UIMgr::ClosePanelById(int32_t uiID) {
  bool closed = false;
  for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
    // One close can remove several records through the cascade. If the list shrinks from 5 to 1 at
    // i = 4, then 3, 2 and 1 are skipped and the walk resumes at 0.
    if (i >= m_ActivePanelInfoList.size()) continue;
    if (m_ActivePanelInfoList[i]->uiID() != uiID) continue;
    std::shared_ptr<PanelInfo> info = m_ActivePanelInfoList[i];
    ClosePanelInfo(info);
    closed = true;
  }
  if (closed) SetPanelSortingOrderDirty();
}

void UIMgr::CloseDependPanelById(int32_t master, int32_t uiID) {
  std::vector<int32_t> collected;
  for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
    const std::shared_ptr<PanelInfo>& info = m_ActivePanelInfoList[i];
    if (info->uiID() != uiID) continue;
    // Withdraws just this master's hold, so a panel that another master still holds stays open.
    // Closing waits until after the loop, which keeps the list steady while it is walked.
    info->RemoveMaster(master);
    if (info->nextMaster() <= 0) collected.push_back(info->panelID());
  }
  CloseCollected(collected);
  SetPanelSortingOrderDirty();
}

// Climbs from the panel to its current master and closes where it stops. If 1 holds 2 and 2 holds
// 3, starting at 3 closes 2, or 1 with allParent. A panel that is its own master, or whose master
// is not open, is the end of the climb, so a panel with no parent closes itself.
void UIMgr::CloseParentPanel(AbstractPanel* panel, bool allParent) {
  if (!panel) return;
  PanelInfo* info = FindPanelInfoByPanelID(panel->panelID());
  if (!info) return;
  PanelInfo* reached = info;
  while (true) {
    const int32_t current = reached->currentMaster();
    if (current == reached->panelID()) break;
    PanelInfo* up = FindPanelInfoByPanelID(current);
    if (!up) break;
    reached = up;
    if (!allParent) break;
  }
  ClosePanel(reached->abstractPanel());
}

// The object is already being destroyed, so ClosePanel is not called on the record; it is removed
// and its dependents are closed.
void UIMgr::OnPanelForceDestroy(AbstractPanel* panel) {
  if (!panel) return;
  auto it = m_ActivePanelInfoMap.find(panel->panelID());
  if (it == m_ActivePanelInfoMap.end() || it->second->abstractPanel() != panel) {
    // A cached panel destroyed by the scene: forget its record.
    for (size_t i = 0; i < m_CachedPanelList.size(); ++i) {
      if (m_CachedPanelList[i]->abstractPanel() != panel) continue;
      std::shared_ptr<PanelInfo> info = m_CachedPanelList[i];
      m_CachedPanelList.erase(m_CachedPanelList.begin() + static_cast<long>(i));
      ObjectPool<PanelInfo>::S().Recycle(info);
      break;
    }
    return;
  }
  std::shared_ptr<PanelInfo> info = it->second;
  RemovePanelInfo(info);
  CheckNeedClosePanel(info->panelID());
  // Read before the recycle, after which the record may be reset or handed out again.
  const int32_t id = info->panelID();
  ObjectPool<PanelInfo>::S().Recycle(info);
  SetPanelSortingOrderDirty();
  if (id == m_DoingPanelID) CheckDoingCommandAlive();
}

// Closes matching records from the top down whatever masters they have, and puts none in the
// cache. The filter covers open panels only: the cache is emptied in full even when a filter is
// given.
void UIMgr::DestroyAllPanel(const PanelCloseFilter& filter) {
  for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
    if (i >= m_ActivePanelInfoList.size()) continue;
    std::shared_ptr<PanelInfo> info = m_ActivePanelInfoList[i];
    if (filter && !filter(info->panelID(), info->uiID())) continue;
    const int32_t heldIndex = info->storedSortIndex();
    RemovePanelInfo(info);
    if (UIRoot* root = uiRoot()) root->ReleasePanelSortingOrder(heldIndex);
    info->ClosePanel(true);
    const int32_t id = info->panelID();
    ObjectPool<PanelInfo>::S().Recycle(info);
    if (id == m_DoingPanelID) CheckDoingCommandAlive();
  }
  while (!m_CachedPanelList.empty()) {
    std::shared_ptr<PanelInfo> info = m_CachedPanelList.back();
    // Removed from the list before it is destroyed, so the loop does not depend on the list
    // staying unchanged during the destroy.
    m_CachedPanelList.pop_back();
    DestroyCached(info);
  }
}

// No close step here, because it already ran when the panel went into the cache.
void UIMgr::DestroyCached(const std::shared_ptr<PanelInfo>& info) {
  if (AbstractPanel* panel = info->abstractPanel()) engine::Destroy(panel->gameObject());
  ObjectPool<PanelInfo>::S().Recycle(info);
}

}  // namespace TesselFramework
