#pragma once
// HomeIconRewardItem: the small "+count" pop-up that a reward plays on a feature icon of the home
// screen (the template "IconAddObj", made by HomePanel::PlayIconAddAnim). The icon pops in for
// 0.3 s, waits a second, then flies along a raised curve into the target icon in 0.5 s; the
// landing effect shows on the target and the target breathes twice.
//
//   item->propEnum = PropEnum::Butterfly; item->targetIcon = gardenBtn;
//   item->ShowRewardAnim(3);                 // returns at once
//
// Everything runs on the item's own object and stops when it is destroyed. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "config/PropEnum.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ViewBinding.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

class HomeIconRewardItem : public engine::Cloneable<HomeIconRewardItem> {
 public:
  static constexpr std::string_view kComponentName = "HomeIconRewardItem";
  static constexpr float kPopTime = 0.3f;
  static constexpr float kWait = 1.0f;
  static constexpr float kFlyTime = 0.5f;

  static void DescribeView(engine::ViewFields<HomeIconRewardItem>& v);

  PropEnum propEnum{};
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Transform> targetIcon;  // set by the screen that shows the item
  engine::Ref<engine::GameObject> reward;
  engine::Ref<engine::GameObject> effect;
  engine::Ref<engine::GameObject> rewardEffect;

  void ShowRewardAnim(int32_t count);
  // "+" and the count.
  static std::string CountText(int32_t count) { return "+" + std::to_string(count); }

 protected:
  void OnCloned(const engine::CloneMap& map) override { engine::RemapView(*this, map); }

 private:
  engine::Routine RewardAnim(int32_t count);
};

}  // namespace MainGame
