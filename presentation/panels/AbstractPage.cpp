/*
 * Runs the life of a page inside a UI panel, from binding its view to handing back its listeners
 * and resources. Awake binds the view and registers the page under the id of its topmost panel;
 * view events sent under that id then open, close or update it. OpenPage and ClosePage share one
 * flag, so repeated events run the hooks once per change. Calls to the manager for pages and
 * dependent panels also use the topmost panel's id, and do nothing when there is no manager.
 */
#include "presentation/panels/AbstractPage.h"

#include <exception>
#include <typeindex>

#include "base/DebugLog.h"
#include "engine/Texture.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Sprite.h"
#include "framework/app/MonoSingleton.h"
#include "framework/eventing/EventPayload.h"
#include "framework/logging/Log.h"
#include "framework/pooling/ObjectPool.h"
#include "presentation/panels/PanelTemplateSource.h"
#include "presentation/panels/UIDataTable.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/resources/ResLoader.h"

namespace TesselFramework {

AbstractPage::~AbstractPage() {
  // A page destroyed with the scene (quit, tests) still hands its register and loader back.
  if (m_EventRegisterHelper) ObjectPool<EventRegister>::S().Recycle(m_EventRegisterHelper);
  // UnRegisterAllEvent and ReleaseAllGlobalRes reset their pointers, so a page that went through
  // OnDestroy hands nothing back twice.
  if (m_GlobalResLoader) m_GlobalResLoader->Recycle2Cache();
}

// The loader is allocated on the first load and kept for the page's later ones. After
// ReleaseAllGlobalRes the next load allocates a new one.
ResAsset AbstractPage::LoadPageRes(const std::string& resName) {
  if (!m_GlobalResLoader) m_GlobalResLoader = ResLoader::Allocate("AbstractPage");
  return m_GlobalResLoader->LoadSync(resName);
}

std::shared_ptr<engine::Sprite> AbstractPage::FindSprite(const std::string& spriteName) {
  std::shared_ptr<engine::Texture> texture = LoadPageRes(spriteName).As<engine::Texture>();
  if (!texture) {
    Log::e("Not Find Sprite:" + spriteName);
    return nullptr;
  }
  return engine::Sprite::Create(
      texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
      {0, 0});
}

void AbstractPage::ReleasePageRes(const std::string& resName) {
  if (m_GlobalResLoader) m_GlobalResLoader->ReleaseRes(resName);
}

void AbstractPage::ReleaseAllGlobalRes() {
  if (!m_GlobalResLoader) return;
  m_GlobalResLoader->Recycle2Cache();
  m_GlobalResLoader.reset();
}

// Climbs the parent links to the page without a parent and returns its id. For a page inside a
// page of panel 7 the result is 7; a page with no parent returns its own.
int32_t AbstractPage::GetParentPanelID() const {
  const AbstractPage* page = this;
  while (AbstractPage* parent = page->m_ParentPage.get())
    page = parent;
  return page->m_PanelID;
}

AbstractPage* AbstractPage::rootPage() {
  AbstractPage* page = this;
  while (AbstractPage* parent = page->m_ParentPage.get())
    page = parent;
  return page;
}

std::string AbstractPage::uiName() const {
  if (m_UIID < 0) return "";
  UIData* data = UIDataTable::Get(m_UIID);
  return data ? data->name() : "";
}

// Binds once and remembers the outcome: later calls return the first result and its message
// without trying again. A type with no registered view has nothing to bind and counts as bound.
bool AbstractPage::BindOwnView(std::string* error) {
  if (m_ViewState == ViewState::Unbound) {
    // typeid on the object gives the most derived class, so this must not run from a base
    // constructor, where the derived type is not yet in place.
    const engine::ComponentType* type =
        engine::ComponentRegistry::Instance().Find(std::type_index(typeid(*this)));
    const engine::ComponentView* view = type ? type->view() : nullptr;
    // A page without a UI id, or whose id has no table row, looks for its template under the
    // object's name.
    std::string templateName = uiName().empty() ? gameObject()->name() : uiName();
    if (!view || view->bind(*this, *gameObject(), PanelTemplateSource::PanelPath(templateName),
                            &m_ViewFault)) {
      m_ViewState = ViewState::Bound;
    } else {
      m_ViewState = ViewState::Fault;
    }
  }
  if (error) *error = m_ViewFault;
  return m_ViewState == ViewState::Bound;
}

void AbstractPage::Awake() {
  if (m_HasInitUI) return;
  // Set before binding, so a page whose binding failed is not initialised by a second Awake: it
  // never registers and OnUIInit does not run.
  m_HasInitUI = true;
  // A page that the manager did not build (the template viewer, a test) binds here; the
  // manager's have been bound, or refused, before they woke.
  if (!BindOwnView()) {
    base::DebugLogError(gameObject()->name() + "auto init UI failed: " + m_ViewFault);
    return;
  }
  const int32_t root = GetParentPanelID();
  if (root > 0) {
    if (UIMgr* mgr = UIMgr::S()) {
      mgr->uiEventSystem().Register(root, OnEvent(this, &AbstractPage::OnParentPanelEvent));
      // The key is kept because LeaveViewEvents must unregister under the same id, without relying
      // on the parent links still being the same.
      m_ViewEventKey = root;
    }
  }
  OnUIInit();
}

// The order matters: the page closes and leaves the view events before BeforeDestroy, and its
// resources go only after both hooks. The parent link is cleared last, so OnClose and
// BeforeDestroy can still reach the root panel. On quit none of this runs, and the destructor
// returns the pooled objects.
void AbstractPage::OnDestroy() {
  if (MonoSingleton::isApplicationQuit()) return;
  ClosePage();
  LeaveViewEvents();
  BeforeDestroy();
  ReleaseAllGlobalRes();
  m_ParentPage = nullptr;
}

void AbstractPage::LeaveViewEvents() {
  if (m_ViewEventKey <= 0) return;
  if (UIMgr* mgr = UIMgr::S()) {
    mgr->uiEventSystem().UnRegister(m_ViewEventKey,
                                    OnEvent(this, &AbstractPage::OnParentPanelEvent));
  }
  // Marks the page as unregistered, so a second call returns at the top.
  m_ViewEventKey = -1;
}

void AbstractPage::OnParentPanelEvent(int32_t key, EventArgs& args) {
  (void)key;
  const auto* e = PayloadOf<ViewEvent>(args);
  if (!e) return;
  // Copied out of the arguments, so the value used after the handlers does not depend on the
  // payload staying unchanged.
  const ViewEvent event = *e;
  switch (event) {
    case ViewEvent::OnPanelOpen:
      OpenPage();
      break;
    case ViewEvent::OnPanelClose:
      ClosePage();
      break;
    case ViewEvent::OnParamUpdate:
      OnParamUpdate();
      break;
    case ViewEvent::OnSortingLayerUpdate:
      OnSortingLayerUpdate();
      break;
    default:
      break;
  }
  // The first argument is the event itself and is cut off: three arguments reach OnViewEvent as
  // two, and an event sent alone as a null pointer. It is called after the page's own handler,
  // also for events the switch does not handle.
  if (args.size() > 1) {
    EventArgs rest(args.begin() + 1, args.end());
    OnViewEvent(event, &rest);
  } else {
    OnViewEvent(event, nullptr);
  }
}

void AbstractPage::OpenPage() {
  if (m_HasOpen) return;
  // Set before OnOpen, so an open event arriving from inside the hook does not open the page
  // twice.
  m_HasOpen = true;
  OnOpen();
  if (isRootPage()) {
    if (UIMgr* mgr = UIMgr::S()) mgr->LogPanelOpen(uiName(), m_PanelEventLogType);
  }
}

void AbstractPage::ClosePage() {
  if (!m_HasOpen) return;
  m_HasOpen = false;
  // Listeners go before OnClose, so events sent from that hook no longer reach the ones registered
  // through this page's helper.
  UnRegisterAllEvent();
  OnClose();
  if (isRootPage()) {
    if (UIMgr* mgr = UIMgr::S()) mgr->LogPanelClose(uiName(), m_PanelEventLogType);
  }
}

// Overwrites the held pointer without recycling it, so it is to be called only while no register
// is held, as after UnRegisterAllEvent.
void AbstractPage::TakeEventRegister() {
  m_EventRegisterHelper = ObjectPool<EventRegister>::S().Allocate();
  m_EventRegisterHelper->set_eventSystem(&EnumEventSystem::S());
}

void AbstractPage::UnRegisterAllEvent() {
  if (!m_EventRegisterHelper) return;
  // The pool's reset removes every listener registered through it.
  if (!ObjectPool<EventRegister>::S().Recycle(m_EventRegisterHelper)) {
    // When the pool does not take the register back, its listeners are removed here instead;
    // otherwise they would outlive the page's closing.
    m_EventRegisterHelper->Reset();
  }
  m_EventRegisterHelper.reset();
}

void AbstractPage::SendGlobalEvent(int32_t key, EventArgs& args) {
  EnumEventSystem::S().Send(key, args);
}

// Sends under the root panel's id, the key Awake registers with, so pages of the same panel are
// addressed together, the sender among them.
void AbstractPage::SendViewEvent(ViewEvent key, EventArgs args) {
  UIMgr* mgr = UIMgr::S();
  if (!mgr) return;
  EventArgs message{key, std::move(args)};
  mgr->uiEventSystem().Send(GetParentPanelID(), message);
}

AbstractPage* AbstractPage::GetPageById(int32_t uiID) const {
  UIMgr* mgr = UIMgr::S();
  return mgr ? mgr->FindPanelPage(GetParentPanelID(), uiID) : nullptr;
}

void AbstractPage::AttachPageById(int32_t uiID, engine::Transform* parent, PageListener listener,
                                  bool singleton) {
  if (UIMgr* mgr = UIMgr::S())
    mgr->LoadPageAsync(GetParentPanelID(), uiID, parent, std::move(listener), singleton);
}

// The new panel is tied to the root panel and not to the nested page that asked, so
// CloseDependPanelById finds it from any page of that panel.
void AbstractPage::OpenDependPanelById(int32_t uiID, int32_t offset, PanelListener callBack,
                                       PanelArgs args) {
  if (UIMgr* mgr = UIMgr::S())
    mgr->OpenDependPanelById(GetParentPanelID(), uiID, std::move(callBack), offset,
                             std::move(args));
}

void AbstractPage::LogNoPanelId(const std::string& className) {
  base::DebugLogError("OpenDependPanel: " + className + " has no UI id");
}

void AbstractPage::CloseDependPanelById(int32_t uiID) {
  if (UIMgr* mgr = UIMgr::S()) mgr->CloseDependPanelById(GetParentPanelID(), uiID);
}

}  // namespace TesselFramework
