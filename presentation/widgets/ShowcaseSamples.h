#pragma once
// ShowcaseSamples: the sample data of the widget showcase (content/UI/Samples), the part of it
// that a template cannot hold: the rows of its list views, the prizes of its spin-reward cells
// and the kinds of its reward icons, which its reward layout then places.
//
// At start: `list` gets `listRows` rows whose first text reads "Row <n>", `grid` gets
// `gridCells` cells whose first text reads "<n>" (n from 1); the spin cells show, in turn, a
// prize pack, 50 coins alone, and 100 coins with 2 tips and 1 search; each of `rewardIcons` is
// a reward of the kind at its place in `rewardKinds` (RewardKind numbers), and the icons move
// to the places and scales that `rewards` gives them. Missing pieces are skipped.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace TesselFramework {

class RewardLayout;
class SpinReward;
class UGridListView;
class USimpleListView;

class ShowcaseSamples : public engine::Cloneable<ShowcaseSamples> {
 public:
  static constexpr std::string_view kComponentName = "ShowcaseSamples";

  engine::Ref<USimpleListView> list;
  int32_t listRows = 1000;
  engine::Ref<UGridListView> grid;
  int32_t gridCells = 60;
  std::vector<engine::Ref<SpinReward>> spins;
  engine::Ref<RewardLayout> rewards;
  std::vector<engine::Ref<engine::Transform>> rewardIcons;
  std::vector<int32_t> rewardKinds;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;

 private:
  void FillLists();
  void ShowPrizes();
  void PlaceRewards();
};

}  // namespace TesselFramework
