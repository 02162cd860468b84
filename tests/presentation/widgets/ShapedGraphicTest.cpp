// Shaped graphics: rounded sprite and texture images, the hollow circle and the guide mask, read
// through the meshes they build (what they cover, where their arcs lie).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/ui/Sprite.h"
#include "presentation/widgets/GuideMaskImage.h"
#include "presentation/widgets/HollowCircleImage.h"
#include "presentation/widgets/RoundedImage.h"
#include "presentation/widgets/RoundedRawImage.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/presentation/widgets/MeshCoverage.h"

namespace presentationtest {
namespace {

using engine::Vector2;
using TesselFramework::GuideMaskImage;
using TesselFramework::HollowCircleImage;
using TesselFramework::RoundedImage;
using TesselFramework::RoundedRawImage;

class ShapedGraphicTest : public uitest::UIFixture {
 protected:
  template <class G>
  G* MakeGraphic(Vector2 size) {
    return Make("Shape", size)->AddComponent<G>();
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  // The smaller angle between two directions, degrees.
  static float AngleBetween(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
  }
};

TEST_F(ShapedGraphicTest, ARoundedImageKeepsItsRadiusWithinHalfItsSides) {
  auto* img = MakeGraphic<RoundedImage>({200, 60});
  img->TriangleNum = 5;
  img->Radius = 100;  // more than half the height: semicircular ends of radius 30
  const auto& mesh = img->mesh();
  ASSERT_EQ(mesh.currentVertCount(), 12 + 4 * 6);
  EXPECT_EQ(mesh.currentIndexCount(), 3 * (6 + 4 * 5));
  const auto& v = mesh.vertices();
  const Vector2 rightCentre = v[7].position.xy(), leftCentre = v[3].position.xy();
  uitest::ExpectNear(rightCentre, {70, 0});
  uitest::ExpectNear(leftCentre, {-70, 0});
  for (int i = 12; i < 12 + 12; ++i)  // the two top corners' arcs
    EXPECT_NEAR(
        Distance(v[static_cast<size_t>(i)].position.xy(), i < 18 ? rightCentre : leftCentre), 30,
        1e-3);
  EXPECT_TRUE(Covers(mesh, {0, 29}));
  EXPECT_TRUE(Covers(mesh, {-99, 0}));
  EXPECT_FALSE(Covers(mesh, {-99, 29}));  // the corner itself is cut away

  img->Radius = -5;  // no rounding
  img->SetVerticesDirty();
  EXPECT_TRUE(Covers(img->mesh(), {-99.5f, 29.5f}));
}

TEST_F(ShapedGraphicTest, ARoundedImagesCornerArcsEndOnTheVerySameVerticesAsItsBands) {
  // Sizes whose halves are not whole: the arcs' ends, worked out from their centres, would land
  // a rounding error off the bands' corners and leave a hair-thin gap between them.
  auto* img = MakeGraphic<RoundedImage>({200.3f, 61.7f});
  img->Radius = 23.9f;
  img->TriangleNum = 6;
  const auto& v = img->mesh().vertices();
  ASSERT_EQ(v.size(), 12u + 4 * 7);
  // Per corner (top-right, top-left, bottom-left, bottom-right): the band vertex it starts on
  // and the one it ends on.
  const size_t ends[4][2] = {{10, 6}, {2, 0}, {1, 5}, {9, 11}};
  for (size_t k = 0; k < 4; ++k) {
    const size_t first = 12 + 7 * k, last = first + 6;
    EXPECT_EQ(v[first].position, v[ends[k][0]].position) << "corner " << k;
    EXPECT_EQ(v[last].position, v[ends[k][1]].position) << "corner " << k;
    EXPECT_EQ(v[first].uv0, v[ends[k][0]].uv0) << "corner " << k;
  }
}

TEST_F(ShapedGraphicTest, ARoundedImageMapsItsCornersIntoItsSpritesPartOfTheTexture) {
  auto texture = SolidTexture(64, 32, {255, 255, 255, 255});
  auto sprite = engine::Sprite::Create(texture, engine::Rect(32, 0, 32, 32));
  auto* img = MakeGraphic<RoundedImage>({100, 100});
  img->set_sprite(sprite);
  img->Radius = 25;
  const auto& v = img->mesh().vertices();
  // The sprite is the right half of the texture: u from 0.5 to 1; a quarter of the side rounds.
  EXPECT_NEAR(v[0].uv0.x, 0.5f, 1e-5);
  EXPECT_NEAR(v[0].uv0.y, 0.75f, 1e-5);
  EXPECT_NEAR(v[2].uv0.x, 0.5f + 0.125f, 1e-5);
  for (const auto& vertex : v) {
    EXPECT_GE(vertex.uv0.x, 0.5f - 1e-5);
    EXPECT_LE(vertex.uv0.x, 1 + 1e-5);
  }
}

TEST_F(ShapedGraphicTest, RoundedRawImageRadiusIsAShareOfItsWidth) {
  struct Case {
    float radius;
    float corner;
  };
  for (const Case c : {Case{10, 20}, Case{1, 100}, Case{0, 100}, Case{4, 50}}) {
    auto* img = MakeGraphic<RoundedRawImage>({200, 300});
    img->Radius = c.radius;
    EXPECT_FLOAT_EQ(img->CornerRadius(200), c.corner) << c.radius;
    const auto& v = img->mesh().vertices();
    uitest::ExpectNear(v[0].position.xy(), {-100, c.corner - 150});
    // The bottom-left corner's centre, then its arc: all at the corner radius.
    const Vector2 centre = v[12].position.xy();
    for (int i = 13; i < 13 + 11; ++i)
      EXPECT_NEAR(Distance(v[static_cast<size_t>(i)].position.xy(), centre), c.corner, 1e-3);
  }
}

TEST_F(ShapedGraphicTest, RoundedRawImageSpansTheWholeTextureAndMendsItsSettings) {
  auto* img = MakeGraphic<RoundedRawImage>({200, 200});
  img->set_uvRect({0.25f, 0.25f, 0.5f, 0.5f});  // not used: the texture spans the rectangle
  img->Radius = -3;
  img->TriangleNum = 0;
  const auto& mesh = img->mesh();
  EXPECT_EQ(img->Radius, 0);
  EXPECT_EQ(img->TriangleNum, 1);
  for (const auto& vertex : mesh.vertices()) {
    EXPECT_NEAR(vertex.uv0.x, vertex.position.x / 200 + 0.5f, 1e-5);
    EXPECT_NEAR(vertex.uv0.y, vertex.position.y / 200 + 0.5f, 1e-5);
  }
  // Radius 0: corners of half the width, a disc.
  EXPECT_TRUE(Covers(mesh, {0, 0}));
  EXPECT_TRUE(Covers(mesh, {0, 99}));
  EXPECT_FALSE(Covers(mesh, {-99, 99}));
}

TEST_F(ShapedGraphicTest, HollowCircleCutsItsQuartersAtWholeDegreeSteps) {
  struct Case {
    int triangles;
    float step;
  };
  for (const Case c : {Case{6, 15}, Case{7, 12}}) {
    auto* img = MakeGraphic<HollowCircleImage>({400, 400});
    img->center = {30, -20};
    img->Radius = 100;
    img->TriangleNum = c.triangles;
    const auto& mesh = img->mesh();
    const auto& v = mesh.vertices();
    ASSERT_EQ(mesh.currentVertCount(), 12 + 4 * c.triangles);
    for (int q = 0; q < 4; ++q) {
      for (int j = 0; j < c.triangles; ++j) {
        const auto& p = v[static_cast<size_t>(12 + q * c.triangles + j)].position.xy();
        EXPECT_NEAR(
            AngleBetween(ClockwiseDegrees(img->center, p),
                         90.0f * static_cast<float>(q) + c.step * static_cast<float>(j + 1)),
            0, 1e-2);
        EXPECT_NEAR(Distance(p, img->center), 100, 1e-3);
      }
    }
    // The first quarter's last triangle: its square corner, the right point and the vertex
    // before the last one.
    const auto& idx = mesh.indices();
    const size_t last = idx.size() / 3 - 3 * static_cast<size_t>(c.triangles) - 1;
    EXPECT_EQ(idx[last * 3], 2);
    EXPECT_EQ(idx[last * 3 + 1], 11);
    EXPECT_NEAR(
        ClockwiseDegrees(img->center, v[static_cast<size_t>(idx[last * 3 + 2])].position.xy()),
        90 - (c.triangles == 7 ? 18.0f : 15.0f), 1e-2);
    // The hole is open, the cover closed right up to the circle.
    for (float deg = 0; deg < 360; deg += 7) {
      const float a = deg * std::numbers::pi_v<float> / 180;
      const Vector2 dir{std::sin(a), std::cos(a)};
      EXPECT_FALSE(Covers(mesh, img->center + dir * 95)) << deg;
      EXPECT_TRUE(Covers(mesh, img->center + dir * 104)) << deg;
    }
    EXPECT_TRUE(Covers(mesh, {-199, 199}));
    engine::DestroyImmediate(img->gameObject());
  }
}

TEST_F(ShapedGraphicTest, AHoleThatTouchesTheEdgeGivesThePlainCover) {
  auto* img = MakeGraphic<HollowCircleImage>({200, 200});
  img->Radius = 100;
  EXPECT_EQ(img->mesh().currentVertCount(), 4);
  EXPECT_TRUE(Covers(img->mesh(), {0, 0}));
}

TEST_F(ShapedGraphicTest, GuideMaskRoundsTheHoleByAShareOfItsWidth) {
  auto* mask = MakeGraphic<GuideMaskImage>({1000, 1000});
  engine::GameObject* target = Make("Target", {100, 60});
  target->rectTransform()->set_anchoredPosition({200, -100});
  Frame();  // wakes: no target, a hole of no size
  EXPECT_TRUE(Covers(mask->mesh(), {0, 0.5f}));
  EXPECT_TRUE(Covers(mask->mesh(), {-499, 499}));

  mask->SetTargetRect(target->rectTransform());
  uitest::ExpectNear(mask->inner_lb, {150, -130});
  uitest::ExpectNear(mask->inner_rt, {250, -70});
  EXPECT_FLOAT_EQ(mask->CornerRadius(), 10);
  mask->Radius = 0;
  EXPECT_FLOAT_EQ(mask->CornerRadius(), 50);
  mask->Radius = 10;
  mask->SetVerticesDirty();
  const auto& mesh = mask->mesh();
  EXPECT_FALSE(Covers(mesh, {200, -100}));
  EXPECT_FALSE(Covers(mesh, {151, -100}));
  EXPECT_TRUE(Covers(mesh, {151, -129}));  // the hole's corner is rounded off
  EXPECT_TRUE(Covers(mesh, {140, -100}));
  EXPECT_TRUE(Covers(mesh, {-400, 400}));

  mask->ShowHollowOut = false;
  mask->SetVerticesDirty();
  EXPECT_EQ(mask->mesh().currentIndexCount(), 6);
  EXPECT_TRUE(Covers(mask->mesh(), {200, -100}));
}

TEST_F(ShapedGraphicTest, GuideMaskFollowsAMovingTargetOnlyWhenAsked) {
  auto* mask = MakeGraphic<GuideMaskImage>({1000, 1000});
  engine::GameObject* target = Make("Target", {100, 100});
  mask->SetTargetRect(target->rectTransform());
  Frame();
  target->rectTransform()->set_anchoredPosition({300, 0});
  Frame();
  uitest::ExpectNear(mask->inner_lb, {-50, -50});
  mask->realtimeRefresh = true;
  Frame();
  uitest::ExpectNear(mask->inner_lb, {250, -50});
  EXPECT_FALSE(Covers(mask->mesh(), {300, 0}));
}

}  // namespace
}  // namespace presentationtest
