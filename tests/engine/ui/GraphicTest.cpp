/*
 * Checks how UI graphics turn into meshes, draw-list quads and finally pixels, working from the
 * cheapest stage to the most complete. The mesh tests change a property and read mesh() straight
 * away, with no frame between. The drawing tests attach an offscreen 1080 x 1920 device, run
 * Frame() and then inspect the engine's draw list or the device's surface. That device is a local
 * of the test and the engine is handed only a raw pointer, so these tests end by setting the
 * engine's device back to null. The unit-order test needs no device, because it reads the UI
 * system's list of units after each frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/SdlRenderDevice.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/MaterialEffects.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UIFixture.h"

namespace uitest {
namespace {

// Area covered by a mesh's triangles.
float MeshArea(const VertexHelper& vh) {
  // Half the cross product of two edges is a triangle's area. The absolute value makes winding
  // irrelevant, so mirrored or counter-clockwise fills add up like others. Overlapping triangles
  // count twice, which means a mesh that covers its rectangle once is the only kind that matches
  // the rectangle's area.
  float area = 0;
  const auto& v = vh.vertices();
  const auto& idx = vh.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// Adds to the shared UI fixture a sprite whose borders are a quarter of its side, which gives the
// slicing test round numbers in both positions and texture coordinates.
class Graphics : public UIFixture {
 protected:
  // A 64 x 64 sprite with 16 px borders.
  std::shared_ptr<Sprite> BorderedSprite() {
    // The full-rectangle mesh type and four equal borders keep the expected grid symmetric: each
    // border is 16 of 64 px, so the inner texture coordinates fall at 0.25 and 0.75.
    return Sprite::Create(SolidTexture(64, 64, {255, 255, 255, 255}), Rect(0, 0, 64, 64),
                          {0.5f, 0.5f}, 100, 0, SpriteMeshType::FullRect, Vector4(16, 16, 16, 16));
  }
};

// Indexes into the vertices rely on the mesh order: four vertices to a quad, starting at the
// bottom-left quad, with vertex 0 its bottom-left corner and vertex 2 its top-right one. A change
// of that order breaks these checks even if the picture stays the same.
TEST_F(Graphics, SlicedImageKeepsBordersAndShrinksThemWhenTooSmall) {
  GameObject* go = Make("Sliced", {200, 100});
  auto* image = go->AddComponent<Image>(BorderedSprite());
  image->set_type(Image::Type::Sliced);
  const VertexHelper& mesh = image->mesh();
  ASSERT_EQ(mesh.currentVertCount(), 36);  // nine quads
  // Columns at -100, -84, 84, 100; rows at -50, -34, 34, 50.
  EXPECT_FLOAT_EQ(mesh.vertices()[0].position.x, -100);
  EXPECT_FLOAT_EQ(mesh.vertices()[2].position.x, -84);
  EXPECT_FLOAT_EQ(mesh.vertices()[2].position.y, -34);
  // Index 34 is vertex 2 of the ninth quad (8 * 4 + 2), the top-right corner of the whole image,
  // hence y = 50.
  EXPECT_FLOAT_EQ(mesh.vertices()[35 - 1].position.y, 50);
  // Inner texture coordinates at the borders: 16/64.
  EXPECT_FLOAT_EQ(mesh.vertices()[2].uv0.x, 0.25f);
  EXPECT_FLOAT_EQ(mesh.vertices()[2].uv0.y, 0.25f);

  // Leaving out the centre drops one quad of nine: 36 - 4 = 32 vertices.
  image->set_fillCenter(false);
  EXPECT_EQ(image->mesh().currentVertCount(), 32);

  // 20 px high: the 16 + 16 px borders shrink to 10 + 10.
  go->rectTransform()->set_sizeDelta({200, 20});
  image->set_fillCenter(true);
  const VertexHelper& small = image->mesh();
  // The bottom edge is at -10 and the shrunken border is 10 high, so the lower row ends at 0,
  // where the upper one begins. The middle row has no height left, and the area check shows that
  // the borders neither overlap nor leave a gap.
  EXPECT_FLOAT_EQ(small.vertices()[2].position.y, 0);
  EXPECT_NEAR(MeshArea(small), 200 * 20, 1e-2);
}

TEST_F(Graphics, FilledImageCoversTheFilledShare) {
  GameObject* go = Make("Filled", {100, 100});
  auto* image = go->AddComponent<Image>(BorderedSprite());
  image->set_type(Image::Type::Filled);
  // One fill setting and the area it should cover of the 100 x 100 image, whose full area is
  // 10000.
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
  };
  // In the 22.5 degree case the fill is a triangle with one leg of 100 and the other of 100 *
  // tan(22.5 deg), about 41.4, so it covers about 2071 and not the 2500 that a quarter share would
  // suggest. The amounts 0 and 1 pin the empty and the full mesh.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, true, 0.3f, 3000},
      {Image::FillMethod::Vertical, 1, true, 0.75f, 7500},
      {Image::FillMethod::Radial90, 0, true, 0.5f, 5000},
      {Image::FillMethod::Radial90, 2, false, 0.5f, 5000},
      // a quarter of a right angle from a corner of a square: tan(22.5 deg) / 2 of it
      {Image::FillMethod::Radial90, 0, true, 0.25f, 10000 * std::tan(0.3926991f) / 2},
      {Image::FillMethod::Radial180, 0, true, 0.5f, 5000},
      {Image::FillMethod::Radial360, 0, true, 0.5f, 5000},
      {Image::FillMethod::Radial360, 3, false, 0.25f, 2500},
      {Image::FillMethod::Radial360, 2, true, 1.0f, 10000},
      {Image::FillMethod::Radial360, 0, true, 0.0f, 0},
  };
  // One image serves all cases, so each sets all four properties; otherwise a value from the case
  // before would leak in.
  for (const Case& c : cases) {
    image->set_fillMethod(c.method);
    image->set_fillOrigin(c.origin);
    image->set_fillClockwise(c.clockwise);
    image->set_fillAmount(c.amount);
    EXPECT_NEAR(MeshArea(image->mesh()), c.area, 1.0)
        << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
  }
  // Horizontal from the right: the mesh hugs the right edge, texture coordinates follow.
  image->set_fillMethod(Image::FillMethod::Horizontal);
  image->set_fillOrigin(1);
  image->set_fillAmount(0.25f);
  const VertexHelper& mesh = image->mesh();
  // A quarter of 100 is 25 wide, so the mesh runs from x = 25 to the right edge at 50 and samples
  // the texture from u = 0.75.
  EXPECT_FLOAT_EQ(mesh.vertices()[0].position.x, 25);
  EXPECT_FLOAT_EQ(mesh.vertices()[0].uv0.x, 0.75f);
}

TEST_F(Graphics, SimpleImagePreservesAspectAndSetsNativeSize) {
  auto wide = Sprite::Create(SolidTexture(200, 100, {255, 255, 255, 255}), Rect(0, 0, 200, 100));
  GameObject* go = Make("Simple", {100, 100});
  auto* image = go->AddComponent<Image>(wide);
  image->set_preserveAspect(true);
  // The result holds left, bottom, right and top. The 2:1 sprite takes the full width of 100 and
  // therefore a height of 50, centred: -25 to 25.
  Vector4 d = image->GetDrawingDimensions(true);
  EXPECT_FLOAT_EQ(d.x, -50);
  EXPECT_FLOAT_EQ(d.y, -25);
  EXPECT_FLOAT_EQ(d.w, 25);
  image->SetNativeSize();
  ExpectNear(go->rectTransform()->rect().size(), {200, 100});
  EXPECT_FLOAT_EQ(image->preferredWidth(), 200);
}

// Scales the mesh about the local origin. Together with Shift it makes the order of effects
// visible, since scaling and moving do not commute.
class Halve : public Cloneable<Halve, BaseMeshEffect> {
 public:
  void ModifyMesh(VertexHelper& vh) override {
    // Returns early while inactive, so a disabled Halve leaves the mesh as it was.
    if (!IsActive()) return;
    UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
      vh.PopulateUIVertex(v, i);
      v.position = v.position * 0.5f;
      // The vertex was read into a local, so the change takes effect only once it is written back.
      vh.SetUIVertex(v, i);
    }
  }
};

class Shift : public Cloneable<Shift, BaseMeshEffect> {
 public:
  void ModifyMesh(VertexHelper& vh) override {
    UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
      vh.PopulateUIVertex(v, i);
      v.position.x += 10;
      vh.SetUIVertex(v, i);
    }
  }
};

// The opposite order would give (-50 + 10) / 2 = -20, so -15 proves that the effect added first
// runs first.
TEST_F(Graphics, MeshModifiersRunInComponentOrderAndChangesRebuild) {
  GameObject* go = Make("G", {100, 100});
  auto* g = go->AddComponent<Image>();
  auto* halve = go->AddComponent<Halve>();
  go->AddComponent<Shift>();
  // Halve, then shift: -50 -> -25 -> -15.
  EXPECT_FLOAT_EQ(g->mesh().vertices()[0].position.x, -15);
  // With Halve off only the shift remains: -50 + 10 = -40. Disabling an effect must therefore
  // invalidate the graphic's cached mesh.
  halve->set_enabled(false);
  EXPECT_FLOAT_EQ(g->mesh().vertices()[0].position.x, -40);
  // Resizing must rebuild too: the left edge moves to -100, and the shift makes it -90.
  go->rectTransform()->set_sizeDelta({200, 100});
  EXPECT_FLOAT_EQ(g->mesh().vertices()[0].position.x, -90);
}

// Stands for a renderer outside any canvas: it adds one quad of a known colour, by which the test
// finds its place in the draw list.
class ColourProbe : public SortedRenderer {
 public:
  explicit ColourProbe(Color c) : color_(c) {}
  void Render(DrawList& list) override { list.AddRect(Rect(0, 0, 1, 1), color_); }

 private:
  Color color_;
};

TEST_F(Graphics, UnitsDrawBySortingOrderThenHierarchy) {
  auto device = SdlRenderDevice::CreateOffscreen(1080, 1920);
  engine_->SetRenderDevice(device.get());
  // Finds the colour of the n-th quad by its first vertex, which holds as long as everything in
  // the list is made of four-vertex quads.
  auto color = [](const DrawList& list, int quad) { return list.vertices()[quad * 4].color; };

  Make("Base", {10, 10})->AddComponent<Image>()->set_color({1, 0, 0, 1});
  GameObject* lifted = Make("Lifted", {10, 10});
  lifted->AddComponent<Image>()->set_color({0, 1, 0, 1});
  // Lifted stands between Base and AfterLifted in the hierarchy but sorts at 5, so it leaves its
  // parent canvas's run of quads and comes last.
  auto* liftedCanvas = lifted->AddComponent<Canvas>();
  liftedCanvas->set_overrideSorting(true);
  liftedCanvas->set_sortingOrder(5);
  Make("AfterLifted", {10, 10})->AddComponent<Image>()->set_color({0, 0, 1, 1});
  GameObject* second = GameObject::CreateUI("Second");
  second->AddComponent<Canvas>()->set_sortingOrder(2);
  Make("OnSecond", {10, 10}, second->transform())->AddComponent<Image>()->set_color({1, 1, 0, 1});
  GameObject* probe = GameObject::Create("Particles");
  probe->AddComponent<ColourProbe>(Color(1, 0, 1, 1))->set_sortingOrder(3);

  Frame();
  const DrawList& list = engine_->drawList();
  // Five quads of two triangles each. This must hold before the colours are looked up by quad
  // index.
  ASSERT_EQ(list.triangleCount(), 10);
  EXPECT_EQ(color(list, 0), (Color32{255, 0, 0, 255}));    // canvas 0: Base
  EXPECT_EQ(color(list, 1), (Color32{0, 0, 255, 255}));    // canvas 0: AfterLifted
  EXPECT_EQ(color(list, 2), (Color32{255, 255, 0, 255}));  // canvas 2
  EXPECT_EQ(color(list, 3), (Color32{255, 0, 255, 255}));  // renderer 3
  EXPECT_EQ(color(list, 4), (Color32{0, 255, 0, 255}));    // lifted canvas 5

  engine_->SetRenderDevice(nullptr);
}

// The draw order of the last pass is kept while nothing moves, so every change that moves a
// unit must show in the very next frame.
TEST_F(Graphics, UnitOrderFollowsHierarchyChangesTheNextFrame) {
  // Overriding the sorting makes a nested canvas a unit of its own. Three of them share order 1,
  // so only their place in the hierarchy decides between them.
  auto unitCanvas = [&](const char* name, Transform* parent, int order) {
    GameObject* go = Make(name, {10, 10}, parent);
    auto* c = go->AddComponent<Canvas>();
    c->set_overrideSorting(true);
    c->set_sortingOrder(order);
    return go;
  };
  // Shelf has no canvas and so never appears among the units; it only offers an earlier place for
  // Second to move into.
  GameObject* shelf = Make("Shelf", {10, 10});
  GameObject* first = unitCanvas("First", nullptr, 1);
  GameObject* second = unitCanvas("Second", nullptr, 1);
  GameObject* spare = unitCanvas("Spare", nullptr, 1);
  GameObject* other = GameObject::CreateUI("Other");
  other->AddComponent<Canvas>();
  auto order = [&] {
    std::vector<std::string> names;
    for (const UISystem::UnitInfo& u : UISystem::Current()->units())
      names.push_back(u.canvas->gameObject()->name());
    return names;
  };
  using Names = std::vector<std::string>;
  struct Step {
    const char* change;
    std::function<void()> apply;
    Names expected;
  };
  // The steps build on each other: each expected list assumes the changes before it, so they can't
  // be reordered. Spare is destroyed halfway, and no later step may touch it. When First drops to
  // order 0 it ties with the root canvases and follows Canvas, its ancestor.
  const Step steps[] = {
      {"as built", [] {}, {"Canvas", "Other", "First", "Second", "Spare"}},
      {"moved into an earlier sibling",
       [&] { second->transform()->SetParent(shelf->transform()); },
       {"Canvas", "Other", "Second", "First", "Spare"}},
      {"made the first sibling",
       [&] { spare->transform()->SetAsFirstSibling(); },
       {"Canvas", "Other", "Spare", "Second", "First"}},
      {"a root made the first root",
       [&] { other->transform()->SetAsFirstSibling(); },
       {"Other", "Canvas", "Spare", "Second", "First"}},
      {"an earlier sibling destroyed",
       [&] { DestroyImmediate(spare); },
       {"Other", "Canvas", "Second", "First"}},
      {"sorting order lowered",
       [&] { first->GetComponent<Canvas>()->set_sortingOrder(0); },
       {"Other", "Canvas", "First", "Second"}},
      {"hidden", [&] { first->SetActive(false); }, {"Other", "Canvas", "Second"}},
      {"shown again", [&] { first->SetActive(true); }, {"Other", "Canvas", "First", "Second"}},
  };
  for (const Step& step : steps) {
    step.apply();
    // Exactly one frame per step, so an order that is refreshed a frame late fails.
    Frame();
    EXPECT_EQ(order(), step.expected) << step.change;
  }
}

TEST_F(Graphics, CanvasGroupsMultiplyAlphaAndMasksClipAndCull) {
  auto device = SdlRenderDevice::CreateOffscreen(1080, 1920);
  engine_->SetRenderDevice(device.get());
  GameObject* outer = Make("Outer", {400, 400});
  outer->AddComponent<CanvasGroup>()->set_alpha(0.5f);
  GameObject* viewport = Make("Viewport", {200, 200}, outer->transform());
  viewport->AddComponent<RectMask2D>();
  GameObject* inner = Make("Inner", {100, 100}, viewport->transform());
  inner->AddComponent<CanvasGroup>()->set_alpha(0.5f);
  inner->AddComponent<Image>();
  GameObject* far = Make("Far", {50, 50}, viewport->transform());
  // Far spans 475 to 525 from the viewport's centre, while the viewport ends at 100, so it lies
  // wholly outside the mask.
  far->rectTransform()->set_anchoredPosition({500, 0});
  auto* farImage = far->AddComponent<Image>();

  Frame();
  const DrawList& list = engine_->drawList();
  ASSERT_EQ(list.triangleCount(), 2);  // Far is culled
  // Nested groups multiply: 0.5 * 0.5 * 255 = 63.75, rounded to 64.
  EXPECT_EQ(list.vertices()[0].color.a, 64);
  ASSERT_TRUE(list.commands()[0].clip.has_value());
  // Clips are in screen pixels: the viewport is centred at 540 and 200 wide, so it starts at 440.
  EXPECT_FLOAT_EQ(list.commands()[0].clip->xMin(), 440);
  EXPECT_FLOAT_EQ(list.commands()[0].clip->width, 200);
  EXPECT_TRUE(farImage->culled());
  EXPECT_EQ(farImage->depth(), -1);

  // A Mask with a hidden graphic clips too.
  DestroyImmediate(viewport->GetComponent<RectMask2D>());
  viewport->AddComponent<Image>();
  viewport->AddComponent<Mask>()->set_showMaskGraphic(false);
  Frame();
  // Still two triangles: the viewport's own image now exists but is hidden by its mask, so only
  // Inner is drawn.
  EXPECT_EQ(engine_->drawList().triangleCount(), 2);
  EXPECT_TRUE(engine_->drawList().commands()[0].clip.has_value());
  engine_->SetRenderDevice(nullptr);
}

TEST_F(Graphics, GreyMaterialAndEffectTextures) {
  auto texture = SolidTexture(8, 8, {255, 0, 0, 255});
  auto material = std::make_shared<Material>();
  material->SetInt("_UseUIGrayScale", 1);
  material->SetColor("_GrayColor", {0.3f, 0.587f, 0.114f, 1});
  DrawEffect effect = DrawEffect::From(material.get());
  EXPECT_TRUE(effect.gray);
  Color32 grey = MaterialEffects::ApplyToColor({255, 0, 0, 255}, effect);
  // Red weighs 0.3, so 0.3 * 255 = 76.5 rounds to 77, and the same value goes to the other
  // channels. The processed texture below must agree with this colour path.
  EXPECT_EQ(grey.r, 77);
  EXPECT_EQ(grey.g, 77);
  const Texture* processed = MaterialEffects::Apply(texture, effect, false);
  // The effect must land in a copy, because the source texture may be shared with graphics that
  // use no effect.
  ASSERT_NE(processed, texture.get());
  const uint8_t* px = static_cast<const uint8_t*>(processed->surface()->pixels);
  EXPECT_EQ(px[0], 77);
  EXPECT_EQ(px[1], 77);
  // Cached: the same copy comes back while nothing changes.
  EXPECT_EQ(MaterialEffects::Apply(texture, effect, false), processed);
  // Glyph atlases are white coverage: grey leaves them alone.
  EXPECT_EQ(MaterialEffects::Apply(texture, effect, true), texture.get());

  auto dissolve = std::make_shared<Material>();
  dissolve->SetFloat("_Degree", 1.0f);
  const Texture* gone = MaterialEffects::Apply(texture, DrawEffect::From(dissolve.get()), false);
  // Byte 3 is the first pixel's alpha: at degree 1 it has dissolved completely.
  EXPECT_EQ(static_cast<const uint8_t*>(gone->surface()->pixels)[3], 0);

  // A private copy of a material changes alone.
  auto copy = std::make_shared<Material>(*material);
  copy->SetInt("_UseUIGrayScale", 0);
  EXPECT_EQ(material->GetInt("_UseUIGrayScale"), 1);
}

TEST_F(Graphics, OffscreenFrameShowsImagesAndRawImages) {
  auto device = SdlRenderDevice::CreateOffscreen(1080, 1920);
  engine_->SetRenderDevice(device.get());
  GameObject* a = Make("Red", {100, 100});
  a->rectTransform()->set_anchoredPosition({-200, 0});
  a->AddComponent<Image>()->set_color({1, 0, 0, 1});
  GameObject* b = Make("Raw", {100, 100});
  b->rectTransform()->set_anchoredPosition({200, 0});
  b->AddComponent<RawImage>(SolidTexture(4, 4, {0, 0, 255, 255}));
  Frame();
  // Surface rows run from the top while scene positions count from the bottom, so y is flipped:
  // 960 up is row 1920 - 1 - 960 = 959. Rows are stepped by the pitch, which may exceed width * 4.
  auto pixel = [&](int x, int yUp) {
    SDL_Surface* s = device->surface();
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + (s->h - 1 - yUp) * s->pitch + x * 4;
    return Color32{p[0], p[1], p[2], p[3]};
  };
  // The screen's centre is (540, 960), so offsets of -200 and 200 put the image centres at x = 340
  // and 740. Each is 100 wide, which leaves x = 540 uncovered and without red.
  EXPECT_EQ(pixel(340, 960).r, 255);
  EXPECT_EQ(pixel(740, 960).b, 255);
  EXPECT_EQ(pixel(540, 960).r, 0);
  engine_->SetRenderDevice(nullptr);
}

}  // namespace
}  // namespace uitest
