/*
 * Builds the storage paths from the folders platform::Paths reports and offers text and search
 * helpers on top. Relative paths for resources and bundles pass through JoinData, and the lookups
 * try the downloaded copy below "Res/" before falling back to the packaged location. The only
 * shared state is the set of sub-folders already made, guarded by its mutex; the rest works on its
 * arguments and the disk.
 */
#include "framework/storage/PathHelper.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>

#include "base/DebugLog.h"
#include "platform/Paths.h"

namespace TesselFramework {
namespace fs = std::filesystem;
namespace {

// The folders themselves are the platform's (platform::Paths, with its overrides); this keeps
// only which sub-folders were made, so that each is created once.
struct MadeFolders {
  std::mutex mutex;
  std::set<std::string> made;
};

// Built on the first call, which the language makes safe even when several threads arrive
// together.
MadeFolders& State() {
  static MadeFolders folders;
  return folders;
}

// An empty path becomes "/", so the result is never empty; AssetsBundlePath2Name relies on that.
std::string WithSlash(const fs::path& dir) {
  std::string text = dir.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

std::string SubFolder(const char* name) {
  std::string path = WithSlash(platform::Paths::DataDir()) + name;
  MadeFolders& f = State();
  std::lock_guard lock(f.mutex);
  // The full path is the key, so a changed data folder gets its own sub-folders. The lock is held
  // while the folder is made, so a second thread gets the path only after that call has ended. A
  // folder deleted later is not made again until Reset.
  if (f.made.insert(path).second) platform::Paths::EnsureDir(path);
  return path;
}

// `base` + a relative path from data, or the empty text when the path is unsafe.
std::string JoinData(const std::string& base, std::string_view relative) {
  auto joined = platform::Paths::JoinSafe(base, relative);
  return joined ? joined->string() : std::string();
}

// Cuts at the first place the marker occurs as plain text: "/p/Assets/a/Assets/b" with the marker
// kept gives "Assets/a/Assets/b". Only an empty path logs; a missing marker quietly gives the
// empty text.
std::string AfterMarker(std::string_view path, std::string_view marker, bool keepMarker) {
  if (path.empty()) {
    base::DebugLogError("path is empty");
    return {};
  }
  const size_t at = path.find(marker);
  if (at == std::string_view::npos) return {};
  return std::string(path.substr(keepMarker ? at : at + marker.size()));
}

template <class Match>
void Search(const fs::path& dir, std::string_view name, std::vector<std::string>* out,
            Match match) {
  // The listing is read to its end before sorting, because the iterator promises no order, and
  // before descending, so that no folder stays open during the recursion.
  std::vector<fs::directory_entry> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir))
    entries.push_back(entry);
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  // Runs before the descent, which puts a folder's own matches ahead of those from its
  // sub-folders.
  match(entries, name, out);
  for (const fs::directory_entry& entry : entries) {
    std::error_code ec;
    // An entry whose state cannot be read counts as no folder and is skipped. Leaving out links
    // also keeps a link to a parent folder from recursing forever.
    if (entry.is_directory(ec) && !entry.is_symlink(ec)) Search(entry.path(), name, out, match);
  }
}

}  // namespace

std::string PathHelper::persistentDataPath() {
  return WithSlash(platform::Paths::DataDir());
}

std::string PathHelper::streamingAssetsPath() {
  return WithSlash(platform::Paths::ContentDir());
}

std::string PathHelper::packagedBundlePath() {
  return WithSlash(platform::Paths::BundleDir());
}

std::string PathHelper::persistentDataPath4Res() {
  return SubFolder("Res/");
}

std::string PathHelper::persistentDataPath4Photo() {
  return SubFolder("Photos/");
}

std::string PathHelper::persistentDownloadCachePath() {
  return SubFolder("Download/");
}

std::string PathHelper::GetPersistentPath(std::string_view subFolder) {
  // The result ends in "/" only if subFolder does.
  std::string path = persistentDataPath() + std::string(subFolder);
  platform::Paths::EnsureDir(path);
  return path;
}

std::string PathHelper::GetResPathInPersistentOrStream(std::string_view relativePath) {
  std::string downloaded = JoinData(persistentDataPath4Res(), relativePath);
  // An unsafe path stops here, so it is not joined and reported a second time for the packaged
  // folder.
  if (downloaded.empty()) return {};
  std::error_code ec;
  if (fs::is_regular_file(downloaded, ec)) return downloaded;
  // Returned without looking whether the file exists; callers must expect it to be missing.
  return JoinData(streamingAssetsPath(), relativePath);
}

// "/a/b/c" with floor 2 gives "/a", and a third cut the empty text. A trailing "/" uses up one
// cut: "a/b/" becomes "a/b".
std::string PathHelper::GetParentDir(std::string_view dir, int floor) {
  for (int i = 0; i < floor; ++i) {
    const size_t at = dir.rfind('/');
    if (at == std::string_view::npos) break;
    dir = dir.substr(0, at);
  }
  return std::string(dir);
}

void PathHelper::GetFileInFolder(std::string_view dirName, std::string_view fileName,
                                 std::vector<std::string>* outResult) {
  if (outResult == nullptr) return;
  Search(fs::path(std::string(dirName)), fileName, outResult,
         [](const std::vector<fs::directory_entry>& entries, std::string_view name,
            std::vector<std::string>* out) {
           for (const fs::directory_entry& entry : entries) {
             std::error_code ec;
             // The file test follows links, so a link to a regular file matches under the link's
             // own name.
             if (entry.is_regular_file(ec) && entry.path().filename() == name) {
               out->push_back(entry.path().string());
             }
           }
         });
}

void PathHelper::GetFolderInFolder(std::string_view dirName, std::string_view fileName,
                                   std::vector<std::string>* outResult) {
  if (outResult == nullptr) return;
  // Each sub-folder is compared before it is searched, so the match and its subtree come in
  // that order.
  struct Walker {
    static void Walk(const fs::path& dir, std::string_view name, std::vector<std::string>* out) {
      std::vector<fs::path> subs;
      for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        std::error_code ec;
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) subs.push_back(entry.path());
      }
      std::sort(subs.begin(), subs.end(),
                [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
      for (const fs::path& sub : subs) {
        // A match does not end the descent: searching for "x" above "a/x/x" reports both folders.
        // dirName itself is not compared.
        if (sub.filename() == name) out->push_back(sub.string());
        Walk(sub, name, out);
      }
    }
  };
  Walker::Walk(fs::path(std::string(dirName)), fileName, outResult);
}

std::string PathHelper::FileNameWithoutSuffix(std::string_view name) {
  // Only the last suffix goes: "a/b.tar.gz" gives "a/b.tar", while ".cfg" stays whole.
  const size_t at = name.rfind('.');
  if (at == std::string_view::npos || at == 0) return std::string(name);
  return std::string(name.substr(0, at));
}

std::string PathHelper::PathFixSplash(std::string_view path) {
  std::string fixed(path);
  std::replace(fixed.begin(), fixed.end(), '\\', '/');
  return fixed;
}

std::string PathHelper::PathLastFolderName(std::string_view fullPath) {
  // "x/y/icon.png" becomes "x/y/icon" and then "icon"; "/icon.png" gives "/icon".
  std::string path = FileNameWithoutSuffix(fullPath);
  const size_t at = path.rfind('/');
  if (at == std::string::npos || at == 0) return path;
  return path.substr(at + 1);
}

std::string PathHelper::GetFolderPath(std::string_view filePath) {
  std::error_code ec;
  fs::path file(std::string{filePath});
  // A relative path is resolved against the working directory, so "a.txt" in "/w" gives "/w/". The
  // file need not exist; if resolving fails, the path is used as given.
  fs::path absolute = fs::absolute(file, ec);
  if (ec) absolute = file;
  return WithSlash(absolute.parent_path());
}

// Unlike the folder getters above, this one adds no "/" at the end.
std::string PathHelper::GetResourcePath() {
  return (platform::Paths::ContentDir() / "Resources").string();
}

std::string PathHelper::GetAssetsRelatedPath(std::string_view path) {
  return AfterMarker(path, "Assets/", true);
}

std::string PathHelper::GetResourcesRelatedPath(std::string_view path) {
  return AfterMarker(path, "Resources/", false);
}

std::string PathHelper::GetStreamingAssetsRelatedPath(std::string_view path) {
  return AfterMarker(path, "StreamingAssets/", false);
}

std::string PathHelper::AssetsBundleName2Path(std::string_view name) {
  std::string downloaded = AssetBundleName2PersistPath(name);
  // Empty means the name was refused, so the packaged folder is not tried with it either.
  if (downloaded.empty()) return {};
  std::error_code ec;
  if (fs::is_regular_file(downloaded, ec)) return downloaded;
  return JoinData(packagedBundlePath(), name);
}

std::string PathHelper::AssetsBundlePath2Name(std::string_view absPath) {
  const std::string folder = packagedBundlePath();
  std::string name(absPath);
  // Removes each occurrence of the folder's text. The search resumes at the same position because
  // the rest has moved up to it, and folder holds at least "/", so each round shortens the name.
  for (size_t at = name.find(folder); at != std::string::npos; at = name.find(folder, at)) {
    name.erase(at, folder.size());
  }
  return name;
}

std::string PathHelper::AssetBundleName2PersistPath(std::string_view name) {
  // The prefix is added before the join, so the check covers the whole relative path, such as
  // "export_bundles/ui/main".
  return JoinData(persistentDataPath4Res(), std::string(kAssetsBundleFolder) + std::string(name));
}

void PathHelper::Reset() {
  MadeFolders& f = State();
  std::lock_guard lock(f.mutex);
  // Only the memory of made folders is cleared; nothing on the disk changes.
  f.made.clear();
}

}  // namespace TesselFramework
