// Reward layout: the kind order, preset points for up to four rewards, the two arcs from five.
// Rewards are items of the game's own prop kinds, as the home screen passes them.
#include "presentation/widgets/RewardLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "config/PropEnum.h"
#include "tests/engine/EngineFixture.h"

namespace presentationtest {
namespace {

using engine::GameObject;
using engine::Vector3;
using MainGame::PropEnum;
using TesselFramework::RewardKind;
using TesselFramework::RewardLayout;

// The layout accepts lists of this local type and reads the kind from propEnum. The default count
// lets a test write just {PropEnum::Coin}; a count is given where two rewards of one kind must be
// told apart.
struct Reward {
  PropEnum propEnum;
  int32_t count = 1;
};

// Read after GetRewardItemPos, this shows the order the layout chose, because that call sorts the
// caller's own list in place.
std::vector<PropEnum> KindsOf(const std::vector<Reward>& rewards) {
  std::vector<PropEnum> kinds;
  for (const Reward& r : rewards)
    kinds.push_back(r.propEnum);
  return kinds;
}

// The arc points come from float sines and cosines, so they are compared within a thousandth
// instead of exactly.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
  EXPECT_NEAR(a.z, b.z, 1e-3);
}

class RewardLayoutTest : public enginetest::EngineFixture {
 protected:
  // The layout stands at (10, 20) and the preset points have no parent, so their positions are
  // world positions. A preset point must come back unchanged, without the layout's own position
  // added. For the arcs, radius holds the upper one first (3) and the lower one second (2).
  RewardLayoutTest() {
    GameObject* go = GameObject::Create("Rewards");
    go->transform()->set_position({10, 20, 0});
    layout = go->AddComponent<RewardLayout>();
    layout->pos1 = Point({1, 2, 0});
    layout->pos2 = {Point({-5, 0, 0}), Point({5, 0, 0})};
    layout->pos3 = {Point({-5, 0, 0}), Point({0, 0, 0}), Point({5, 0, 0})};
    layout->pos4 = {Point({-6, 0, 0}), Point({-2, 0, 0}), Point({2, 0, 0}), Point({6, 0, 0})};
    layout->angle = {150, 30};
    layout->radius = {3, 2};
    layout->centerOffset = 4;
  }
  static engine::Transform* Point(Vector3 at) {
    GameObject* p = GameObject::Create("Point");
    p->transform()->set_position(at);
    return p->transform();
  }
  // The point of an arc at `degrees` around the layout's centre.
  static Vector3 OnArc(float radius, float degrees) {
    // The centre is the layout's position lowered by centerOffset: 20 - 4 = 16. Angles run
    // counterclockwise from the right, so 90 degrees on the upper arc is the top point, (10, 19).
    const float a = degrees * 0.017453292f;
    return {10 + std::cos(a) * radius, 16 + std::sin(a) * radius, 0};
  }

  RewardLayout* layout = nullptr;
};

TEST_F(RewardLayoutTest, TheKindNumbersAreTheGamesPropIds) {
  EXPECT_EQ(RewardKind::Coin, static_cast<int32_t>(PropEnum::Coin));
  EXPECT_EQ(RewardKind::Tip, static_cast<int32_t>(PropEnum::Tip));
  EXPECT_EQ(RewardKind::Search, static_cast<int32_t>(PropEnum::Search));
  EXPECT_EQ(RewardKind::Shuffle, static_cast<int32_t>(PropEnum::Shuffle));
  EXPECT_EQ(RewardKind::Diamond, static_cast<int32_t>(PropEnum::Diamond));
  EXPECT_EQ(RewardKind::Ticket, static_cast<int32_t>(PropEnum::Ticket));
  EXPECT_EQ(RewardKind::Bee, static_cast<int32_t>(PropEnum::Bee));
  EXPECT_EQ(RewardKind::Badges, static_cast<int32_t>(PropEnum::Badges));
  EXPECT_EQ(RewardKind::Gems, static_cast<int32_t>(PropEnum::Gems));
  EXPECT_EQ(RewardKind::Sticker, static_cast<int32_t>(PropEnum::Sticker));
  EXPECT_EQ(RewardKind::Star, static_cast<int32_t>(PropEnum::Star));
  EXPECT_EQ(RewardKind::SunLight, static_cast<int32_t>(PropEnum::SunLight));
  EXPECT_EQ(RewardKind::Butterfly, static_cast<int32_t>(PropEnum::Butterfly));
  EXPECT_EQ(RewardKind::Coupon, static_cast<int32_t>(PropEnum::Coupon));
  EXPECT_EQ(RewardKind::Clover, static_cast<int32_t>(PropEnum::Clover));
  // Fifteen is also the number of kinds compared above, so a kind added to the order needs a
  // comparison here as well as a new count.
  EXPECT_EQ(layout->orderTwoSectors.size(), 15u);
}

TEST_F(RewardLayoutTest, UpToFourRewardsTakeThePresetPoints) {
  std::vector<Reward> one{{PropEnum::Coin}};
  ASSERT_EQ(layout->GetRewardItemPos(one).size(), 1u);
  ExpectNear(layout->m_RewardPos[0], {1, 2, 0});
  // Scales belong to the latest GetRewardItemPos call: a lone reward gets 0.8, and an index past
  // the placed rewards gets 1.
  ExpectNear(layout->GetRewardScale(0), {0.8f, 0.8f, 0.8f});
  ExpectNear(layout->GetRewardScale(1), {1, 1, 1});

  std::vector<Reward> three{{PropEnum::Coin}, {PropEnum::Gems}, {PropEnum::Tip}};
  ASSERT_EQ(layout->GetRewardItemPos(three).size(), 3u);
  EXPECT_EQ(KindsOf(three), (std::vector<PropEnum>{PropEnum::Gems, PropEnum::Coin, PropEnum::Tip}));
  ExpectNear(layout->GetRewardScale(2), {0.6f, 0.6f, 0.6f});

  // A kind the lists lack goes last; equal kinds keep their order.
  std::vector<Reward> four{
      {PropEnum::Bg, 1}, {PropEnum::Tip, 1}, {PropEnum::Tip, 2}, {PropEnum::Diamond}};
  // Four rewards now meet three points. Sorting still covers all four, so the caller gets a fully
  // ordered list but fewer positions than rewards.
  layout->pos4.pop_back();  // a missing point: one position fewer
  EXPECT_EQ(layout->GetRewardItemPos(four).size(), 3u);
  EXPECT_EQ(KindsOf(four),
            (std::vector<PropEnum>{PropEnum::Diamond, PropEnum::Tip, PropEnum::Tip, PropEnum::Bg}));
  // The counts tell the two Tip rewards apart: 1 still before 2 shows that the sort is stable.
  EXPECT_EQ(four[1].count, 1);
  EXPECT_EQ(four[2].count, 2);

  std::vector<Reward> none;
  EXPECT_TRUE(layout->GetRewardItemPos(none).empty());
}

TEST_F(RewardLayoutTest, SixRewardsSplitIntoTwoAboveAndFourBelow) {
  std::vector<Reward> six{{PropEnum::Coin}, {PropEnum::Star},   {PropEnum::Gems},
                          {PropEnum::Tip},  {PropEnum::Search}, {PropEnum::Diamond}};
  // The list is not rebuilt between passes, so the second pass hands in the order the first one
  // left and must find nothing to change.
  for (int pass = 0; pass < 2; ++pass) {  // the second call gives the same again
    const auto& points = layout->GetRewardItemPos(six);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(KindsOf(six),
              (std::vector<PropEnum>{PropEnum::Star, PropEnum::Coin, PropEnum::Gems,
                                     PropEnum::Diamond, PropEnum::Search, PropEnum::Tip}));
    // Two rewards share the arc from 110 to 70 degrees, 20 each, and sit in the middle of their
    // shares: 100 and 80.
    ExpectNear(points[0], OnArc(3, 100));
    ExpectNear(points[1], OnArc(3, 80));
    for (int i = 0; i < 4; ++i) {
      // Four rewards share 150 to 30 degrees, 30 each, which gives 135, 105, 75 and 45. The lower
      // arc's points follow the upper arc's in the same list, hence the 2 + i.
      ExpectNear(points[static_cast<size_t>(2 + i)], OnArc(2, 150 - 30 * (i + 0.5f)));
      ExpectNear(layout->GetRewardScale(2 + i), {0.5f, 0.5f, 0.5f});
    }
    // The scale follows the number of rewards on the same arc, not the total: 0.6 for the two
    // above, 0.5 for the four below.
    ExpectNear(layout->GetRewardScale(0), {0.6f, 0.6f, 0.6f});
  }
}

TEST_F(RewardLayoutTest, ArcsByHowManyRewardsEachHolds) {
  struct Case {
    std::vector<Reward> rewards;
    // Degrees; upFrom is the larger because rewards run from left to right, against the direction
    // in which angles grow.
    float upFrom, upTo, upScale;  // upper arc
    int up;
  };
  const Case cases[] = {
      // three above (115 to 65), two below (110 to 70)
      {{{PropEnum::Coin}, {PropEnum::Star}, {PropEnum::Bee}, {PropEnum::Tip}, {PropEnum::Gems}},
       115,
       65,
       0.6f,
       3},
      // four above: the wide arc, 10 degrees more on each side
      {{{PropEnum::Coin}, {PropEnum::Star}, {PropEnum::Bee}, {PropEnum::Clover}, {PropEnum::Gems}},
       140,
       40,
       0.5f,
       4},
  };
  for (const Case& c : cases) {
    // The cases are const and the layout sorts what it is given, so it works on a copy.
    std::vector<Reward> rewards = c.rewards;
    const auto& points = layout->GetRewardItemPos(rewards);
    ASSERT_EQ(points.size(), 5u);
    // Negative, as the angle falls along the arc. With three above it is -50 / 3, so the rewards
    // sit at about 106.7, 90 and 73.3 degrees.
    const float share = (c.upTo - c.upFrom) / static_cast<float>(c.up);
    for (int i = 0; i < c.up; ++i) {
      ExpectNear(points[static_cast<size_t>(i)], OnArc(3, c.upFrom + share * (i + 0.5f)));
      ExpectNear(layout->GetRewardScale(i), {c.upScale, c.upScale, c.upScale});
    }
    const int down = 5 - c.up;
    // The lower arc keeps its 40 degrees for one or two rewards: two sit at 100 and 80, a single
    // one at the top, 90.
    const float downShare = -40.0f / static_cast<float>(down);
    for (int i = 0; i < down; ++i)
      ExpectNear(points[static_cast<size_t>(c.up + i)], OnArc(2, 110 + downShare * (i + 0.5f)));
  }
}

TEST_F(RewardLayoutTest, FiveRewardsWithoutTwoAnglesOrRadiiGetNoPositions) {
  const std::vector<Reward> five{
      {PropEnum::Coin}, {PropEnum::Star}, {PropEnum::Bee}, {PropEnum::Tip}, {PropEnum::Gems}};
  // The first pass leaves one angle, the second one radius. Either shortage must give an empty
  // result and a neutral scale.
  for (int broken = 0; broken < 2; ++broken) {
    std::vector<Reward> rewards = five;
    (broken == 0 ? layout->angle : layout->radius) = {10};
    EXPECT_TRUE(layout->GetRewardItemPos(rewards).empty());
    EXPECT_EQ(layout->GetRewardScale(0), Vector3(1, 1, 1));
    // Both settings are restored, so the second pass lacks only a radius and the check after the
    // loop has a complete layout.
    layout->angle = {150, 30};
    layout->radius = {3, 2};
  }
  // A kind in neither list takes no point.
  std::vector<Reward> odd{
      {PropEnum::Coin}, {PropEnum::Star}, {PropEnum::Bg}, {PropEnum::Tip}, {PropEnum::Gems}};
  EXPECT_EQ(layout->GetRewardItemPos(odd).size(), 4u);
}

TEST_F(RewardLayoutTest, SectorPointsSitInTheMiddleOfTheirShares) {
  // 90 degrees in three shares of 30 puts the points at 15, 45 and 75 degrees; the radians below
  // are the first two. The centre's z, 7, is carried over to the points.
  const auto points = RewardLayout::CalculateSectorPositions({0, 0, 7}, 10, 0, 90, 3);
  ASSERT_EQ(points.size(), 3u);
  ExpectNear(points[0], {10 * std::cos(0.2617994f), 10 * std::sin(0.2617994f), 7});
  ExpectNear(points[1], {10 * std::cos(0.7853982f), 10 * std::sin(0.7853982f), 7});
  // With no points to place there is no share to work out, and the result is empty.
  EXPECT_TRUE(RewardLayout::CalculateSectorPositions({}, 1, 0, 90, 0).empty());
}

}  // namespace
}  // namespace presentationtest
