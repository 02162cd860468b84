/*
 * Moves files between the picker, the working folders and zip archives, keeping no state of its
 * own between calls. Picked files pass through CopyFileToDirectory, which empties its target
 * folder first by way of TryCreateDir. Extraction runs UnsafeEntry over the whole archive before
 * anything is written. File system calls take an error_code where one is offered, and failures are
 * mostly reported through LogError together with a false or empty result.
 */
#include "debug/FolderPick.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/DebugLog.h"
#include "base/ZipReader.h"
#include "base/ZipWriter.h"
#include "platform/FilePicker.h"
#include "platform/Paths.h"

namespace MainGame {
namespace fs = std::filesystem;

namespace {

// Lists regular files directly in dir, without subfolders or symbolic links. A missing folder, or
// a path that is no folder, gives an empty list.
std::vector<fs::path> DirectFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return files;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec)) files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting makes the copy order and the printed
  // numbering repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

FolderPick& FolderPick::Instance() {
  static FolderPick instance;
  return instance;
}

std::string FolderPick::TmpCacheFolderPath() const {
  return platform::Paths::CacheDir().string() + "/cache";
}
std::string FolderPick::TmpZipFolderPath() const {
  return platform::Paths::CacheDir().string() + "/zip";
}
std::string FolderPick::PersistentFolderPath() const {
  return platform::Paths::DataDir().string();
}
std::string FolderPick::PersistentCachePath() const {
  return PersistentFolderPath() + "/cache";
}

// The result is empty when the picker is busy, when nothing was picked and when the copy failed;
// the log tells a failed copy from the other two. The target folder is emptied only once a file
// has been picked, so a cancelled pick leaves its contents alone.
std::string FolderPick::PickFile(const std::string& targetFullFolderPath,
                                 const std::vector<std::string>& fileTypes) {
  if (IsPickBusy()) {
    LogError("Operation cancelled");
    return {};
  }
  std::string result;
  platform::FilePicker::PickFile(fileTypes, [&](std::vector<std::string> picked) {
    if (picked.empty()) {
      LogError("Operation cancelled");
      return;
    }
    if (auto copied = CopyFileToDirectory(picked.front(), targetFullFolderPath)) {
      base::DebugLogInfo(FolderPickTag + *copied);
      result = *copied;
    }
  });
  return result;
}

void FolderPick::PickMulFile(const std::string& targetFullFolderPath,
                             const std::vector<std::string>& fileTypes) {
  if (IsPickBusy()) {
    LogError("Operation cancelled");
    return;
  }
  platform::FilePicker::PickFiles(fileTypes, [&](std::vector<std::string> picked) {
    if (picked.empty()) {
      LogError("Operation cancelled");
      return;
    }
    for (const std::string& file : picked) {
      if (auto copied = CopyFileToDirectory(file, targetFullFolderPath)) {
        base::DebugLogInfo(FolderPickTag + *copied);
      }
    }
  });
}

void FolderPick::ExportFile(const std::string& exportFullFilePath) {
  std::error_code ec;
  // The check comes first so that the export dialog is not opened for a path with nothing behind
  // it. The dialog's answer is only logged, never returned to the caller.
  if (!fs::exists(exportFullFilePath, ec)) {
    LogError("本地不存在该文件");
    return;
  }
  platform::FilePicker::ExportFile(exportFullFilePath, [](const std::string& answer) {
    base::DebugLogInfo(FolderPickTag + answer);
  });
}

bool FolderPick::IsPickBusy() const {
  return platform::FilePicker::IsFilePickerBusy();
}

void FolderPick::RequestPermissionAsynchronously(bool readPermissionOnly) {
  platform::FilePicker::RequestPermission(readPermissionOnly, [](int answer) {
    base::DebugLogInfo(std::string(FolderPickTag) + "Permission result: " + std::to_string(answer));
  });
}

// The answer has three forms: nullopt when every entry passes, the name of the first entry that
// fails, or an empty string when the archive cannot be opened, in which case error holds the
// reason. A caller must therefore test whether there is a value, not whether the text is empty.
std::optional<std::string> FolderPick::UnsafeEntry(const std::string& zipPath, std::string* error) {
  std::optional<base::ZipReader> zip = base::ZipReader::Open(zipPath, error);
  if (!zip) return std::string();
  for (const base::ZipEntry& entry : zip->entries()) {
    const std::string& name = entry.name;
    // A backslash is a path separator on Windows, a NUL would cut the name short in C file calls,
    // and a link could redirect a later write, so each is refused besides what the name check
    // rejects.
    bool plain = base::IsSafeZipEntryName(name) && name.find('\\') == std::string::npos &&
                 name.find('\0') == std::string::npos && !entry.isLink;
    if (!plain) return name;
  }
  return std::nullopt;
}

bool FolderPick::ZipExtractToDirectory(const std::string& sourceZipFullPath,
                                       const std::string& destinationDirectory) {
  std::string error;
  // All names are checked before the first file is unpacked. Checking during extraction would
  // leave the earlier entries on disk when, say, the last of ten is refused.
  if (std::optional<std::string> bad = UnsafeEntry(sourceZipFullPath, &error)) {
    LogError("zip refused: " + sourceZipFullPath + ": " + (bad->empty() ? error : *bad));
    return false;
  }
  std::optional<base::ZipReader> zip = base::ZipReader::Open(sourceZipFullPath, &error);
  if (!zip || !zip->ExtractAll(destinationDirectory, &error)) {
    LogError("zip refused: " + sourceZipFullPath + ": " + error);
    return false;
  }
  return true;
}

bool FolderPick::ZipCreateFromDirectory(const std::string& sourceDirectory,
                                        const std::string& destinationArchiveFileName) {
  std::string error;
  std::optional<base::ZipWriter> zip = base::ZipWriter::Create(destinationArchiveFileName, &error);
  if (!zip) {
    LogError(error);
    return false;
  }
  std::error_code ec;
  fs::path root(sourceDirectory);
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    // Binary mode keeps the bytes as they are on platforms that translate line endings. Each file
    // is held in memory whole while it is added.
    std::ifstream in(it->path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Entry names are relative to the source folder and use forward slashes on every platform:
    // "/tmp/zip/a/sub/x.txt" under root "/tmp/zip/a" becomes "sub/x.txt". Native separators on
    // Windows would produce names that UnsafeEntry refuses on import.
    std::string name = fs::relative(it->path(), root, ec).generic_string();
    if (!zip->Add(name, base::ByteView(bytes), -1, &error)) {
      LogError(error);
      return false;
    }
  }
  // A zip's central directory comes at its end, so the archive counts as written only after Close
  // has succeeded.
  if (!zip->Close(&error)) {
    LogError(error);
    return false;
  }
  return true;
}

// Leaves an empty folder at the path, deleting whatever was there, including subfolders. Never
// pass a folder whose contents are still needed.
void FolderPick::TryCreateDir(const std::string& dic) {
  std::error_code ec;
  if (fs::exists(dic, ec)) fs::remove_all(dic, ec);
  fs::create_directories(dic, ec);
}

std::optional<std::string> FolderPick::CopyFileToDirectory(
    const std::string& sourceFullFilePath, const std::string& destinationDirectory) {
  // The destination is emptied before the copy, so the source file must not lie inside it, or it
  // would be deleted before it is read.
  TryCreateDir(destinationDirectory);
  fs::path target = fs::path(destinationDirectory) / fs::path(sourceFullFilePath).filename();
  std::error_code ec;
  fs::copy_file(sourceFullFilePath, target, fs::copy_options::overwrite_existing, ec);
  if (!fs::exists(target, ec)) {
    LogError("文件拷贝失败:" + sourceFullFilePath + "=>" + target.string());
    return std::nullopt;
  }
  return target.string();
}

void FolderPick::CopyDirectoryToDirectory(const std::string& sourceDirectoryPath,
                                          const std::string& destinationDirectory) {
  std::error_code ec;
  // This return must stay ahead of TryCreateDir: with a missing source the destination keeps its
  // files instead of being emptied for nothing.
  if (!fs::is_directory(sourceDirectoryPath, ec)) return;
  TryCreateDir(destinationDirectory);
  for (const fs::path& file : DirectFiles(sourceDirectoryPath)) {
    fs::path target = fs::path(destinationDirectory) / file.filename();
    fs::copy_file(file, target, fs::copy_options::overwrite_existing, ec);
    // A file that fails is logged and the loop goes on, so the destination may end up with only
    // part of the source files.
    if (!fs::exists(target, ec)) {
      LogError("文件拷贝失败:" + file.string() + "=>" + target.string());
    }
  }
}

// Numbers the sorted file names from 1, one per line: a.zip and b.zip give "1: a.zip\n2: b.zip\n".
// An empty or missing folder gives empty text.
std::string FolderPick::PrintDirectoryFiles(const std::string& directoryPath) const {
  std::string text;
  int n = 0;
  for (const fs::path& file : DirectFiles(directoryPath)) {
    text += std::to_string(++n) + ": " + file.filename().string() + "\n";
  }
  return text;
}

void FolderPick::LogError(const std::string& message) const {
  base::DebugLogError(FolderPickTag + message);
}

}  // namespace MainGame
