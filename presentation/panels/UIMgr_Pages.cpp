// UIMgr, pages attached inside panels.
#include <typeinfo>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "presentation/panels/UIMgr.h"

namespace TesselFramework {

void UIMgr::LoadPageAsync(int32_t panelID, int32_t uiID, engine::Transform* parent,
                          PageListener listener, bool singleton) {
  if (!parent) {
    base::DebugLogError("Failed to Open Page, parent is Null.");
    return;
  }
  // If parent is null or the panel is unknown, the call only logs and returns: the listener is
  // dropped without being called.
  PanelInfo* info = FindPanelInfoByPanelID(panelID);
  if (!info) {
    base::DebugLogError("Not Find Panel To Attach Page:" + std::to_string(panelID));
    return;
  }
  info->LoadPageResAsync(uiID, parent, singleton, std::move(listener));
}

AbstractPage* UIMgr::FindPanelPage(int32_t panelID, int32_t uiID) const {
  PanelInfo* info = FindPanelInfoByPanelID(panelID);
  return info ? info->GetPage(uiID) : nullptr;
}

// Turns a loaded object into an open page of its panel. A null result means no page was opened,
// though an object without a page component has still been switched on by then.
AbstractPage* UIMgr::ProcessAttachPage(int32_t panelID, int32_t uiID, engine::GameObject* go) {
  if (!go) return nullptr;
  PanelInfo* info = FindPanelInfoByPanelID(panelID);
  if (!info || !info->isReady()) {
    base::DebugLogError("AttachPage Failed To Find Panel:" + std::to_string(panelID));
    return nullptr;
  }
  // The panel's own record is marked here and the manager as a whole after the page opens, so the
  // next re-sort pass takes the new page into account.
  info->SetSortingOrderDirty();
  AbstractPage* page = go->GetComponent<AbstractPage>();
  if (!page) {
    base::DebugLogError("Failed To Find Page In UI:" + std::to_string(uiID));
    go->SetActive(true);
    return nullptr;
  }
  UIData* data = UIDataTable::Get(uiID);
  // typeid on the dereferenced page gives its run-time class. A mismatch is only logged, and the
  // page still opens.
  if (data && data->panelClassType() && typeid(*page) != *data->panelClassType()) {
    base::DebugLogError("The page class of the template is not the registered class:" +
                        data->name());
  }
  // Set before the object wakes: its creation step reads them.
  page->set_parentPage(info->abstractPanel());
  page->set_uiID(uiID);
  go->SetActive(true);
  page->OpenPage();
  SetPanelSortingOrderDirty();
  return page;
}

}  // namespace TesselFramework
