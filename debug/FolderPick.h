#pragma once
// FolderPick: the testers' file work for moving saves in and out: the file picker, the export
// dialog, and folder and zip helpers. Log lines start with FolderPickTag and go to the error log.
//
// Folders: TmpCacheFolderPath (the cache folder + "/cache": an unpacked import), TmpZipFolderPath
// (+ "/zip": archives and export folders), PersistentFolderPath (the data folder) and
// PersistentCachePath (+ "/cache": the save files).
//
// ZipExtractToDirectory takes an archive only when every entry is a plain relative name: no
// absolute path, drive letter, backslash, ".." part, NUL or link. Otherwise it writes nothing,
// logs "zip refused: <archive>: <entry>" and answers false, so a crafted archive never writes
// outside the folder it is unpacked into.
#include <optional>
#include <string>
#include <vector>

namespace MainGame {

class FolderPick {
 public:
  static constexpr const char* FolderPickTag = "==FolderPick==: ";

  static FolderPick& Instance();

  std::string TmpCacheFolderPath() const;
  std::string TmpZipFolderPath() const;
  std::string PersistentFolderPath() const;
  std::string PersistentCachePath() const;

  // The copied file's path when the picker answered at once; empty otherwise.
  std::string PickFile(const std::string& targetFullFolderPath,
                       const std::vector<std::string>& fileTypes);
  void PickMulFile(const std::string& targetFullFolderPath,
                   const std::vector<std::string>& fileTypes);
  void ExportFile(const std::string& exportFullFilePath);
  bool IsPickBusy() const;
  void RequestPermissionAsynchronously(bool readPermissionOnly);

  bool ZipExtractToDirectory(const std::string& sourceZipFullPath,
                             const std::string& destinationDirectory);
  bool ZipCreateFromDirectory(const std::string& sourceDirectory,
                              const std::string& destinationArchiveFileName);
  // The first entry name that makes the archive unsafe; none when every entry is plain.
  static std::optional<std::string> UnsafeEntry(const std::string& zipPath, std::string* error);

  void TryCreateDir(const std::string& dic);
  std::optional<std::string> CopyFileToDirectory(const std::string& sourceFullFilePath,
                                                 const std::string& destinationDirectory);
  void CopyDirectoryToDirectory(const std::string& sourceDirectoryPath,
                                const std::string& destinationDirectory);
  std::string PrintDirectoryFiles(const std::string& directoryPath) const;
  void LogError(const std::string& message) const;
};

}  // namespace MainGame
