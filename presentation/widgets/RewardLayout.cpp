/*
 * Turns a list of reward kinds into two parallel lists, where entry i of m_RewardPos and of
 * m_RewardScale belong to the same reward. The constructor fills the order lists, OrderFor picks
 * one by reward count for sorting, and Place then fills the results from preset points or arcs.
 * Place relies on the kinds being sorted already, as it only counts them per arc.
 */
#include "presentation/widgets/RewardLayout.h"

#include <cmath>

#include "engine/Transform.h"

namespace TesselFramework {

using engine::Vector3;

RewardLayout::RewardLayout() {
  using K = RewardKind;
  orderOneSector = {K::Gems,      K::Diamond, K::Ticket,  K::Badges,   K::Clover,
                    K::Butterfly, K::Star,    K::Coin,    K::Coupon,   K::Bee,
                    K::Search,    K::Tip,     K::Shuffle, K::SunLight, K::Sticker};
  orderTwoSectorsUp = {K::Badges, K::Butterfly, K::Clover, K::Star, K::Bee, K::Coin, K::Coupon};
  orderTwoSectorsDown = {K::Gems, K::Diamond, K::Ticket,   K::Search,
                         K::Tip,  K::Shuffle, K::SunLight, K::Sticker};
  // Upper kinds come first because Place appends the upper arc's points first; another order would
  // pair rewards with the wrong points.
  orderTwoSectors = orderTwoSectorsUp;
  orderTwoSectors.insert(orderTwoSectors.end(), orderTwoSectorsDown.begin(),
                         orderTwoSectorsDown.end());
}

void RewardLayout::OnCloned(const engine::CloneMap& map) {
  pos1 = map.Remap(pos1);
  for (auto* list : {&pos2, &pos3, &pos4, &pos5, &pos6, &pos7, &pos8}) {
    for (auto& point : *list)
      point = map.Remap(point);
  }
}

int32_t RewardLayout::OrderKey(int32_t kind, const std::vector<int32_t>& orders) {
  auto it = std::find(orders.begin(), orders.end(), kind);
  // The maximum sorts unlisted kinds last and is also Place's test for a kind missing from a list.
  // Star in orderTwoSectorsUp gives 3.
  return it == orders.end() ? std::numeric_limits<int32_t>::max()
                            : static_cast<int32_t>(it - orders.begin());
}

const std::vector<int32_t>* RewardLayout::OrderFor(size_t count) const {
  if (count >= 5) return &orderTwoSectors;
  if (count >= 2) return &orderOneSector;
  // No order is needed for zero or one reward, so the caller leaves the list as it is.
  return nullptr;
}

Vector3 RewardLayout::GetRewardScale(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_RewardScale.size()) return Vector3::one();
  return m_RewardScale[static_cast<size_t>(index)];
}

std::vector<Vector3> RewardLayout::CalculateSectorPositions(Vector3 center, float arcRadius,
                                                            float startAngle, float endAngle,
                                                            int32_t itemCount) {
  std::vector<Vector3> points;
  const float share = (endAngle - startAngle) / static_cast<float>(itemCount);
  for (int32_t i = 0; i < itemCount; ++i) {
    // Two items from 110 to 70 degrees have a share of -20 and sit at 100 and 80. With no items
    // the loop never runs, so the division by zero above has no effect.
    const float a = (startAngle + share * (static_cast<float>(i) + 0.5f)) * 0.017453292f;
    points.emplace_back(center.x + std::cos(a) * arcRadius, center.y + std::sin(a) * arcRadius,
                        center.z);
  }
  return points;
}

void RewardLayout::AddPoints(const std::vector<engine::Ref<engine::Transform>>& points,
                             float scale) {
  for (const auto& point : points) {
    // An unset point adds neither position nor scale, which keeps both lists in step but moves
    // later points one index up.
    if (!point) continue;
    m_RewardPos.push_back(point->position());
    m_RewardScale.emplace_back(scale, scale, scale);
  }
}

void RewardLayout::AddArc(Vector3 center, float arcRadius, float from, float to, int32_t count,
                          float scale) {
  for (const Vector3& p : CalculateSectorPositions(center, arcRadius, from, to, count)) {
    m_RewardPos.push_back(p);
    m_RewardScale.emplace_back(scale, scale, scale);
  }
}

void RewardLayout::Place(const std::vector<int32_t>& kinds) {
  // Results of the last call go first; the reference returned by GetRewardItemPos sees this too.
  m_RewardPos.clear();
  m_RewardScale.clear();
  switch (kinds.size()) {
    case 0:
      return;
    case 1:
      AddPoints({pos1}, 0.8f);
      return;
    case 2:
      AddPoints(pos2, 0.8f);
      return;
    case 3:
      AddPoints(pos3, 0.6f);
      return;
    case 4:
      AddPoints(pos4, 0.6f);
      return;
    default:
      break;
  }
  // Five or more: two arcs, which need both angles and both radii.
  if (angle.size() < 2 || radius.size() < 2) return;
  // Counts rewards, not distinct kinds: Bee, Coin, Coin, Gems, Tip give up 3 and down 2, so the
  // upper arc places its three at about 106.7, 90 and 73.3 degrees.
  int32_t up = 0, down = 0;
  for (int32_t kind : kinds) {
    if (OrderKey(kind, orderTwoSectorsUp) != std::numeric_limits<int32_t>::max()) ++up;
    if (OrderKey(kind, orderTwoSectorsDown) != std::numeric_limits<int32_t>::max()) ++down;
  }
  Vector3 center = transform()->position();
  center.y -= centerOffset;
  if (up <= 2) {
    AddArc(center, radius[0], 110, 70, up, 0.6f);
  } else if (up == 3) {
    AddArc(center, radius[0], 115, 65, up, 0.6f);
  } else {
    // With angles 130 and 50 this arc runs from 120 to 60, narrower than the lower one.
    AddArc(center, radius[0], angle[0] - 10, angle[1] + 10, up, 0.5f);
  }
  if (down <= 2) {
    AddArc(center, radius[1], 110, 70, down, 0.6f);
  } else {
    AddArc(center, radius[1], angle[0], angle[1], down, down == 3 ? 0.6f : 0.5f);
  }
}

}  // namespace TesselFramework
