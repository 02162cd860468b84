/*
 * Checks how pictures from a bundle or a plain folder become sprites, and which of them the loader
 * remembers. The fixture packs two pictures into one bundle, writes the tables and only then
 * starts the resource system, so lookups by name find real bundle entries. One test follows the
 * remembered count through repeated and failing lookups by name. The other asks a folder first and
 * the resources when the folder has no such file.
 */
#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "engine/Texture.h"
#include "presentation/resources/ResLoader.h"
#include "presentation/resources/SpriteLoader.h"
#include "tests/presentation/resources/ResourceFixture.h"

namespace TesselFramework::testing {
namespace {

class SpriteLoaderTest : public ResourceFixture {
 protected:
  SpriteLoaderTest() {
    // The tilde entry goes into the bundle, but SaveTables gives it no table row, so it only
    // supplies the panel's border and can't be looked up as an asset.
    Bundle("art/common")
        .Asset("coin.png", TinyPng())
        .Asset("panel.png", TinyPng())
        .Asset("~manifest.json", R"({"sprites": {"panel": {"border": [1, 0, 1, 0]}}})");
    SaveTables();
    ResMgr::S()->Init();
  }
  // Runs before the constructor body, so the loader is already fresh when the tables are written
  // and Init is called.
  SpriteLoader& loader_ = SpriteLoader::ResetInstance();
};

TEST_F(SpriteLoaderTest, PicturesBecomeRememberedSpritesAndSpritesStayTheirOwn) {
  auto coin = loader_.GetSpriteByName("coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin, loader_.GetSpriteByName("coin"));
  EXPECT_EQ(coin->name(), "coin");
  EXPECT_EQ(coin->rect().width, 2);
  EXPECT_EQ(loader_.rememberedCount(), 1);

  auto panel = loader_.GetSpriteByName("panel");  // a sprite asset: as it is, not remembered
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->border(), engine::Vector4(1, 0, 1, 0));
  EXPECT_EQ(loader_.rememberedCount(), 1);
  EXPECT_EQ(loader_.GetSpriteByName("panel"), panel);
  // Asking with a border adds a remembered entry even for a sprite asset, yet the asset keeps its
  // own border.
  EXPECT_EQ(loader_.GetSpriteByName("panel", engine::Vector4(5, 5, 5, 5))->border(),
            engine::Vector4(1, 0, 1, 0));  // remembered unchanged
  EXPECT_EQ(loader_.rememberedCount(), 2);
  // The loader keeps what it loaded for the run.
  Frame();
  EXPECT_EQ(ResMgr::S()->GetRes("coin", false)->refCount(), 1);

  base::ScopedLogCapture log;
  EXPECT_FALSE(loader_.GetSpriteByName(""));
  EXPECT_TRUE(log.Contains("sprite name is null"));
  EXPECT_FALSE(loader_.GetSpriteByName("nothing"));
  EXPECT_TRUE(log.Contains("load sprite nothing error !"));
  EXPECT_FALSE(SpriteLoader::GetSpriteByTexture2D(nullptr));
  EXPECT_TRUE(log.Contains("texture is null!"));
}

TEST_F(SpriteLoaderTest, CacheFirstPrefersADownloadedFileAndFallsBack) {
  const std::filesystem::path photos = data_.path() / "Photos/";
  std::filesystem::create_directories(photos);
  const std::vector<uint8_t> png = TinyPng();
  std::ofstream(photos / "avatar_7.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::ofstream(photos / "broken.png") << "not a picture";

  auto avatar = loader_.GetSpriteCacheFirst("avatar_7", photos.string(), {1, 2, 3, 4});
  ASSERT_TRUE(avatar);
  EXPECT_EQ(avatar->border(), engine::Vector4(1, 2, 3, 0));
  // With the file gone, only the loader's memory can still answer the next call.
  std::filesystem::remove(photos / "avatar_7.png");
  EXPECT_EQ(loader_.GetSpriteCacheFirst("avatar_7", photos.string()), avatar);  // remembered

  auto coin = loader_.GetSpriteCacheFirst("coin", photos.string());  // no file: the resources
  ASSERT_TRUE(coin);
  base::ScopedLogCapture log;
  EXPECT_FALSE(loader_.GetSpriteCacheFirst("broken", photos.string()));
  EXPECT_TRUE(log.Contains("broken.png: "));
}

}  // namespace
}  // namespace TesselFramework::testing
