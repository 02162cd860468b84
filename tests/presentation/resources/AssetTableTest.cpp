/*
 * Checks the asset table by building packages of bundles and assets, writing them to files in a
 * temporary directory, loading them back and querying the result. Most load tests go through
 * Package(), which makes the stored data, and WritePackage(), which turns it into a file for
 * LoadPackageFromFile. Packages with equal keys compete by build time and load order, and
 * SetI18NRes then decides which language packages the asset lookups see. Failures are expected to
 * show as log lines and empty results, so a log capture has to be opened before the call it
 * watches. The last tests compare two tables for changed bundles and search the dependencies for
 * cycles.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "framework/storage/IOHelper.h"
#include "framework/storage/NrbfWriter.h"
#include "presentation/resources/AssetDataTable.h"
#include "presentation/resources/AssetTableFile.h"
#include "tests/support/TempDir.h"

namespace TesselFramework {
namespace {

using Data = AssetDataPackage::SerializeData;

// A stored package with the given bundles; each bundle gets one asset "<bundle>_asset".
Data Package(std::string key, int64_t buildTime, std::vector<std::string> bundles) {
  Data data;
  data.m_Key = std::move(key);
  data.m_BuildTime = buildTime;
  // The list is optional, and emplace makes it present even when no bundles are given. A test that
  // wants it absent resets it afterwards.
  data.m_AssetDataArray.emplace();
  for (size_t i = 0; i < bundles.size(); ++i) {
    // Each bundle gets the same md5 and size and the package's build time, so equal names in two
    // packages differ only by build time until a test edits them.
    data.m_ABUnitArray.emplace_back(bundles[i], nullptr, "md5", 10, buildTime);
    // The asset carries the bundle's own name, and its index is the bundle's position in
    // m_ABUnitArray. Lookups such as "i18res/en/w" further down depend on that name.
    data.m_AssetDataArray->emplace_back(bundles[i], static_cast<int>(i), eResType::kAssetBundle);
  }
  return data;
}

std::string WritePackage(const testsupport::TempDir& dir, const std::string& file,
                         const Data& data) {
  auto bytes = AssetTableFile::Write(data);
  // ASSERT macros need a function returning void, so this helper, which returns the path, can only
  // use EXPECT.
  EXPECT_TRUE(bytes);
  std::string path = (dir / file).string();
  // The file name may contain a subfolder, which has to exist before the file is written.
  std::filesystem::create_directories((dir / file).parent_path());
  EXPECT_TRUE(IOHelper::WriteFile(path, *bytes));
  return path;
}

TEST(AssetTableTest, TextFormsAndPackageKeys) {
  std::vector<std::string> depends{"ui/common", "ui/fonts"};
  ABUnit unit("ui/home", &depends, "ab12", 4096, 77);
  // The order in the text differs from the constructor's: md5, then build time 77, then size 4096,
  // followed by one " #:" part per dependency.
  EXPECT_EQ(unit.ToString(), "ABName:ui/home<ab12>-<77>-<4096B> #:ui/common #:ui/fonts");
  std::vector<std::string> none;
  EXPECT_FALSE(ABUnit("x", &none, "", 0, 0).abDepends);  // an empty list is stored as none

  struct Case {
    const char* name;
    const char* key;
    const char* path;
  };
  // An ordinary name yields its first folder as both key and path. Under i18res and art/subres the
  // next folder joins in, bracketed in the key and plain in the path, so each language forms a
  // package of its own.
  const Case cases[] = {
      {"main", "main", "main"},
      {"ui/home", "ui", "ui"},
      {"i18res/EN/words", "i18res/[EN]", "i18res/EN"},
      {"art/subres/pets/dog", "art/subres/[pets]", "art/subres/pets"},
      {"i18res/", "i18res", "i18res"},  // a special folder without a piece keeps the first folder
  };
  for (const Case& c : cases) {
    std::string key, path;
    AssetDataTable::GetPackageKeyFromABName(c.name, &key, &path);
    EXPECT_EQ(key, c.key) << c.name;
    EXPECT_EQ(path, c.path) << c.name;
  }
  // Folders and extension are dropped and the rest is lowercased. A dot that opens the file name
  // does not start an extension, so ".hidden" stays whole.
  EXPECT_EQ(AssetTableUtils::AssetPath2Name("Assets/UI/Title_Bg.png"), "title_bg");
  EXPECT_EQ(AssetTableUtils::AssetPath2Name("dir/.hidden"), ".hidden");
}

TEST(AssetTableTest, EntriesAreCaseInsensitiveAndDuplicatesKeepTheFirst) {
  AssetDataPackage package("ui", "ui", 1);
  // The return value is the bundle's index in the package. A repeated name gives back its existing
  // index, and an empty name gives -1.
  EXPECT_EQ(package.AddAssetBundleName("ui/home", nullptr, "m", 1, 1), 0);
  EXPECT_EQ(package.AddAssetBundleName("ui/common", nullptr, "m", 1, 1), 1);
  EXPECT_EQ(package.AddAssetBundleName("ui/home", nullptr, "m", 1, 1), 0);  // nothing added
  EXPECT_EQ(package.GetAllABUnit().size(), 2u);
  EXPECT_EQ(package.AddAssetBundleName("", nullptr, "m", 1, 1), -1);

  EXPECT_TRUE(package.AddAssetData(AssetData("title_bg", 1, eResType::kABAsset)));
  base::ScopedLogCapture log;
  // Differs from the stored name only in case, so it counts as a duplicate. The message resolves
  // both indices to bundle names: 1 is the kept ui/common, 0 the refused ui/home.
  EXPECT_FALSE(package.AddAssetData(AssetData("Title_BG", 0, eResType::kABAsset)));
  EXPECT_TRUE(
      log.Contains("Already Add AssetData :Title_BG \n OldAB:ui/common      NewAB:ui/home"));
  ASSERT_NE(package.GetAssetData("Title_Bg"), nullptr);
  EXPECT_EQ(package.GetAssetData("Title_Bg")->assetBundleIndex(), 1);

  std::string bundle;
  EXPECT_TRUE(package.GetAssetBundleName("title_bg", 1, &bundle));
  EXPECT_EQ(bundle, "ui/common");
  EXPECT_FALSE(package.GetAssetBundleName("Title_Bg", 1, &bundle));  // stored names only
  EXPECT_FALSE(package.GetAssetBundleName("title_bg", 2, &bundle));
  EXPECT_EQ(package.GetAssetBundleIndex("ui/common"), 1);
  EXPECT_EQ(package.GetAssetBundleIndex("ui/none"), -1);
  EXPECT_TRUE(log.Contains("Failed Find AssetBundleIndex By Name:ui/none"));
}

TEST(AssetTableTest, AFileWrittenReadsBackTheSame) {
  testsupport::TempDir dir;
  AssetDataTable table;
  std::vector<std::string> depends{"ui/common"};
  AssetDataTable::PackagePtr package;
  // The package is not named by the caller. Its key "ui" comes from the bundle name, and the last
  // argument hands the package back.
  ASSERT_EQ(table.AddAssetBundleName("ui/home", &depends, "a1", 100, 5, &package), 0);
  ASSERT_TRUE(package);
  table.AddAssetBundleName("ui/common", nullptr, "b2", 200, 6);
  EXPECT_TRUE(table.AddAssetData("ui", AssetData("homepanel", 0, eResType::kABAsset)));
  // Assets go only into a package that already exists, and no bundle has created "art".
  EXPECT_FALSE(table.AddAssetData("art", AssetData("x", 0, eResType::kABAsset)));
  ASSERT_TRUE(table.Save(dir.path().string() + "/"));

  AssetDataTable loaded;
  loaded.LoadPackageFromFile((dir / "ui" / AssetDataPackage::kFileName).string());
  loaded.SetI18NRes("EN");
  ASSERT_EQ(loaded.allAssetDataPackages().size(), 1u);
  const AssetDataPackage& back = *loaded.allAssetDataPackages()[0];
  EXPECT_EQ(back.key(), "ui");
  // The test never sets the package's build time, so the loaded value is compared with the one
  // held by the saved package.
  EXPECT_EQ(back.buildTime(), package->buildTime());
  ASSERT_EQ(back.GetAllABUnit().size(), 2u);
  EXPECT_EQ(back.GetAllABUnit()[0].ToString(), "ABName:ui/home<a1>-<5>-<100B> #:ui/common");
  EXPECT_FALSE(back.GetAllABUnit()[1].abDepends);
  ASSERT_NE(back.assetDataList(), nullptr);
  // Only one asset was added by hand. The other two entries came with the two bundles, which is
  // why homepanel sits at index 2.
  ASSERT_EQ(back.assetDataList()->size(), 3u);  // in the order added
  EXPECT_EQ((*back.assetDataList())[2].assetName(), "homepanel");
  EXPECT_EQ(loaded.GetAssetBundleName("homepanel", 0), "ui/home");
  EXPECT_EQ(loaded.GetAllDependenciesByUrl("ui/home"), depends);
  EXPECT_FALSE(loaded.GetAllDependenciesByUrl("ui/common"));
}

TEST(AssetTableTest, LaterFilesWinTiesAndOlderOnesAreDropped) {
  testsupport::TempDir dir;
  AssetDataTable table;
  // The build times for key "ui" run 10, 10, 9, 11. The second 10 replaces the first, 9 is
  // dropped, and 11 replaces again. A replacement takes the whole package, so ui/first is gone
  // rather than merged.
  table.LoadPackageFromFile(WritePackage(dir, "a.bin", Package("ui", 10, {"ui/first"})));
  table.LoadPackageFromFile(WritePackage(dir, "b.bin", Package("art", 10, {"art/x"})));
  table.LoadPackageFromFile(WritePackage(dir, "c.bin", Package("ui", 10, {"ui/second"})));
  ASSERT_EQ(table.allAssetDataPackages().size(), 2u);
  EXPECT_EQ(table.allAssetDataPackages()[1]->key(), "ui");  // moved to the end
  EXPECT_NE(table.GetABUnit("ui/second"), nullptr);
  EXPECT_EQ(table.GetABUnit("ui/first"), nullptr);

  // Nothing is thrown or returned for the dropped file; the failed lookup is the only sign
  // checked.
  table.LoadPackageFromFile(WritePackage(dir, "d.bin", Package("ui", 9, {"ui/older"})));
  EXPECT_EQ(table.GetABUnit("ui/older"), nullptr);
  table.LoadPackageFromFile(WritePackage(dir, "e.bin", Package("ui", 11, {"ui/newer"})));
  EXPECT_NE(table.GetABUnit("ui/newer"), nullptr);
  EXPECT_EQ(table.GetAllABUnit().front().abName, "ui/newer");  // last package first
}

TEST(AssetTableTest, LanguagePackagesOfOtherKeysAreHiddenFromNameLookups) {
  AssetDataTable table;
  testsupport::TempDir dir;
  table.LoadPackageFromFile(
      WritePackage(dir, "en.bin", Package("i18res/[EN]", 1, {"i18res/EN/w"})));
  table.LoadPackageFromFile(
      WritePackage(dir, "fr.bin", Package("i18res/[FR]", 1, {"i18res/FR/w"})));
  table.LoadPackageFromFile(WritePackage(dir, "ui.bin", Package("ui", 1, {"ui/home"})));
  base::ScopedLogCapture log;
  table.SetI18NRes("EN");
  EXPECT_TRUE(log.Contains("change i18n res:EN"));
  // Of the three loaded packages only [EN] and ui stay active. The ui package was loaded last and
  // so is searched first.
  ASSERT_EQ(table.activeAssetDataPackages().size(), 2u);
  EXPECT_EQ(table.activeAssetDataPackages()[0]->key(), "ui");  // opposite of load order
  // The lower-case "en" still matches, since asset lookups ignore case.
  EXPECT_NE(table.GetAssetData("i18res/en/w"), nullptr);
  EXPECT_EQ(table.GetAssetData("i18res/FR/w"), nullptr);
  EXPECT_EQ(table.GetAssetBundlePath("i18res/FR/w"), "");
  EXPECT_TRUE(log.Contains("Failed GetAssetBundlePath : i18res/FR/w"));
  // Hiding affects the asset lookups only: bundle lookup and package lookup by key still reach the
  // French package.
  EXPECT_NE(table.GetABUnit("i18res/FR/w"), nullptr);
  EXPECT_NE(table.GetAssetDataPackage("i18res/[FR]"), nullptr);
}

TEST(AssetTableTest, ANullEntryArrayLoadsAsAnEmptyMap) {
  testsupport::TempDir dir;
  Data data = Package("ui", 1, {"ui/home"});
  data.m_AssetDataArray.reset();
  const std::string path = WritePackage(dir, "t.bin", data);
  // Starts with other contents, so the checks also prove that loading replaces them: one bundle is
  // left, not two, and the old asset entry is gone.
  AssetDataPackage package(Package("ui", 1, {"ui/old"}), "old");
  ASSERT_TRUE(package.LoadFromFile(path));
  ASSERT_NE(package.assetDataList(), nullptr);
  EXPECT_TRUE(package.assetDataList()->empty());
  EXPECT_EQ(package.GetAllABUnit().size(), 1u);
  // The list absent from the file is now present with size 0, so the loaded package would store an
  // empty list, not a null one.
  EXPECT_FALSE(package.GetSerializeData().m_AssetDataArray->size());
}

TEST(AssetTableTest, DamagedAndForeignFilesAreLoggedAndSkipped) {
  testsupport::TempDir dir;
  auto good = AssetTableFile::Write(Package("ui", 1, {"ui/home"}));
  ASSERT_TRUE(good);
  // A graph of the right format whose root is some other record.
  NrbfGraph foreign;
  NrbfClass other{"Other.Thing", AssetTableFile::kLibrary, {}};
  // The key is valid and the library is the right one, so the class name alone must cause the
  // refusal.
  other.members.push_back({"m_Key", NrbfMemberType::OfString(), std::string("ui")});
  foreign.set_rootId(foreign.Add(other).id);
  // The right root record whose key is a number.
  NrbfGraph numberKey;
  NrbfClass root{AssetTableFile::kRootClass, AssetTableFile::kLibrary, {}};
  root.members.push_back(
      {"m_Key", NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int32), int32_t{7}});
  numberKey.set_rootId(numberKey.Add(root).id);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* line;
  };
  // The expected line tells two stages apart. "Failed Deserialize" means the bytes do not form a
  // readable graph; "Failed Load" means the graph was read but does not describe a package.
  std::vector<Case> cases;
  cases.push_back({"truncated",
                   std::vector<uint8_t>(good->begin(), good->begin() + good->size() / 2),
                   "Failed Deserialize AssetDataTable:"});
  cases.push_back({"empty", {}, "Failed Deserialize AssetDataTable:"});
  cases.push_back({"number key", *NrbfWriter::Write(numberKey), "Failed Load AssetDataTable:"});
  cases.push_back({"foreign root", *NrbfWriter::Write(foreign), "Failed Load AssetDataTable:"});
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string path = (dir / ("bad" + std::to_string(i))).string();
    ASSERT_TRUE(IOHelper::WriteFile(path, cases[i].bytes));
    AssetDataTable table;
    // A good package goes in first, so the count of 1 shows both that the bad file added nothing
    // and that it did not disturb what was loaded.
    table.LoadPackageFromFile(WritePackage(dir, "ok.bin", Package("art", 1, {"art/a"})));
    base::ScopedLogCapture log;
    table.LoadPackageFromFile(path);
    // The path follows the message directly, which ties the line to this file.
    EXPECT_TRUE(log.Contains(std::string(cases[i].line) + path)) << cases[i].what << log.Text();
    EXPECT_EQ(table.allAssetDataPackages().size(), 1u) << cases[i].what;
  }
  AssetDataTable table;
  table.LoadPackageFromFile((dir / "missing.bin").string());
  EXPECT_TRUE(table.allAssetDataPackages().empty());
}

TEST(AssetTableTest, TheLateListTakesChangedOlderBundlesAndNewOnesOnRequest) {
  testsupport::TempDir dir;
  Data oldData = Package("ui", 1, {"ui/same", "ui/changed", "ui/newer_same_md5", "ui/younger"});
  // A bundle is late when its md5 differs and the old copy has the lower build time. ui/changed
  // has a new md5 and goes from 1 to 2, so it is listed. ui/newer_same_md5 also goes from 1 to 2
  // but keeps its md5. ui/younger has a new md5, but its old copy is at 5, above 2. ui/same
  // differs in nothing.
  oldData.m_ABUnitArray[1].md5 = "old";
  oldData.m_ABUnitArray[3].md5 = "old";
  oldData.m_ABUnitArray[3].buildTime = 5;  // the old copy is the newer one
  Data newData =
      Package("ui", 2, {"ui/same", "ui/changed", "ui/newer_same_md5", "ui/younger", "ui/only_new"});
  newData.m_ABUnitArray[0].buildTime = 1;
  AssetDataTable oldTable, newTable;
  oldTable.LoadPackageFromFile(WritePackage(dir, "old.bin", oldData));
  newTable.LoadPackageFromFile(WritePackage(dir, "new.bin", newData));
  // Dereferences the list unchecked, so it may only be given a result that holds a value; the
  // null-table case below is tested without it.
  auto names = [](const std::optional<std::vector<ABUnit>>& list) {
    std::vector<std::string> out;
    for (const ABUnit& unit : *list)
      out.push_back(unit.abName);
    return out;
  };
  EXPECT_EQ(names(ABUnitHelper::CalculateLateList(&oldTable, &newTable, false)),
            std::vector<std::string>{"ui/changed"});
  // The flag adds bundles that the old table lacks. The order matters to this comparison:
  // ui/only_new comes before ui/changed.
  EXPECT_EQ(names(ABUnitHelper::CalculateLateList(&oldTable, &newTable, true)),
            (std::vector<std::string>{"ui/only_new", "ui/changed"}));
  EXPECT_FALSE(ABUnitHelper::CalculateLateList(nullptr, &newTable, true));
}

TEST(AssetTableTest, TheCycleCheckFindsABundleThatNeedsItself) {
  AssetDataTable table;
  // cNeeds is used only by the second table, so the single link from ui/c back to ui/a is what
  // separates the two results.
  std::vector<std::string> aNeeds{"ui/b"}, bNeeds{"ui/c"}, cNeeds{"ui/a"};
  table.AddAssetBundleName("ui/a", &aNeeds, "", 0, 0);
  table.AddAssetBundleName("ui/b", &bNeeds, "", 0, 0);
  table.AddAssetBundleName("ui/c", nullptr, "", 0, 0);
  base::ScopedLogCapture log;
  // False means no cycle was found. The chain is ui/a to ui/b to ui/c, yet the line for ui/a ends
  // right after ui/b.
  EXPECT_FALSE(AssetDataTable::CheckCircleDepends(table));
  // A node's tree takes its dependency's children as they stand before the walk goes deeper.
  EXPECT_TRUE(log.Contains("depend name:ui/a,tree:ui/b\n")) << log.Text();
  EXPECT_FALSE(log.Contains("depend name:ui/b"));
  EXPECT_FALSE(table.CheckCircleDepends());  // the runtime walks an empty table

  AssetDataTable looped;
  looped.AddAssetBundleName("ui/a", &aNeeds, "", 0, 0);
  looped.AddAssetBundleName("ui/b", &bNeeds, "", 0, 0);
  looped.AddAssetBundleName("ui/c", &cNeeds, "", 0, 0);
  // ui/a needs ui/b, which needs ui/c, which needs ui/a again. The message names the link that
  // closes the circle, not the bundle where the walk began.
  EXPECT_TRUE(AssetDataTable::CheckCircleDepends(looped));
  EXPECT_TRUE(log.Contains("circle depend : ui/c depend ui/a"));
}

}  // namespace
}  // namespace TesselFramework
