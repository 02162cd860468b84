/*
 * Drives the resource manager through batches, a new install, a hostile table and the dumps. The
 * step-wise tests add names to a loader, start the batch and read states and counters between
 * calls of Frame(), so they pin down which frame a load starts and ends in. Tests that need tables
 * or content write them to disk before Init(), which picks up what lies there. The manager and the
 * preferences are shared objects, so a test that takes a loader recycles it at its end to give the
 * references back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/ui/UITemplate.h"
#include "framework/storage/IOHelper.h"
#include "presentation/resources/AssetBundleRes.h"
#include "presentation/resources/ResLoader.h"
#include "tests/presentation/resources/ResourceFixture.h"

namespace TesselFramework::testing {
namespace {

class ResMgrTest : public ResourceFixture {
 protected:
  // Built-in text files "Resources/T0" ... "Resources/T<n-1>".
  std::vector<std::string> TextFiles(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
      // The file carries an extension and the resource name does not: T0.txt is asked for as
      // "Resources/T0".
      WriteContent("T" + std::to_string(i) + ".txt", "text " + std::to_string(i));
      names.push_back("Resources/T" + std::to_string(i));
    }
    return names;
  }
  int Ready(const std::vector<std::string>& names) {
    int ready = 0;
    for (const std::string& name : names) {
      // Only looks up, so counting never creates an entry; a name that is not in the map counts as
      // not ready.
      std::shared_ptr<IRes> res = ResMgr::S()->GetRes(name, false);
      ready += res && res->resState() == eResState::kReady;
    }
    return ready;
  }
};

TEST_F(ResMgrTest, NineStepWiseLoadsRunEightAtATime) {
  const std::vector<std::string> names = TextFiles(9);
  ResMgr::S()->Init();
  auto loader = ResLoader::Allocate("Batch");
  for (const std::string& name : names)
    loader->Add2Load(name);
  int called = 0;
  loader->LoadAsync([&called] { ++called; });
  // The tasks start inside LoadAsync(), before any frame: 8 of the 9 run and 1 waits.
  EXPECT_EQ(ResMgr::S()->runningTaskCount(), 8);
  EXPECT_EQ(ResMgr::S()->waitingTaskCount(), 1);
  EXPECT_TRUE(loader->isBatchRunning());
  Frame();
  // The eight finished; the ninth started when the first of them did.
  EXPECT_EQ(Ready(names), 8);
  EXPECT_EQ(ResMgr::S()->runningTaskCount(), 1);
  EXPECT_EQ(ResMgr::S()->waitingTaskCount(), 0);
  // The callback belongs to the whole batch, so eight ready files out of nine do not trigger it.
  EXPECT_EQ(called, 0);
  Frame();
  EXPECT_EQ(Ready(names), 9);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(loader->isBatchRunning());
  EXPECT_EQ(ResMgr::S()->runningTaskCount(), 0);
  // More frames after the end show that the callback is not repeated.
  Frames(3);
  EXPECT_EQ(called, 1);
  // A batch with nothing left to load ends at once.
  loader->LoadAsync([&called] { ++called; });
  EXPECT_EQ(called, 2);
  loader->Recycle2Cache();
}

// The chain is ui/common, then ui/panels, then the panel. Each link becomes ready one frame after
// the one before it, so the batch needs three frames.
TEST_F(ResMgrTest, AStepWiseBatchStartsAnAssetOnceItsBundlesAreReady) {
  Bundle("ui/common").Asset("button.png", TinyPng());
  Bundle("ui/panels", {"ui/common"}).Asset("shoppanel.template.json", R"({"root": {}})");
  SaveTables();
  ResMgr::S()->Init();
  auto loader = ResLoader::Allocate("ShopPanel");
  loader->Add2Load("ShopPanel");
  bool done = false;
  loader->LoadAsync([&done] { done = true; });
  auto panel = ResMgr::S()->GetRes("ShopPanel", false);
  EXPECT_EQ(panel->resState(), eResState::kWaiting);  // waits for its bundles
  EXPECT_FLOAT_EQ(loader->progress(), 0.0f);
  Frame();  // the bundle it needs opens first
  EXPECT_EQ(ResMgr::S()->GetRes("ui/common", false)->resState(), eResState::kReady);
  // The second bundle started within the frame that finished the first, but it needs a frame of
  // its own to become ready.
  EXPECT_EQ(ResMgr::S()->GetRes("ui/panels", false)->resState(), eResState::kLoading);
  Frame();
  EXPECT_EQ(ResMgr::S()->GetRes("ui/panels", false)->resState(), eResState::kReady);
  EXPECT_EQ(panel->resState(), eResState::kLoading);
  EXPECT_FALSE(done);
  Frame();
  EXPECT_TRUE(done);
  EXPECT_TRUE(panel->asset().As<engine::UITemplate>());
  loader->Recycle2Cache();
}

TEST_F(ResMgrTest, ReleasingAResourceOfARunningBatchTakesItOffTheCount) {
  const std::vector<std::string> names = TextFiles(3);
  ResMgr::S()->Init();
  // Another resource still loads: the batch ends with its callback when that one finishes.
  auto loader = ResLoader::Allocate("Two");
  loader->Add2Load(names[0]);
  loader->Add2Load(names[1]);
  int called = 0;
  loader->LoadAsync([&called] { ++called; });
  // This load has already started. Releasing it does not stop the task; it only takes the resource
  // off the loader's count, from 2 to 1.
  loader->ReleaseRes(names[0]);
  EXPECT_EQ(loader->loadingCount(), 1);
  Frame();
  EXPECT_EQ(loader->loadingCount(), 0) << Ready(names);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(loader->isBatchRunning());

  // The release empties the batch: it ends without its callback, for good.
  auto single = ResLoader::Allocate("One");
  single->Add2Load(names[2]);
  int singleCalled = 0;
  single->LoadAsync([&singleCalled] { ++singleCalled; });
  single->ReleaseRes(names[2]);
  // The batch is over at the release itself, before any frame runs.
  EXPECT_FALSE(single->isBatchRunning());
  Frames(3);
  EXPECT_EQ(singleCalled, 0);
  // The released resource finished after its last reference went and was swept later.
  EXPECT_EQ(ResMgr::S()->runningTaskCount(), 0);
  loader->Recycle2Cache();
  single->Recycle2Cache();
  Frame();
  EXPECT_EQ(ResMgr::S()->totalResCount(), 0);
}

TEST_F(ResMgrTest, TheNewInstallRuleAllowsOneEitherWayAroundTheWrap) {
  // The packaged build time has 64 bits and the stored one 32, so only the low 32 bits can be
  // compared, and a difference of up to 1 either way, taken with wrap-around, counts as the same
  // build.
  struct Case {
    int64_t packaged;
    int32_t stored;
    bool same;
  };
  // In the last rows, (1 << 32) - 1 has all its low bits set, which reads as -1 and is one away
  // from 0; 5 << 32 has low bits 0, which is two away from 2.
  const Case cases[] = {
      {1000, 1000, true},
      {1000, 999, true},
      {1000, 1001, true},
      {1000, 998, false},
      {1000, 1002, false},
      {int64_t{1} << 32, -1, true},  // low 32 bits 0, stored -1: +1 after the wrap
      {(int64_t{1} << 32) - 1, 0, true},
      {int64_t{5} << 32, 2, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResMgr::IsSameBuild(c.packaged, c.stored), c.same) << c.packaged << " " << c.stored;
  }
}

TEST_F(ResMgrTest, ANewInstallDeletesDownloadedBundlesThatThePackageCarriesNewer) {
  const std::filesystem::path res = data_.path() / "Res";
  // Downloaded copies: "ui/stale" older with another digest, "ui/fresh" newer.
  Bundle("ui/stale").Asset("old.txt", "old");
  SaveTables(500, res, "other-");
  Bundle("art/fresh").Asset("fresh.txt", "downloaded");
  SaveTables(5000, res, "other-");
  Bundle("ui/stale").Asset("old.txt", "packaged");
  Bundle("art/fresh").Asset("fresh.txt", "packaged");
  // The packaged time 1000 lies between the downloaded 500 for "ui" and 5000 for "art", so each
  // side is the newer one once.
  SaveTables(1000);

  base::ScopedLogCapture log;
  ResMgr::S()->Init();
  EXPECT_TRUE(log.Contains("Check Is New Install:True"));
  EXPECT_FALSE(std::filesystem::exists(res / "export_bundles/ui/stale"));
  EXPECT_TRUE(std::filesystem::exists(res / "export_bundles/art/fresh"));
  platform::Preferences& prefs = platform::Preferences::S();
  const std::string key = prefs.GetString(ResMgr::INNER_RES_PACKAGE);
  // Either package may be the one that is remembered, so both keys are accepted; both were saved
  // with 1000, so the time can be checked exactly.
  EXPECT_TRUE(key == "ui" || key == "art") << key;
  EXPECT_EQ(prefs.GetInt(ResMgr::INNER_RES_BUILDTIME), 1000);

  // The downloaded, newer package wins its key; the packaged one the other.
  auto loader = ResLoader::Allocate("Test");
  EXPECT_EQ(loader->LoadSync<TextAsset>("fresh")->text, "downloaded");
  EXPECT_EQ(loader->LoadSync<TextAsset>("old")->text, "packaged");
  loader->Recycle2Cache();

  // Clearing leaves only the second Init() in the log. The stored 1000 now matches the package, so
  // it is no longer a new install.
  log.Clear();
  Restart();
  ResMgr::S()->Init();
  EXPECT_TRUE(log.Contains("Check Is New Install:False"));
}

TEST_F(ResMgrTest, AnUnsafeBundleNameInADownloadedTableLoadsNothing) {
  AssetDataPackage::SerializeData data;
  data.m_Key = "evil";
  data.m_BuildTime = 1;
  // Taken from Res/export_bundles/, two steps up lead to the data folder, where the zip below is
  // written. Following the name would therefore find a bundle that opens.
  data.m_ABUnitArray.emplace_back("../../outside", nullptr, "x", 1, 1);
  data.m_AssetDataArray =
      std::vector<AssetData>{AssetData("../../outside", 0, eResType::kAssetBundle),
                             AssetData("payload", 0, eResType::kABAsset)};
  const std::filesystem::path table = data_.path() / "Res/evil" / AssetDataPackage::kFileName;
  std::filesystem::create_directories(table.parent_path());
  ASSERT_TRUE(IOHelper::WriteFile(table.string(), *AssetTableFile::Write(data)));
  // A real bundle where the name would lead, outside "Res/export_bundles/".
  auto zip = base::ZipWriter::Create((data_.path() / "outside").string());
  zip->Add("payload.txt", std::string_view("escaped"));
  // A zip keeps its directory at its end, so the file has to be complete before anything tries to
  // open it.
  zip->Close();
  ResMgr::S()->Init();
  auto loader = ResLoader::Allocate("Test");
  base::ScopedLogCapture log;
  EXPECT_FALSE(loader->LoadSync("payload"));
  // The reason in the log matters: a load that failed because the file was missing would also
  // return nothing.
  EXPECT_TRUE(log.Contains("Failed Load AssetBundle:../../outside (not a safe bundle name)"))
      << log.Text();
  loader->Recycle2Cache();
}

TEST_F(ResMgrTest, DumpsNameTheBundlesAndTheLoaders) {
  Bundle("ui/common").Asset("button.png", TinyPng());
  SaveTables();
  ResMgr::S()->Init();
  auto loader = ResLoader::Allocate("DumpLoader");
  // Loading the picture brings in its bundle, which gives the dump a bundle to name.
  loader->LoadSync("button");
  const std::string dump = ResMgr::S()->DumpText();
  EXPECT_NE(dump.find("## BEGIN DUMP ALL AssetBundle State# ActiveCount:"), std::string::npos);
  EXPECT_NE(dump.find("    #ABName:ui/common"), std::string::npos);
  base::ScopedLogCapture log;
  ResLoader::DumpAllResLoaderState();
  EXPECT_TRUE(log.Contains("    #LoaderName:DumpLoader"));
  loader->Recycle2Cache();
  // The recycled loader has left the list, and the clear keeps its earlier line from being found
  // again.
  log.Clear();
  ResLoader::DumpAllResLoaderState();
  EXPECT_FALSE(log.Contains("DumpLoader"));
}

}  // namespace
}  // namespace TesselFramework::testing
