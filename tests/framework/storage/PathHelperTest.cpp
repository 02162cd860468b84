/*
 * Checks how PathHelper builds folder paths, picks between downloaded and packaged bundles, edits
 * path text and searches folders. The fixture points the platform's data and content folders at
 * two temporary directories before each test. That setting is static, so it is undone afterwards,
 * or it would leak into the next test. The folder, bundle and search tests work on real files
 * there, while the text operations are given made-up paths.
 */
#include "framework/storage/PathHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/DebugLog.h"
#include "platform/Paths.h"
#include "tests/support/TempDir.h"

namespace TesselFramework {
namespace {

namespace fs = std::filesystem;

class PathHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Paths::SetDataDir(data_.path());
    platform::Paths::SetContentDir(content_.path());
    PathHelper::Reset();
  }
  // gtest calls this before the fixture's members are destroyed, so Paths stops naming the
  // temporary folders while they still exist.
  void TearDown() override {
    platform::Paths::Reset();
    PathHelper::Reset();
  }
  // The parent folders come first because std::ofstream does not create them. The stream is a
  // temporary, closed at the end of its statement, so the file is complete on return.
  static void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  }
  testsupport::TempDir data_;
  testsupport::TempDir content_;
};

TEST_F(PathHelperTest, FoldersEndInASlashAndSubFoldersAreCreated) {
  const std::string root = data_.path().string() + "/";
  EXPECT_EQ(PathHelper::persistentDataPath(), root);
  EXPECT_EQ(PathHelper::streamingAssetsPath(), content_.path().string() + "/");
  EXPECT_EQ(PathHelper::persistentDataPath4Res(), root + "Res/");
  EXPECT_EQ(PathHelper::persistentDataPath4Photo(), root + "Photos/");
  EXPECT_EQ(PathHelper::persistentDownloadCachePath(), root + "Download/");
  // Nothing in this test makes these folders, so finding them shows that the getters above did.
  for (const char* sub : {"Res", "Photos", "Download"})
    EXPECT_TRUE(fs::is_directory(data_ / sub));
  EXPECT_EQ(PathHelper::GetPersistentPath("NetLan/"), root + "NetLan/");
  EXPECT_TRUE(fs::is_directory(data_ / "NetLan"));
}

// The platform owns the folders: a folder moved there is the one this answers, its sub-folders
// made in the new place on their first use there.
TEST_F(PathHelperTest, FollowsThePlatformsFoldersWhenTheyMove) {
  // Asks once in the old folder, so that an answer remembered from there would show up as a wrong
  // path below.
  PathHelper::persistentDataPath4Res();
  testsupport::TempDir moved;
  platform::Paths::SetDataDir(moved.path());
  EXPECT_EQ(PathHelper::persistentDataPath(), moved.path().string() + "/");
  EXPECT_EQ(PathHelper::persistentDataPath4Res(), moved.path().string() + "/Res/");
  EXPECT_TRUE(fs::is_directory(moved / "Res"));
}

// "home" exists in both places and the downloaded copy must win; "shop" is only packaged, so the
// lookup falls back to the content folder.
TEST_F(PathHelperTest, DownloadedResourcesOverridePackagedOnesAndUnsafeNamesGiveNothing) {
  Touch(content_ / "export_bundles" / "ui" / "home");
  Touch(content_ / "export_bundles" / "ui" / "shop");
  Touch(data_ / "Res" / "export_bundles" / "ui" / "home");
  EXPECT_EQ(PathHelper::AssetsBundleName2Path("ui/home"),
            (data_ / "Res" / "export_bundles" / "ui" / "home").string());
  EXPECT_EQ(PathHelper::AssetsBundleName2Path("ui/shop"),
            (content_ / "export_bundles" / "ui" / "shop").string());
  // "shop" has no downloaded copy, yet its path under the data folder comes back: this call builds
  // the path without needing the file.
  EXPECT_EQ(PathHelper::AssetBundleName2PersistPath("ui/shop"),
            (data_ / "Res" / "export_bundles" / "ui" / "shop").string());

  base::ScopedLogCapture capture;
  // One name for each refused form: climbing out with "..", an absolute path, a backslash, and an
  // empty name.
  for (const char* bad : {"../../etc/passwd", "/etc/passwd", "a\\b", ""}) {
    EXPECT_EQ(PathHelper::GetResPathInPersistentOrStream(bad), "") << bad;
  }
  EXPECT_EQ(PathHelper::AssetBundleName2PersistPath("../x"), "");
  EXPECT_TRUE(capture.Contains("rejected unsafe file name"));

  // The way back from path to name drops the root folder and "export_bundles/", leaving "ui/home".
  const std::string packaged = PathHelper::streamingAssetsPath() + "export_bundles/ui/home";
  EXPECT_EQ(PathHelper::AssetsBundlePath2Name(packaged), "ui/home");
}

TEST_F(PathHelperTest, TextOperations) {
  // A dot in first place starts a name, not a suffix; in "a.b.c" only the part from the last dot
  // goes.
  EXPECT_EQ(PathHelper::FileNameWithoutSuffix(".hidden"), ".hidden");
  EXPECT_EQ(PathHelper::FileNameWithoutSuffix("a.b.c"), "a.b");
  EXPECT_EQ(PathHelper::FileNameWithoutSuffix("plain"), "plain");
  // The number is how many levels to climb: "a/b/c" becomes "a/b", then "a". With 5 the climb
  // stops at "a", which has no slash left to cut.
  EXPECT_EQ(PathHelper::GetParentDir("a/b/c", 2), "a");
  EXPECT_EQ(PathHelper::GetParentDir("a/b/c", 5), "a");
  EXPECT_EQ(PathHelper::PathFixSplash("a\\b\\c"), "a/b/c");
  EXPECT_EQ(PathHelper::PathLastFolderName("ui/panels/home.prefab"), "home");
  // A slash in first place is not taken as a folder separator, so it stays in the result.
  EXPECT_EQ(PathHelper::PathLastFolderName("/home.prefab"), "/home");
  EXPECT_EQ(PathHelper::GetFolderPath("/x/y/file.txt"), "/x/y/");
  // The Assets form keeps its marker folder in the result, while the two below drop theirs.
  EXPECT_EQ(PathHelper::GetAssetsRelatedPath("/p/Assets/Res/a.png"), "Assets/Res/a.png");
  EXPECT_EQ(PathHelper::GetResourcesRelatedPath("/p/Assets/Resources/UI/x"), "UI/x");
  EXPECT_EQ(PathHelper::GetStreamingAssetsRelatedPath("/p/StreamingAssets/b"), "b");
  EXPECT_EQ(PathHelper::GetResourcesRelatedPath("/p/none"), "");
  base::ScopedLogCapture capture;
  EXPECT_EQ(PathHelper::GetAssetsRelatedPath(""), "");
  EXPECT_EQ(capture.Text(), "path is empty\n");
}

TEST_F(PathHelperTest, FindsFilesAndFoldersDepthFirst) {
  Touch(data_ / "Res" / "asset_bindle_config.bin");
  Touch(data_ / "Res" / "b" / "asset_bindle_config.bin");
  Touch(data_ / "Res" / "a" / "deeper" / "asset_bindle_config.bin");
  Touch(data_ / "Res" / "a" / "other.bin");
  // A folder "a" somewhere below another "a" shows that a match does not end the descent.
  fs::create_directories(data_ / "Res" / "a" / "deeper" / "a");
  const std::string res = (data_ / "Res").string();

  std::vector<std::string> files;
  PathHelper::GetFileInFolder(res, "asset_bindle_config.bin", &files);
  // A folder's own files come before those of its sub-folders, and "a" is searched before "b"
  // although "b" was made first.
  EXPECT_EQ(files, (std::vector<std::string>{res + "/asset_bindle_config.bin",
                                             res + "/a/deeper/asset_bindle_config.bin",
                                             res + "/b/asset_bindle_config.bin"}));
  std::vector<std::string> folders;
  PathHelper::GetFolderInFolder(res, "a", &folders);
  EXPECT_EQ(folders, (std::vector<std::string>{res + "/a", res + "/a/deeper/a"}));
  // A null list is accepted; a missing start folder, by contrast, throws instead of giving an
  // empty result.
  PathHelper::GetFileInFolder(res, "x", nullptr);
  EXPECT_THROW(PathHelper::GetFileInFolder(res + "/missing", "x", &files), fs::filesystem_error);
}

}  // namespace
}  // namespace TesselFramework
