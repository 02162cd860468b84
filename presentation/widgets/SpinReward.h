#pragma once
// SpinReward: shows the prize of a spin-wheel entry: the pack view for a prize pack; the single
// view (the prize's icon and "+count") when exactly one of coins, tips, search and shuffle is
// given; otherwise each given prize's own object with its "+count".
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "presentation/widgets/SpinItem.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace TesselFramework {

class SpinReward : public engine::Cloneable<SpinReward> {
 public:
  static constexpr std::string_view kComponentName = "SpinReward";

  engine::Ref<engine::GameObject> coins, tips, search, shuffle, pack, single;
  engine::Ref<engine::Text> coinsText, tipsText, searchText, shuffleText, singleText;
  engine::Ref<engine::Image> singleImage;
  std::shared_ptr<engine::Sprite> tipsSprite, searchSprite, coinsSprite, shuffleSprite;

  void SetSpin(const SpinItem& spin);
  // Without an entry: nothing changes.
  void SetSpin() {}
  // Exactly one of the four counts is positive and the other three are 0.
  static bool IsSingle(const SpinItem& spin);
  void ShowSingleSpin(const SpinItem& spin);
  void ShowSpin(const SpinItem& spin);

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace TesselFramework
