#pragma once
// UIMgr: owns every panel (screen or dialog) of the game.
//
// Sections: opening and closing (UIMgr.cpp), the re-sort pass and the cache (UIMgr_Sort.cpp),
// the dialog queue, the back key and the queries (UIMgr_Dialogs.cpp), pages (UIMgr_Pages.cpp).
//
// Opening. A caller opens a panel by its class with the class's own argument struct
// (OpenPanel<LevelPassPanel>(LevelPassArgs{.level = n}), PanelArgs.h), or by its UI id (UIID,
// EngineUI or int) with an argument already made (the by-name paths convert text once, in the
// registry entry, PanelRegistry.h), and optionally a callback. The manager looks the id up in the
// registry (UIDataTable), takes a cached record of it, else the open one when the entry is a
// singleton, else a new record with the next panel id; the UI root hands out the sort index of the
// panel type; the template loads and binds inside the call, so an open returns the bound panel
// (null when anything failed: an unregistered id, a missing template, a template without a panel).
// The panel's open step never runs inside the open call: at the next re-sort pass.
//
// Depend panels are held by other open panels, their masters: such a panel stays open while any
// master holds it, sorts at the highest master's index plus its offset, opens with that master's
// arguments, and closes in cascade when the last master lets go.
//
// The pass (once in the frame update, once at the end of the frame, only when something
// changed): sort by sort index; give each bound panel its sibling place and a block of canvas
// sorting orders above the panel below; walk from the top down deciding which panels are shown
// and take input (a panel's hide mask hides, or takes input from, everything beneath it); run
// the pending open steps from the bottom up (callbacks, then OnPanelOpen); send OnPanelUpdate.
// An exception in one panel's hook is caught and logged with that panel's name, and the pass is
// marked due again so the other panels still get their steps.
//
// Closing runs the panel's close step inside the call, then destroys the panel or keeps it for
// reuse (registry cache count), then closes the depend panels left without a master.
//
// Dialogs open through the queue (Normal: one at a time, the next when the showing one closes)
// or at once on top (ShowNew). A queued dialog whose open fails, or that closes before its open
// step ran, is dropped and the next one is tried, so one broken dialog never blocks the others.
//
// The back key (EngineEventID::BackKeyDown) is offered to the open panels from the top down
// until one answers with the BLOCK bit; the PROCESS bit marks the key handled.
//
// Main thread only. A panel whose template is missing is an error line and no panel; the rest
// of the UI keeps working.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/HookHandle.h"
#include "framework/app/TMonoSingleton.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/KeyCodeTracker.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/PanelArgs.h"
#include "presentation/panels/PanelEnums.h"
#include "presentation/panels/PanelInfo.h"
#include "presentation/panels/UIDataTable.h"
#include "presentation/panels/UIID.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class GameObject;
class Transform;
class UITemplate;
}  // namespace engine

namespace TesselFramework {

class UIRoot;

// An optional observer of panel life (nothing in the game sets one).
class IPanelEventLogger {
 public:
  virtual ~IPanelEventLogger() = default;
  virtual void LogPanelOpen(const std::string& name, PanelEventLogType eventType) = 0;
  virtual void LogPanelClose(const std::string& name, PanelEventLogType eventType) = 0;
};

class UIMgr : public TMonoSingleton<UIMgr> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[Framework]/UIMgr";
  static constexpr int32_t CANVAS_OFFSET = 10;  // sorting-order step between a panel's canvases

  using PanelListener = std::function<void(AbstractPanel*)>;
  using PageListener = std::function<void(AbstractPage*)>;
  // (panelID, uiID) -> true selects the panel for DestroyAllPanel.
  using PanelCloseFilter = std::function<bool(int32_t panelID, int32_t uiID)>;

  enum class DialogShowType : int32_t {
    Normal = 0,   // queued, one at a time
    ShowNew = 1,  // opened at once on top, outside the queue
  };

  struct OpenDialogCommand {
    int32_t uiId = -1;
    bool showAnim = true;  // the caller's wish, carried along
    PanelListener openAction;
    PanelArgs args;
  };

  UIMgr();
  ~UIMgr() override;

  // ===== Opening by id =====
  template <UIKey K>
  AbstractPanel* OpenPanel(K uiID, PanelListener callBack = {}, PanelArgs args = {}) {
    return OpenPanelById(UIKeyValue(uiID), PanelType::Auto, std::move(callBack), std::move(args));
  }
  template <UIKey K>
  AbstractPanel* OpenTopPanel(K uiID, PanelListener callBack = {}, PanelArgs args = {}) {
    return OpenPanelById(UIKeyValue(uiID), PanelType::Top, std::move(callBack), std::move(args));
  }
  template <UIKey K>
  void OpenBottomPanel(K uiID, PanelListener callBack = {}, PanelArgs args = {}) {
    OpenPanelById(UIKeyValue(uiID), PanelType::Bottom, std::move(callBack), std::move(args));
  }
  template <UIKey K>
  AbstractPanel* OpenPanel(K uiID, PanelType panelType, PanelListener listener, PanelArgs args) {
    return OpenPanelById(UIKeyValue(uiID), panelType, std::move(listener), std::move(args));
  }
  AbstractPanel* OpenPanelById(int32_t uiID, PanelType panelType, PanelListener listener,
                               PanelArgs args);

  // ===== Opening by class, with the class's own argument (PanelArgs.h) =====
  //   UIMgr::S()->OpenPanel<LevelPassPanel>(LevelPassArgs{.level = n});
  template <PanelClass T>
  T* OpenPanel(PanelType panelType, PanelArgsOf<T> args, PanelListener listener = {}) {
    if (std::optional<int32_t> id = PanelIdOf<T>()) {
      return dynamic_cast<T*>(
          OpenPanelById(*id, panelType, std::move(listener), ToPanelArgs(std::move(args))));
    }
    Log::w(PanelClassName<T>() + " 界面没有缺少特性");
    return dynamic_cast<T*>(TryOpenPanelByUIID(PanelClassName<T>(), panelType, std::move(listener),
                                               ToPanelArgs(std::move(args))));
  }
  template <PanelClass T>
  T* OpenPanel(PanelArgsOf<T> args = {}, PanelListener callBack = {}) {
    return OpenPanel<T>(PanelType::Auto, std::move(args), std::move(callBack));
  }
  template <PanelClass T>
  T* OpenTopPanel(PanelArgsOf<T> args = {}, PanelListener openAction = {}) {
    return OpenPanel<T>(PanelType::Top, std::move(args), std::move(openAction));
  }
  // The first UIID member of that name, opened by id; null when none.
  // The UI id of a panel by its class name: its UIID member, else the hash of a registered
  // declaration (UIInfoConfigAttribute); none for a panel the game does not have.
  static std::optional<int32_t> PanelIdOfName(std::string_view className);
  AbstractPanel* TryOpenPanelByUIID(const std::string& className, PanelType panelType,
                                    PanelListener listener, PanelArgs args);

  // ===== Depend panels =====
  template <UIKey K>
  void OpenDependPanel(int32_t panelID, K uiID, PanelListener callBack = {}, PanelArgs args = {},
                       int32_t sortIndexOffset = 1) {
    OpenDependPanelById(panelID, UIKeyValue(uiID), std::move(callBack), sortIndexOffset,
                        std::move(args));
  }
  template <PanelClass T>
  void OpenDependPanel(int32_t panelID, PanelArgsOf<T> args = {}, PanelListener callBack = {}) {
    if (std::optional<int32_t> id = PanelIdOf<T>()) {
      OpenDependPanelById(panelID, *id, std::move(callBack), 1, ToPanelArgs(std::move(args)));
    } else {
      Log::e(PanelClassName<T>() + " 没有定义特性找不到该界面");
    }
  }
  void OpenDependPanelById(int32_t panelID, int32_t uiID, PanelListener callBack,
                           int32_t sortIndexOffset, PanelArgs args);

  // ===== Closing =====
  void ClosePanel(AbstractPanel* panel);
  template <UIKey K>
  void ClosePanelAsUIID(K uiID) {
    ClosePanelById(UIKeyValue(uiID));
  }
  void ClosePanelById(int32_t uiID);
  template <PanelClass T>
  void ClosePanel() {
    if (std::optional<int32_t> id = PanelIdOf<T>()) {
      ClosePanelById(*id);
    } else {
      Log::e(PanelClassName<T>() + " 没有设置特性");
    }
  }
  template <UIKey K>
  void CloseDependPanel(int32_t master, K uiID) {
    CloseDependPanelById(master, UIKeyValue(uiID));
  }
  template <PanelClass T>
  void CloseDependPanel(int32_t master) {
    if (std::optional<int32_t> id = PanelIdOf<T>()) CloseDependPanelById(master, *id);
  }
  void CloseDependPanelById(int32_t master, int32_t uiID);
  void CloseParentPanel(AbstractPanel* panel, bool allParent);
  // A root panel's object is being destroyed without a close.
  void OnPanelForceDestroy(AbstractPanel* panel);
  void DestroyAllPanel(const PanelCloseFilter& filter = {});

  // ===== Ordering and visibility =====
  void SetPanelSortingOrderDirty() { m_PanelSortingOrderDirty = true; }
  PanelHideMask topPanelHideMask() const { return m_TopPanelHideMask; }
  void set_topPanelHideMask(PanelHideMask value);
  void SetPanelVisible(AbstractPanel* panel, bool visible);
  template <UIKey K>
  void SetPanelVisible(K uiID, bool visible) {
    SetPanelVisibleById(UIKeyValue(uiID), visible);
  }
  void SetPanelVisibleById(int32_t uiID, bool visible);
  void SetPanelStateDirtyByPanelId(int32_t panelId);
  template <UIKey K>
  void ShortCachePanel(K uiID) {
    ShortCachePanelById(UIKeyValue(uiID));
  }
  template <UIKey K>
  void UnShortCachePanel(K uiID, bool clean) {
    UnShortCachePanelById(UIKeyValue(uiID), clean);
  }
  void ShortCachePanelById(int32_t uiID);
  void UnShortCachePanelById(int32_t uiID, bool clean);
  // The pass; runs by itself in the frame, public for tools that need the order now.
  void ReSortPanel();

  // ===== Dialogs =====
  template <UIKey K>
  AbstractPanel* OpenDialogPanel(K uiID, DialogShowType showType = DialogShowType::Normal,
                                 bool showAnim = true, PanelListener openAction = {},
                                 PanelArgs args = {}) {
    return OpenDialogPanelById(UIKeyValue(uiID), showType, showAnim, std::move(openAction),
                               std::move(args));
  }
  template <PanelClass T>
  T* OpenDialogPanel(DialogShowType showType, bool showAnim, PanelListener openAction,
                     PanelArgsOf<T> args) {
    if (std::optional<int32_t> id = PanelIdOf<T>()) {
      return dynamic_cast<T*>(OpenDialogPanelById(*id, showType, showAnim, std::move(openAction),
                                                  ToPanelArgs(std::move(args))));
    }
    return dynamic_cast<T*>(TryOpenDialogPanelByName(PanelClassName<T>(), showType, showAnim,
                                                     std::move(openAction),
                                                     ToPanelArgs(std::move(args))));
  }
  template <PanelClass T>
  T* OpenDialogPanel(PanelArgsOf<T> args = {}) {
    return OpenDialogPanel<T>(DialogShowType::Normal, true, {}, std::move(args));
  }
  AbstractPanel* OpenDialogPanelById(int32_t uiID, DialogShowType showType, bool showAnim,
                                     PanelListener openAction, PanelArgs args);
  // The first UIID or EngineUI member, or registered class name, equal to panelName.
  AbstractPanel* TryOpenDialogPanelByName(const std::string& panelName, DialogShowType showType,
                                          bool showAnim, PanelListener openAction, PanelArgs args);
  AbstractPanel* TryDoCommand();
  void OnDialogPanelClose();
  void ClearAllDialogPanel();
  // The waiting dialogs, next first; the showing one apart.
  const std::deque<OpenDialogCommand>& dialogQueue() const { return m_OpenDialogCommands; }
  const std::optional<OpenDialogCommand>& doingCommand() const { return m_DoingCommand; }

  // ===== Back key =====
  void OnBackKeyDownEvent(int32_t key, EventArgs& args);

  // ===== Queries =====
  template <UIKey K>
  AbstractPanel* FindPanel(K uiID) const {
    return FindPanelById(UIKeyValue(uiID));
  }
  template <PanelClass T>
  T* FindPanel() const {
    std::optional<int32_t> id = PanelIdOf<T>();
    return id ? dynamic_cast<T*>(FindPanelById(*id)) : nullptr;
  }
  AbstractPanel* FindPanelById(int32_t uiID) const;
  template <UIKey K>
  AbstractPanel* FindExistPanel(K uiID) {
    return FindExistPanelById(UIKeyValue(uiID));
  }
  AbstractPanel* FindExistPanelById(int32_t uiID);
  // The id of the top record (with a filter: the first from the top in it, white, or not in
  // it); -1 when none.
  int32_t FindTopPanel(const std::vector<int32_t>* filter = nullptr, bool white = true) const;
  template <UIKey K>
  void HidePanel(K uiID) {
    if (AbstractPanel* p = FindPanel(uiID)) p->HideSelfPanel();
  }
  template <UIKey K>
  void ShowPanel(K uiID) {
    if (AbstractPanel* p = FindPanel(uiID)) p->ShowSelfPanel();
  }
  template <PanelClass T>
  void HidePanel() {
    if (T* p = FindPanel<T>()) p->HideSelfPanel();
  }
  template <PanelClass T>
  T* ShowPanel() {
    T* p = FindPanel<T>();
    if (p) p->ShowSelfPanel();
    return p;
  }

  // ===== Pages =====
  template <UIKey K>
  void AttachPage(int32_t panelID, K uiID, engine::Transform* parent, PageListener listener,
                  bool singleton) {
    LoadPageAsync(panelID, UIKeyValue(uiID), parent, std::move(listener), singleton);
  }
  void LoadPageAsync(int32_t panelID, int32_t uiID, engine::Transform* parent,
                     PageListener listener, bool singleton);
  AbstractPage* FindPanelPage(int32_t panelID, int32_t uiID) const;
  AbstractPage* ProcessAttachPage(int32_t panelID, int32_t uiID, engine::GameObject* go);

  // ===== Logger =====
  IPanelEventLogger* panelEventLogger() const { return m_PanelEventLogger; }
  void set_panelEventLogger(IPanelEventLogger* value) { m_PanelEventLogger = value; }
  void LogPanelOpen(const std::string& panelName, PanelEventLogType eventType);
  void LogPanelClose(const std::string& panelName, PanelEventLogType eventType);

  // ===== Records and parts for the other sections =====
  EnumEventSystem& uiEventSystem() { return *m_UIEventSystem; }
  UIRoot* uiRoot() const;
  void set_uiRoot(UIRoot* root);
  std::shared_ptr<PanelInfo> LoadPanelInfo(int32_t uiID);
  void AddPanelInfo(const std::shared_ptr<PanelInfo>& info);
  void RemovePanelInfo(const std::shared_ptr<PanelInfo>& info);
  void ClosePanelInfo(const std::shared_ptr<PanelInfo>& info);
  // Closes a record whose template could not be loaded, with an error line; true when it did.
  bool DropPanelWithoutTemplate(const std::shared_ptr<PanelInfo>& info);
  void CheckNeedClosePanel(int32_t panelID);
  void RemoveMaster(int32_t master);
  PanelInfo* FindPanelInfoByPanelID(int32_t panelID) const;
  std::shared_ptr<PanelInfo> GetPanelFromCache(int32_t uiID, bool remove);
  std::shared_ptr<PanelInfo> GetPanelFromActive(int32_t uiID) const;
  int32_t GetActiveAndCachedUICount(int32_t uiID) const;
  engine::GameObject* InstantiateUIFormlet(const engine::UITemplate& formlet);
  void InitPanelParem(engine::GameObject* go);
  static void InitOpenUIParam(engine::GameObject* go, engine::Transform* parent);
  // The open records, bottom first after the last sort; the cached ones.
  const std::vector<std::shared_ptr<PanelInfo>>& activePanels() const {
    return m_ActivePanelInfoList;
  }
  const std::vector<std::shared_ptr<PanelInfo>>& cachedPanels() const { return m_CachedPanelList; }
  bool isSortDirty() const { return m_PanelSortingOrderDirty || m_IsPanelInfoListChange; }
  // Finds the root in the scene or loads it (UI/UIRoot); null with an error line when neither.
  UIRoot* LoadUIRoot();

 protected:
  void OnSingletonInit() override;
  void Update() override;
  // The back key (Escape) becomes EngineEventID::BackKeyDown here, once per frame, while the
  // game has no back-key tracker of its own (KeyCodeTracker::Main).
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void InitEventListener();
  void OnEndOfFrame();
  void SortActivePanelInfo();
  void ProcessPanelScenetActiveState();
  void DestroyCached(const std::shared_ptr<PanelInfo>& info);
  void CloseCollected(const std::vector<int32_t>& ids);
  // The dialog queue's callback: a dialog reached its open step.
  void OnDialogOpened(uint64_t commandSerial, AbstractPanel* panel);
  // The showing dialog's record went away without its open step: try the next one.
  void CheckDoingCommandAlive();

  std::deque<OpenDialogCommand> m_OpenDialogCommands;
  std::optional<OpenDialogCommand> m_DoingCommand;
  uint64_t m_DoingSerial = 0;   // which showing command an open callback belongs to
  int32_t m_DoingPanelID = -1;  // the record of the showing dialog, -1 until opened
  bool m_DoingOpened = false;   // its open step ran (the close action is registered)
  std::shared_ptr<EnumEventSystem> m_UIEventSystem;
  engine::Ref<UIRoot> m_UIRoot;
  int32_t m_NextPanelID = 0;
  std::vector<std::shared_ptr<PanelInfo>> m_ActivePanelInfoList;
  std::unordered_map<int32_t, std::shared_ptr<PanelInfo>> m_ActivePanelInfoMap;
  std::vector<std::shared_ptr<PanelInfo>> m_CachedPanelList;
  bool m_PanelSortingOrderDirty = false;
  bool m_IsPanelInfoListChange = false;
  PanelHideMask m_TopPanelHideMask = PanelHideMask::None;
  IPanelEventLogger* m_PanelEventLogger = nullptr;
  engine::HookHandle m_EndOfFrameHook;
  KeyCodeTracker m_BackKeyTracker;
  bool m_Started = false;
};

}  // namespace TesselFramework
