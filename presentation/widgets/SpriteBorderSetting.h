#pragma once
// SpriteBorderSetting: gives an image's sprite a nine-slice border at run time. When it starts
// the image gets a copy of its sprite (same texture, rectangle and pivot, 100 pixels per unit)
// with `border` (left, bottom, right, top in sprite pixels).
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Vector4.h"

namespace engine {
class Image;
}

namespace TesselFramework {

class SpriteBorderSetting : public engine::Cloneable<SpriteBorderSetting> {
 public:
  static constexpr std::string_view kComponentName = "SpriteBorderSetting";

  engine::Ref<engine::Image> img;
  engine::Vector4 border;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;
};

}  // namespace TesselFramework
