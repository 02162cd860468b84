#pragma once
// The template names of the widget folder's components, with their fields under the names the
// classes give them (RegisterPresentationTypes calls this once):
//
//   {"component": "USimpleListView", "itemFormlet": {"ref": "Item"}, "layout": "Vertical",
//    "content": {"ref": "Viewport/Content"}, "viewPort": {"ref": "Viewport"},
//    "spacing": [0, 12], "alignment": "Mid"}
//   {"component": "UGridListView", "itemFormlet": {"ref": "Cell"}, "m_MaxRow": 3, ...}
//   {"component": "IUListItemView"}            on a plain item template
namespace engine {
class ComponentRegistry;
}

namespace TesselFramework {

void RegisterWidgetComponents(engine::ComponentRegistry& registry);

}  // namespace TesselFramework
