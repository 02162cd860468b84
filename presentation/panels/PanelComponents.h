#pragma once
// Registers the panel system's component types (the UI root, the framework's panels and the
// template fields every panel shares) for templates.
namespace engine {
class ComponentRegistry;
}

namespace TesselFramework {

void RegisterPanelComponents(engine::ComponentRegistry& registry);

// The fields every panel class offers its template: hideMask, safeArea, safeAreaTopOffset,
// safeAreaBottomOffset, panelEventLogType. Game panels add them to their own registration.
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
      .Field("safeArea", &AbstractPanel::set_safeArea)
      .Field("safeAreaTopOffset", &AbstractPanel::set_safeAreaTopOffset)
      .Field("safeAreaBottomOffset", &AbstractPanel::set_safeAreaBottomOffset)
      .Field("panelEventLogType", &AbstractPage::set_panelEventLogType);
}

}  // namespace TesselFramework
