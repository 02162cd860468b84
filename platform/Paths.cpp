/*
 * Works out the program's folders from explicit settings, environment variables and defaults, and
 * checks folders and relative names before they are used. The setters store absolute paths in one
 * state behind a mutex, which the getters consult first. Of the defaults only the content folder's
 * is remembered; those of the data and cache folders are worked out again on each call. The bundle
 * folder has no setter and follows the content folder unless its environment variable is set.
 */
#include "platform/Paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

#include "base/DebugLog.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

struct PathState {
  std::mutex mutex;
  std::optional<fs::path> dataDir;
  std::optional<fs::path> contentDir;
  std::optional<fs::path> cacheDir;
};

// A local static is built on first use, so the state is ready even for a call made while other
// globals are being initialised.
PathState& State() {
  static PathState state;
  return state;
}

std::optional<fs::path> EnvDir(const char* name) {
  // An empty value fails the test below like a relative one, because its first character is the
  // terminator.
  const char* value = std::getenv(name);
  // The XDG rules ignore relative values.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

fs::path HomeDir() {
  if (auto home = EnvDir("HOME")) return *home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return fs::path(entry->pw_dir);
  }
  return fs::temp_directory_path();
}

// Normalising works on the text alone, so the folder need not exist and links are not followed.
// From /home/u, "saves/../data" becomes "/home/u/data". If the current folder cannot be read, the
// path is kept as given.
fs::path MakeAbsolute(const fs::path& dir) {
  std::error_code ec;
  fs::path absolute = fs::absolute(dir, ec);
  return (ec ? dir : absolute).lexically_normal();
}

// The link names the running binary whatever the current folder is; an empty result means it could
// not be read.
fs::path ExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

fs::path SourceContentDir() {
  return (fs::path(WORDGAME_SOURCE_DIR) / "content").lexically_normal();
}

fs::path DefaultContentDir() {
  if (const char* env = std::getenv("WORDGAME_CONTENT_DIR"); env != nullptr && env[0] != '\0') {
    return MakeAbsolute(env);
  }
  fs::path exeDir = ExecutableDir();
  if (!exeDir.empty()) {
    std::error_code ec;
    // An executable /opt/game/bin/app looks in /opt/game/share/wordgame/content.
    fs::path installed = exeDir.parent_path() / "share" / Paths::kProgramName / "content";
    if (fs::is_directory(installed, ec)) return installed.lexically_normal();
  }
  return SourceContentDir();
}

}  // namespace

void Paths::SetDataDir(const fs::path& dir) {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  s.dataDir = MakeAbsolute(dir);
}

void Paths::SetContentDir(const fs::path& dir) {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  s.contentDir = MakeAbsolute(dir);
}

void Paths::SetCacheDir(const fs::path& dir) {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  s.cacheDir = MakeAbsolute(dir);
}

void Paths::Reset() {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  s.dataDir.reset();
  s.contentDir.reset();
  s.cacheDir.reset();
}

fs::path Paths::DataDir() {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.dataDir) return *s.dataDir;
  fs::path base = EnvDir("XDG_DATA_HOME").value_or(HomeDir() / ".local" / "share");
  return base / kProgramName;
}

fs::path Paths::ContentDir() {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  // The default is stored, so a later change of the environment has no effect until Reset.
  if (!s.contentDir) s.contentDir = DefaultContentDir();
  return *s.contentDir;
}

fs::path Paths::CacheDir() {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.cacheDir) return *s.cacheDir;
  // A given data folder keeps the run self-contained: nothing lands in the user's home.
  if (s.dataDir) return *s.dataDir / "TempCache";
  fs::path base = EnvDir("XDG_CACHE_HOME").value_or(HomeDir() / ".cache");
  return base / kProgramName;
}

fs::path Paths::BundleDir() {
  if (const char* env = std::getenv("WORDGAME_BUNDLE_DIR"); env != nullptr && env[0] != '\0') {
    return MakeAbsolute(env);
  }
  // ContentDir takes the mutex itself, and the mutex is not recursive, so it must not be held
  // here.
  const fs::path content = ContentDir();
  // Compared as folders: "content/" is "content".
  if ((content / "").lexically_normal() == (SourceContentDir() / "").lexically_normal()) {
    return fs::path(WORDGAME_BUNDLE_DIR);
  }
  return content / "export_bundles";
}

bool Paths::EnsureDir(const fs::path& dir) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return true;
  fs::create_directories(dir, ec);
  // Every check here keeps its error code: a name the system refuses (too long, a file in the
  // way) must be a log line, never an exception out of a getter.
  std::error_code again;
  // Another process may have created the folder in the meantime, so an error counts only if the
  // folder is still not there. The second error code keeps the first one intact for the message.
  if (ec && !fs::is_directory(dir, again)) {
    base::DebugLogError("cannot create folder " + dir.string() + ": " + ec.message());
    return false;
  }
  return true;
}

bool Paths::CheckDataDirWritable(std::string* error) {
  const fs::path dir = DataDir();
  std::error_code ec;
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = "The data folder " + dir.string() + " is not usable: " + why;
    return false;
  };
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return fail("it is not a folder");
  fs::create_directories(dir, ec);
  std::error_code again;
  if (ec && !fs::is_directory(dir, again)) return fail(ec.message());

  // Permission bits alone do not tell (read-only mounts, ACLs): write a probe file.
  const fs::path probe = dir / ".write-test";
  // Truncating lets a probe file left by an interrupted run be used again.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail(std::strerror(errno));
  bool written = ::write(fd, "ok", 2) == 2;
  // Saved at once, because close and unlink may overwrite errno.
  int writeErrno = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!written) return fail(std::strerror(writeErrno));
  return true;
}

bool Paths::IsSafeRelativeName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  for (char c : name) {
    // Where char is signed, the bytes of non-ASCII UTF-8 text would be negative and count as
    // control characters without this cast.
    auto u = static_cast<unsigned char>(c);
    if (c == '\\' || u < 0x20 || u == 0x7f) return false;
  }
  size_t start = 0;
  // Only a whole component equal to ".." is refused: "a/../b" fails, "a..b/c" passes. With "a/"
  // the last round starts at 2, the size, sees an empty component and moves start to 3, which ends
  // the loop.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<fs::path> Paths::JoinSafe(const fs::path& base, std::string_view name) {
  if (!IsSafeRelativeName(name)) {
    // Control characters are shown as "?" so that a rejected name cannot break up the log line.
    std::string shown;
    for (char c : name) {
      auto u = static_cast<unsigned char>(c);
      shown += (u < 0x20 || u == 0x7f) ? '?' : c;
    }
    base::DebugLogWarning("rejected unsafe file name: \"" + shown + "\"");
    return std::nullopt;
  }
  return base / fs::path(std::string(name));
}

}  // namespace platform
