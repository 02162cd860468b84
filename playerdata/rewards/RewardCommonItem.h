#pragma once
// RewardCommonItem: the cell that shows one reward (icon and count badge) in the common reward
// dialog, and flies it to the button where the reward lands. RewardComment lets an animation
// clip call back into a reward cell (its event calls AddProp).
//
//   cell->InitData(PropItem(PropEnum::Coin, 5), {});   // the badge reads "x5"
//   cell->StartFly(target);                            // 1 s Bezier flight, then gone
//
// Badge texts (BadgeText): CloverGain (42) counts ten minutes a unit ("30min" for 3); TimeBee
// (48), the props 5 to 18, BlockSkin (26, a 330 x 330 icon) and Head (50, the avatar block) show
// no badge; any other prop reads "x" and the count.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ViewBinding.h"
#include "playerdata/PropItem.h"

namespace engine {
class Animation;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

class RewardComment : public engine::Cloneable<RewardComment> {
 public:
  static constexpr std::string_view kComponentName = "RewardComment";
  std::function<void()> addProp;
  void AddProp() {
    if (addProp) addProp();
  }
};

class RewardCommonItem : public engine::Cloneable<RewardCommonItem> {
 public:
  static constexpr std::string_view kComponentName = "RewardCommonItem";

  // The badge of a reward, none when the cell shows no badge.
  static std::optional<std::string> BadgeText(const PropItem& item);

  static void DescribeView(engine::ViewFields<RewardCommonItem>& v);

  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Text> rewradNum;
  engine::Ref<engine::Image> headImg;
  engine::Ref<engine::GameObject> headObj;
  engine::Ref<engine::Transform> numBg;
  engine::Ref<engine::Animation> anim;  // the cell has no clip of its own
  std::vector<engine::Ref<engine::GameObject>> effect;
  engine::Ref<engine::GameObject> trail;
  float flyTime = 1;  // seconds (template field)

  PropItem propItem;
  int32_t rewardValue() const { return _rewardValue; }

  void InitData(const PropItem& data, engine::Vector2 size);
  void Show(bool isShow);
  void StartFly(engine::Vector3 targetPos);
  void SetTrailEffectSortOrder(int order);
  void PlayAddCount(int32_t count, float animTime);
  void HideNum();
  void PlayShowDup();
  void PlayFly();
  // What a finished flight calls (GameUtility.ShowTargetIconAnim: the target button pulses).
  static std::function<void(const PropItem&)>& TargetIconAnim();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine Fly(engine::Vector3 targetPos);
  int32_t _rewardValue = 0;
};

}  // namespace MainGame
