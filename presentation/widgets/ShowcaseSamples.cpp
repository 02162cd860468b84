/*
 * Feeds sample data to the showcase widgets once, at start. Lists receive a render callback and a
 * count, spin cells receive prizes from a fixed table, and reward icons are moved to points
 * computed by the layout. The three steps are independent, so a missing widget in one does not
 * stop the others.
 */
#include "presentation/widgets/ShowcaseSamples.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/RewardLayout.h"
#include "presentation/widgets/SpinItem.h"
#include "presentation/widgets/SpinReward.h"
#include "presentation/widgets/UGridListView.h"
#include "presentation/widgets/USimpleListView.h"

namespace TesselFramework {
namespace {

// The render callback of a sample list: the cell's first text shows prefix + (index + 1).
CellRenderAction Numbered(std::string prefix) {
  // The prefix is moved into the callback, which therefore owns its text after FillLists returns.
  return [prefix = std::move(prefix)](engine::RectTransform* cell, int32_t index) {
    if (auto* text =
            cell ? cell->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr)
      text->set_text(prefix + std::to_string(index + 1));
  };
}

struct SampleReward {
  int32_t propEnum;
  engine::Transform* icon;
};

}  // namespace

void ShowcaseSamples::OnCloned(const engine::CloneMap& map) {
  list = map.Remap(list);
  grid = map.Remap(grid);
  for (auto& spin : spins)
    spin = map.Remap(spin);
  rewards = map.Remap(rewards);
  for (auto& icon : rewardIcons)
    icon = map.Remap(icon);
}

void ShowcaseSamples::Start() {
  FillLists();
  ShowPrizes();
  PlaceRewards();
}

void ShowcaseSamples::FillLists() {
  if (USimpleListView* rows = list.get()) {
    // The callback goes in before the count, so it is already set when the list learns it has
    // rows.
    rows->SetCellRenderAction(Numbered("Row "));
    rows->SetDataCount(listRows);
  }
  if (UGridListView* cells = grid.get()) {
    cells->SetCellRenderAction(Numbered(""));
    cells->SetDataCount(gridCells);
  }
}

void ShowcaseSamples::ShowPrizes() {
  SpinItem prizes[3];
  prizes[0].pack = 1;
  prizes[1].coins = 50;
  prizes[2].coins = 100;
  prizes[2].tips = 2;
  prizes[2].search = 1;
  for (size_t i = 0; i < spins.size(); ++i) {
    // The three prizes repeat: a fourth cell shows the pack again.
    if (SpinReward* spin = spins[i].get()) spin->SetSpin(prizes[i % 3]);
  }
}

void ShowcaseSamples::PlaceRewards() {
  RewardLayout* layout = rewards.get();
  if (!layout) return;
  std::vector<SampleReward> items;
  // An icon without a kind, or a kind without an icon, is left out.
  for (size_t i = 0; i < std::min(rewardIcons.size(), rewardKinds.size()); ++i) {
    // Null icons are dropped here, so from now on indices refer to items, not to rewardIcons;
    // points and scales are looked up by that compacted index.
    if (engine::Transform* icon = rewardIcons[i].get()) items.push_back({rewardKinds[i], icon});
  }
  const std::vector<engine::Vector3> points = layout->GetRewardItemPos(items);
  for (size_t i = 0; i < items.size(); ++i) {
    // A kind the layout does not place keeps its icon out of sight.
    items[i].icon->gameObject()->SetActive(i < points.size());
    if (i >= points.size()) continue;
    items[i].icon->set_position(points[i]);
    items[i].icon->set_localScale(layout->GetRewardScale(static_cast<int32_t>(i)));
  }
}

}  // namespace TesselFramework
