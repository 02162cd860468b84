/*
 * Arranges stored rows of objects in two passes. CalcAnchoredPos finds the common scale, sets
 * anchors and scale on the objects and returns their positions; CalcObjPos then writes those
 * positions. The two share no index, only the order of the rows and the rule for skipping objects.
 * Rows are added top to bottom and stay until ClearItems.
 */
#include "presentation/widgets/CustomGridLayout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace TesselFramework {

using engine::Vector2;

engine::RectTransform* CustomGridLayout::rectTransform() {
  if (!m_RectTransform) m_RectTransform = gameObject()->rectTransform();
  return m_RectTransform.get();
}

void CustomGridLayout::OnCloned(const engine::CloneMap& map) {
  // Dropping the cached rectangle makes the copy look up its own on first use instead of laying
  // out against the original's.
  m_RectTransform.reset();
  for (auto& row : m_RowObjs) {
    for (auto& item : row)
      item = map.Remap(item);
  }
}

void CustomGridLayout::AddNewLineItems(const std::vector<engine::GameObject*>& objs) {
  m_RowObjs.emplace_back(objs.begin(), objs.end());
}

std::vector<Vector2> CustomGridLayout::CalcAnchoredPos() {
  std::vector<Vector2> positions;
  engine::RectTransform* own = rectTransform();
  if (!own) return positions;
  const Vector2 size = own->rect().size();
  const float cx = cellSize.x, cy = cellSize.y, sx = spacing.x, sy = spacing.y;
  // n must be at least 1, because n - 1 would wrap at 0; both uses check for an empty row first.
  auto rowWidth = [&](size_t n) {
    return cx * static_cast<float>(n) + sx * static_cast<float>(n - 1);
  };
  float s = 1;
  for (const auto& row : m_RowObjs) {
    if (!row.empty()) s = std::min(s, size.x / rowWidth(row.size()));
  }
  // y is the distance from the top edge down to the centre of the current row, hence the minus
  // sign when it is stored.
  float y = s * cy / 2;
  for (const auto& row : m_RowObjs) {
    const float x0 = s * cx / 2 - s * (row.empty() ? 0 : rowWidth(row.size())) / 2;
    for (size_t i = 0; i < row.size(); ++i) {
      engine::GameObject* go = row[i].get();
      engine::RectTransform* rt = go ? go->rectTransform() : nullptr;
      if (!rt) continue;
      // The slot comes from i, so a skipped object leaves a hole in its row and the others do not
      // close up.
      positions.emplace_back(x0 + s * (cx + sx) * static_cast<float>(i), -y);
      rt->set_anchorMin({0.5f, 1});
      rt->set_anchorMax({0.5f, 1});
      rt->set_localScale({s, s, 1});
    }
    y += s * cy + sy;
  }
  const float block = y - s * cy / 2;
  float shift = 0;
  // A positive shift moves the block down. A block taller than the rectangle gives a negative
  // shift and moves up.
  if (align == Align::Middle) shift = (size.y - block) / 2;
  if (align == Align::Bottom) shift = size.y - block;
  if (shift != 0) {
    for (Vector2& p : positions)
      p.y -= shift;
  }
  return positions;
}

void CustomGridLayout::CalcObjPos() {
  const std::vector<Vector2> positions = CalcAnchoredPos();
  size_t next = 0;
  for (const auto& row : m_RowObjs) {
    for (const auto& item : row) {
      engine::RectTransform* rt = item ? item->rectTransform() : nullptr;
      // This must skip the same objects as CalcAnchoredPos, which returns no entry for them;
      // otherwise later items would take their neighbours' positions.
      if (!rt || next >= positions.size()) continue;
      rt->set_anchoredPosition(positions[next++]);
    }
  }
}

void CustomGridLayout::Test() {
  ClearItems();
  std::vector<engine::GameObject*> children;
  for (const auto& child : gameObject()->children())
    children.push_back(child.get());
  AddNewLineItems(children);
  CalcObjPos();
}

}  // namespace TesselFramework
