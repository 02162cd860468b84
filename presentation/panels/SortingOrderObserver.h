#pragma once
// SortingOrderObserver: a component that hears when the panel it sits in has applied new canvas
// sorting orders (renderers outside the canvas system, such as particles, follow them).
#include <string_view>

#include "engine/Behaviour.h"

namespace TesselFramework {

class SortingOrderObserver : public engine::Behaviour {
 public:
  static constexpr std::string_view kComponentName = "SortingOrderObserver";
  // Called by the panel after every change of its canvas orders.
  virtual void OnSortingOrderUpdate() {}
};

}  // namespace TesselFramework
