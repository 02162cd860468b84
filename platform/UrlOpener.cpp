/*
 * Checks a web address and starts the desktop's opener on it. Open first asks IsOpenableUrl, then
 * passes the argument list to the installed launcher or, without one, to Spawn. The launcher slot
 * is shared between threads behind a mutex.
 */
#include "platform/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <mutex>
#include <thread>

#include "base/DebugLog.h"
#include "platform/CurlLibrary.h"

extern char** environ;

namespace platform {
namespace {

struct OpenerState {
  std::mutex mutex;
  UrlOpener::Launcher launcher;
};

OpenerState& State() {
  static OpenerState state;
  return state;
}

bool Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  // posix_spawnp finds the end of the arguments by this null. The pointers refer into argv, which
  // outlives the call.
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The browser's chatter does not belong in the game's output.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number instead of setting errno, so rc itself goes to strerror.
  if (rc != 0) {
    base::DebugLogError(std::string("open url: cannot start ") + argv[0] + ": " +
                        std::strerror(rc));
    return false;
  }
  // Reap the launcher when it ends so that it leaves no zombie behind.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  // True means that the program started, not that a page opened; its exit status is not looked at.
  return true;
}

}  // namespace

bool UrlOpener::IsOpenableUrl(std::string_view url) {
  if (url.empty()) return false;
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    // Refuses spaces, control characters and DEL before parsing. The unsigned value matters: as a
    // signed char, a UTF-8 byte such as 0xC3 would be negative and be refused too.
    if (u <= 0x20 || u == 0x7f) return false;
  }
  const CurlApi* curl = CurlLibrary();
  if (curl == nullptr) return false;
  CURLU* handle = curl->url();
  if (handle == nullptr) return false;
  bool ok = false;
  std::string text(url);
  // With no flags libcurl does not guess a scheme, so "example.com" fails here.
  if (curl->url_set(handle, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl->url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl->url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      std::string_view s(scheme);
      ok = (s == "http" || s == "https") && host[0] != '\0';
    }
    curl->free(scheme);
    curl->free(host);
  }
  curl->url_cleanup(handle);
  // The address must spell out its scheme and "//" ("http:example.com" parses too).
  std::string lower;
  for (char c : url.substr(0, 8))
    lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return ok && (lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0);
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    std::string shown;
    // A refused address can hold anything, so the log gets at most 200 bytes, with control
    // characters shown as question marks to keep it on one line.
    for (char c : url.substr(0, 200)) {
      auto u = static_cast<unsigned char>(c);
      shown += (u < 0x20 || u == 0x7f) ? '?' : c;
    }
    base::DebugLogWarning("open url: refused \"" + shown + "\" (only http and https addresses)");
    return false;
  }
  base::DebugLogInfo("open url: " + std::string(url));
  std::vector<std::string> argv = {"xdg-open", std::string(url)};
  Launcher launcher;
  {
    OpenerState& s = State();
    std::lock_guard lock(s.mutex);
    // Copied so that the launcher runs without the lock held and may call SetLauncher.
    launcher = s.launcher;
  }
  return launcher ? launcher(argv) : Spawn(argv);
}

UrlOpener::Launcher UrlOpener::SetLauncher(Launcher launcher) {
  OpenerState& s = State();
  std::lock_guard lock(s.mutex);
  std::swap(s.launcher, launcher);
  return launcher;
}

}  // namespace platform
