/*
 * Checks how the data, cache, content and bundle folders are chosen, and the helpers that create
 * folders, probe for write access and join file names to a folder. Folders come from a setter,
 * from environment variables or from a fallback. Paths keeps the folders it was given in
 * process-wide state, so the fixture resets it on both sides of a test. Failures are expected as a
 * false or empty result with a log line or an error text, not as an exception.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "base/DebugLog.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using testsupport::ScopedEnv;

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override { Paths::Reset(); }
  void TearDown() override { Paths::Reset(); }
  testsupport::TempDir temp_;
};

TEST_F(PathsTest, DataAndCacheFoldersFollowXdgThenHome) {
  ScopedEnv data("XDG_DATA_HOME", (temp_ / "xdg-data").c_str());
  ScopedEnv cache("XDG_CACHE_HOME", (temp_ / "xdg-cache").c_str());
  // HOME has no effect on the first two checks, because absolute XDG values win over it.
  ScopedEnv home("HOME", (temp_ / "home").c_str());
  EXPECT_EQ(Paths::DataDir(), temp_ / "xdg-data" / "wordgame");
  EXPECT_EQ(Paths::CacheDir(), temp_ / "xdg-cache" / "wordgame");

  // Unset and relative XDG values fall back to the home folder.
  ScopedEnv noData("XDG_DATA_HOME", nullptr);
  ScopedEnv relativeCache("XDG_CACHE_HOME", "relative/cache");
  // There is no Reset since the checks above, so these folders follow the environment at the time
  // of the call and are not fixed by the first one.
  EXPECT_EQ(Paths::DataDir(), temp_ / "home" / ".local" / "share" / "wordgame");
  EXPECT_EQ(Paths::CacheDir(), temp_ / "home" / ".cache" / "wordgame");
}

TEST_F(PathsTest, GivenDataFolderIsAbsoluteAndHoldsTheCache) {
  ScopedEnv cache("XDG_CACHE_HOME", (temp_ / "xdg-cache").c_str());
  Paths::SetDataDir("some/relative/../dir");
  EXPECT_TRUE(Paths::DataDir().is_absolute());
  // The ".." cancels "relative", so "some/relative/../dir" becomes "some/dir" under the current
  // folder.
  EXPECT_EQ(Paths::DataDir(), (fs::current_path() / "some" / "dir").lexically_normal());
  // A data folder that was set takes the cache inside it, even though XDG_CACHE_HOME is set here.
  // Only SetCacheDir moves it elsewhere.
  EXPECT_EQ(Paths::CacheDir().parent_path(), Paths::DataDir());
  Paths::SetCacheDir(temp_ / "own-cache");
  EXPECT_EQ(Paths::CacheDir(), temp_ / "own-cache");
}

TEST_F(PathsTest, ContentFolderComesFromTheEnvironmentOrTheSourceTree) {
  {
    ScopedEnv content("WORDGAME_CONTENT_DIR", temp_.path().c_str());
    EXPECT_EQ(Paths::ContentDir(), temp_.path());
  }
  Paths::Reset();
  ScopedEnv content("WORDGAME_CONTENT_DIR", nullptr);
  EXPECT_TRUE(fs::is_directory(Paths::ContentDir() / "Fonts")) << Paths::ContentDir();
}

TEST_F(PathsTest, BundlesStayOutOfTheSourceTree) {
  ScopedEnv noContent("WORDGAME_CONTENT_DIR", nullptr);
  ScopedEnv noBundles("WORDGAME_BUNDLE_DIR", nullptr);
  const fs::path sourceContent = (fs::path(WORDGAME_SOURCE_DIR) / "content").lexically_normal();
  // The source tree's content: the bundles the build packed of it, in the build tree.
  ASSERT_EQ(Paths::ContentDir(), sourceContent);
  const fs::path built = Paths::BundleDir();
  EXPECT_EQ(built.filename(), "export_bundles");
  // Compares the two paths component by component. If the first iterator reached the end of
  // sourceContent, the whole content path would be a prefix of built, which means the bundles lie
  // inside the source content. The form with both end iterators also copes with paths of different
  // length.
  const auto [inContent, _] =
      std::mismatch(sourceContent.begin(), sourceContent.end(), built.begin(), built.end());
  EXPECT_NE(inContent, sourceContent.end()) << built;
  // The same folder given as the content folder is still the source tree's.
  Paths::SetContentDir(WORDGAME_SOURCE_DIR "/content/");
  EXPECT_EQ(Paths::BundleDir(), built);
  // Any other content folder carries its own bundles.
  Paths::SetContentDir(temp_ / "content");
  EXPECT_EQ(Paths::BundleDir(), temp_ / "content" / "export_bundles");
  // The environment names the folder outright.
  ScopedEnv bundles("WORDGAME_BUNDLE_DIR", (temp_ / "packed").c_str());
  // The variable wins over the content folder set just above.
  EXPECT_EQ(Paths::BundleDir(), temp_ / "packed");
}

TEST_F(PathsTest, EnsureDirCreatesParents) {
  fs::path dir = temp_ / "a" / "b" / "c";
  EXPECT_TRUE(Paths::EnsureDir(dir));
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_TRUE(Paths::EnsureDir(dir));  // already there

  std::ofstream(temp_ / "file") << "x";
  base::ScopedLogCapture log;
  // "file" is a regular file, so no folder can be made beneath it.
  EXPECT_FALSE(Paths::EnsureDir(temp_ / "file" / "sub"));
  EXPECT_TRUE(log.Contains("cannot create folder"));
}

TEST_F(PathsTest, WritableCheckCreatesTheFolderOrExplainsWhy) {
  std::string error;
  Paths::SetDataDir(temp_ / "fresh" / "data");
  EXPECT_TRUE(Paths::CheckDataDirWritable(&error)) << error;
  EXPECT_TRUE(fs::is_directory(temp_ / "fresh" / "data"));
  EXPECT_TRUE(fs::is_empty(temp_ / "fresh" / "data"));  // the probe is gone

  // A regular file in the way stops even a privileged user.
  std::ofstream(temp_ / "blocker") << "x";
  // Once the blocker is the data folder itself and once it is the parent. The error has to name
  // the folder that was asked for, so that the user can find it.
  for (fs::path bad : {temp_ / "blocker", temp_ / "blocker" / "data"}) {
    Paths::SetDataDir(bad);
    error.clear();
    EXPECT_FALSE(Paths::CheckDataDirWritable(&error)) << bad;
    EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
  }
}

TEST_F(PathsTest, NamesTheSystemRefusesAreReportedNotThrown) {
  // Longer than the system's path limit, and a single component longer than a name may be.
  const fs::path tooLong = temp_ / std::string(5000, 'd');
  const fs::path longComponent = temp_ / std::string(300, 'n') / "data";
  for (const fs::path& dir : {tooLong, longComponent}) {
    base::ScopedLogCapture log;
    EXPECT_FALSE(Paths::EnsureDir(dir));
    EXPECT_TRUE(log.Contains("cannot create folder")) << log.Text();

    Paths::SetDataDir(dir);
    std::string error;
    EXPECT_FALSE(Paths::CheckDataDirWritable(&error));
    EXPECT_NE(error.find("File name too long"), std::string::npos) << error;
  }
}

TEST_F(PathsTest, JoinSafeAcceptsPlainRelativeNames) {
  // Names that look odd but stay inside: "a..b" has dots within a name, not a ".." component. The
  // "." in "x/./y" is kept, as the result is compared with a plain join.
  for (const char* name : {"a.txt", "Theme/pic.png", "a..b", ".hidden", "x/./y", "deep/er/file"}) {
    auto joined = Paths::JoinSafe(temp_.path(), name);
    ASSERT_TRUE(joined) << name;
    EXPECT_EQ(*joined, temp_.path() / name);
  }
}

TEST_F(PathsTest, JoinSafeRejectsNamesThatLeaveTheFolder) {
  // Even "a/../b", which would end up inside the folder, is refused for its ".." component. The
  // length 3 keeps the zero byte in "a\0b"; without it the string would be just "a", a plain name.
  // The "b" after "\x7f" is a separate literal because it would otherwise be read as another hex
  // digit.
  const std::string cases[] = {"",
                               "/etc/passwd",
                               "..",
                               "../x",
                               "a/../b",
                               "a/..",
                               "a\\b",
                               "..\\x",
                               std::string("a\0b", 3),
                               "a\nb",
                               "a\x7f"
                               "b"};
  for (const std::string& name : cases) {
    base::ScopedLogCapture log;
    EXPECT_FALSE(Paths::JoinSafe(temp_.path(), name)) << name;
    EXPECT_TRUE(log.Contains("rejected unsafe file name")) << name;
  }
}

}  // namespace
}  // namespace platform
