// The bundles that the build makes of content/ (tools/assetpack), read back through the
// resource system the way the game reads them.
#include <gtest/gtest.h>

#include <fstream>

#include "base/DebugLog.h"
#include "base/ZipReader.h"
#include "engine/Texture.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITemplate.h"
#include "presentation/resources/AssetDataTable.h"
#include "presentation/resources/ResLoader.h"
#include "presentation/resources/ResMgr.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/presentation/resources/ResourceFixture.h"
#include "tests/support/TempDir.h"
#include "tools/assetpack/AssetPack.h"

namespace TesselFramework::testing {
namespace {

using ContentBundlesTest = GameContentFixture;

// Runs on the real content, so the border, widths and bundle name below are facts about the
// current pictures: a redrawn panel_day or a renamed atlas has to be followed here.
TEST_F(ContentBundlesTest, TheGamesContentLoadsFromItsBundles) {
  const AssetDataTable& table = AssetDataTable::S();
  for (const char* key : {"ui", "art", "audio"}) {
    EXPECT_NE(table.GetAssetDataPackage(key), nullptr) << key;
  }
  auto loader = ResLoader::Allocate("Content");
  auto panel = loader->LoadSync<engine::Sprite>("panel_day");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->border(), engine::Vector4(56, 72, 56, 48));
  EXPECT_EQ(panel->rect().width, 176);
  // Passing false only looks the name up, and the entry exists because the loader made it above.
  // The first dependency is the bundle the sprite lies in, so this also pins the atlas that
  // panel_day is packed into.
  EXPECT_EQ(ResMgr::S()->GetRes("panel_day", false)->GetDependResList()->front(),
            "art/commonuiatlas_atlas");

  // A tinted sprite: the grey master multiplied by its colour.
  auto tile = loader->LoadSync<engine::Sprite>("_block_1");
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->rect().width, 152);

  EXPECT_TRUE(loader->LoadSync<engine::UITemplate>("Gallery"));
  EXPECT_TRUE(loader->LoadSync<engine::AudioClip>("btn_click"));
  auto config = loader->LoadSync<TextAsset>("Resources/Config/AppConfig");
  ASSERT_TRUE(config);
  EXPECT_FALSE(config->text.empty());
  // Covers whatever the loader holds, so a bundle that failed behind one of the assets would show
  // here too.
  EXPECT_TRUE(loader->IsAllResLoadSuccess());
  loader->Recycle2Cache();
}

// One small content tree goes through two builds into the same output folder: the first has to
// succeed, the second has to fail without touching what the first one made.
TEST(AssetPackTest, BuildsBundlesTablesAndSpriteSettingsAndLeavesRepeatsOut) {
  testsupport::TempDir dir;
  const std::filesystem::path content = dir / "content";
  std::filesystem::create_directories(content / "UI/Panels/Shop");
  std::filesystem::create_directories(content / "Art/ui");
  std::ofstream(content / "UI/Panels/Shop/ShopPanel.template.json") << R"({"root": {}})";
  std::ofstream(content / "UI/Top.template.json") << R"({"root": {}})";
  const std::vector<uint8_t> png = TinyPng();
  std::ofstream(content / "Art/ui/a.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Three rows share one picture. "Btn" and "btn" differ only in case and name different atlases,
  // so they collide as one asset name; "loose" has "-" for its atlas and so belongs to none.
  std::ofstream(dir / "sprites.tsv")
      << "# comment\nname\tgroup\tatlas\tfile\twidth\theight\tborder\tpivot\ttint\n"
      << "Btn\tui\tCommon_Atlas\tui/a.png\t2\t2\t1,1,1,1\t0.5,0.5\t#FF0000\n"
      << "btn\tui\tOther_Atlas\tui/a.png\t2\t2\t-\t0.5,0.5\t-\n"
      << "loose\tui\t-\tui/a.png\t2\t2\t-\t0,1\t-\n";
  const std::filesystem::path out = dir / "export_bundles";
  std::filesystem::create_directories(out / "stale");
  assetpack::Result result = assetpack::Build({content, dir / "sprites.tsv", out});
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.notes.size(), 1u);                    // "btn" repeats "Btn" in the package "art"
  EXPECT_FALSE(std::filesystem::exists(out / "stale"));  // the folder is made afresh

  // A table of its own, filled from the files just built, which leaves the shared
  // AssetDataTable::S() alone.
  AssetDataTable table;
  table.LoadPackageFromFile((out / "ui" / AssetDataPackage::kFileName).string());
  table.LoadPackageFromFile((out / "art" / AssetDataPackage::kFileName).string());
  table.SetI18NRes("EN");
  // The bundle takes the lower-cased folder of the file: UI/Panels/Shop/ShopPanel.template.json is
  // found as "shoppanel" in "ui/panels/shop".
  EXPECT_EQ(table.GetAssetBundleName("shoppanel", 1), "ui/panels/shop");
  ASSERT_NE(table.GetAssetData("Top"), nullptr);
  EXPECT_NE(table.GetAssetData("btn"), nullptr);
  EXPECT_NE(table.GetAssetData("loose"), nullptr);
  EXPECT_NE(table.GetABUnit("art/ui"), nullptr);  // loose pictures: a bundle of their group

  auto zip = base::ZipReader::Open((out / "art/common_atlas").string());
  ASSERT_TRUE(zip);
  EXPECT_TRUE(zip->Find("btn.png"));
  auto manifest = zip->Read("~manifest.json");
  ASSERT_TRUE(manifest);
  // These are the first row's values: the border 1,1,1,1 becomes floats and the tint stays text.
  // The second row has neither border nor tint, so this shows that the first of two repeated names
  // is kept.
  EXPECT_EQ(
      std::string(manifest->begin(), manifest->end()),
      R"({"sprites":{"btn":{"border":[1.0,1.0,1.0,1.0],"pivot":[0.5,0.5],"tint":"#FF0000"}}})");

  std::ofstream(dir / "bad.tsv") << "name\tgroup\tatlas\tfile\tw\th\tborder\tpivot\ttint\n"
                                 << "x\tui\t-\tui/missing.png\t2\t2\t-\t-\t-\n";
  result = assetpack::Build({content, dir / "bad.tsv", out});
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("bad.tsv:2: ui/missing.png is missing"), std::string::npos)
      << result.error;
  EXPECT_TRUE(std::filesystem::exists(out / "ui"));  // a failed build leaves the last one
}

}  // namespace
}  // namespace TesselFramework::testing
