// Material effects at their cost: a copy of the sprite's rectangle only, values quantised so
// tweens make few copies, a cache bounded in bytes, and the light sweep, grey progress, fill
// highlight and emoji cells.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/SdlRenderDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/MaterialEffects.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VertexHelper.h"
#include "tests/engine/ui/UIFixture.h"

namespace uitest {
namespace {

Color32 Texel(const Texture* t, int x, int yDown) {
  const SDL_Surface* s = t->surface();
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + yDown * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

std::shared_ptr<Material> WithShader(const std::string& shader) {
  return std::make_shared<Material>(Shader::Register(shader));
}

class MaterialEffectsTest : public UIFixture {
 protected:
  MaterialEffectsTest() : device(SdlRenderDevice::CreateOffscreen(1080, 1920)) {
    engine_->SetRenderDevice(device.get());
  }
  ~MaterialEffectsTest() override { engine_->SetRenderDevice(nullptr); }

  // The texture the last frame drew the only graphic with.
  const Texture* DrawnTexture() const {
    const auto& commands = engine_->drawList().commands();
    return commands.empty() ? nullptr : commands.back().texture;
  }

  std::unique_ptr<SdlRenderDevice> device;
};

TEST_F(MaterialEffectsTest, AWipeCopiesOnlyTheSpriteAndCentresOnIt) {
  // An atlas page: red on the left half, the sprite (blue) on the right.
  auto page = SolidTexture(64, 32, {255, 0, 0, 255});
  for (int y = 0; y < 32; ++y) {
    for (int x = 32; x < 64; ++x) {
      auto* p = static_cast<uint8_t*>(page->surface()->pixels) + y * page->surface()->pitch + x * 4;
      p[0] = 0;
      p[2] = 255;
    }
  }
  auto* image = Make("Icon", {100, 100})->AddComponent<Image>();
  image->set_sprite(Sprite::Create(page, Rect(32, 0, 32, 32)));
  auto wipe = std::make_shared<Material>();
  wipe->SetFloat("_Radium", 0.3f);
  image->set_material(wipe);
  Frame();
  const Texture* copy = DrawnTexture();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, page.get());
  EXPECT_EQ(copy->width(), 32);
  EXPECT_EQ(copy->height(), 32);
  EXPECT_EQ(Texel(copy, 16, 16), (Color32{0, 0, 255, 255}));  // the sprite's centre stays
  EXPECT_EQ(Texel(copy, 1, 1).a, 0);                          // its corners are wiped
  EXPECT_EQ(Texel(copy, 31, 16).a, 0);
  // The quad reads the whole copy.
  for (const Vertex& v : engine_->drawList().vertices()) {
    EXPECT_TRUE(v.uv.x == 0 || v.uv.x == 1) << v.uv.x;
    EXPECT_TRUE(v.uv.y == 0 || v.uv.y == 1) << v.uv.y;
  }
}

TEST_F(MaterialEffectsTest, AnimatedValuesAreQuantisedSoASweepMakesFewCopies) {
  auto texture = SolidTexture(40, 20, {40, 80, 120, 255});
  auto* image = Make("Button", {200, 100})->AddComponent<Image>();
  image->set_sprite(Sprite::FromTexture(texture));
  auto sweep = WithShader("UI/FlowLight");
  image->set_material(sweep);
  size_t before = MaterialEffects::cachedCount();
  // A sweep of 1.5 s at 60 frames: 90 values from -600 to 600, most of them off the picture.
  for (int i = 0; i <= 90; ++i) {
    sweep->SetFloat("_Value", -30 + 60.0f * i / 90);
    Frame();
  }
  size_t made = MaterialEffects::cachedCount() - before;
  EXPECT_LE(made, 17u);  // every 4 pixels from -32 to 32
  EXPECT_GE(made, 10u);
  DrawEffect a = DrawEffect::From(sweep.get());
  sweep->SetFloat("_Value", 30.9f);
  EXPECT_EQ(DrawEffect::From(sweep.get()), a);
}

TEST_F(MaterialEffectsTest, TheCacheStaysWithinItsBytesDroppingTheOldestFirst) {
  const size_t limit = MaterialEffects::cacheLimitBytes();
  MaterialEffects::set_cacheLimitBytes(16 * 16 * 4 * 5);  // five 16 x 16 copies
  auto texture = SolidTexture(16, 16, {200, 100, 50, 255});
  auto dissolve = std::make_shared<Material>();
  std::vector<const Texture*> made;
  for (int i = 1; i <= 12; ++i) {
    dissolve->SetFloat("_Degree", i / 16.0f);
    made.push_back(MaterialEffects::Apply(texture, DrawEffect::From(dissolve.get()), false));
    EXPECT_LE(MaterialEffects::cachedBytes(), MaterialEffects::cacheLimitBytes());
  }
  // The newest is still the cached one; asking for it again makes nothing new.
  size_t count = MaterialEffects::cachedCount();
  EXPECT_EQ(MaterialEffects::Apply(texture, DrawEffect::From(dissolve.get()), false), made.back());
  EXPECT_EQ(MaterialEffects::cachedCount(), count);
  MaterialEffects::set_cacheLimitBytes(limit);
}

TEST_F(MaterialEffectsTest, SweepGreyProgressAndFillHighlight) {
  auto texture = SolidTexture(100, 10, {200, 40, 40, 255});
  auto sweep = WithShader("UI/FlowLight");
  sweep->SetFloat("_Value", 0);
  sweep->SetFloat("_LightWidth", 20);
  const Texture* swept = MaterialEffects::Apply(texture, DrawEffect::From(sweep.get()), false);
  EXPECT_GT(Texel(swept, 50, 5).g, 40 + 100);                  // the band's centre brightens
  EXPECT_EQ(Texel(swept, 5, 5), (Color32{200, 40, 40, 255}));  // far from it nothing changes

  auto progress = WithShader("UI/GrayProgress");
  progress->SetFloat("_Progress", 0.25f);
  const Texture* grey = MaterialEffects::Apply(texture, DrawEffect::From(progress.get()), false);
  EXPECT_EQ(Texel(grey, 10, 5), (Color32{200, 40, 40, 255}));
  Color32 right = Texel(grey, 80, 5);
  EXPECT_EQ(right.r, right.g);
  EXPECT_EQ(right.g, right.b);
  progress->SetFloat("_Progress", 1);
  EXPECT_EQ(MaterialEffects::Apply(texture, DrawEffect::From(progress.get()), false),
            texture.get());  // all of it in colour: no copy

  auto fill = WithShader("UI/FillLight");
  const Texture* lit = MaterialEffects::Apply(texture, DrawEffect::From(fill.get()), false);
  EXPECT_GT(Texel(lit, 50, 0).g, Texel(lit, 50, 9).g);  // brightest at the top
  EXPECT_GT(Texel(lit, 50, 9).g, 40);
}

// A graphic of two quads, the second an emoji cell (uv1 set).
class TwoCells : public Cloneable<TwoCells, Graphic> {
 public:
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Texture> mainTexture() const override { return texture; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override {
    vh.Clear();
    for (int q = 0; q < 2; ++q) {
      float x = q * 60.0f;
      Vector4 cell = q == 1 ? Vector4{0.25f, 0.5f, 0, 0} : Vector4{};
      Vector4 size = q == 1 ? Vector4{0.25f, 0.25f, 0, 0} : Vector4{};
      vh.AddVert({x, 0, 0}, {255, 255, 255, 255}, {0, 0, 0, 0}, cell);
      vh.AddVert({x, 50, 0}, {255, 255, 255, 255}, {0, 1, 0, 0}, {cell.x, cell.y + size.y, 0, 0});
      vh.AddVert({x + 50, 50, 0}, {255, 255, 255, 255}, {1, 1, 0, 0},
                 {cell.x + size.x, cell.y + size.y, 0, 0});
      vh.AddVert({x + 50, 0, 0}, {255, 255, 255, 255}, {1, 0, 0, 0},
                 {cell.x + size.x, cell.y, 0, 0});
      int b = q * 4;
      vh.AddTriangle(b, b + 1, b + 2);
      vh.AddTriangle(b + 2, b + 3, b);
    }
  }
};

TEST_F(MaterialEffectsTest, EmojiCellsDrawFromTheSecondTexture) {
  auto* cells = Make("Text", {200, 60})->AddComponent<TwoCells>();
  cells->texture = SolidTexture(8, 8, {255, 255, 255, 255});
  auto sheet = SolidTexture(16, 16, {255, 200, 0, 255});
  auto material = std::make_shared<Material>();
  material->SetTexture("_EmojiTex", sheet);
  cells->set_material(material);
  Frame();
  const auto& commands = engine_->drawList().commands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].texture, cells->texture.get());
  EXPECT_EQ(commands[0].indexCount, 6);
  EXPECT_EQ(commands[1].texture, sheet.get());
  EXPECT_EQ(commands[1].indexCount, 6);
  // The cell's corners from uv1 (y flipped for image rows).
  const auto& v = engine_->drawList().vertices();
  const auto& idx = engine_->drawList().indices();
  float u0 = 1, u1 = 0, t0 = 1, t1 = 0;
  for (int k = commands[1].firstIndex; k < commands[1].firstIndex + 6; ++k) {
    const Vertex& x = v[static_cast<size_t>(idx[static_cast<size_t>(k)])];
    u0 = std::min(u0, x.uv.x);
    u1 = std::max(u1, x.uv.x);
    t0 = std::min(t0, x.uv.y);
    t1 = std::max(t1, x.uv.y);
  }
  EXPECT_FLOAT_EQ(u0, 0.25f);
  EXPECT_FLOAT_EQ(u1, 0.5f);
  EXPECT_FLOAT_EQ(t0, 0.25f);
  EXPECT_FLOAT_EQ(t1, 0.5f);
}

}  // namespace
}  // namespace uitest
