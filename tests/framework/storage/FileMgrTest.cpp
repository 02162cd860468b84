/*
 * Checks which file FileMgr picks when a name can be found in the search folders, in the packaged
 * content, or in both, and what it gives when there is none. Each test writes small files into two
 * temporary folders that stand for the data and content directories, then reads them back through
 * the manager. Paths and the manager are process-wide state, so the fixture rebuilds them before a
 * test and resets the paths after it.
 */
#include "framework/storage/FileMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/DebugLog.h"
#include "framework/storage/PathHelper.h"
#include "platform/Paths.h"
#include "tests/support/TempDir.h"

namespace TesselFramework {
namespace {

namespace fs = std::filesystem;

// Gives each test its own data and content folder and a fresh manager, so search folders added by
// one test do not reach the next.
class FileMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folders are set before the two resets, so that anything rebuilt from them already points
    // into this test's folders.
    platform::Paths::SetDataDir(data_.path());
    platform::Paths::SetContentDir(content_.path());
    PathHelper::Reset();
    mgr_ = &FileMgr::ResetInstance();
  }
  // Runs before the members are destroyed, so the global paths are back to normal by the time the
  // temporary folders go away.
  void TearDown() override {
    platform::Paths::Reset();
    PathHelper::Reset();
  }
  // Creates the parent folders first and writes in binary mode, so the bytes on disk are those of
  // the text.
  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Text(const std::optional<std::vector<uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
  }
  testsupport::TempDir data_;
  testsupport::TempDir content_;
  FileMgr* mgr_ = nullptr;
};

TEST_F(FileMgrTest, SearchFoldersComeBeforeThePackagedFiles) {
  // The same name gets a different text in each place, so the text that comes back tells which
  // place answered.
  Write(content_ / "Config" / "table.json", "packaged");
  Write(content_ / "Config" / "only.json", "packaged only");
  Write(data_ / "Res" / "Config" / "table.json", "downloaded");
  EXPECT_EQ(mgr_->searchDirList(), std::vector<std::string>{PathHelper::persistentDataPath4Res()});

  EXPECT_EQ(Text(mgr_->ReadSync("Config/table.json")), "downloaded");
  EXPECT_EQ(Text(mgr_->ReadSync("Config/only.json")), "packaged only");
  EXPECT_EQ(Text(mgr_->ReadSyncInternal("Config/table.json")), "packaged");
  // This variant looks in the search folders alone; the file exists only in the packaged content,
  // so nothing is found.
  EXPECT_EQ(mgr_->ReadSyncExtenal("Config/only.json"), std::nullopt);
  EXPECT_EQ(mgr_->FindFilePath("Config/table.json"),
            (data_ / "Res" / "Config" / "table.json").string());
  EXPECT_EQ(mgr_->FindFilePath("Config/only.json"), (content_ / "Config" / "only.json").string());

  // A folder added twice is searched twice and still gives the first match.
  testsupport::TempDir extra;
  // The extra folder holds the same name too, yet the downloaded copy still wins below: added
  // folders are searched after the default one.
  Write(extra / "Config" / "table.json", "extra");
  mgr_->AddSearchPath(extra.path().string());
  mgr_->AddSearchPath(extra.path().string());
  EXPECT_EQ(Text(mgr_->ReadSync("Config/table.json")), "downloaded");
}

TEST_F(FileMgrTest, PackagedLookupsAndCase) {
  Write(content_ / "Config" / "Table.json", "x");
  EXPECT_TRUE(mgr_->FindResInAppInternal("Config/Table.json"));
  // The packaged lookup compares case exactly, while FileExists finds the same file under a name
  // that differs in case.
  EXPECT_FALSE(mgr_->FindResInAppInternal("config/table.json"));
  EXPECT_TRUE(mgr_->FileExists("config/table.json"));
  EXPECT_FALSE(mgr_->FileExists("config/missing.json"));

  base::ScopedLogCapture capture;
  EXPECT_EQ(mgr_->ReadSyncInternal("Config/missing.json"), std::nullopt);
  // The log line shows the requested name behind "assets/", not the real path of the content
  // folder.
  EXPECT_EQ(capture.Text(), "Can't Find File assets/Config/missing.json\n");
}

TEST_F(FileMgrTest, UnsafeNamesAreNeverFound) {
  // The file lies one level above the search folder Res, so "../secret" would reach a real file if
  // the name were simply joined to it. That makes an empty result prove a refusal and not just a
  // missing file.
  Write(data_ / "secret", "no");
  base::ScopedLogCapture capture;
  for (const char* bad : {"../secret", "/etc/hostname", "a\\b"}) {
    EXPECT_EQ(mgr_->ReadSync(bad), std::nullopt) << bad;
    EXPECT_FALSE(mgr_->FileExists(bad)) << bad;
    EXPECT_EQ(mgr_->FindFilePath(bad), std::nullopt) << bad;
  }
  EXPECT_TRUE(capture.Contains("rejected unsafe file name"));
}

TEST_F(FileMgrTest, StreamsAndPackageFormPaths) {
  Write(content_ / "export_bundles" / "asset_bindle_config.bin", "root");
  Write(content_ / "export_bundles" / "i18n" / "asset_bindle_config.bin", "lang");
  Write(content_ / "export_bundles" / "other.bin", "other");
  std::vector<std::string> tables;
  // The search goes down into subfolders and lists the file in the upper folder first; other.bin
  // has another name and is left out.
  mgr_->GetFileInInner("asset_bindle_config.bin", &tables);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0], (content_ / "export_bundles" / "asset_bindle_config.bin").string());

  auto stream = mgr_->OpenReadStream(tables[1]);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*stream), {}), "lang");
  EXPECT_EQ(mgr_->OpenReadStream(""), nullptr);
  EXPECT_EQ(mgr_->OpenReadStream((content_ / "missing").string()), nullptr);

  // For a path inside a package, the part after "/!/assets/" is looked up in the content folder,
  // so no such package has to exist on disk.
  auto packaged = mgr_->OpenReadStream("/app/base.apk/!/assets/export_bundles/other.bin");
  ASSERT_NE(packaged, nullptr);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*packaged), {}), "other");
  base::ScopedLogCapture capture;
  EXPECT_EQ(mgr_->OpenReadStream("/app/base.apk/!/assets/none.bin"), nullptr);
  // The message repeats the whole path as the caller gave it, including the package part.
  EXPECT_EQ(capture.Text(), "Can't Find File /app/base.apk/!/assets/none.bin\n");
}

// Files come back byte for byte: NUL bytes, line ends and bytes past any single read's buffer
// included; only something that is not a file gives nothing.
TEST_F(FileMgrTest, ReadsGiveTheFileExactly) {
  // Since 31 is odd, i * 31 modulo 256 runs through all 256 byte values before it repeats, so NUL
  // bytes and line ends turn up throughout the 300,000 bytes.
  std::string binary;
  for (int i = 0; i < 300'000; ++i)
    binary.push_back(static_cast<char>((i * 31) & 0xFF));
  binary += "\r\n\0\x1A";
  Write(data_ / "binary", binary);
  Write(data_ / "empty", "");
  // The same bytes also go into the search folder, so the read by name and the read by absolute
  // path are held to the same result.
  Write(data_ / "Res" / "Config" / "table.bin", binary);
  fs::create_directories(data_ / "folder");

  EXPECT_EQ(Text(mgr_->ReadSyncByAbsoluteFilePath((data_ / "binary").string())), binary);
  EXPECT_EQ(Text(mgr_->ReadSync("Config/table.bin")), binary);
  const auto empty = mgr_->ReadSyncByAbsoluteFilePath((data_ / "empty").string());
  ASSERT_TRUE(empty);  // an empty file is a file
  EXPECT_TRUE(empty->empty());
  EXPECT_EQ(mgr_->ReadSyncByAbsoluteFilePath((data_ / "folder").string()), std::nullopt);
  EXPECT_EQ(mgr_->ReadSyncByAbsoluteFilePath((data_ / "none").string()), std::nullopt);
}

}  // namespace
}  // namespace TesselFramework
