/*
 * Places one list item at a given point around its parent's centre and shows or hides it from the
 * data index it holds.
 */
#include "presentation/widgets/CellHandler.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace TesselFramework {

CellHandler::CellHandler(engine::GameObject* handlerObject)
    : m_HandlerObject(handlerObject),
      m_Root(handlerObject ? handlerObject->rectTransform() : nullptr) {}

void CellHandler::UpdatePosition(engine::Vector2 position) {
  engine::RectTransform* rt = m_Root.get();
  if (!rt) return;
  // Anchors and pivot come first because the anchored position is measured between them.
  rt->set_anchorMin({0.5f, 0.5f});
  rt->set_anchorMax({0.5f, 0.5f});
  rt->set_pivot({0.5f, 0.5f});
  rt->set_anchoredPosition(position);
  rt->set_localScale({1, 1, 1});
}

void CellHandler::UpdateActivityState() {
  // Index 0 counts as shown; a negative index such as the initial -1 hides the item.
  ChangeScenetState(m_DataIndex >= 0);
}

void CellHandler::ChangeScenetState(bool state) {
  engine::GameObject* go = m_HandlerObject.get();
  if (go && go->activeSelf() != state) go->SetActive(state);
}

}  // namespace TesselFramework
