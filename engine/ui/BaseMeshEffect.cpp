/*
 * Finds the graphic beside an effect, null without a game object.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/ui/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const {
  return gameObject() ? GetComponent<Graphic>() : nullptr;
}

}  // namespace engine
