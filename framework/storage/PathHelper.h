#pragma once
// The game's storage layout and a few text operations on paths.
//
// Folders (each ends in "/", so callers append file names directly):
//   persistentDataPath            the data folder (platform::Paths::DataDir)
//   persistentDataPath4Res        + "Res/"       downloaded resources and asset tables
//   persistentDataPath4Photo      + "Photos/"    downloaded pictures and texts
//   persistentDownloadCachePath   + "Download/"  resource packages being downloaded
//   streamingAssetsPath           the packaged content (platform::Paths::ContentDir)
//   packagedBundlePath            the packaged asset bundles (platform::Paths::BundleDir)
//
// The folders are the platform's (platform::Paths owns them and their overrides, and this class
// follows it); each of the three sub-folders is created on its first use. The getters are safe on
// any thread (downloads store their files from worker threads).
//
// Relative paths handed to the getters below that take one may come from tables or servers:
// they go through platform::Paths::JoinSafe, and an unsafe one ("..", absolute, backslash, NUL)
// gives the empty text with a log line.
#include <string>
#include <string_view>
#include <vector>

namespace TesselFramework {

class PathHelper {
 public:
  static std::string persistentDataPath();
  static std::string streamingAssetsPath();
  static std::string packagedBundlePath();
  static std::string persistentDataPath4Res();
  static std::string persistentDataPath4Photo();
  static std::string persistentDownloadCachePath();

  // persistentDataPath + subFolder (a name of the code, not of data), created on every call
  // when missing.
  static std::string GetPersistentPath(std::string_view subFolder);

  // The downloaded copy in "Res/" when that file exists, else the packaged one.
  static std::string GetResPathInPersistentOrStream(std::string_view relativePath);

  // `dir` cut before its last "/", `floor` times; cutting stops when no "/" is left.
  static std::string GetParentDir(std::string_view dir, int floor);

  // Appends the full path of every file (GetFileInFolder) or folder (GetFolderInFolder) named
  // exactly `fileName` in `dirName` and, depth first, in its sub-folders: a folder's files in
  // name order, then its sub-folders in name order. Links to folders are not followed. A missing
  // `dirName` throws std::filesystem::filesystem_error; a null `outResult` does nothing.
  static void GetFileInFolder(std::string_view dirName, std::string_view fileName,
                              std::vector<std::string>* outResult);
  static void GetFolderInFolder(std::string_view dirName, std::string_view fileName,
                                std::vector<std::string>* outResult);

  // The text before the last "." unless that "." is the first character.
  static std::string FileNameWithoutSuffix(std::string_view name);
  // Every "\" replaced by "/".
  static std::string PathFixSplash(std::string_view path);
  // The suffix-free path's part after its last "/" (unless that "/" is the first character, in
  // which case the suffix-free path itself).
  static std::string PathLastFolderName(std::string_view fullPath);
  // The absolute path of the file's folder + "/".
  static std::string GetFolderPath(std::string_view filePath);
  // The packaged content's "Resources" folder.
  static std::string GetResourcePath();

  // The part of `path` from "Assets/" on, after "Resources/", after "StreamingAssets/". An empty
  // path logs "path is empty" and gives the empty text; so does a path without the marker.
  static std::string GetAssetsRelatedPath(std::string_view path);
  static std::string GetResourcesRelatedPath(std::string_view path);
  static std::string GetStreamingAssetsRelatedPath(std::string_view path);

  // Asset bundles live in the packaged bundle folder, and downloaded ones in "export_bundles/"
  // below "Res/"; the downloaded copy of a bundle wins.
  static std::string AssetsBundleName2Path(std::string_view name);
  static std::string AssetsBundlePath2Name(std::string_view absPath);
  static std::string AssetBundleName2PersistPath(std::string_view name);
  static constexpr const char* kAssetsBundleFolder = "export_bundles/";

  // Forgets which sub-folders were created, so that the next use makes them again (tests that
  // delete the data folder).
  static void Reset();
};

}  // namespace TesselFramework
