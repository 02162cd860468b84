/*
 * Answers size queries for one rectangle by handing GetLayoutProperty a getter for the wanted
 * property and axis, where 0 is width and any other value height. Each query scans the components
 * afresh, and the result is 0 when no element has an opinion.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace engine {

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : GetLayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

// Minimum and preferred are resolved separately and may come from different elements: a minimum of
// 80 beside a preferred 50 gives 80.
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  if (axis == 0) {
    return std::max(GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
  }
  return std::max(GetLayoutProperty(
                      rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0),
                  GetLayoutProperty(
                      rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : GetLayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace engine
