/*
 * Fixes the hash of a type name, the file name made from it, and the save folder. The default file
 * name is the hash in decimal, so a changed hash would look for existing saves under other names.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/storage/PathHelper.h"
#include "framework/storage/SerializeHelper.h"
#include "platform/Paths.h"
#include "tests/support/TempDir.h"

namespace TesselFramework {
namespace {

TEST(SerializeHelperTest, NameHashVectors) {
  struct Case {
    const char* name;
    int32_t hash;
  };
  const Case cases[] = {
      {"abc", 1099313834},
      {"", 371857150},
      {"MainGame.GameData", 350535429},
      {"MainGame.AdData", -2011277444},
      {"\xC3\xA9", 372029253},           // one UTF-16 unit
      {"\xF0\x9F\x98\x80", 1126268081},  // a surrogate pair: two units
  };
  for (const Case& c : cases)
    EXPECT_EQ(SerializeHelper::GetNameHash(c.name), c.hash) << c.name;
  // The walk stops at the first code unit 0.
  EXPECT_EQ(SerializeHelper::GetNameHash(std::string_view("abc\0def", 7)), 1099313834);
}

TEST(SerializeHelperTest, DefaultFileNames) {
  EXPECT_EQ(SerializeHelper::GetDefaultFileName("MainGame.GameData", true), "350535429");
  // The hash is signed, so a file name may begin with a minus sign.
  EXPECT_EQ(SerializeHelper::GetDefaultFileName("MainGame.AdData", true), "-2011277444");
  EXPECT_EQ(SerializeHelper::GetDefaultFileName("MainGame.GameData", false), "MainGame.GameData");
}

TEST(SerializeHelperTest, SaveDirectoryIsCacheUnderTheDataFolderAndIsCreated) {
  testsupport::TempDir dir;
  platform::Paths::SetDataDir(dir.path());
  PathHelper::Reset();
  const std::string save = SerializeHelper::GetSaveDirectory();
  EXPECT_EQ(save, (dir.path() / "cache").string() + "/");
  EXPECT_TRUE(std::filesystem::is_directory(save));
  // Paths is static and the temporary folder is about to go, so later tests must not inherit it.
  platform::Paths::Reset();
  PathHelper::Reset();
}

}  // namespace
}  // namespace TesselFramework
