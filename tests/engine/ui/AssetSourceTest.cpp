// The asset source: weak caching (nothing stays loaded once nobody holds it), leases that a
// counting source releases when the last holder lets go, and sprites by bare name across the
// loaded atlases.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Instantiate.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/SpriteShownAt.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/UITemplate.h"
#include "tests/engine/ui/TemplateFixture.h"

namespace uitest {
namespace {

class Assets : public TemplateFiles {
 protected:
  Assets() {
    WritePng("Atlas/common.png", 32, 16);
    Write("Atlas/common.atlas.json", R"({"texture": "common.png", "sprites": [
             {"name": "btn", "rect": [0, 0, 16, 8]}, {"name": "dot", "rect": [16, 8, 16, 8]}]})");
    WritePng("Atlas/more.png", 16, 16);
    Write("Atlas/more.atlas.json",
          R"({"texture": "more.png", "sprites": [{"name": "star", "rect": [0, 0, 8, 8]}]})");
    WritePng("Sprites/coin.png", 8, 4);
    Write("UI/Card.template.json", R"({"root": {"name": "Card", "rect": {}, "components": [
             {"component": "Image", "sprite": "Sprites/coin"}]}})");
  }
};

TEST_F(Assets, KeepsAnAssetOnlyWhileSomethingHoldsIt) {
  std::string error;
  std::shared_ptr<UITemplate> card = source->LoadTemplate("UI/Card", &error);
  ASSERT_TRUE(card) << error;
  EXPECT_EQ(source->LoadTemplate("UI/Card", &error), card);  // in use: the same object
  EXPECT_EQ(source->loadedCount(), 3);                       // template, sprite, picture

  GameObject* shown = Instantiate(*card, canvas->transform());
  card.reset();
  EXPECT_EQ(source->loadedCount(), 2);  // the built image holds its sprite and picture
  Destroy(shown);
  Frame();
  EXPECT_EQ(source->loadedCount(), 0);  // shown once, then let go: nothing stays

  card = source->LoadTemplate("UI/Card", &error);  // read again
  ASSERT_TRUE(card) << error;
}

TEST_F(Assets, ALeaseIsReleasedOnceWhenTheLastHolderLetsGo) {
  int users = 0;
  auto asset = std::make_shared<int>(7);
  ++users;
  std::shared_ptr<int> held = AssetSource::Hold(asset, AssetLease([&users] { --users; }));
  asset.reset();
  std::shared_ptr<int> copy = held;
  EXPECT_EQ(*copy, 7);
  held.reset();
  EXPECT_EQ(users, 1);
  copy.reset();
  EXPECT_EQ(users, 0);

  AssetLease a([&users] { --users; });
  AssetLease b = std::move(a);
  b = AssetLease();  // assigning over a lease releases it
  EXPECT_EQ(users, -1);
}

TEST_F(Assets, SpritesAnswerToBareNamesAcrossTheLoadedAtlases) {
  std::string error;
  ASSERT_TRUE(source->sprites().AddFolder((dir / "Atlas").string(), &error)) << error;
  EXPECT_EQ(source->sprites().atlasNames(), (std::vector<std::string>{"common", "more"}));
  // Names only, until a sprite is asked for; then the atlas stays while one of its sprites does.
  EXPECT_FALSE(source->sprites().IsLoaded("more"));
  std::shared_ptr<Sprite> star = source->LoadSprite("star", &error);
  ASSERT_TRUE(star) << error;
  EXPECT_EQ(star->rect().width, 8);
  EXPECT_TRUE(source->sprites().IsLoaded("more"));
  EXPECT_FALSE(source->sprites().IsLoaded("common"));
  star.reset();
  EXPECT_FALSE(source->sprites().IsLoaded("more"));
  star = source->LoadSprite("star", &error);
  ASSERT_TRUE(star) << error;
  EXPECT_EQ(source->sprites().AtlasOf("btn"), "common");
  // The other two forms still work.
  EXPECT_TRUE(source->LoadSprite("Atlas/common:dot", &error)) << error;
  EXPECT_TRUE(source->LoadSprite("Sprites/coin", &error)) << error;

  EXPECT_FALSE(source->LoadSprite("nothing", &error));
  EXPECT_NE(error.find("sprite \"nothing\" is in none of the loaded atlases"), std::string::npos)
      << error;

  source->sprites().Remove("more");
  EXPECT_FALSE(source->LoadSprite("star", &error));
}

TEST_F(Assets, APictureShownSmallIsKeptAtTheSizeItIsShownAt) {
  std::string error;
  std::shared_ptr<Sprite> small = engine::LoadSpriteShownAt(*source, "Sprites/coin", 4, 2, &error);
  ASSERT_TRUE(small) << error;
  EXPECT_EQ(small->texture()->width(), 4);
  EXPECT_EQ(small->texture()->height(), 2);
  EXPECT_EQ(small->name(), "coin");
  EXPECT_EQ(source->loadedCount(), 0);  // the full-size picture went at once
  // Smaller one way only: cut to the frame that way, the other left as it is.
  small = engine::LoadSpriteShownAt(*source, "Sprites/coin", 100, 3, &error);
  ASSERT_TRUE(small) << error;
  EXPECT_EQ(small->texture()->width(), 8);
  EXPECT_EQ(small->texture()->height(), 3);

  // Shown at its size or larger, or a part of an atlas: the sprite itself.
  std::shared_ptr<Sprite> whole = source->LoadSprite("Sprites/coin", &error);
  EXPECT_EQ(engine::LoadSpriteShownAt(*source, "Sprites/coin", 8, 4, &error), whole);
  ASSERT_TRUE(source->sprites().AddFolder((dir / "Atlas").string(), &error)) << error;
  std::shared_ptr<Sprite> button = engine::LoadSpriteShownAt(*source, "btn", 2, 2, &error);
  ASSERT_TRUE(button) << error;
  EXPECT_EQ(button->rect().width, 16);
  EXPECT_FALSE(engine::LoadSpriteShownAt(*source, "Sprites/none", 4, 4, &error));
}

TEST_F(Assets, TwoAtlasesWithTheSameSpriteNameAreAClearError) {
  Write("Atlas/copy.atlas.json",
        R"({"texture": "more.png", "sprites": [{"name": "dot", "rect": [0, 0, 8, 8]}]})");
  std::string error;
  EXPECT_FALSE(source->sprites().AddFolder((dir / "Atlas").string(), &error));
  EXPECT_NE(error.find("copy.atlas.json"), std::string::npos) << error;
  EXPECT_NE(error.find("sprite \"dot\" is in two atlases, \"common\" and \"copy\""),
            std::string::npos)
      << error;
  // The refused atlas added nothing: "dot" is still the first atlas's.
  EXPECT_EQ(source->sprites().AtlasOf("dot"), "common");
}

}  // namespace
}  // namespace uitest
