// Mesh colour effects: the vertical text gradient, the four-point remap and the sibling alpha.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/AlphaGradient.h"
#include "presentation/widgets/TextVerticalGradient.h"
#include "presentation/widgets/UIMeshModify.h"
#include "tests/engine/ui/UIFixture.h"

namespace presentationtest {
namespace {

using engine::Color32;
using engine::Vector3;
using TesselFramework::AlphaGradient;
using TesselFramework::TextVerticalGradient;
using TesselFramework::UIMeshModify;

// Each test changes a graphic's effect and reads back either the built mesh or the graphic's
// colour. Mesh effects show on the next rebuild of the mesh, whereas the sibling alpha is written
// to the colour while a frame runs, so those tests call Frame first.
class MeshEffectTest : public uitest::UIFixture {};

TEST_F(MeshEffectTest, TheGradientColoursEachGlyphsTopAndBottomEdges) {
  engine::Text* text = MakeText("Label", {400, 100}, "abc", 60);
  // The text's own colour is half transparent, so the full alpha expected at the top edge shows
  // that the gradient replaces the vertex colour and does not multiply it.
  text->set_color({1, 1, 1, 0.5f});
  auto* gradient = text->gameObject()->AddComponent<TextVerticalGradient>();
  gradient->colorTop = {1, 0, 0, 1};
  gradient->colorBottom = {0, 0, 1, 0.25f};
  std::vector<engine::UIVertex> stream;
  text->mesh().GetUIVertexStream(stream);
  ASSERT_EQ(stream.size(), 18u);
  const Color32 top{255, 0, 0, 255}, bottom = engine::Color(0, 0, 1, 0.25f).ToColor32();
  for (size_t glyph = 0; glyph < 3; ++glyph) {
    const size_t g = glyph * 6;
    // A glyph is two triangles of three vertices each. Entries 0, 1 and 5 lie on the top edge and
    // 2, 3 and 4 on the bottom, as two corners occur twice.
    for (size_t k : {0, 1, 5})
      EXPECT_EQ(stream[g + k].color, top);
    for (size_t k : {2, 3, 4})
      EXPECT_EQ(stream[g + k].color, bottom);
    EXPECT_GT(stream[g].position.y, stream[g + 2].position.y);  // the top edge is above
  }

  gradient->set_enabled(false);
  std::vector<engine::UIVertex> plain;
  text->mesh().GetUIVertexStream(plain);
  ASSERT_EQ(plain.size(), 18u);
  EXPECT_EQ(plain[0].color, engine::Color(1, 1, 1, 0.5f).ToColor32());
}

TEST_F(MeshEffectTest, FourBindPointsRemapAQuadAndFewerLeaveItAlone) {
  auto* image = Make("Img", {100, 50})->AddComponent<engine::Image>();
  image->set_color({0.2f, 0.3f, 0.4f, 1});
  auto* modify = image->gameObject()->AddComponent<UIMeshModify>();
  // Three points are one too few, so the quad keeps its own corners: for a 100 x 50 rect the top
  // left one is (-50, 25).
  modify->m_BindPos = {{0, 0, 0}, {0, 80, 5}, {120, 90, 0}};
  image->SetVerticesDirty();
  const auto& original = image->mesh();
  ASSERT_EQ(original.currentVertCount(), 4);
  EXPECT_EQ(original.vertices()[1].position, Vector3(-50, 25, 0));

  modify->m_BindPos.push_back({130, -10, 0});
  // m_BindPos is a plain field and cannot announce a change, so the mesh has to be marked for
  // rebuilding by hand.
  image->SetVerticesDirty();
  const auto& mesh = image->mesh();
  ASSERT_EQ(mesh.currentVertCount(), 4);
  EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  // The plain quad's corners in order: bottom-left, top-left, top-right, bottom-right.
  const engine::Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(mesh.vertices()[i].position, modify->m_BindPos[i]);
    // The image's own tint is not carried over; remapped vertices are plain white.
    EXPECT_EQ(mesh.vertices()[i].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(mesh.vertices()[i].uv0.xy(), uvs[i]);
  }
}

TEST_F(MeshEffectTest, SiblingsFadeByTheirPlaceAmongThemselves) {
  struct Case {
    int siblings;
    std::vector<float> alphas;
  };
  // The values fit 1 - step * (count - index), never below 0.2, with a step of 1 / count but at
  // most 0.2. For two siblings the step is 0.2: 1 - 0.4 = 0.6, then 0.8. For ten it is 0.1, so
  // index 3 gives 1 - 0.7 = 0.3.
  const Case cases[] = {
      {5, {0.2f, 0.2f, 0.4f, 0.6f, 0.8f}},
      {2, {0.6f, 0.8f}},
      {10, {0.2f, 0.2f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}},  // step 1 / 10
  };
  for (const Case& c : cases) {
    engine::GameObject* row = Make("Row", {10, 10});
    std::vector<engine::Image*> images;
    for (int i = 0; i < c.siblings; ++i) {
      auto* img = Make("Item", {10, 10}, row->transform())->AddComponent<engine::Image>();
      img->set_color({0.5f, 0.6f, 0.7f, 1});
      img->gameObject()->AddComponent<AlphaGradient>();
      images.push_back(img);
    }
    Frame();
    for (int i = 0; i < c.siblings; ++i) {
      EXPECT_NEAR(images[static_cast<size_t>(i)]->color().a, c.alphas[static_cast<size_t>(i)], 1e-5)
          << c.siblings << " siblings, sibling " << i;
      // Only the alpha may change; the colour channels keep what was set.
      EXPECT_FLOAT_EQ(images[static_cast<size_t>(i)]->color().g, 0.6f);
    }
    engine::DestroyImmediate(row);
  }
}

TEST_F(MeshEffectTest, TheSiblingAlphaFollowsAMove) {
  engine::GameObject* row = Make("Row", {10, 10});
  engine::Image* first = nullptr;
  for (int i = 0; i < 5; ++i) {
    auto* img = Make("Item", {10, 10}, row->transform())->AddComponent<engine::Image>();
    img->gameObject()->AddComponent<AlphaGradient>();
    if (!first) first = img;
  }
  Frame();
  EXPECT_NEAR(first->color().a, 0.2f, 1e-5);
  // The move takes the item from index 0 to 4 of five. Nothing else is called, so the next frame
  // has to notice the new place by itself.
  first->transform()->SetAsLastSibling();
  Frame();
  EXPECT_NEAR(first->color().a, 0.8f, 1e-5);
}

}  // namespace
}  // namespace presentationtest
