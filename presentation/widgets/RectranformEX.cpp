/*
 * Rewrites a rectangle's pivot, anchors and insets for a chosen layout. The order of calls
 * matters, as each inset call also moves the anchors of its axis.
 */
#include "presentation/widgets/RectranformEX.h"

#include "base/DebugLog.h"
#include "engine/RectTransform.h"

namespace TesselFramework {

using engine::RectTransform;
using Edge = engine::RectTransform::Edge;

namespace {

void StretchAll(RectTransform* rect) {
  for (Edge edge : {Edge::Left, Edge::Top, Edge::Right, Edge::Bottom})
    rect->SetInsetAndSizeFromParentEdge(edge, 0, 0);
}

}  // namespace

void RectranformEX::SetAnchor(RectTransform* rect, AnchorType anchor) {
  if (rect == nullptr) return;
  // Read before any change, because the inset calls below overwrite the size.
  const engine::Vector2 size = rect->rect().size();
  switch (anchor) {
    case AnchorType::TopRight:
    case AnchorType::TopLeft: {
      const bool right = anchor == AnchorType::TopRight;
      rect->set_pivot(pivotCenter);
      rect->SetInsetAndSizeFromParentEdge(right ? Edge::Right : Edge::Left, 0, size.x);
      rect->SetInsetAndSizeFromParentEdge(Edge::Top, 0, size.y);
      // For a 200 by 100 rectangle, TopRight puts the centred pivot at (-100, -50) from the
      // corner.
      rect->set_anchoredPosition({right ? -size.x / 2 : size.x / 2, -size.y / 2});
      break;
    }
    case AnchorType::Stretch:
      StretchAll(rect);
      // Set after StretchAll, which leaves the anchors collapsed on single edges; its zero size
      // then means no margin.
      rect->set_anchorMin({0, 0});
      rect->set_anchorMax({1, 1});
      break;
    case AnchorType::StretchTop:
      rect->set_pivot(pivotTop);
      StretchAll(rect);
      rect->set_anchorMin({0, 1});
      rect->set_anchorMax({1, 1});
      break;
    default:
      base::DebugLogInfo("未知的锚点类型");
      break;
  }
}

}  // namespace TesselFramework
