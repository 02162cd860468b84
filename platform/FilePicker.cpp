/*
 * Answers picks from one preset path and copies exports into a folder under the data directory.
 * Both pick calls share Pick, which tests the answer against the disk and the wanted types at that
 * moment, so a file deleted since SetAnswer counts as cancelled. Callbacks run outside the lock,
 * so they may call SetAnswer themselves.
 */
#include "platform/FilePicker.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/Paths.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::optional<std::string>& Answer() {
  static std::optional<std::string> answer;
  return answer;
}

// Compares the last extension without its dot, case-sensitively: "a.tar.zip" matches "zip",
// "a.ZIP" does not. An empty list accepts every file.
bool Matches(const std::string& path, const std::vector<std::string>& types) {
  if (types.empty()) return true;
  std::string extension = fs::path(path).extension().string();
  if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
  for (const std::string& type : types) {
    if (type == extension) return true;
  }
  return false;
}

std::vector<std::string> Pick(const std::vector<std::string>& types) {
  std::optional<std::string> answer = FilePicker::answer();
  std::error_code ec;
  // With the error code, a failed look at the disk cancels the pick instead of throwing.
  if (!answer || !fs::is_regular_file(*answer, ec) || !Matches(*answer, types)) return {};
  return {*answer};
}

}  // namespace

void FilePicker::SetAnswer(std::optional<std::string> path) {
  std::lock_guard guard(Lock());
  Answer() = std::move(path);
}

std::optional<std::string> FilePicker::answer() {
  std::lock_guard guard(Lock());
  return Answer();
}

void FilePicker::PickFile(const std::vector<std::string>& fileTypes, const Picked& done) {
  if (done) done(Pick(fileTypes));
}

void FilePicker::PickFiles(const std::vector<std::string>& fileTypes, const Picked& done) {
  if (done) done(Pick(fileTypes));
}

std::string FilePicker::ExportFolder() {
  return (Paths::DataDir() / "export").string();
}

void FilePicker::ExportFile(const std::string& path, const std::function<void(std::string)>& done) {
  std::error_code ec;
  fs::path folder = ExportFolder();
  fs::create_directories(folder, ec);
  bool ok = !ec && fs::is_regular_file(path, ec);
  if (ok) {
    // An earlier export of the same file name is replaced.
    fs::copy_file(path, folder / fs::path(path).filename(), fs::copy_options::overwrite_existing,
                  ec);
    ok = !ec;
  }
  if (done) done(ok ? "True" : "False");
}

void FilePicker::RequestPermission(bool, const std::function<void(int)>& done) {
  if (done) done(1);
}

}  // namespace platform
