#pragma once
// Where the program keeps and finds its files.
//
//  - the data folder: saved progress, preferences, the device id. `--data-dir` sets it; otherwise
//    $XDG_DATA_HOME/wordgame, else ~/.local/share/wordgame.
//  - the content folder: the read-only resources that ship with the program. $WORDGAME_CONTENT_DIR,
//    else the installed share/wordgame/content beside the executable, else the source tree's
//    content/.
//  - the cache folder: files that may be thrown away at any time. Beside the data when the data
//    folder was given, else $XDG_CACHE_HOME/wordgame, else ~/.cache/wordgame.
//  - the bundle folder: the asset bundles packed from the content folder. $WORDGAME_BUNDLE_DIR,
//    else the build tree's when the content folder is the source tree's (a build writes nothing
//    into the sources), else export_bundles/ in the content folder (an installed or a test's
//    content folder carries its own).
//
// Set the folders at start-up, before any other thread reads them. The getters are safe on any
// thread.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Paths {
 public:
  static void SetDataDir(const std::filesystem::path& dir);
  static void SetContentDir(const std::filesystem::path& dir);
  static void SetCacheDir(const std::filesystem::path& dir);
  // Forgets every setting, back to the defaults from the environment (for tests).
  static void Reset();

  // The folders, as absolute paths. They are not created here; see EnsureDir.
  static std::filesystem::path DataDir();
  static std::filesystem::path ContentDir();
  static std::filesystem::path CacheDir();
  static std::filesystem::path BundleDir();

  // Creates the folder and its parents when missing. False (with a log line) on failure.
  static bool EnsureDir(const std::filesystem::path& dir);

  // Creates the data folder and proves that a file can be written in it. On failure returns
  // false and sets *error to a message for the player (which folder, and why).
  static bool CheckDataDirWritable(std::string* error);

  // Joins a relative name that comes from data (a table, a server reply) to a folder. Names may
  // have sub-folders separated by "/". Rejected, with a log line: an empty name, an absolute
  // name, a ".." component, a backslash, a NUL or another control character.
  static std::optional<std::filesystem::path> JoinSafe(const std::filesystem::path& base,
                                                       std::string_view name);
  static bool IsSafeRelativeName(std::string_view name);

  // The program's folder name under the XDG folders.
  static constexpr const char* kProgramName = "wordgame";
};

}  // namespace platform
