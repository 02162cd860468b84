#pragma once
// RewardItem: a large reward cell ("×20" under the icon) of the reward dialog, also used by other
// screens for their own cells (its view: every cell template has the same children).
//
//   cell->Init(PropItem(PropEnum::Coin, 20), 1);  // reads "×20"
//   float t = cell->PlayAdd(5);                   // "×5" badge; the count reads "×100" when the
//                                                 // clip's event (or, without the clip, t) comes
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "playerdata/PropItem.h"

namespace engine {
class Animation;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace TesselFramework {
class MyText;
}

namespace MainGame {

class RewardComment;

class RewardItem : public engine::Cloneable<RewardItem> {
 public:
  static constexpr std::string_view kComponentName = "RewardItem";
  static constexpr const char* kAddClip = "Reward_add_anim";
  static constexpr float kDefaultAddSeconds = 0.6f;  // when the cell carries no clip

  // "×{count}" with the multiplication sign.
  static std::string CountText(int64_t count);

  static void DescribeView(engine::ViewFields<RewardItem>& v);

  PropItem reward;
  engine::Ref<engine::GameObject> particle;
  engine::Ref<engine::Image> Reward_Image;
  engine::Ref<engine::Animation> Reward_Animation;
  engine::Ref<RewardComment> Reward_RewardComment;
  engine::Ref<engine::Image> icon_Image;
  engine::Ref<engine::Image> bg_Image;
  engine::Ref<engine::Image> bg_red_Image;
  engine::Ref<engine::Text> rewardNum;
  engine::Ref<engine::GameObject> doubleGo;
  engine::Ref<TesselFramework::MyText> num_MyText;
  engine::Ref<engine::GameObject> avatarGo;
  engine::Ref<engine::Text> avatarName;

  void Init(const PropItem& item, float scale);
  void Show(bool isShow);
  float PlayAdd(int32_t add);
  void AddProp(int32_t add);

 protected:
  void OnCloned(const engine::CloneMap& map) override { engine::RemapView(*this, map); }
};

}  // namespace MainGame
