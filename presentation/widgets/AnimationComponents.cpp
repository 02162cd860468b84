// The template names of the effect, animation and button components, with their fields:
//
//   {"component": "EffectMask"}                          clips the particles below it
//   {"component": "UIParticlePanel"}                     the overlay panel of UI effects
//   {"component": "VistraFlowLight", "image": {"ref": ""}, "material": "UI/Materials/FlowLight",
//    "interval": 3}                                      methods StartFlow, StopFlow
//   {"component": "UIFlowLight", "m_EndPos": [300, 0, 0], "time": 1, "interval": 2,
//    "animAuto": true, "loop": true}                     method StartAnim
//   {"component": "VistraFrameAnim", "sprites": ["a", "b", "c"], "frameInterval": 2}
//   {"component": "PopButton"}
//   {"component": "MyButton", "interactable": true, "on": {"click": ...}}   a Button's fields
//   {"component": "UIClickSoundComponent", "soundName": "box_open"}
//       bound as {"component": "Button", "on": {"click": {"target": "", "method": "PlaySound"}}}
//       or a toggle's "valueChanged" to PlayToggleSound
#include <memory>
#include <vector>

#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TemplateValue.h"
#include "presentation/panels/PanelComponents.h"
#include "presentation/widgets/Buttons.h"
#include "presentation/widgets/EffectMask.h"
#include "presentation/widgets/FlowLights.h"
#include "presentation/widgets/UIParticlePanel.h"
#include "presentation/widgets/VistraFrameAnim.h"
#include "presentation/widgets/WidgetComponents.h"

namespace TesselFramework {
namespace {

std::vector<std::shared_ptr<engine::Sprite>> ParseSprites(const engine::TemplateJson& v,
                                                          engine::TemplateParseContext& ctx) {
  if (!v.is_array()) throw engine::TemplateError("expected a list of sprites");
  std::vector<std::shared_ptr<engine::Sprite>> out;
  for (const auto& s : v)
    out.push_back(engine::TemplateValue<std::shared_ptr<engine::Sprite>>::Parse(s, ctx));
  return out;
}

void RegisterEffects(engine::ComponentRegistry& r) {
  r.Register<EffectMask>();
  auto panel = r.Register<UIParticlePanel>();
  AddPanelFields<UIParticlePanel>(panel);
}

void RegisterLightsAndButtons(engine::ComponentRegistry& r) {
  r.Register<VistraFlowLight>()
      .Member("image", &VistraFlowLight::image)
      .Member("material", &VistraFlowLight::material)
      .Member("interval", &VistraFlowLight::interval)
      .Method("StartFlow", &VistraFlowLight::StartFlow)
      .Method("StopFlow", &VistraFlowLight::StopFlow);
  r.Register<UIFlowLight>()
      .Member("starPos", &UIFlowLight::starPos)
      .Member("m_EndPos", &UIFlowLight::m_EndPos)
      .Member("time", &UIFlowLight::time)
      .Member("interval", &UIFlowLight::interval)
      .Member("animAuto", &UIFlowLight::animAuto)
      .Member("loop", &UIFlowLight::loop)
      .Method("StartAnim", &UIFlowLight::StartAnim);
  r.Register<VistraFrameAnim>()
      .Member("img", &VistraFrameAnim::img)
      .Custom<std::vector<std::shared_ptr<engine::Sprite>>>(
          "sprites", ParseSprites,
          [](VistraFrameAnim& a, const std::vector<std::shared_ptr<engine::Sprite>>& s) {
            a.sprites = s;
          })
      .Member("frameInterval", &VistraFrameAnim::frameInterval);
  r.Register<PopButton>()
      .Member("m_ClickDownScale", &PopButton::m_ClickDownScale)
      .Member("m_NormalScale", &PopButton::m_NormalScale);
  r.Register<::UI::MyButton>().Inherit<engine::Button>().Member("vibrationEnum",
                                                                &::UI::MyButton::vibrationEnum);
  r.Register<UIClickSoundComponent>()
      .Member("soundName", &UIClickSoundComponent::soundName)
      .Method("PlaySound", &UIClickSoundComponent::PlaySound)
      .Method("PlayToggleSound", &UIClickSoundComponent::PlayToggleSound);
}

}  // namespace

void RegisterAnimationComponents(engine::ComponentRegistry& registry) {
  RegisterEffects(registry);
  RegisterLightsAndButtons(registry);
}

}  // namespace TesselFramework
