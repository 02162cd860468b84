#pragma once
// AbstractPage: the base of every panel and of every page loaded into a panel.
//
// Identity. The panel manager writes the UI id and the panel id before the object first becomes
// active. The root page of a page is found by following the parent links to the page without a
// parent: that is the panel. panelID() reads the root's id.
//
// View. The class's view (its DescribeView, engine/ui/ViewBinding.h, registered once with
// RegisterPanel, PanelRegistry.h) binds its fields and clicks before any hook: the manager binds
// it when it builds the panel and refuses a panel whose view does not match its template; a page
// built otherwise binds it when it first wakes. A fault names the template, the class, the
// field and the path, and such a page runs none of its hooks.
//
// Life cycle (the base does its bookkeeping, then calls the hook):
//   creation (first active)  the view is bound (a fault is logged as "<object name>auto init
//                            UI failed: <faults>" and creation stops there), the page joins its
//                            panel's view events, OnUIInit
//   open                     OnOpen, once per open, when the panel announces its open step
//   close                    listeners registered with RegisterEvent are removed, OnClose
//   OnParamUpdate, OnSortingLayerUpdate, OnViewEvent   as the panel announces them
//   destruction              close, leave the view events, BeforeDestroy
// Nothing runs on destruction while the application quits.
//
// View events: every panel instance has a private bus (UIMgr::uiEventSystem, keyed by the root
// panel id) on which it tells its pages about opening, closing, parameters and sorting, and on
// which any page can ask the panel to close, hide or show itself (CloseSelfPanel ...).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "framework/eventing/EventRegister.h"
#include "framework/eventing/OnEvent.h"
#include "presentation/panels/PanelArgs.h"
#include "presentation/panels/PanelEnums.h"
#include "presentation/panels/UIID.h"
#include "presentation/panels/UIInfoConfig.h"
#include "presentation/resources/ResAsset.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace TesselFramework {

class AbstractPanel;
class ResLoader;

class AbstractPage : public engine::Behaviour {
 public:
  using PageListener = std::function<void(AbstractPage*)>;
  using PanelListener = std::function<void(AbstractPanel*)>;

  ~AbstractPage() override;

  int32_t uiID() const { return m_UIID; }
  void set_uiID(int32_t value) { m_UIID = value; }
  // The root panel's id.
  int32_t panelID() const { return GetParentPanelID(); }
  void set_panelID(int32_t value) { m_PanelID = value; }
  int32_t GetParentPanelID() const;
  AbstractPage* parentPage() const { return m_ParentPage.get(); }
  void set_parentPage(AbstractPage* value) { m_ParentPage = value; }
  AbstractPage* rootPage();
  bool isRootPage() const { return m_ParentPage.get() == nullptr; }
  // The registry name of the UI id; "" without one.
  std::string uiName() const;
  bool hasOpen() const { return m_HasOpen; }
  PanelEventLogType panelEventLogType() const { return m_PanelEventLogType; }
  void set_panelEventLogType(PanelEventLogType value) { m_PanelEventLogType = value; }

  // --- resources, through the page's own loader ("AbstractPage", made on first use)
  // The resource of the name, loaded at once; empty when missing.
  ResAsset LoadPageRes(const std::string& resName);
  // A sprite covering the whole texture of the name (pivot at its lower left corner); null with
  // the line "Not Find Sprite:<name>" when it is missing or not a texture.
  std::shared_ptr<engine::Sprite> FindSprite(const std::string& spriteName);
  void ReleasePageRes(const std::string& resName);
  // Hands the loader back (releasing everything it holds).
  void ReleaseAllGlobalRes();

  // --- events
  // A listener on the global event system, removed when the page closes.
  template <EventKey K>
  void RegisterEvent(K key, const OnEvent& callback) {
    if (!m_EventRegisterHelper) TakeEventRegister();
    m_EventRegisterHelper->Register(key, callback);
  }
  void UnRegisterAllEvent();
  template <EventKey K>
  void SendEvent(K key, EventArgs args = {}) {
    SendGlobalEvent(EventKeyValue(key), args);
  }
  // On the panel's view-event bus, as [key, args].
  void SendViewEvent(ViewEvent key, EventArgs args = {});
  // Requests to the panel; called from any of its pages they act on the panel.
  void CloseSelfPanel() { SendViewEvent(ViewEvent::Action_ClosePanel); }
  void HideSelfPanel() { SendViewEvent(ViewEvent::Action_HidePanel); }
  void ShowSelfPanel() { SendViewEvent(ViewEvent::Action_ShowPanel); }

  // --- the panel tree, on behalf of the root panel
  template <UIKey K>
  AbstractPage* GetPage(K uiID) const {
    return GetPageById(UIKeyValue(uiID));
  }
  template <UIKey K>
  void AttachPage(K uiID, engine::Transform* parent, PageListener listener, bool singleton) {
    AttachPageById(UIKeyValue(uiID), parent, std::move(listener), singleton);
  }
  template <UIKey K>
  void OpenDependPanel(K uiID, PanelListener callBack = {}, PanelArgs args = {}) {
    OpenDependPanelById(UIKeyValue(uiID), 1, std::move(callBack), std::move(args));
  }
  template <UIKey K>
  void OpenDependPanel(K uiID, int32_t sortIndexOffset, PanelArgs args = {}) {
    OpenDependPanelById(UIKeyValue(uiID), sortIndexOffset, {}, std::move(args));
  }
  // The same by the panel's class (its UI id, PanelIdOf), with the class's own argument: it sorts
  // at this page's root panel's sort index plus the offset and closes with it; callBack runs once
  // it is open. A class without a UI id opens nothing and logs it.
  //   OpenDependPanel<TopBarPanel>(1);
  template <class TPanel>
  requires std::is_base_of_v<AbstractPage, TPanel>
  void OpenDependPanel(int32_t sortIndexOffset, PanelListener callBack = {},
                       PanelArgsOf<TPanel> args = {}) {
    if (std::optional<int32_t> id = PanelIdOf<TPanel>()) {
      OpenDependPanelById(*id, sortIndexOffset, std::move(callBack), ToPanelArgs(std::move(args)));
    } else {
      LogNoPanelId(PanelClassName<TPanel>());
    }
  }
  template <UIKey K>
  void CloseDependPanel(K uiID) {
    CloseDependPanelById(UIKeyValue(uiID));
  }

  // The base's view-event handler (public for the bus).
  void OnParentPanelEvent(int32_t key, EventArgs& args);

  // Binds the class's view on the page's object, once (later calls answer the first's result).
  // False, with the faults in *error, when the view does not match.
  bool BindOwnView(std::string* error = nullptr);
  // The bases have no fixed children; a panel includes their view all the same, so that one
  // added later reaches every panel.
  static void DescribeView(engine::ViewFields<AbstractPage>& v) { (void)v; }

 protected:
  AbstractPage() = default;

  // Hooks, all empty here; derived pages override what they need.
  virtual void BeforeDestroy() {}
  virtual void OnUIInit() {}
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnSortingLayerUpdate() {}
  virtual void OnParamUpdate() {}
  virtual void OnViewEvent(ViewEvent e, EventArgs* args) {
    (void)e;
    (void)args;
  }

  // Engine callbacks.
  void Awake() override;
  void OnDestroy() override;

  // Opens and closes the page (at most one OnOpen per open, one OnClose per close).
  void OpenPage();
  void ClosePage();

  PanelEventLogType m_PanelEventLogType = PanelEventLogType::None;

 private:
  friend class UIMgr;
  AbstractPage* GetPageById(int32_t uiID) const;
  void AttachPageById(int32_t uiID, engine::Transform* parent, PageListener listener,
                      bool singleton);
  void OpenDependPanelById(int32_t uiID, int32_t offset, PanelListener callBack, PanelArgs args);
  void CloseDependPanelById(int32_t uiID);
  static void LogNoPanelId(const std::string& className);
  void TakeEventRegister();
  static void SendGlobalEvent(int32_t key, EventArgs& args);
  void LeaveViewEvents();

  engine::Ref<AbstractPage> m_ParentPage;
  int32_t m_PanelID = -1;
  std::shared_ptr<EventRegister> m_EventRegisterHelper;
  std::shared_ptr<ResLoader> m_GlobalResLoader;
  bool m_HasInitUI = false;
  enum class ViewState : uint8_t { Unbound, Bound, Fault } m_ViewState = ViewState::Unbound;
  std::string m_ViewFault;
  bool m_HasOpen = false;
  int32_t m_UIID = -1;
  int32_t m_ViewEventKey = -1;  // the bus key this page listens on, -1 when none
};

}  // namespace TesselFramework
