#pragma once
// Reads files that may lie in a writable search folder (downloads) or among the packaged files.
//
// The search folders are tried first, in the order they were added ("Res/" of the data folder is
// the first, added when the manager is made). The packaged files are the content folder on this
// platform: where a phone reads entries "assets/<path>" of its installation package, this
// manager reads "<content folder>/<path>". Paths in the package form (an archive path, "/!/",
// then "assets/" and the entry, recognised by ".apk/" or ".obb/") are mapped the same way.
//
// Relative paths may come from tables or servers: they go through platform::Paths::JoinSafe,
// and an unsafe one ("..", absolute, backslash, NUL) is never found.
//
// Main thread only.
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/TSingleton.h"

namespace TesselFramework {

class FileMgr : public TSingleton<FileMgr> {
 public:
  void OnSingletonInit() override;

  // Adds a folder to search (no duplicate check: a folder added twice is searched twice).
  void AddSearchPath(std::string_view dir);
  // Reads the packaged folder's path again.
  void InitStreamingAssetPath();

  // The first search folder's path of the file, or nothing.
  std::optional<std::string> FindFilePathInExteral(std::string_view file);
  // The packaged file's path when it exists, or nothing.
  std::optional<std::string> FindFilePathInternal(std::string_view file);
  // FindFilePathInExteral, else FindFilePathInternal.
  std::optional<std::string> FindFilePath(std::string_view file);

  // Whether the packaged files have the path, in exact case.
  bool FindResInAppInternal(std::string_view fileRelativePath);
  // Whether a search folder has the path, or the packaged files have it in any ASCII case.
  bool FileExists(std::string_view fileRelativePath);

  // A stream over the file (a package-form path is read from the packaged files); nothing for an
  // empty path or a missing file.
  std::unique_ptr<std::istream> OpenReadStream(std::string_view absFilePath);
  // The packaged file named by the part of a package-form path after "!/assets/"; a missing one
  // logs "Can't Find File " + the path and gives nothing.
  std::unique_ptr<std::istream> OpenStreamInZip(std::string_view absPath);

  // Appends the path of every packaged file whose path ends with `fileName`, sub-folders
  // included, in path order.
  void GetFileInInner(std::string_view fileName, std::vector<std::string>* outResult);

  // The bytes from the first search folder that has the file, else from the packaged files.
  std::optional<std::vector<uint8_t>> ReadSync(std::string_view fileRelativePath);
  // From the search folders only.
  std::optional<std::vector<uint8_t>> ReadSyncExtenal(std::string_view fileRelativePath);
  // From the packaged files only.
  std::optional<std::vector<uint8_t>> ReadSyncInternal(std::string_view fileRelativePath);
  std::optional<std::vector<uint8_t>> ReadSyncByAbsoluteFilePath(std::string_view absoluteFilePath);
  // The whole file, read to its end; nothing when it cannot be opened.
  std::optional<std::vector<uint8_t>> ReadFile(std::string_view path);
  // A packaged file in full; a missing one logs "Can't Find File assets/" + path.
  std::optional<std::vector<uint8_t>> ReadDataInAndriodApk(std::string_view fileRelativePath);

  const std::vector<std::string>& searchDirList() const { return m_SearchDirList; }

 private:
  std::vector<std::string> m_SearchDirList;
  std::string m_StreamingAssetsPath;
};

}  // namespace TesselFramework
