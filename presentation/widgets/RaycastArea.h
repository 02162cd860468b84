#pragma once
// RaycastArea: an invisible graphic that only catches touches on its rectangle. It builds no
// mesh, so it draws nothing, and puts its object on layer 10 whenever its mesh is rebuilt.
#include <string_view>

#include "engine/ui/Graphic.h"

namespace TesselFramework {

class RaycastArea : public engine::Cloneable<RaycastArea, engine::Graphic> {
 public:
  static constexpr std::string_view kComponentName = "RaycastArea";
  static constexpr int kLayer = 10;

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace TesselFramework
