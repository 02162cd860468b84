#pragma once
// Whole-file reads and writes with the failure rules the rest of the game relies on: a failed
// write is a log line (and a false result), never an exception; reads of a missing file throw.
// Paths are absolute file-system paths. No state: safe on any thread.
//
// Writes never leave a half-written file: the bytes go to a temporary file in the same folder,
// which is flushed to the disk and then renamed over the old file. A crash or a kill at any
// moment leaves either the old file or the new one.
// The folder is not created here (CheckDir).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TesselFramework {

class IOHelper {
 public:
  static bool IsFileExist(std::string_view path);

  // True when the folder exists; otherwise, with `create`, makes it (and its parents) and says
  // whether it exists afterwards. Errors of the creation throw std::filesystem::filesystem_error.
  static bool CheckDir(std::string_view path, bool create);

  // Creates or replaces the file with the text as UTF-8 (no byte-order mark) or with the bytes.
  // Failures log "write file error:" + the reason (Error channel) and give false.
  static bool WriteFile(std::string_view path, std::string_view text);
  static bool WriteFile(std::string_view path, std::span<const uint8_t> bytes);
  // The same without the log line: the reason of a failure goes to *reason. For callers that
  // report a run of failures once.
  static bool TryWriteFile(std::string_view path, std::span<const uint8_t> bytes,
                           std::string* reason);

  // Several files replaced as TryWriteFile replaces one, in one pass: every temporary file is
  // written, then all are flushed to the disk together (the file system commits them in one go
  // instead of once a file), renamed in order, and each folder is flushed once. Each file keeps
  // its own outcome: one that fails leaves its old file and the others go on. With `folders`,
  // the folders to flush are added there instead, for FlushFolders later: once renamed, each
  // file is the old one or the new one whatever happens, and the folder's flush only makes the
  // rename itself survive a crash, so a caller need not wait for it.
  struct FileWrite {
    std::string_view path;
    std::span<const uint8_t> bytes;
    bool written = false;
    std::string reason;  // why it failed; empty when written
  };
  static void TryWriteFiles(std::span<FileWrite> files,
                            std::vector<std::string>* folders = nullptr);
  // Flushes each folder's entries to the disk; failures are ignored (the files are in place).
  static void FlushFolders(const std::vector<std::string>& folders);

  // Removes the temporary files that writes interrupted by a crash or a kill left in the folder
  // (not its sub-folders): those of this process id (at start-up no write of this process is
  // under way, so they come from an earlier run that had the same id), those whose process no
  // longer runs, and any older than ten minutes. Other files are never touched. Returns how
  // many were removed; failures are ignored (the next start tries again).
  static int RemoveStaleTempFiles(std::string_view dir);

  // The whole file as text; a UTF-8 byte-order mark is dropped. An empty path logs
  // "read file error:" + path + " is null" and gives nothing; a missing or unreadable file
  // throws std::runtime_error.
  static std::optional<std::string> ReadFile(std::string_view path);
  // The whole file; an empty path is written to the low-level log the same way and gives
  // nothing; other failures throw std::runtime_error.
  static std::optional<std::vector<uint8_t>> ReadFileBytes(std::string_view path);

  // Deletes the file when it exists; true when it existed. Errors throw
  // std::filesystem::filesystem_error.
  static bool DeleteFile(std::string_view path);
};

}  // namespace TesselFramework
