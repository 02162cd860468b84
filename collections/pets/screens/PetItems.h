#pragma once
// The small views the pet screens share:
//   PetCardItem    one card of the pet collection (template "PetCardItem"): owned pets show
//                  their level (the current one, while it eats, a countdown with a blue clock),
//                  pets not owned a lock and a dark silhouette; a tap opens the pet's info
//                  dialog (the reindeer not owned: the pet page's tip);
//   PetSinewItem   a pet's animated skeleton at its configured place (the hatch view's place
//                  with isHatch);
//   PetRewardItem  one reward cell: icon and count; Refresh counts up to a larger count over
//                  1.6 s with the sound "light_fly" and its sparkle shown.
// Each finds its children by path when it wakes; timers and tweens die with it. Main thread only.
#include <functional>
#include <string_view>

#include "config/PetTables.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ViewBinding.h"
#include "playerdata/PropItem.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace MainGame {

class PetCardItem : public engine::Cloneable<PetCardItem> {
 public:
  static constexpr std::string_view kComponentName = "PetCardItem";
  static void DescribeView(engine::ViewFields<PetCardItem>& v);

  engine::Ref<engine::Button> itemBtn;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> petIcon;
  engine::Ref<engine::GameObject> lockIcon;
  PetTypeEnum petType = PetTypeEnum::None;

  void Init(PetTypeEnum pet);
  void RefreshUI();
  // The card as a picture only (the swap dialog): not tappable, level and face of an owned pet.
  void InitOnlyInfo(PetTypeEnum pet);
  void RefreshTime();
  void OnItemClick();
  // Runs once after the next tap.
  void AddClickAction(std::function<void()> action) { m_ClickAction = std::move(action); }
  // "owned", "current", "feeding" or "locked": what the card shows.
  const char* Face() const { return m_Face; }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void StopTimer();
  engine::Color _blackColor{0x1F / 255.f, 0x1A / 255.f, 0x1A / 255.f, 0.6f};
  engine::Tween _timer;
  std::function<void()> m_ClickAction;
  const char* m_Face = "locked";
};

class PetSinewItem : public engine::Cloneable<PetSinewItem> {
 public:
  static constexpr std::string_view kComponentName = "PetSinewItem";
  static void DescribeView(engine::ViewFields<PetSinewItem>& v);

  engine::Ref<engine::SkeletonGraphic> SinewGraphic;

  void Init(PetTypeEnum pet, bool isHatch);
  void UpdatePos(bool isHatch);
  PetTypeEnum curPet() const { return _curPet; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  PetTypeEnum _curPet = PetTypeEnum::None;
};

class PetRewardItem : public engine::Cloneable<PetRewardItem> {
 public:
  static constexpr std::string_view kComponentName = "PetRewardItem";
  static void DescribeView(engine::ViewFields<PetRewardItem>& v);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> num;
  engine::Ref<engine::GameObject> effect;

  void Init(const PropItem& reward);
  void Refresh(const PropItem& reward);
  int32_t shownCount() const { return _count; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  int32_t _count = 0;
};

}  // namespace MainGame
