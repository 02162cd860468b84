#pragma once
// Registers the panel system's component types (the UI root, the framework's panels and the
// template fields every panel shares) for templates.
namespace engine {
class ComponentRegistry;
}

namespace TesselFramework {

void RegisterPanelComponents(engine::ComponentRegistry& registry);

// The data fields every panel class offers its template: hideMask, safeAreaTopOffset,
// safeAreaBottomOffset, panelEventLogType. RegisterPanel (PanelRegistry.h) adds them; the safe
// area itself is a view field of the panel (AbstractPanel::m_SafeArea).
template <class T, class Builder>
void AddPanelFields(Builder& builder);

}  // namespace TesselFramework

#include "engine/RectTransform.h"
#include "engine/ui/ComponentRegistry.h"
#include "presentation/panels/AbstractPanel.h"

namespace TesselFramework {

template <class T, class Builder>
void AddPanelFields(Builder& builder) {
  builder.Field("hideMask", &AbstractPanel::set_hideMask)
      .Field("safeAreaTopOffset", &AbstractPanel::set_safeAreaTopOffset)
      .Field("safeAreaBottomOffset", &AbstractPanel::set_safeAreaBottomOffset)
      .Field("panelEventLogType", &AbstractPage::set_panelEventLogType);
}

}  // namespace TesselFramework
