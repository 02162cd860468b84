#pragma once
// ScrollRectProtect: keeps a scroll view's normalised position inside [0, 1] on both axes, every
// frame (an elastic pull past the ends is pulled back at once). m_Rect is the scroll view on the
// same object unless the template names another.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class ScrollRect;
}

namespace TesselFramework {

class ScrollRectProtect : public engine::Cloneable<ScrollRectProtect> {
 public:
  static constexpr std::string_view kComponentName = "ScrollRectProtect";

  engine::Ref<engine::ScrollRect> m_Rect;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace TesselFramework
