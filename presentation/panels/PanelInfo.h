#pragma once
// PanelInfo: the panel manager's record of one panel instance, with one OpenParam per master
// that claims the panel and one PageWrap per singleton page.
//
// A record is in exactly one place: the manager's active list (and its map), its cache, or the
// record pool. Records and open entries come from the framework's object pools and are reset
// when they go back (panel reference null, ids -1, state UnInit, callbacks and lists emptied).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/EnumNames.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "framework/eventing/OnEvent.h"
#include "framework/pooling/ICacheAble.h"
#include "presentation/panels/PanelArgs.h"
#include "presentation/panels/PanelEnums.h"

namespace engine {
class GameObject;
class Transform;
class UITemplate;
}  // namespace engine

namespace TesselFramework {

class AbstractPage;
class AbstractPanel;

class PanelInfo : public ICacheAble {
 public:
  enum class ePanelState : uint8_t {
    UnInit = 0,       // template not requested
    Loading = 1,      // template requested
    Ready = 2,        // panel instantiated and bound
    UnVisible = 3,    // the visibility pass decides 3 to 5
    OnlyVisible = 4,  // shown, input off
    Interactive = 5,  // shown, input on
  };

  // One master's claim on the panel.
  class OpenParam : public ICacheAble {
   public:
    OpenParam& Set(int32_t masterID, int32_t sortIndexOffset, PanelArgs args);
    int32_t MasterID = -1;
    PanelArgs Args;
    int32_t SortIndexOffset = 0;
    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void set_cacheFlag(bool value) override { m_CacheFlag = value; }

   private:
    bool m_CacheFlag = false;
  };

  // One singleton page of the panel, and the callbacks waiting for it.
  class PageWrap {
   public:
    explicit PageWrap(int32_t uiID) : m_UIID(uiID) {}
    int32_t uiID() const { return m_UIID; }
    AbstractPage* page() const { return m_Page.get(); }
    // Stores the page, then runs the waiting callbacks once.
    void set_page(AbstractPage* value);
    // Runs at once when the page is there; an absent listener is ignored.
    void AddListener(std::function<void(AbstractPage*)> listener);

   private:
    int32_t m_UIID;
    engine::Ref<AbstractPage> m_Page;
    std::vector<std::function<void(AbstractPage*)>> m_Listeners;
  };

  using PanelListener = std::function<void(AbstractPanel*)>;

  PanelInfo() = default;

  void Set(int32_t uiID, int32_t panelID);
  int32_t panelID() const { return m_PanelID; }
  int32_t uiID() const { return m_UIID; }
  int32_t nextMaster() const { return m_NextMaster; }
  int32_t currentMaster() const { return m_CurrentMaster; }
  ePanelState state() const { return m_PanelState; }
  bool isReady() const { return m_Panel.get() != nullptr; }
  // The template was requested and could not be loaded, or the panel built from it was refused
  // (its view does not match, viewRefused): the record can never show a panel.
  bool templateMissing() const { return m_TemplateMissing; }
  bool viewRefused() const { return m_ViewRefused; }
  AbstractPanel* abstractPanel() const { return m_Panel.get(); }
  // Binds a panel: the panel takes the record's ids; its place now is its default place.
  void set_abstractPanel(AbstractPanel* panel);
  // The panel's own fixed index when it has one, else the one the masters decide.
  int32_t sortIndex() const;
  // The index the record itself holds (handed out by the root, or decided by the masters).
  int32_t storedSortIndex() const { return m_SortIndex; }
  void SetSortIndex(int32_t value) { m_SortIndex = value; }
  const std::vector<std::shared_ptr<OpenParam>>& openInfoList() const { return m_OpenInfoList; }

  // --- masters
  void AddMaster(int32_t master, int32_t sortIndexOffset, PanelArgs args);
  void RemoveMaster(int32_t panelID);
  void SelectNextMaster();
  OpenParam* GetOpenInfo(int32_t master) const;

  // --- open callbacks
  void AddOpenCallback(PanelListener listener);
  void CallOpenCallbck();

  // --- steps the manager runs
  // The open step at re-sort (see UIMgr.h, the pass).
  void OpenPanel();
  // The close step, then destroyed (destroy) or hidden for the cache.
  void ClosePanel(bool destroy);
  // Loads and binds the template (synchronously); only from UnInit.
  void LoadPanelResAsync();
  void OnPanelResLoadSuccess(const std::shared_ptr<engine::UITemplate>& formlet);

  // --- visibility (the pass)
  bool customVisibleFlag() const { return m_CustomVisibleFlag; }
  void set_customVisibleFlag(bool value);
  PanelHideMask hideMask() const;
  int32_t maxSortingOrder() const;
  void SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder);
  void SetSortingOrderDirty();
  void SetStateDirty() { m_IsStateDirty = true; }
  void SetActive(bool visible, bool interactive);

  // --- pages
  void LoadPageResAsync(int32_t uiID, engine::Transform* parent, bool singleton,
                        std::function<void(AbstractPage*)> listener);
  void OnPageResLoadSuccess(int32_t uiID, engine::Transform* parent,
                            const std::shared_ptr<engine::UITemplate>& formlet, bool singleton,
                            std::function<void(AbstractPage*)> listener);
  AbstractPage* GetPage(int32_t uiID) const;
  PageWrap* FindPageWrap(int32_t uiID) const;

  void OnCacheReset() override;
  bool cacheFlag() const override { return m_CacheFlag; }
  void set_cacheFlag(bool value) override { m_CacheFlag = value; }

 private:
  void RemoveEntryAt(size_t index);

  engine::Ref<AbstractPanel> m_Panel;
  int32_t m_PanelID = -1;
  int32_t m_UIID = -1;
  int32_t m_NextMaster = -1;
  int32_t m_CurrentMaster = -1;
  std::vector<std::shared_ptr<OpenParam>> m_OpenInfoList;
  int32_t m_SortIndex = 0;
  engine::Vector3 m_DefaultPos;
  ePanelState m_PanelState = ePanelState::UnInit;
  bool m_CacheFlag = false;
  bool m_CustomVisibleFlag = true;
  bool m_IsStateDirty = false;
  bool m_TemplateMissing = false;
  bool m_ViewRefused = false;
  // The templates this record holds (the panel's and its pages'), released with the record.
  std::vector<std::shared_ptr<engine::UITemplate>> m_Loaded;
  std::vector<PanelListener> m_OpenListeners;
  std::vector<std::unique_ptr<PageWrap>> m_PageWrapList;
};

constexpr auto EnumNames(PanelInfo::ePanelState) {
  using enum PanelInfo::ePanelState;
  return base::EnumTable<PanelInfo::ePanelState>({{UnInit, "UnInit"},
                                                  {Loading, "Loading"},
                                                  {Ready, "Ready"},
                                                  {UnVisible, "UnVisible"},
                                                  {OnlyVisible, "OnlyVisible"},
                                                  {Interactive, "Interactive"}});
}

}  // namespace TesselFramework
