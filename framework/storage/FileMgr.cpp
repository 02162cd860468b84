/*
 * Looks files up by relative path, first in the list of search folders and then in the packaged
 * folder, and reads them whole or as streams. The Find methods turn a name into a full path, and
 * the relative reads and package-form streams go through them, so the name check and the folder
 * order live there. Both the list and the packaged folder's path are filled by OnSingletonInit,
 * which has to run before any lookup. Lookups report a miss by an empty result; the packaged reads
 * also log it.
 */
#include "framework/storage/FileMgr.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/DebugLog.h"
#include "framework/storage/PathHelper.h"
#include "platform/Paths.h"

namespace TesselFramework {
namespace fs = std::filesystem;
namespace {

// The error_code overload keeps a failed query from throwing: a missing or unreadable path simply
// counts as no file.
bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Whether a relative path from data may be used; an unsafe one is logged once, here.
bool SafeName(std::string_view relative) {
  // The base is empty because only the verdict matters here; callers build the real path with
  // Join.
  return platform::Paths::JoinSafe(fs::path(), relative).has_value();
}

// Call SafeName first: fs::path's "/" drops dir altogether when the right side is absolute.
std::string Join(const std::string& dir, std::string_view relative) {
  return (fs::path(dir) / std::string(relative)).string();
}

// The slash is part of the match, so "base.apk" itself is an ordinary file while
// "base.apk/!/assets/a" is a package path.
bool IsPackagePath(std::string_view path) {
  return path.find(".apk/") != std::string_view::npos ||
         path.find(".obb/") != std::string_view::npos;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // With both end iterators given, std::equal returns false for texts of different length instead
  // of reading past the shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

// The file below `root` whose path matches `relative` in any ASCII case.
bool ExistsIgnoringCase(const fs::path& root, std::string_view relative) {
  // Walks one folder level per part: for "ui/a.png" the parts are [0,2) and [3,8), then start
  // becomes 9 and the loop ends. An exact match is taken before the folder is listed, and a chosen
  // folder is never revisited.
  fs::path at = root;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    const std::string_view part = relative.substr(start, end - start);
    start = end + 1;
    // Doubled or trailing slashes give empty parts, which are skipped.
    if (part.empty()) continue;
    std::error_code ec;
    if (fs::exists(at / std::string(part), ec)) {
      at /= std::string(part);
      continue;
    }
    bool found = false;
    // When `at` cannot be listed, ec is set and the range is empty, so the result is false.
    for (const fs::directory_entry& entry : fs::directory_iterator(at, ec)) {
      if (EqualsIgnoringAsciiCase(entry.path().filename().string(), part)) {
        at = entry.path();
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return IsFile(at);
}

}  // namespace

void FileMgr::OnSingletonInit() {
  AddSearchPath(PathHelper::persistentDataPath4Res());
  InitStreamingAssetPath();
}

void FileMgr::AddSearchPath(std::string_view dir) {
  m_SearchDirList.emplace_back(dir);
}

// The path is kept as a copy, so a later change of the packaged folder is seen only after another
// call.
void FileMgr::InitStreamingAssetPath() {
  m_StreamingAssetsPath = PathHelper::streamingAssetsPath();
}

std::optional<std::string> FileMgr::FindFilePathInExteral(std::string_view file) {
  if (!SafeName(file)) return std::nullopt;
  // The first hit wins, so a file in an earlier folder hides its namesakes in later ones.
  for (const std::string& dir : m_SearchDirList) {
    std::string path = Join(dir, file);
    if (IsFile(path)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> FileMgr::FindFilePathInternal(std::string_view file) {
  if (!SafeName(file)) return std::nullopt;
  std::string path = Join(m_StreamingAssetsPath, file);
  if (IsFile(path)) return path;
  return std::nullopt;
}

std::optional<std::string> FileMgr::FindFilePath(std::string_view file) {
  if (auto path = FindFilePathInExteral(file)) return path;
  return FindFilePathInternal(file);
}

bool FileMgr::FindResInAppInternal(std::string_view fileRelativePath) {
  return FindFilePathInternal(fileRelativePath).has_value();
}

bool FileMgr::FileExists(std::string_view fileRelativePath) {
  if (!SafeName(fileRelativePath)) return false;
  for (const std::string& dir : m_SearchDirList) {
    if (IsFile(Join(dir, fileRelativePath))) return true;
  }
  return ExistsIgnoringCase(m_StreamingAssetsPath, fileRelativePath);
}

std::unique_ptr<std::istream> FileMgr::OpenReadStream(std::string_view absFilePath) {
  if (absFilePath.empty()) return nullptr;
  // Must precede the IsFile test, since a package-form path names an archive entry, not a file on
  // disk.
  if (IsPackagePath(absFilePath)) return OpenStreamInZip(absFilePath);
  if (!IsFile(std::string(absFilePath))) return nullptr;
  auto stream = std::make_unique<std::ifstream>(std::string(absFilePath), std::ios::binary);
  if (!*stream) return nullptr;
  return stream;
}

std::unique_ptr<std::istream> FileMgr::OpenStreamInZip(std::string_view absPath) {
  static constexpr std::string_view kMarker = "!/assets/";
  const size_t at = absPath.find(kMarker);
  std::optional<std::string> path;
  if (at != std::string_view::npos) {
    // "/x/base.apk/!/assets/ui/a.png" yields "ui/a.png". A path without the marker leaves `path`
    // empty and shares the error below.
    path = FindFilePathInternal(absPath.substr(at + kMarker.size()));
  }
  if (!path) {
    base::DebugLogError("Can't Find File " + std::string(absPath));
    return nullptr;
  }
  return OpenReadStream(*path);
}

void FileMgr::GetFileInInner(std::string_view fileName, std::vector<std::string>* outResult) {
  if (outResult == nullptr || fileName.empty()) return;
  std::error_code ec;
  std::vector<std::string> found;
  for (auto it = fs::recursive_directory_iterator(m_StreamingAssetsPath, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const std::string path = it->path().string();
    // A plain suffix test on the full path: "Data.json" also matches "MyData.json"; begin the name
    // with "/" to match whole names.
    if (it->is_regular_file(ec) && path.size() >= fileName.size() &&
        path.compare(path.size() - fileName.size(), fileName.size(), fileName) == 0) {
      found.push_back(path);
    }
  }
  // Directory iteration has no specified order, hence the sort; entries already in outResult keep
  // their place in front.
  std::sort(found.begin(), found.end());
  outResult->insert(outResult->end(), found.begin(), found.end());
}

std::optional<std::vector<uint8_t>> FileMgr::ReadSync(std::string_view fileRelativePath) {
  // A file that is found but cannot be read also falls through to the packaged copy.
  if (auto bytes = ReadSyncExtenal(fileRelativePath)) return bytes;
  return ReadSyncInternal(fileRelativePath);
}

std::optional<std::vector<uint8_t>> FileMgr::ReadSyncExtenal(std::string_view fileRelativePath) {
  std::optional<std::string> path = FindFilePathInExteral(fileRelativePath);
  if (!path) return std::nullopt;
  return ReadFile(*path);
}

std::optional<std::vector<uint8_t>> FileMgr::ReadSyncInternal(std::string_view fileRelativePath) {
  return ReadDataInAndriodApk(fileRelativePath);
}

std::optional<std::vector<uint8_t>> FileMgr::ReadSyncByAbsoluteFilePath(
    std::string_view absoluteFilePath) {
  if (!IsFile(std::string(absoluteFilePath))) return std::nullopt;
  return ReadFile(absoluteFilePath);
}

std::optional<std::vector<uint8_t>> FileMgr::ReadFile(std::string_view path) {
  std::ifstream in{std::string(path), std::ios::binary};
  if (!in) return std::nullopt;
  // The extra parentheses stop this from being parsed as a function declaration. An empty file
  // gives an empty vector, not nullopt.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::vector<uint8_t>> FileMgr::ReadDataInAndriodApk(
    std::string_view fileRelativePath) {
  std::error_code ec;
  // Checked first so that an absent packaged folder is logged differently from a single missing
  // file.
  if (!fs::is_directory(m_StreamingAssetsPath, ec)) {
    base::DebugLogError("can't open apk");
    return std::nullopt;
  }
  std::optional<std::string> path = FindFilePathInternal(fileRelativePath);
  if (!path) {
    base::DebugLogError("Can't Find File assets/" + std::string(fileRelativePath));
    return std::nullopt;
  }
  return ReadFile(*path);
}

}  // namespace TesselFramework
