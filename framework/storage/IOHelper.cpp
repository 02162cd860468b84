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
#include <system_error>
#include <thread>
#include <vector>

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

// A temporary file beside `path` with the bytes in it, not yet flushed: its descriptor, or -1 with
// the reason (and nothing left behind).
int WriteTemp(const std::string& path, std::span<const uint8_t> bytes, std::string* temp,
              std::string* reason) {
  static std::atomic<unsigned> counter{0};
  *temp = path + std::string(kTempMarker) + std::to_string(::getpid()) + "-" +
          std::to_string(counter.fetch_add(1, std::memory_order_relaxed));
  const int fd = ::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    *reason = Errno(path.c_str());
    return -1;
  }
  if (!WriteAll(fd, bytes.data(), bytes.size())) {
    *reason = Errno(path.c_str());
    ::close(fd);
    ::unlink(temp->c_str());
    return -1;
  }
  return fd;
}

// Flushes each descriptor to the disk: 0 where that worked, else its errno. Flushes that run at
// the same time join one commit of the file system's journal, where one after the other each
// waits for a commit of its own: a few threads flush a batch together.
std::vector<int> FlushTogether(const std::vector<int>& fds) {
  std::vector<int> errors(fds.size(), 0);  // one thread writes each, read after the joins
  auto flushOne = [&](size_t i) { errors[i] = ::fsync(fds[i]) == 0 ? 0 : errno; };
  if (fds.size() <= 1) {
    if (!fds.empty()) flushOne(0);
    return errors;
  }
  constexpr size_t kMaxThreads = 32;
  std::atomic<size_t> next{0};
  auto flush = [&] {
    for (size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < fds.size();)
      flushOne(i);
  };
  std::vector<std::thread> threads;
  const size_t helpers = std::min(fds.size(), kMaxThreads) - 1;
  for (size_t t = 0; t < helpers; ++t) {
    try {
      threads.emplace_back(flush);
    } catch (const std::system_error&) {
      break;  // no more threads: this one flushes what is left
    }
  }
  flush();
  for (std::thread& t : threads)
    t.join();
  return errors;
}

// The folders of the paths, each once.
void AddFolders(const std::vector<std::string>& paths, std::vector<std::string>* folders) {
  for (const std::string& path : paths) {
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    if (std::find(folders->begin(), folders->end(), folder) == folders->end())
      folders->push_back(std::move(folder));
  }
}

void ReplaceFiles(std::span<IOHelper::FileWrite> files, std::vector<std::string>* folders) {
  std::vector<int> fds;
  std::vector<size_t> which;  // the file of each descriptor
  std::vector<std::string> temps;
  for (size_t i = 0; i < files.size(); ++i) {
    IOHelper::FileWrite& f = files[i];
    f.written = false;
    f.reason.clear();
    if (f.path.empty()) {
      f.reason = "empty path";
      continue;
    }
    std::string temp;
    const int fd = WriteTemp(std::string(f.path), f.bytes, &temp, &f.reason);
    if (fd < 0) continue;
    fds.push_back(fd);
    which.push_back(i);
    temps.push_back(std::move(temp));
  }
  const std::vector<int> flushErrors = FlushTogether(fds);
  std::vector<std::string> renamed;
  for (size_t k = 0; k < fds.size(); ++k) {
    IOHelper::FileWrite& f = files[which[k]];
    const std::string path(f.path);
    bool ok = flushErrors[k] == 0;
    if (!ok) f.reason = path + ": " + std::strerror(flushErrors[k]);
    if (::close(fds[k]) != 0 && ok) {
      f.reason = Errno(path.c_str());
      ok = false;
    }
    if (ok && ::rename(temps[k].c_str(), path.c_str()) != 0) {
      f.reason = Errno(path.c_str());
      ok = false;
    }
    if (!ok) {
      ::unlink(temps[k].c_str());
      continue;
    }
    f.written = true;
    renamed.push_back(path);
  }
  if (folders) {
    AddFolders(renamed, folders);
    return;
  }
  std::vector<std::string> own;
  AddFolders(renamed, &own);
  IOHelper::FlushFolders(own);
}

// Writes through a temporary file beside the target; on failure gives the reason and leaves
// the target as it was. The folder itself is not flushed: a crash right after the rename may
// bring back the old file, never a torn one, and single writes may run on the main thread,
// where each flush stalls a frame.
bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, std::string* reason) {
  IOHelper::FileWrite file{path, bytes, false, {}};
  std::vector<std::string> unflushed;
  ReplaceFiles(std::span(&file, 1), &unflushed);
  if (!file.written) *reason = std::move(file.reason);
  return file.written;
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

void IOHelper::TryWriteFiles(std::span<FileWrite> files, std::vector<std::string>* folders) {
  ReplaceFiles(files, folders);
}

void IOHelper::FlushFolders(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;
    ::fsync(fd);
    ::close(fd);
  }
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
