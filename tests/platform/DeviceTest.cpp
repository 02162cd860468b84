/*
 * Covers Device, whose state is static and shared by the whole process: the language, the id kept
 * on disk, screen facts, version and quitting flag. The fixture clears the three locale variables,
 * resets Device and points Paths at a temporary folder before each test, then puts the environment
 * back and resets both classes, because all of this outlives a single test. A second run of the
 * program is imitated by resetting Device and setting the data folder again. Failure paths are
 * observed through captured log text as well as through the returned id.
 */
#include "platform/Device.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "base/DebugLog.h"
#include "platform/Paths.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      // The value is copied before unsetenv because the pointer from getenv may not outlive a
      // change to the environment. nullopt marks a variable that was absent, which TearDown must
      // remove again instead of setting to an empty string.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
    Device::Reset();
    Paths::SetDataDir(temp_.path());
  }
  void TearDown() override {
    for (auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name, value->c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
    Device::Reset();
    Paths::Reset();
  }
  testsupport::TempDir temp_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(DeviceTest, LanguageTags) {
  // Accepted tags have two or three letters of language, then optionally '-' or '_' and a country
  // of two letters or three digits. Case is normalised, so "pt_br" gives "pt" and "BR".
  struct Case {
    const char* tag;
    bool ok;
    const char* language;
    const char* country;
  } cases[] = {
      {"en", true, "en", ""},        {"pt-BR", true, "pt", "BR"},   {"pt_br", true, "pt", "BR"},
      {"ES-419", true, "es", "419"}, {"fil-PH", true, "fil", "PH"}, {"", false, "", ""},
      {"e", false, "", ""},          {"engl", false, "", ""},       {"pt-", false, "", ""},
      {"pt-BRA", false, "", ""},     {"pt-B1", false, "", ""},      {"p1", false, "", ""},
      {"pt-BR-x", false, "", ""},    {"zh-Hans", false, "", ""},    {"pt BR", false, "", ""},
  };
  for (const Case& c : cases) {
    // The start value proves that success writes both outputs: for "en" the country has to change
    // from "unchanged" to empty.
    std::string language = "unchanged", country = "unchanged";
    EXPECT_EQ(Device::ParseLanguageTag(c.tag, &language, &country), c.ok) << c.tag;
    if (c.ok) {
      EXPECT_EQ(language, c.language) << c.tag;
      EXPECT_EQ(country, c.country) << c.tag;
    }
  }
}

// Each step adds a stronger variable while the weaker ones stay set, so LC_ALL beats LC_MESSAGES,
// which beats LANG. No Reset comes between, so a change in the environment must show at the next
// call.
TEST_F(DeviceTest, LanguageComesFromTheOverrideThenTheEnvironment) {
  EXPECT_EQ(Device::language(), "en");  // nothing set: the C locale
  EXPECT_EQ(Device::country(), "");

  ::setenv("LANG", "de_AT.UTF-8", 1);
  EXPECT_EQ(Device::language(), "de");
  EXPECT_EQ(Device::country(), "AT");
  ::setenv("LC_MESSAGES", "fr_CA@euro", 1);
  EXPECT_EQ(Device::language(), "fr");
  ::setenv("LC_ALL", "pt_BR.UTF-8", 1);
  EXPECT_EQ(Device::language(), "pt");
  EXPECT_EQ(Device::country(), "BR");
  ::setenv("LC_ALL", "C.UTF-8", 1);  // set, but names no language
  // LC_ALL still decides although it names no language: the answer is not "fr" or "de" from the
  // weaker variables.
  EXPECT_EQ(Device::language(), "en");

  EXPECT_TRUE(Device::SetLanguageOverride("es-MX"));
  EXPECT_FALSE(Device::SetLanguageOverride("not a tag"));  // keeps the earlier override
  EXPECT_EQ(Device::language(), "es");
  EXPECT_EQ(Device::country(), "MX");
  Device::ClearLanguageOverride();
  EXPECT_EQ(Device::language(), "en");
}

TEST_F(DeviceTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  std::string id = Device::deviceId();
  // The pattern is that of a version 4 UUID: a 4 opens the third group and one of 8, 9, a or b the
  // fourth.
  EXPECT_TRUE(
      std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                      "[0-9a-f]{12}")))
      << id;
  EXPECT_EQ(Device::deviceId(), id);

  Device::Reset();  // a new run of the same install
  Paths::SetDataDir(temp_.path());
  EXPECT_EQ(Device::deviceId(), id);

  // Another install has another id.
  testsupport::TempDir other;
  Device::Reset();
  Paths::SetDataDir(other.path());
  EXPECT_NE(Device::deviceId(), id);
}

TEST_F(DeviceTest, DamagedDeviceIdFileIsReplaced) {
  // The temporary stream is destroyed at the end of this statement, so the text is on disk before
  // deviceId looks for it.
  std::ofstream(temp_ / Device::kDeviceIdFileName) << "not-an-id";
  base::ScopedLogCapture log;
  std::string id = Device::deviceId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_TRUE(log.Contains("holds no id"));
  // The new id must also reach the file, or the next run would find the damaged text again.
  std::ifstream in(temp_ / Device::kDeviceIdFileName);
  std::string stored;
  in >> stored;
  EXPECT_EQ(stored, id);
}

TEST_F(DeviceTest, UnwritableDataFolderGivesAnIdForTheRun) {
  std::ofstream(temp_ / "blocker") << "x";
  // A regular file as the parent makes it impossible to create the folder, even for root, whom
  // permission bits would not stop.
  Paths::SetDataDir(temp_ / "blocker" / "data");
  base::ScopedLogCapture log;
  std::string id = Device::deviceId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(Device::deviceId(), id);
  EXPECT_TRUE(log.Contains("lasts for this run only"));
}

TEST_F(DeviceTest, AnIdThatCannotReplaceWhatIsInTheWayIsNotReportedAsKept) {
  // A folder in place of the file: the new id's rename fails (it was reported as written, so
  // the id silently changed on every run).
  fs::create_directories(temp_ / Device::kDeviceIdFileName / "inside");
  base::ScopedLogCapture log;
  std::string id = Device::deviceId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_TRUE(log.Contains("cannot replace " + (temp_ / Device::kDeviceIdFileName).string()))
      << log.Text();
  EXPECT_TRUE(log.Contains("lasts for this run only")) << log.Text();
  // The obstacle is left alone, and the temporary file does not stay behind after the failed
  // rename.
  EXPECT_TRUE(fs::is_directory(temp_ / Device::kDeviceIdFileName / "inside"));
  EXPECT_FALSE(fs::exists(temp_ / (std::string(Device::kDeviceIdFileName) + ".tmp")));
}

TEST_F(DeviceTest, ScreenFactsComeFromTheEngine) {
  Device::SetScreenSize(720, 1280);
  Device::SetDpi(320);
  EXPECT_EQ(Device::screenWidth(), 720);
  EXPECT_EQ(Device::screenHeight(), 1280);
  EXPECT_EQ(Device::dpi(), 320);
  EXPECT_EQ(Device::safeArea(), (Device::Rect{0, 0, 720, 1280}));  // the whole screen until set
  Device::SetSafeArea({0, 40, 720, 1200});
  Device::SetScreenSize(1080, 1920);
  // An area that was set explicitly no longer follows the screen size.
  EXPECT_EQ(Device::safeArea(), (Device::Rect{0, 40, 720, 1200}));
}

TEST_F(DeviceTest, VersionAndQuitting) {
  EXPECT_EQ(Device::versionName(), WORDGAME_VERSION_NAME);
  // major * 10000 + minor * 100 + patch
  int major = 0, minor = 0, patch = 0;
  // Asserted because the sum below means nothing unless all three numbers were read; 1.4.2, for
  // example, would give 10402.
  ASSERT_EQ(std::sscanf(WORDGAME_VERSION_NAME, "%d.%d.%d", &major, &minor, &patch), 3);
  EXPECT_EQ(Device::versionCode(), major * 10000 + minor * 100 + patch);
  EXPECT_FALSE(Device::isQuitting());
  Device::SetQuitting(true);
  EXPECT_TRUE(Device::isQuitting());
}

}  // namespace
}  // namespace platform
