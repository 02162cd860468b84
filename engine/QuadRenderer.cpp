/*
 * Turns the object's four world corners into one tinted quad on the draw list, dropping z.
 */
#include "engine/QuadRenderer.h"

#include "engine/GameObject.h"

namespace engine {

void QuadRenderer::Render(DrawList& list) {
  const RectTransform* rect = gameObject()->rectTransform();
  // A fully transparent colour adds no quad at all.
  if (!rect || color_.a <= 0) return;
  Vector3 world[4];
  rect->GetWorldCorners(world);
  Vector2 corners[4] = {world[0].xy(), world[1].xy(), world[2].xy(), world[3].xy()};
  list.AddQuad(texture_.get(), corners, color_);
}

}  // namespace engine
