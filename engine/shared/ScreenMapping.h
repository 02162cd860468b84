#pragma once
// Where a scene object's world coordinates land on the screen, for renderers that draw through
// the UI's sorting (SortedRenderer): under a canvas, as that canvas draws; elsewhere through the
// main camera when there is one; else one to one (the world is the screen).
#include "engine/MathTypes.h"

namespace engine {

class Component;

// An affine map from world coordinates to screen pixels (y up) for the object of component.
Matrix4x4 WorldToScreenMatrix(const Component* component);

}  // namespace engine
