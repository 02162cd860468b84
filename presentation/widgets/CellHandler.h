#pragma once
// CellHandler: one recycled item object of a list view and the data index it shows (-1: free).
// A list makes a handler around each item object it creates and owns it for its whole life; the
// item object itself belongs to the scene (under the list's content).
#include <cstdint>
#include <functional>

#include "engine/MathTypes.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace TesselFramework {

// What a list calls to fill an item for a data index: the item's root rectangle and the index.
using CellRenderAction = std::function<void(engine::RectTransform* root, int32_t index)>;

class CellHandler {
 public:
  explicit CellHandler(engine::GameObject* handlerObject);

  engine::GameObject* handlerObject() const { return m_HandlerObject.get(); }
  engine::RectTransform* root() const { return m_Root.get(); }
  int32_t dataIndex() const { return m_DataIndex; }
  void set_dataIndex(int32_t value) { m_DataIndex = value; }

  // Centre anchors and pivot, the anchored position, and scale 1.
  void UpdatePosition(engine::Vector2 position);
  // Active exactly while it shows an index.
  void UpdateActivityState();
  // Changes the object's own active flag only when it differs.
  void ChangeScenetState(bool state);

 private:
  engine::Ref<engine::GameObject> m_HandlerObject;
  engine::Ref<engine::RectTransform> m_Root;
  int32_t m_DataIndex = -1;
};

}  // namespace TesselFramework
