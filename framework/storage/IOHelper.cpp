#include "framework/storage/IOHelper.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "base/DebugLog.h"
#include "framework/logging/Log.h"

namespace TesselFramework {
namespace fs = std::filesystem;
namespace {

std::string Errno(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Temporary files are named "<file>.tmp-<process id>-<counter>".
constexpr std::string_view kTempMarker = ".tmp-";

// The process id of a temporary file's name, or 0 when the name is not one.
pid_t TempFileWriter(std::string_view name) {
  const size_t marker = name.rfind(kTempMarker);
  if (marker == std::string_view::npos || marker == 0) return 0;
  std::string_view rest = name.substr(marker + kTempMarker.size());
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return 0;
  auto digits = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return 0;
  long long pid = 0;
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (ec != std::errc() || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return 0;
  return static_cast<pid_t>(pid);
}

bool ProcessRuns(pid_t pid) {
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Writes through a temporary file beside the target; on failure gives the reason and leaves
// the target as it was.
bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, std::string* reason) {
  static std::atomic<unsigned> counter{0};
  const std::string temp = path + std::string(kTempMarker) + std::to_string(::getpid()) + "-" +
                           std::to_string(counter.fetch_add(1, std::memory_order_relaxed));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    *reason = Errno(path.c_str());
    return false;
  }
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
  if (!ok) *reason = Errno(path.c_str());
  if (ok && ::fsync(fd) != 0) {
    *reason = Errno(path.c_str());
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    *reason = Errno(path.c_str());
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    *reason = Errno(path.c_str());
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The folder itself is not flushed: a crash right after the rename may bring back the old
  // file, never a torn one, and saves run on the main thread where each flush stalls a frame.
  return true;
}

bool Write(std::string_view path, std::span<const uint8_t> bytes, std::string* reason) {
  if (path.empty()) {
    *reason = "empty path";
    return false;
  }
  return ReplaceFile(std::string(path), bytes, reason);
}

bool Write(std::string_view path, std::span<const uint8_t> bytes) {
  std::string reason;
  if (Write(path, bytes, &reason)) return true;
  Log::e("write file error:" + reason);
  return false;
}

std::string ReadAll(std::string_view path) {
  std::ifstream in{std::string(path), std::ios::binary};
  if (!in) throw std::runtime_error(Errno(std::string(path).c_str()));
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("read failed: " + std::string(path));
  return content;
}

}  // namespace

bool IOHelper::IsFileExist(std::string_view path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(fs::path(std::string(path)), ec);
}

bool IOHelper::CheckDir(std::string_view path, bool create) {
  const fs::path dir{std::string(path)};
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return true;
  if (!create) return false;
  fs::create_directories(dir);
  return fs::is_directory(dir, ec);
}

bool IOHelper::WriteFile(std::string_view path, std::string_view text) {
  return Write(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool IOHelper::WriteFile(std::string_view path, std::span<const uint8_t> bytes) {
  return Write(path, bytes);
}

bool IOHelper::TryWriteFile(std::string_view path, std::span<const uint8_t> bytes,
                            std::string* reason) {
  std::string ignored;
  return Write(path, bytes, reason != nullptr ? reason : &ignored);
}

int IOHelper::RemoveStaleTempFiles(std::string_view dir) {
  constexpr auto kMaxAge = std::chrono::minutes(10);
  const pid_t self = ::getpid();
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(std::string(dir)), ec), end; !ec && it != end;
       it.increment(ec)) {
    const pid_t writer = TempFileWriter(it->path().filename().string());
    std::error_code entryError;
    if (writer == 0 || !it->is_regular_file(entryError) || it->is_symlink(entryError)) continue;
    const fs::file_time_type written = it->last_write_time(entryError);
    const bool old = !entryError && now - written > kMaxAge;
    if (writer != self && ProcessRuns(writer) && !old) continue;  // perhaps still being written
    if (fs::remove(it->path(), entryError)) ++removed;
  }
  return removed;
}

std::optional<std::string> IOHelper::ReadFile(std::string_view path) {
  if (path.empty()) {
    Log::e("read file error:" + std::string(path) + " is null");
    return std::nullopt;
  }
  std::string content = ReadAll(path);
  if (content.size() >= 3 && content.compare(0, 3, "\xEF\xBB\xBF") == 0) content.erase(0, 3);
  return content;
}

std::optional<std::vector<uint8_t>> IOHelper::ReadFileBytes(std::string_view path) {
  if (path.empty()) {
    base::DebugLogError("read file error:" + std::string(path) + " is null");
    return std::nullopt;
  }
  std::string content = ReadAll(path);
  return std::vector<uint8_t>(content.begin(), content.end());
}

bool IOHelper::DeleteFile(std::string_view path) {
  const fs::path file{std::string(path)};
  if (!fs::is_regular_file(file)) return false;
  return fs::remove(file);
}

}  // namespace TesselFramework
