#pragma once
// The template names of the widget folder's components, with their fields under the names the
// classes give them (RegisterPresentationTypes calls this once):
//
//   {"component": "USimpleListView", "itemFormlet": {"ref": "Item"}, "layout": "Vertical",
//    "content": {"ref": "Viewport/Content"}, "viewPort": {"ref": "Viewport"},
//    "spacing": [0, 12], "alignment": "Mid"}
//   {"component": "UGridListView", "itemFormlet": {"ref": "Cell"}, "m_MaxRow": 3, ...}
//   {"component": "IUListItemView"}            on a plain item template
//   {"component": "RoundedImage", "sprite": "Atlas/ui:card", "Radius": 28, "TriangleNum": 8}
//   {"component": "GuideMaskImage", "color": "#1B2330D0", "inner_trans": {"ref": "+PlayBtn"}}
//   {"component": "RewardLayout", "pos1": {"ref": "P1"}, "pos2": [{"ref": "P2a"}, {"ref": "P2b"}],
//    "angle": [150, 30], "radius": [300, 200], "centerOffset": 120}
//
// Every widget of the folder is registered; the test of the folder's templates lists them all.
namespace engine {
class ComponentRegistry;
}

namespace TesselFramework {

void RegisterWidgetComponents(engine::ComponentRegistry& registry);
// The effects, animation widgets and buttons (AnimationComponents.cpp); called by the above.
void RegisterAnimationComponents(engine::ComponentRegistry& registry);

}  // namespace TesselFramework
