// Moving the save files in and out as a zip: a round trip restores every file, and an archive
// with an entry that could write anywhere else is refused whole.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/ZipWriter.h"
#include "debug/FolderPick.h"
#include "platform/FilePicker.h"
#include "platform/Paths.h"
#include "tests/support/TempDir.h"

namespace {
namespace fs = std::filesystem;

std::map<std::string, std::string> FolderFiles(const fs::path& dir) {
  std::map<std::string, std::string> files;
  if (!fs::is_directory(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    files[fs::relative(entry.path(), dir).generic_string()] = text.str();
  }
  return files;
}

void WriteFileText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// An archive of (name, body) entries written as given; with linkEntry, that entry is marked as
// a symbolic link in its central-directory attributes, as archivers on Unix store one.
void WriteArchive(const fs::path& path,
                  const std::vector<std::pair<std::string, std::string>>& entries,
                  int linkEntry = -1) {
  // The writer refuses unsafe names itself: the crafted ones are written under a safe
  // placeholder of the same length and renamed in the bytes afterwards.
  std::vector<std::string> placeholders;
  auto zip = base::ZipWriter::Create(path.string());
  ASSERT_TRUE(zip);
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string placeholder(entries[i].first.size(), 'q');
    placeholder[0] = static_cast<char>('a' + i);
    placeholders.push_back(placeholder);
    ASSERT_TRUE(zip->Add(placeholder, entries[i].second, 0));  // stored: bodies as written
  }
  ASSERT_TRUE(zip->Close());
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (size_t i = 0; i < entries.size(); ++i) {
    for (size_t at = bytes.find(placeholders[i]); at != std::string::npos;
         at = bytes.find(placeholders[i], at + 1)) {
      bytes.replace(at, placeholders[i].size(), entries[i].first);
    }
  }
  if (linkEntry >= 0) {
    // The central directory header ("PK\1\2"): external attributes at offset 38.
    size_t at = 0;
    for (int i = 0; i <= linkEntry; ++i)
      at = bytes.find("PK\x01\x02", i == 0 ? 0 : at + 4);
    const uint32_t mode = 0120777u << 16;
    std::memcpy(&bytes[at + 38], &mode, 4);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class FolderPickTest : public ::testing::Test {
 protected:
  FolderPickTest() {
    platform::Paths::SetDataDir(dir_.path() / "data");
    platform::Paths::SetCacheDir(dir_.path() / "tmp");
    WriteFileText(saves() / "GameData", "coins 300");
    WriteFileText(saves() / "SaveProgressData_en", "level 4");
  }
  ~FolderPickTest() override {
    platform::FilePicker::SetAnswer(std::nullopt);
    platform::Paths::Reset();
  }
  fs::path saves() const { return dir_.path() / "data" / "cache"; }

  // The import's file steps: the pick into the zip folder, the unpacking, the copy.
  bool Import(const fs::path& archive) {
    MainGame::FolderPick& pick = MainGame::FolderPick::Instance();
    platform::FilePicker::SetAnswer(archive.string());
    std::string picked = pick.PickFile(pick.TmpZipFolderPath(), {"zip"});
    if (picked.empty()) return false;
    pick.TryCreateDir(pick.TmpCacheFolderPath());
    if (!pick.ZipExtractToDirectory(picked, pick.TmpCacheFolderPath())) return false;
    pick.CopyDirectoryToDirectory(pick.TmpCacheFolderPath(), pick.PersistentCachePath());
    return true;
  }

  testsupport::TempDir dir_;
};

TEST_F(FolderPickTest, AnExportImportedLaterRestoresEverySaveFile) {
  MainGame::FolderPick& pick = MainGame::FolderPick::Instance();
  const auto before = FolderFiles(saves());
  const std::string folder = pick.TmpZipFolderPath() + "/save1";
  pick.CopyDirectoryToDirectory(pick.PersistentCachePath(), folder);
  ASSERT_TRUE(pick.ZipCreateFromDirectory(folder, folder + ".zip"));
  pick.ExportFile(folder + ".zip");
  const fs::path exported = dir_.path() / "data" / "export" / "save1.zip";
  ASSERT_TRUE(fs::exists(exported));

  WriteFileText(saves() / "GameData", "coins 0");
  WriteFileText(saves() / "later", "made after the export");
  ASSERT_TRUE(Import(exported));
  EXPECT_EQ(FolderFiles(saves()), before);
}

TEST_F(FolderPickTest, AnArchiveWithAnyUnsafeEntryWritesNothing) {
  const auto before = FolderFiles(dir_.path() / "data");
  struct Case {
    std::string entry;
    bool link = false;
  };
  const Case cases[] = {{"../x"}, {"/etc/x"}, {"a\\b"}, {"C:x"}, {"sub/../../x"}, {"linked", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry + (c.link ? " (link)" : ""));
    const fs::path archive = dir_.path() / "evil.zip";
    WriteArchive(archive, {{"GameData", "coins 99999"}, {c.entry, "/etc/passwd"}}, c.link ? 1 : -1);
    EXPECT_FALSE(Import(archive));
    EXPECT_EQ(FolderFiles(dir_.path() / "data"), before);
    EXPECT_FALSE(fs::exists(dir_.path() / "x"));
    EXPECT_TRUE(FolderFiles(MainGame::FolderPick::Instance().TmpCacheFolderPath()).empty());
  }
}

TEST_F(FolderPickTest, ACancelledPickImportsNothing) {
  MainGame::FolderPick& pick = MainGame::FolderPick::Instance();
  const auto before = FolderFiles(saves());
  platform::FilePicker::SetAnswer(std::nullopt);
  EXPECT_EQ(pick.PickFile(pick.TmpZipFolderPath(), {"zip"}), "");
  // A file of another kind counts as no pick either.
  WriteFileText(dir_.path() / "notes.txt", "x");
  platform::FilePicker::SetAnswer((dir_.path() / "notes.txt").string());
  EXPECT_EQ(pick.PickFile(pick.TmpZipFolderPath(), {"zip"}), "");
  EXPECT_EQ(FolderFiles(saves()), before);
  EXPECT_TRUE(FolderFiles(pick.TmpZipFolderPath()).empty());
}

}  // namespace
