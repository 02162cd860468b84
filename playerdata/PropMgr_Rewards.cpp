// The reward-list operations of PropMgr: building, merging, grouping and random picks.
#include <algorithm>

#include "playerdata/PropMgr.h"

namespace MainGame {
namespace {

template <class Item, class KeyOf>
std::vector<Item> Merge(std::span<const Item> items, KeyOf keyOf) {
  // The result keeps the order in which the keys first appear. The first item of a key is copied
  // whole and later ones only add their count to that copy, so any other field comes from the
  // first. Ticket 2, Gems 1, Ticket 3 gives Ticket 5, Gems 1. The input list is not changed.
  std::vector<Item> merged;
  for (const Item& item : items) {
    auto same = std::find_if(merged.begin(), merged.end(),
                             [&](const Item& m) { return keyOf(m) == keyOf(item); });
    if (same == merged.end()) {
      merged.push_back(item);
    } else {
      same->count += item.count;
    }
  }
  return merged;
}

// The layout group of a prop: 0 rubies, tickets and gems; 1 stickers and sunlight; 2 the rest.
int LayoutGroup(PropEnum prop) {
  switch (prop) {
    case PropEnum::Diamond:
    case PropEnum::Ticket:
    case PropEnum::Gems:
      return 0;
    case PropEnum::Sticker:
    case PropEnum::SunLight:
      return 1;
    default:
      return 2;
  }
}

}  // namespace

std::vector<PropItem> PropMgr::CreatePropItems(PropEnum prop, int32_t count) {
  return {PropItem(prop, count)};
}

std::vector<PropItem> PropMgr::CreatePropItems(std::span<const PropEnum> type,
                                               std::span<const int32_t> count) {
  std::vector<PropItem> items;
  // The lists are paired by position and the longer one is cut: three props with two counts give
  // two items.
  for (size_t i = 0; i < type.size() && i < count.size(); ++i)
    items.emplace_back(type[i], count[i]);
  return items;
}

std::vector<PropItem> PropMgr::CreatePropItems(const std::vector<std::vector<int32_t>>& rewards) {
  std::vector<PropItem> items;
  for (const std::vector<int32_t>& row : rewards) {
    // A row is read as prop number, then count. Shorter rows are skipped and further columns are
    // ignored, so the result can hold fewer items than there are rows.
    if (row.size() >= 2) items.emplace_back(static_cast<PropEnum>(row[0]), row[1]);
  }
  return items;
}

std::vector<PropItem> PropMgr::MergePropItems(std::span<const PropItem> propItems) {
  return Merge(propItems, [](const PropItem& item) { return item.propEnum; });
}

std::vector<PropInfo> PropMgr::MergePropItems(std::span<const PropInfo> propItems) {
  return Merge(propItems, [](const PropInfo& item) { return item.propType; });
}

std::vector<PropEnum> PropMgr::GetPropEnumsByPropType(std::span<const PropItem> propItems,
                                                      PropTypeEnum typeEnum) const {
  std::vector<PropEnum> props;
  for (const PropItem& item : propItems) {
    if (GetPropType(item.propEnum) == typeEnum) props.push_back(item.propEnum);
  }
  return props;
}

std::optional<std::vector<std::vector<int32_t>>> PropMgr::TrySortPropItems(
    std::vector<PropItem>* propItems) {
  // No value means a null list only; an empty list takes the next branch and gives one empty
  // group.
  if (propItems == nullptr) return std::nullopt;
  std::vector<std::vector<int32_t>> groups;
  if (propItems->size() < 4) {
    std::vector<int32_t> all(propItems->size());
    for (size_t i = 0; i < all.size(); ++i)
      all[i] = static_cast<int32_t>(i);
    groups.push_back(std::move(all));
    return groups;
  }
  std::vector<PropItem> sorted;
  // One pass per layout group keeps the order inside each group. The indices point into the sorted
  // list, not the old one: Sticker, Gems, Ticket, SunLight becomes Gems, Ticket, Sticker, SunLight
  // with groups {0, 1} and {2, 3}.
  for (int group = 0; group < 3; ++group) {
    std::vector<int32_t> indices;
    for (const PropItem& item : *propItems) {
      if (LayoutGroup(item.propEnum) != group) continue;
      indices.push_back(static_cast<int32_t>(sorted.size()));
      sorted.push_back(item);
    }
    // Empty groups are dropped, so a position in the result does not tell which layout group it
    // is.
    if (!indices.empty()) groups.push_back(std::move(indices));
  }
  *propItems = std::move(sorted);
  return groups;
}

std::vector<int32_t> PropMgr::GetRandomReward(int32_t rewardCount, int32_t allRewardCount) {
  std::vector<int32_t> picks;
  if (allRewardCount <= 0) return picks;
  // Capping at the number of rewards leaves a free slot for each pick, without which the search
  // below would never end. A negative rewardCount gives no picks.
  const int32_t wanted = std::min(rewardCount, allRewardCount);
  std::vector<bool> taken(static_cast<size_t>(allRewardCount), false);
  base::Random& random = base::Random::Global();
  for (int32_t i = 0; i < wanted; ++i) {
    int32_t pick = random.Range(0, allRewardCount);
    // A slot already taken moves the pick to the next free one, wrapping at the end: of 5 rewards
    // with 3 and 4 taken, a draw of 3 ends at 0. The picks are therefore distinct, in the order
    // drawn.
    while (taken[static_cast<size_t>(pick)])
      pick = (pick + 1) % allRewardCount;
    taken[static_cast<size_t>(pick)] = true;
    picks.push_back(pick);
  }
  return picks;
}

}  // namespace MainGame
