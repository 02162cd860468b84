#include "platform/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "platform/Paths.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
 protected:
  fs::path File() const { return temp_ / "prefs" / "preferences.sqlite"; }
  testsupport::TempDir temp_;
};

TEST_F(PreferencesTest, ValuesKeepTheirType) {
  Preferences prefs(File());
  prefs.SetInt("count", -42);
  prefs.SetFloat("volume", 0.1f);
  prefs.SetString("name", "Zoë 😀");
  prefs.SetString("empty", "");
  prefs.SetString("", "empty key");

  EXPECT_EQ(prefs.GetInt("count", 7), -42);
  EXPECT_EQ(prefs.GetFloat("volume", 7.0f), 0.1f);  // exactly the float that was set
  EXPECT_EQ(prefs.GetString("name", "d"), "Zoë 😀");
  EXPECT_EQ(prefs.GetString("empty", "d"), "");  // stored empty, not absent
  EXPECT_EQ(prefs.GetString("", "d"), "empty key");

  // Read as another type, or absent: the default.
  EXPECT_EQ(prefs.GetInt("name", 7), 7);
  EXPECT_EQ(prefs.GetInt("volume", 7), 7);
  EXPECT_EQ(prefs.GetFloat("count", 7.5f), 7.5f);
  EXPECT_EQ(prefs.GetString("count", "d"), "d");
  EXPECT_EQ(prefs.GetInt("missing", 7), 7);
  EXPECT_FALSE(prefs.HasKey("missing"));

  // A set replaces the value and its type.
  prefs.SetString("count", "now text");
  EXPECT_EQ(prefs.GetInt("count", 7), 7);
  EXPECT_EQ(prefs.GetString("count"), "now text");
}

TEST_F(PreferencesTest, AFolderTheSystemRefusesGivesAStoreInMemory) {
  base::ScopedLogCapture log;
  Preferences prefs(temp_ / std::string(5000, 'p') / "preferences.sqlite");
  prefs.SetInt("a", 1);
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_TRUE(log.Contains("kept in memory for this run")) << log.Text();

  // The program's store, opened from the data folder on first use, falls back the same way.
  Paths::SetDataDir(temp_ / std::string(5000, 'q'));
  Preferences::CloseShared();
  Preferences::S().SetString("b", "x");
  EXPECT_EQ(Preferences::S().GetString("b"), "x");
  Preferences::CloseShared();
  Paths::Reset();
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAll) {
  Preferences prefs(File());
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  EXPECT_TRUE(prefs.HasKey("a"));
  prefs.DeleteKey("a");
  prefs.DeleteKey("never there");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_TRUE(prefs.HasKey("b"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_EQ(prefs.GetInt("b", -1), -1);
}

TEST_F(PreferencesTest, ValuesSurviveARestart) {
  {
    Preferences prefs(File());
    prefs.SetInt("level", 12);
    prefs.SetString("lang", "pt");
    prefs.Save();
    prefs.SetFloat("unsaved", 2.5f);  // committed even without Save
  }
  Preferences again(File());
  EXPECT_EQ(again.GetInt("level"), 12);
  EXPECT_EQ(again.GetString("lang"), "pt");
  EXPECT_EQ(again.GetFloat("unsaved"), 2.5f);
}

TEST_F(PreferencesTest, ValuesSurviveAKillRightAfterASet) {
  {
    Preferences prefs(File());
    prefs.SetInt("before", 1);
  }
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Preferences prefs(File());
    prefs.SetInt("before", 2);
    prefs.SetString("last", "written");
    ::raise(SIGKILL);  // no destructor, no close, no checkpoint
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  Preferences prefs(File());
  EXPECT_EQ(prefs.GetInt("before"), 2);
  EXPECT_EQ(prefs.GetString("last"), "written");
}

TEST_F(PreferencesTest, DamagedDatabaseIsSetAsideAndAFreshOneCreated) {
  fs::create_directories(File().parent_path());
  {
    std::ofstream out(File(), std::ios::binary);
    out << std::string(8192, 'x');
  }
  base::ScopedLogCapture log;
  {
    Preferences prefs(File());
    EXPECT_TRUE(log.Contains("set aside as preferences.sqlite.corrupt")) << log.Text();
    EXPECT_FALSE(prefs.HasKey("anything"));
    prefs.SetInt("fresh", 5);
  }
  fs::path aside = File();
  aside += ".corrupt";
  EXPECT_EQ(fs::file_size(aside), 8192u);  // kept as it was, for inspection
  EXPECT_EQ(Preferences(File()).GetInt("fresh"), 5);

  // A second damaged file does not overwrite the first one set aside.
  fs::remove(File());
  fs::create_directory(File());  // not even a file
  Preferences prefs(File());
  prefs.SetInt("third", 3);
  EXPECT_EQ(prefs.GetInt("third"), 3);
  fs::path second = File();
  second += ".corrupt.2";
  EXPECT_TRUE(fs::is_directory(second));
  EXPECT_EQ(fs::file_size(aside), 8192u);
}

// An empty file opens as a fresh database, which SQLite does quietly: the lost preferences are
// named in the log. A first start (no file) logs nothing.
TEST_F(PreferencesTest, AnEmptyFileIsLoggedAndServesAsAFreshStore) {
  {
    base::ScopedLogCapture log;
    Preferences prefs(File());
    prefs.SetInt("kept", 1);
    EXPECT_EQ(log.Text(), "");
  }
  { std::ofstream(File(), std::ios::binary | std::ios::trunc); }
  base::ScopedLogCapture log;
  Preferences prefs(File());
  EXPECT_TRUE(
      log.Contains("preferences: " + File().string() + " is empty; the preferences start afresh"))
      << log.Text();
  EXPECT_FALSE(prefs.HasKey("kept"));
  prefs.SetInt("fresh", 2);
  EXPECT_EQ(prefs.GetInt("fresh"), 2);
}

// A permission error was taken for damage: the intact file was set aside and the settings were
// lost. Tests run as the superuser, whom permission bits do not stop, so the permission error is
// injected through the store's access check; a non-root run also tries the real thing.
TEST_F(PreferencesTest, AFileThatMayNotBeOpenedIsLeftAsItIs) {
  {
    Preferences prefs(File());
    prefs.SetInt("level", 12);
  }
  auto bytes = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes(File());

  struct Case {
    const char* name;
    Preferences::AccessCheck check;
    const char* reason;
  };
  std::vector<Case> cases = {
      {"permission", [](const fs::path&) { return EACCES; }, "Permission denied"},
      {"read-only disk", [](const fs::path&) { return EROFS; }, "Read-only file system"},
  };
  if (::geteuid() != 0)
    cases.push_back({"mode 000", &Preferences::CheckAccess, "Permission denied"});
  for (const Case& c : cases) {
    if (c.check == nullptr) continue;
    if (std::string(c.name) == "mode 000") fs::permissions(File(), fs::perms::none);
    base::ScopedLogCapture log;
    {
      Preferences prefs(File(), c.check);
      EXPECT_TRUE(log.Contains(c.reason)) << c.name << ": " << log.Text();
      EXPECT_TRUE(log.Contains("kept in memory for this run and the file is left as it is"))
          << c.name;
      EXPECT_FALSE(log.Contains("set aside")) << c.name;
      EXPECT_FALSE(prefs.HasKey("level")) << c.name;
      prefs.SetInt("run", 1);  // a working store, for this run
      EXPECT_EQ(prefs.GetInt("run"), 1) << c.name;
    }
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(bytes(File()), before) << c.name;
    EXPECT_EQ(Preferences(File()).GetInt("level"), 12) << c.name;
  }
  for (const auto& entry : fs::directory_iterator(File().parent_path())) {
    EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
  }
}

TEST_F(PreferencesTest, UnusableFolderKeepsValuesInMemoryForTheRun) {
  std::ofstream(temp_ / "blocker") << "x";
  base::ScopedLogCapture log;
  Preferences prefs(temp_ / "blocker" / "preferences.sqlite");
  EXPECT_TRUE(log.Contains("kept in memory")) << log.Text();
  prefs.SetString("k", "v");
  EXPECT_EQ(prefs.GetString("k"), "v");
  prefs.Save();
}

TEST_F(PreferencesTest, SharedStoreLivesInTheDataFolder) {
  Paths::SetDataDir(temp_ / "one");
  Preferences::CloseShared();
  Preferences::S().SetInt("where", 1);
  EXPECT_EQ(Preferences::S().file(), temp_ / "one" / Preferences::kFileName);

  Paths::SetDataDir(temp_ / "two");
  Preferences::CloseShared();
  EXPECT_FALSE(Preferences::S().HasKey("where"));
  EXPECT_EQ(Preferences(temp_ / "one" / Preferences::kFileName).GetInt("where"), 1);
  Preferences::CloseShared();
  Paths::Reset();
}

}  // namespace
}  // namespace platform
