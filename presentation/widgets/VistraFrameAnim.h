#pragma once
// VistraFrameAnim: a sprite sequence on an image, one sprite every frameInterval frames, looping.
// The first sprite shown is the second of the list (the image shows the first from its template);
// with fewer than two sprites nothing changes.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace TesselFramework {

class VistraFrameAnim : public engine::Cloneable<VistraFrameAnim> {
 public:
  static constexpr std::string_view kComponentName = "VistraFrameAnim";

  // Template fields, in declared order.
  engine::Ref<engine::Image> img;  // the own object's image when not set
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  int32_t frameInterval = 1;  // frames a sprite

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { img = map.Remap(img); }

 private:
  int32_t m_SprFrame = 1;  // the next sprite's index
  int32_t m_Frame = 0;
};

}  // namespace TesselFramework
