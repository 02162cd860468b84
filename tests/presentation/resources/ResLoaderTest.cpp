#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UITemplate.h"
#include "presentation/resources/AssetBundleRes.h"
#include "presentation/resources/AssetRes.h"
#include "presentation/resources/InternalRes.h"
#include "presentation/resources/ResAssetSource.h"
#include "presentation/resources/ResLoader.h"
#include "tests/presentation/resources/ResourceFixture.h"

namespace TesselFramework::testing {
namespace {

const char* kTemplate = R"({"root": {"name": "Shop", "rect": {}}})";

// Notes each finished resource's name, in order.
class RecordingStrategy : public IResLoaderStrategy {
 public:
  std::vector<std::string> finished;
  int batches = 0;
  void OnAllTaskFinish(IResLoader&) override { ++batches; }
  void OnSyncLoadFinish(IResLoader&, IRes& res) override { finished.push_back(res.name()); }
  void OnSyncLoadFinish(IResLoader&, AssetBundleRes& res) override {
    finished.push_back(res.name());
  }
  void OnSyncLoadFinish(IResLoader&, AssetRes& res) override { finished.push_back(res.name()); }
  void OnSyncLoadFinish(IResLoader&, InternalRes& res) override { finished.push_back(res.name()); }
  void OnAsyncLoadFinish(IResLoader&, IRes& res) override { finished.push_back(res.name()); }
  void OnAsyncLoadFinish(IResLoader&, AssetBundleRes& res) override {
    finished.push_back(res.name());
  }
  void OnAsyncLoadFinish(IResLoader&, AssetRes& res) override { finished.push_back(res.name()); }
  void OnAsyncLoadFinish(IResLoader&, InternalRes& res) override { finished.push_back(res.name()); }
};

// Counts the results it hears.
struct Listener {
  std::vector<bool> results;
  void OnResult(bool result, IRes*) { results.push_back(result); }
  ResListener Handler() { return ResListener(this, &Listener::OnResult); }
};

class ResLoaderTest : public ResourceFixture {
 protected:
  // ui/panels needs ui/common and ui/fonts; the shop panel lives in ui/panels.
  void StandardBundles() {
    Bundle("ui/common").Asset("button.png", TinyPng());
    Bundle("ui/fonts").Asset("fontinfo.txt", "fonts");
    Bundle("ui/panels", {"ui/common", "ui/fonts"}).Asset("shoppanel.template.json", kTemplate);
    SaveTables();
    ResMgr::S()->Init();
  }
};

TEST_F(ResLoaderTest, BundlesLoadBeforeTheAssetInsideThemAndEachNameIsHeldOnce) {
  StandardBundles();
  RecordingStrategy strategy;
  auto loader = ResLoader::Allocate("ShopPanel", &strategy);
  Listener listener;
  ASSERT_TRUE(loader->Add2Load("ShopPanel", listener.Handler()));
  ASSERT_TRUE(loader->Add2Load("ShopPanel", listener.Handler()));  // one reference, two listeners
  loader->LoadSync();
  EXPECT_EQ(strategy.finished,
            (std::vector<std::string>{"ui/common", "ui/fonts", "ui/panels", "ShopPanel"}));
  EXPECT_EQ(strategy.batches, 1);
  EXPECT_EQ(listener.results, (std::vector<bool>{true, true}));
  std::shared_ptr<IRes> res = ResMgr::S()->GetRes("ShopPanel", false);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->refCount(), 1);
  EXPECT_TRUE(res->asset().As<engine::UITemplate>());
  EXPECT_TRUE(loader->IsAllResLoadSuccess());
  EXPECT_EQ(loader->heldResources().size(), 4u);

  // A second loader shares the objects; the listener of a ready resource runs at once.
  auto other = ResLoader::Allocate("Other");
  Listener late;
  other->Add2Load("ShopPanel", late.Handler());
  EXPECT_EQ(late.results, std::vector<bool>{true});
  EXPECT_EQ(res->refCount(), 2);
  // Another spelling is another resource of the same asset: the bundle gives the same object.
  EXPECT_EQ(other->LoadSync<engine::UITemplate>("shoppanel"),
            loader->LoadSync<engine::UITemplate>("ShopPanel"));
  loader->Recycle2Cache();
  other->Recycle2Cache();
}

TEST_F(ResLoaderTest, MissingNamesAreALogLineAndAnEmptyResult) {
  StandardBundles();
  auto loader = ResLoader::Allocate("Test");
  base::ScopedLogCapture log;
  EXPECT_FALSE(loader->LoadSync("NoSuchPanel"));
  EXPECT_TRUE(log.Contains("Not Find ResCreate For Res:NoSuchPanel"));
  EXPECT_TRUE(log.Contains("Failed to Load Res:NoSuchPanel"));
  EXPECT_FALSE(loader->Add2Load(""));
  EXPECT_TRUE(log.Contains("Res Name Is Null."));
  // A built-in path that does not exist: held, failed, and can be tried again.
  EXPECT_FALSE(loader->LoadSync("Resources/UI/Nothing"));
  EXPECT_TRUE(log.Contains("Failed to Load Asset From Resources:UI/Nothing"));
  EXPECT_FALSE(loader->IsAllResLoadSuccess());
  EXPECT_EQ(ResMgr::S()->GetRes("Resources/UI/Nothing", false)->resState(), eResState::kWaiting);
  EXPECT_EQ(ResMgr::S()->GetRes("never asked", false), nullptr);
  EXPECT_EQ(ResMgr::S()->totalResCount(), 1);
  loader->Recycle2Cache();
}

TEST_F(ResLoaderTest, BuiltInResourcesUseTheExtensionOrderAndTableEntriesWinOverPrefixes) {
  WriteContent("UI/UIRoot.template.json", kTemplate);
  WriteContent("UI/UIRoot.json", "{}");  // the template form comes first
  WriteContent("Config/AppConfig.json", R"({"appMode": 1})");
  WriteContent("Extra.txt", "built in");
  Bundle("extra/b").Asset("resources/extra.txt", "from a bundle");
  SaveTables();
  ResMgr::S()->Init();
  auto loader = ResLoader::Allocate("Test");
  EXPECT_TRUE(loader->LoadSync<engine::UITemplate>("Resources/UI/UIRoot"));
  auto config = loader->LoadSync<TextAsset>("Resources/Config/AppConfig");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->text, R"({"appMode": 1})");
  auto internal = ResMgr::S()->GetRes<InternalRes>("Resources/UI/UIRoot");
  ASSERT_TRUE(internal);
  EXPECT_EQ(internal->path(), "UI/UIRoot");
  // A table name that begins with the prefix: the table decides.
  auto extra = loader->LoadSync<TextAsset>("Resources/Extra");
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->text, "from a bundle");
  EXPECT_STREQ(ResMgr::S()->GetRes("Resources/Extra", false)->kindName(), "AssetRes");
  EXPECT_FALSE(loader->LoadSync("Resources/../secret"));
  loader->Recycle2Cache();
}

TEST_F(ResLoaderTest, ReleasedResourcesLeaveTheMapInTheNextFrame) {
  StandardBundles();
  auto loader = ResLoader::Allocate("ShopPanel");
  ASSERT_TRUE(loader->LoadSync("ShopPanel"));
  auto bundle = ResMgr::S()->GetRes<AssetBundleRes>("ui/panels");
  ASSERT_TRUE(bundle && bundle->assetBundle());
  const int active = AssetBundleRes::activeCount();
  EXPECT_EQ(ResMgr::S()->totalResCount(), 4);

  // The last reference on a bundle unloads it at once; the map lets go on the next frame.
  loader->ReleaseRes("ui/panels");
  EXPECT_EQ(bundle->resState(), eResState::kWaiting);
  EXPECT_FALSE(bundle->assetBundle());
  EXPECT_EQ(AssetBundleRes::activeCount(), active - 1);
  EXPECT_EQ(ResMgr::S()->totalResCount(), 4);
  bundle->SubRef();  // 0 -> -1 changes nothing
  EXPECT_EQ(bundle->refCount(), -1);
  EXPECT_EQ(bundle->resState(), eResState::kWaiting);
  bundle->AddRef();
  Frame();
  EXPECT_EQ(ResMgr::S()->totalResCount(), 3);
  EXPECT_EQ(ResMgr::S()->GetRes("ui/panels", false), nullptr);

  loader->Recycle2Cache();
  EXPECT_EQ(ResMgr::S()->totalResCount(), 3);
  Frame();
  EXPECT_EQ(ResMgr::S()->totalResCount(), 0);
}

TEST_F(ResLoaderTest, AFailedAssetLoadLeavesTheBundleCountsAlone) {
  Bundle("ui/panels").Asset("broken.template.json", "{not json");
  SaveTables();
  ResMgr::S()->Init();
  auto loader = ResLoader::Allocate("Test");
  base::ScopedLogCapture log;
  EXPECT_FALSE(loader->LoadSync("broken"));
  EXPECT_TRUE(log.Contains("Failed Load Asset:broken"));
  EXPECT_EQ(ResMgr::S()->GetRes("ui/panels", false)->refCount(), 1);
  // With its bundle not loaded, an asset does not start and stays waiting.
  auto bundleLoader = ResLoader::Allocate("Bundle");
  loader->ReleaseRes("ui/panels");
  auto asset = ResMgr::S()->GetRes<AssetRes>("broken");
  EXPECT_FALSE(asset->LoadSync());
  EXPECT_TRUE(log.Contains("Failed to Load Asset, Not Find AssetBundleImage:ui/panels"));
  EXPECT_EQ(asset->resState(), eResState::kWaiting);
  loader->Recycle2Cache();
  bundleLoader->Recycle2Cache();
}

TEST_F(ResLoaderTest, PicturesInABundleAreCheckedBeforeDecoding) {
  std::vector<uint8_t> huge = TinyPng();  // its header made to claim 9000 x 10 pixels
  huge[18] = 0x23, huge[19] = 0x28;
  Bundle("art/big").Asset("huge.png", huge);
  SaveTables();
  ResMgr::S()->Init();
  auto loader = ResLoader::Allocate("Test");
  base::ScopedLogCapture log;
  EXPECT_FALSE(loader->LoadSync("huge"));
  EXPECT_TRUE(log.Contains("9000 x 2 pixels is over the limit of 8192 a side")) << log.Text();
  loader->Recycle2Cache();
}

TEST_F(ResLoaderTest, UnloadImageKeepsOrDropsTheAssetsTakenFromABundle) {
  StandardBundles();
  for (bool flag : {false, true}) {
    auto loader = ResLoader::Allocate("Test");
    auto texture = loader->LoadSync<engine::Texture>("button");
    ASSERT_TRUE(texture);
    auto bundle = ResMgr::S()->GetRes<AssetBundleRes>("ui/common")->assetBundle();
    ASSERT_TRUE(bundle) << flag;
    loader->UnloadImage(flag);
    EXPECT_TRUE(bundle->isUnloaded());
    EXPECT_TRUE(loader->heldResources().size() == 1);  // the asset stays held
    loader->Recycle2Cache();
    Frame();
  }
}

TEST_F(ResLoaderTest, ProgressCountsWaitingResourcesByTheirOwnProgress) {
  StandardBundles();
  auto loader = ResLoader::Allocate("Test");
  loader->Add2Load("ShopPanel");
  EXPECT_FLOAT_EQ(loader->progress(), 0.0f);
  loader->LoadSync();
  EXPECT_FLOAT_EQ(loader->progress(), 1.0f);
  loader->Recycle2Cache();
}

TEST_F(ResLoaderTest, AddingAListGoesFromTheLastName) {
  WriteContent("A.txt", "a");
  WriteContent("B.txt", "b");
  ResMgr::S()->Init();
  RecordingStrategy strategy;
  auto loader = ResLoader::Allocate("Test", &strategy);
  loader->Add2Load(std::vector<std::string>{"Resources/A", "Resources/B"});
  loader->LoadSync();
  EXPECT_EQ(strategy.finished, (std::vector<std::string>{"Resources/B", "Resources/A"}));
  EXPECT_EQ(ResLoader::activeResLoaderCount() >= 1, true);
  loader->Recycle2Cache();
}

}  // namespace
}  // namespace TesselFramework::testing

namespace TesselFramework::testing {
namespace {

class ResAssetSourceTest : public ResourceFixture {};

TEST_F(ResAssetSourceTest, TemplatesHoldWhatTheyNameUntilTheyAreDropped) {
  Bundle("art/common").Asset("coin.png", TinyPng());
  Bundle("ui/widgets")
      .Asset("badge.template.json",
             R"({"root": {"name": "Badge", "rect": {},
                 "components": [{"component": "Image", "sprite": "coin"}]}})");
  SaveTables();
  ResMgr::S()->Init();
  ASSERT_EQ(&engine::AssetSource::current(), &ResAssetSource::Shared());
  ASSERT_EQ(ResAssetSource::heldCount(), 0);  // earlier tests left nothing held
  std::string error;
  std::shared_ptr<engine::UITemplate> badge =
      engine::AssetSource::current().LoadTemplate("UI/Widgets/Badge", &error);
  ASSERT_TRUE(badge) << error;
  EXPECT_EQ(ResMgr::S()->GetRes("coin", false)->refCount(), 1);
  EXPECT_EQ(ResMgr::S()->GetRes("badge", false)->refCount(), 1);
  EXPECT_EQ(ResAssetSource::heldCount(), 2);
  // A second copy of the same template shares the objects and adds a lease.
  auto again = engine::AssetSource::current().LoadTemplate("badge", &error);
  EXPECT_EQ(again.get(), badge.get());
  EXPECT_EQ(ResMgr::S()->GetRes("badge", false)->refCount(), 2);

  badge.reset();
  again.reset();
  EXPECT_EQ(ResAssetSource::heldCount(), 0);
  Frame();
  EXPECT_EQ(ResMgr::S()->totalResCount(), 0);

  EXPECT_FALSE(engine::AssetSource::current().LoadTemplate("UI/Missing", &error));
  EXPECT_NE(error.find("\"UI/Missing\" did not load (as Resources/UI/Missing)"), std::string::npos)
      << error;
  EXPECT_FALSE(engine::AssetSource::current().LoadSprite("badge", &error));
  EXPECT_NE(error.find("is a UITemplate, not a sprite"), std::string::npos) << error;
  Frame();
  EXPECT_EQ(ResAssetSource::heldCount(), 0);

  // Files of higher-layer kinds: a bundle's entry is unpacked to the cache folder.
  const std::string file =
      engine::AssetSource::current().LocateFile("coin", {std::string(".png")}, &error);
  ASSERT_FALSE(file.empty()) << error;
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST_F(ResAssetSourceTest, BareSpriteNamesFallBackToTheLoadedAtlases) {
  Bundle("art/common").Asset("coin.png", TinyPng());
  SaveTables();
  ResMgr::S()->Init();
  engine::AssetSource& source = engine::AssetSource::current();
  ASSERT_EQ(&source, &ResAssetSource::Shared());
  // An atlas the game loaded, holding a name the table does not know and one it does.
  std::string error;
  auto atlas = engine::SpriteAtlas::Parse(
      R"({"sprites": [{"name": "gem", "rect": [0, 0, 1, 1]}, {"name": "coin", "rect": [1, 1, 1, 1]}]})",
      engine::Texture::FromPixels(2, 2, std::vector<uint8_t>(16, 255).data()), "gems", &error);
  ASSERT_TRUE(atlas) << error;
  atlas->set_name("gems");
  // The source lives for the whole run: the atlas must not outlast this test.
  struct Unload {
    ~Unload() { ResAssetSource::Shared().sprites().Remove("gems"); }
  } unload;
  ASSERT_TRUE(source.sprites().Add(atlas, &error)) << error;

  std::shared_ptr<engine::Sprite> gem = source.LoadSprite("gem", &error);
  ASSERT_TRUE(gem) << error;
  EXPECT_EQ(gem.get(), atlas->GetSprite("gem").get());
  // The table's entry of a name comes first; a name with a folder is never an atlas's.
  std::shared_ptr<engine::Sprite> coin = source.LoadSprite("coin", &error);
  ASSERT_TRUE(coin) << error;
  EXPECT_NE(coin.get(), atlas->GetSprite("coin").get());
  EXPECT_FALSE(source.LoadSprite("Art/gem", &error));
  // A name neither knows fails with the reason of the table's side, having been looked for once.
  base::ScopedLogCapture log;
  EXPECT_FALSE(source.LoadSprite("nothing", &error));
  EXPECT_NE(error.find("\"nothing\" did not load"), std::string::npos) << error;
  const std::string lines = log.Text();
  const std::string failed = "Failed to Load Asset From Resources:nothing";
  ASSERT_NE(lines.find(failed), std::string::npos) << lines;
  EXPECT_EQ(lines.find(failed, lines.find(failed) + 1), std::string::npos) << lines;
  coin.reset();
  Frame();
  EXPECT_EQ(ResAssetSource::heldCount(), 0);
}

// Templates that the resource objects decode (the effects') name sprites by bare name, as the
// panels do: the shared source knows the atlases the build packs.
TEST_F(ResAssetSourceTest, ABareNameIsASpriteOfThePackedAtlases) {
  std::string error;
  std::shared_ptr<engine::Sprite> sprite =
      ResAssetSource::Shared().LoadSprite("reward_coin", &error);
  ASSERT_TRUE(sprite) << error;
  EXPECT_EQ(sprite->name(), "reward_coin");
  EXPECT_FALSE(ResAssetSource::Shared().sprites().AtlasOf("reward_coin").empty());
}

}  // namespace
}  // namespace TesselFramework::testing
