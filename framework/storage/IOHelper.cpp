#include "framework/storage/IOHelper.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Writes through a temporary file beside the target; on failure gives the reason and leaves
// the target as it was.
bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, std::string* reason) {
  static std::atomic<unsigned> counter{0};
  const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" +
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

bool Write(std::string_view path, std::span<const uint8_t> bytes) {
  std::string reason;
  if (path.empty()) {
    reason = "empty path";
  } else if (ReplaceFile(std::string(path), bytes, &reason)) {
    return true;
  }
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
