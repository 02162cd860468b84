#pragma once
// RewardLayout: where a group of reward icons is shown and how large. One to four rewards take
// the preset points of the template (pos1, pos2, pos3, pos4: one position per point, scale 0.8
// for one or two rewards, 0.6 for three or four); five or more are spread over two arcs above a
// centre `centerOffset` below the component: the kinds of orderTwoSectorsUp on the upper arc
// (radius[0]), those of orderTwoSectorsDown on the lower one (radius[1]). Rewards are first put
// in a fixed order of their kinds, so the same kinds always take the same places.
//
//   std::vector<PropItem> rewards = ...;
//   const auto& points = layout->GetRewardItemPos(rewards);   // rewards is now in place order
//   for (size_t i = 0; i < points.size(); ++i) Fly(rewards[i], points[i],
//   layout->GetRewardScale(i));
//
// Arcs: the upper one holds its rewards from 110 to 70 degrees (two or fewer), 115 to 65 (three)
// or angle[0] - 10 to angle[1] + 10 (four or more, scale 0.5); the lower one from 110 to 70 (two
// or fewer) or over angle[0] .. angle[1] (scale 0.5 from four on); scale 0.6 otherwise. Each
// reward sits in the middle of its equal share of its arc. A reward of a kind in neither list
// gets no point, and with angle or radius holding fewer than two values five or more rewards get
// none (a template fault).
//
// Item kinds are the game's prop ids (MainGame::PropEnum), which live above this folder: the
// lists hold their numbers (RewardKind), and the rewards are any type with a `propEnum` member of
// such an enumeration (PropItem).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace TesselFramework {

// The prop kinds the layout orders, by their prop ids.
struct RewardKind {
  static constexpr int32_t Coin = 1;
  static constexpr int32_t Tip = 2;
  static constexpr int32_t Search = 3;
  static constexpr int32_t Shuffle = 4;
  static constexpr int32_t Diamond = 19;
  static constexpr int32_t Ticket = 20;
  static constexpr int32_t Bee = 21;
  static constexpr int32_t Badges = 24;
  static constexpr int32_t Gems = 25;
  static constexpr int32_t Sticker = 27;
  static constexpr int32_t Star = 37;
  static constexpr int32_t SunLight = 38;
  static constexpr int32_t Butterfly = 39;
  static constexpr int32_t Coupon = 40;
  static constexpr int32_t Clover = 41;
};

class RewardLayout : public engine::Cloneable<RewardLayout> {
 public:
  static constexpr std::string_view kComponentName = "RewardLayout";

  // --- set on the template
  engine::Ref<engine::Transform> pos1;
  std::vector<engine::Ref<engine::Transform>> pos2, pos3, pos4, pos5, pos6, pos7, pos8;
  std::vector<float> angle;   // [0] start and [1] end of the wide arcs, degrees
  std::vector<float> radius;  // [0] the upper arc's, [1] the lower arc's, world units
  float centerOffset = 0;     // how far below the component the arcs' centre lies

  // --- results and order lists
  std::vector<engine::Vector3> m_RewardPos;
  std::vector<int32_t> orderOneSector;
  std::vector<int32_t> orderTwoSectorsUp;
  std::vector<int32_t> orderTwoSectorsDown;
  std::vector<int32_t> orderTwoSectors;
  std::vector<engine::Vector3> m_RewardScale;

  RewardLayout();

  // Orders propItems (two or more) and returns the world position of each placed reward, in the
  // order of the reordered list; the scales are computed with them.
  template <class Item>
  const std::vector<engine::Vector3>& GetRewardItemPos(std::vector<Item>& propItems) {
    const std::vector<int32_t>* order = OrderFor(propItems.size());
    if (order) propItems = SortRewardItems(propItems, *order);
    std::vector<int32_t> kinds;
    kinds.reserve(propItems.size());
    for (const Item& item : propItems)
      kinds.push_back(static_cast<int32_t>(item.propEnum));
    Place(kinds);
    return m_RewardPos;
  }
  // The scale at position index; (1, 1, 1) past the computed ones.
  engine::Vector3 GetRewardScale(int32_t index) const;
  // objs ordered by the place of each one's kind in orders (kinds not listed last), stable.
  template <class Item>
  static std::vector<Item> SortRewardItems(const std::vector<Item>& objs,
                                           const std::vector<int32_t>& orders) {
    std::vector<Item> sorted = objs;
    std::stable_sort(sorted.begin(), sorted.end(), [&orders](const Item& a, const Item& b) {
      return OrderKey(static_cast<int32_t>(a.propEnum), orders) <
             OrderKey(static_cast<int32_t>(b.propEnum), orders);
    });
    return sorted;
  }
  // itemCount points on an arc around center, from startAngle towards endAngle (degrees), each
  // in the middle of its equal share.
  static std::vector<engine::Vector3> CalculateSectorPositions(engine::Vector3 center, float radius,
                                                               float startAngle, float endAngle,
                                                               int32_t itemCount);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  static int32_t OrderKey(int32_t kind, const std::vector<int32_t>& orders);
  const std::vector<int32_t>* OrderFor(size_t count) const;
  // Fills the positions and scales for rewards of these kinds, already in order.
  void Place(const std::vector<int32_t>& kinds);
  void AddPoints(const std::vector<engine::Ref<engine::Transform>>& points, float scale);
  void AddArc(engine::Vector3 center, float arcRadius, float from, float to, int32_t count,
              float scale);
};

}  // namespace TesselFramework
