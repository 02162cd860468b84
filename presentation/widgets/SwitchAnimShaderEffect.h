#pragma once
// SwitchAnimShaderEffect: a circular wipe in and out of a raw image, by the material value
// "_Radium" (the toolkit's circular wipe). Every frame the component writes m_Radium into its
// material and gives the image that material; FadeIn tweens the value from 0.46 to -0.1 over
// m_FadeInDuration (default ease), FadeOut from -0.1 to 0.46 over m_FadeOutDuration (InQuad),
// each then calling its callback. The image is the raw image on the same object unless the
// template names another; the tweens stop with the component.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
class RawImage;
}  // namespace engine

namespace TesselFramework {

class SwitchAnimShaderEffect : public engine::Cloneable<SwitchAnimShaderEffect> {
 public:
  static constexpr std::string_view kComponentName = "SwitchAnimShaderEffect";

  engine::Ref<engine::RawImage> m_Image;
  std::shared_ptr<engine::Material> m_Material;
  float m_FadeInDuration = 1;
  float m_FadeOutDuration = 1;
  float m_Radium = 0.5f;
  bool m_HasInit = false;

  engine::Tween FadeIn(std::function<void()> callBack);
  engine::Tween FadeOut(std::function<void()> callBack);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override { Apply(); }

 private:
  void Apply();
  engine::Tween TweenRadium(float from, float to, float duration, std::function<void()> done);
};

}  // namespace TesselFramework
