#pragma once
// SingleRewardEffect: one reward icon in the particle panel that waits, grows to 184 x 184 while
// it flies straight to its target ("get_bonus"), bursts there and fades out in 0.6 s; a second
// later the object goes. Made by PropMgr::CreateSingleRewardEffect, which places it:
//
//   if (SingleRewardEffect* fx = PropMgr::S().CreateSingleRewardEffect())
//     fx->Init(PropEnum::Coupon, 120, rotation, from, to, 1, 0);
//
// Every step stops when the object is destroyed earlier. The particle panel may still be on its
// way in when the effect is made: the steps then begin when the effect becomes active.
// Main thread only.
#include <optional>
#include <string_view>

#include "config/PropEnum.h"
#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ViewBinding.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace MainGame {

class SingleRewardEffect : public engine::Cloneable<SingleRewardEffect> {
 public:
  static constexpr std::string_view kComponentName = "SingleRewardEffect";
  static constexpr const char* kTemplate = "UI/Effects/SingleRewardEffect";
  static constexpr float kGrownSide = 184;
  static constexpr float kFadeTime = 0.6f;  // seconds
  static constexpr float kEndWait = 1;      // seconds before the object goes

  static void DescribeView(engine::ViewFields<SingleRewardEffect>& v);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::RectTransform> iconRect;
  engine::Ref<engine::ParticleSystem> uIParticle;

  // rect is the icon's side at the start; duration and delay in seconds.
  void Init(PropEnum propEnum, float rect, engine::Quaternion rotation, engine::Vector3 startPos,
            engine::Vector3 endPos, float duration, float delay);

 protected:
  void OnEnable() override;

 private:
  engine::Routine Play(engine::Vector3 startPos, engine::Vector3 endPos, float duration,
                       float delay);
  struct Pending {
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float duration = 0;
    float delay = 0;
  };
  std::optional<Pending> m_Pending;
};

}  // namespace MainGame
