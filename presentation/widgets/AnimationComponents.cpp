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
//   {"component": "NumberUpdateAnim", "m_ShowNumberLabel": {"ref": "Label"}}
//   {"component": "TextCountChanger"}                    on a text
//   {"component": "FlipAnim", "m_FrontPage": {"ref": "Front"}, "m_BackPage": {"ref": "Back"}}
//   {"component": "RotateForever", "m_Duration": 8, "clockwise": false}
//   {"component": "CircleRotateAnim", "m_Target": {"ref": "Bell"}, "m_RandomDecalFactor": true}
//   {"component": "CloudAnim", "m_Rect": [-540, 300, 1080, 200], "m_SpeedX": 60}
//   {"component": "StarAnim", "m_Stars": [{"ref": "S1"}, {"ref": "S2"}]}
//   {"component": "WordObjUpAnim", "canvasGroup": {"ref": ""}, "item": {"ref": "Item"},
//    "icon": {"ref": "Item/Icon"}, "text": {"ref": "Item/Text"}}
//   {"component": "PositionTweenBehaviour", "m_AutoPlayOnStart": true, "m_IsLoop": true,
//    "m_StartPos": [0, 0, 0], "m_EndPos": [0, 40, 0], "m_Duration": 1, "m_Ease": "InOutSine"}
//   {"component": "UIClickSoundComponent", "soundName": "box_open"}
//       bound as {"component": "Button", "on": {"click": {"target": "", "method": "PlaySound"}}}
//       or a toggle's "valueChanged" to PlayToggleSound
#include <memory>
#include <vector>

#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/Text.h"
#include "presentation/panels/Buttons.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/widgets/CountAnims.h"
#include "presentation/widgets/DecorAnims.h"
#include "presentation/widgets/EffectMask.h"
#include "presentation/widgets/FlowLights.h"
#include "presentation/widgets/RewardAnims.h"
#include "presentation/widgets/TurnAnims.h"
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
  RegisterPanel<UIParticlePanel>(r);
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

void RegisterTweenWidgets(engine::ComponentRegistry& r) {
  r.Register<NumberUpdateAnim>().Member("m_ShowNumberLabel", &NumberUpdateAnim::m_ShowNumberLabel);
  r.Register<TextCountChanger>().Member("m_Label", &TextCountChanger::m_Label);
  r.Register<FlipAnim>()
      .Member("m_FrontPage", &FlipAnim::m_FrontPage)
      .Member("m_BackPage", &FlipAnim::m_BackPage)
      .Method("FlipPage", static_cast<void (FlipAnim::*)()>(&FlipAnim::FlipPage));
  r.Register<RotateForever>()
      .Member("m_Target", &RotateForever::m_Target)
      .Member("m_Duration", &RotateForever::m_Duration)
      .Member("clockwise", &RotateForever::clockwise)
      .Member("y_Axis", &RotateForever::y_Axis);
  r.Register<CircleRotateAnim>()
      .Member("m_MaxOffsetAngle", &CircleRotateAnim::m_MaxOffsetAngle)
      .Member("m_DecalFactor", &CircleRotateAnim::m_DecalFactor)
      .Member("m_RotateSpeed", &CircleRotateAnim::m_RotateSpeed)
      .Member("m_RandomDecalFactor", &CircleRotateAnim::m_RandomDecalFactor)
      .Member("m_Target", &CircleRotateAnim::m_Target)
      .Method("StartAction", &CircleRotateAnim::StartAction);
  r.Register<CloudAnim>()
      .Member("m_Rect", &CloudAnim::m_Rect)
      .Member("m_SpeedX", &CloudAnim::m_SpeedX)
      .Member("m_R", &CloudAnim::m_R);
  r.Register<StarAnim>()
      .Member("m_Stars", &StarAnim::m_Stars)
      .Member("m_IsAutoPlay", &StarAnim::m_IsAutoPlay)
      .Method("ShowOnce", &StarAnim::ShowOnce)
      .Method("ShowLoop", &StarAnim::ShowLoop);
  r.Register<WordObjUpAnim>()
      .Member("canvasGroup", &WordObjUpAnim::canvasGroup)
      .Member("item", &WordObjUpAnim::item)
      .Member("icon", &WordObjUpAnim::icon)
      .Member("text", &WordObjUpAnim::text);
  r.Register<PositionTweenBehaviour>()
      .Member("m_DebugFlag", &PositionTweenBehaviour::m_DebugFlag)
      .Member("m_AutoPlayOnStart", &PositionTweenBehaviour::m_AutoPlayOnStart)
      .Member("m_IsLoop", &PositionTweenBehaviour::m_IsLoop)
      .Member("m_StartPos", &PositionTweenBehaviour::m_StartPos)
      .Member("m_EndPos", &PositionTweenBehaviour::m_EndPos)
      .Member("m_IsLocal", &PositionTweenBehaviour::m_IsLocal)
      .Member("m_Duration", &PositionTweenBehaviour::m_Duration)
      .Member("m_Ease", &PositionTweenBehaviour::m_Ease)
      .Member("m_Delay", &PositionTweenBehaviour::m_Delay);
}

}  // namespace

void RegisterAnimationComponents(engine::ComponentRegistry& registry) {
  RegisterEffects(registry);
  RegisterLightsAndButtons(registry);
  RegisterTweenWidgets(registry);
}

}  // namespace TesselFramework
