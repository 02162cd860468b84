#pragma once
// PropButton: a booster button's badges. It shows how many of the booster the player holds, or
// its price in coins when none, or the free badge while the booster is taught in this level
// (not in a daily challenge).
//
//   button->UpdateProp(0);   // after every change of the inventory
//
// Price and count by type: Search 70 / the Search prop, Tips 100 / the Tip prop, Shuffle 40 /
// the Shuffle prop, Lightning 180 / the player record's lightning count; any other type 0 / 0.
// With notRefresh set the count text is left alone (a reward is flying in); the held count
// still decides which badge shows.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/ViewBinding.h"
#include "puzzle/screen/BoosterRules.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace MainGame {

class PropButton : public engine::Cloneable<PropButton> {
 public:
  static constexpr std::string_view kComponentName = "PropButton";

  static void DescribeView(engine::ViewFields<PropButton>& v);

  BoosterType type = BoosterType::Normal;  // template field
  engine::Ref<engine::GameObject> coins;
  engine::Ref<engine::GameObject> counts;
  engine::Ref<engine::GameObject> free;
  engine::Ref<engine::GameObject> welcomeFree;  // no button of this game has one
  engine::Ref<engine::Text> coinsNumber;
  engine::Ref<engine::Text> countNumber;
  engine::Ref<engine::Button> button;
  bool notRefresh = false;

  void UpdateProp(int32_t setCount);
  // The count held of this button's booster.
  int32_t HeldCount() const;
  // IsPropFree and no daily challenge: the free badge shows.
  bool ShowsFree() const;
  // The click of the button it sits on, so that a screen's view can handle it.
  engine::UIEvent<>& onClick();

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace MainGame
