#pragma once
// LayoutUtility: the minimum, preferred and flexible sizes of a rectangle, from the layout
// elements on its object (see LayoutElementInterfaces.h for how several combine). The preferred
// size is never below the minimum. Objects without elements report 0 (and flexible 0).
#include "engine/RectTransform.h"

namespace engine {

class ILayoutElement;

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

  // The winning value of one property among the object's enabled layout elements, or
  // defaultValue; source (when given) receives the element that gave it.
  template <class Getter>
  static float GetLayoutProperty(const RectTransform* rect, Getter&& property, float defaultValue,
                                 const ILayoutElement** source = nullptr);
};

}  // namespace engine

// ---------------------------------------------------------------------------------------------
#include <climits>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

template <class Getter>
float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Getter&& property,
                                       float defaultValue, const ILayoutElement** source) {
  if (source) *source = nullptr;
  if (!rect) return 0;
  float value = defaultValue;
  int best = INT_MIN;
  const GameObject* go = rect->gameObject();
  if ((LayoutRoles(go) & kLayoutElementRole) == 0) return value;
  const auto& comps = go->components();
  for (size_t i = kFirstLayoutComponent; i < comps.size(); ++i) {
    const auto& c = comps[i];
    const ILayoutElement* e = AsLayoutElement(c.get());
    if (!e) continue;
    if (UIBehaviour* ui = c->AsUIBehaviour()) {
      if (!ui->isActiveAndEnabled()) continue;
    } else if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) {
      continue;
    }
    int priority = e->layoutPriority();
    if (priority < best) continue;
    float v = property(*e);
    if (v < 0) continue;
    if (priority > best) {
      value = v;
      best = priority;
      if (source) *source = e;
    } else if (v > value) {
      value = v;
      if (source) *source = e;
    }
  }
  return value;
}

}  // namespace engine
