#pragma once
// Reading zip archives (from a file or from memory) over minizip, with extraction that
// refuses unsafe entry names.
//
//   auto zip = base::ZipReader::Open(path, &error);
//   if (zip) { auto bytes = zip->Read("assets/config.json", &error); }
//
// A reader is used by one thread at a time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

namespace base {

struct ZipEntry {
  std::string name;  // as stored, "/" between folders
  uint64_t size = 0;
  uint64_t compressedSize = 0;
  bool isDirectory = false;  // the name ends in "/"
  bool isLink = false;       // stored as a symbolic link (Unix mode bits in the attributes)
};

// False for names that could leave the target folder or confuse it: empty, holding NUL, a ".."
// part, starting with "/" or "\", or with a drive letter ("C:"). "\" counts as a separator.
bool IsSafeZipEntryName(std::string_view name);

class ZipReader {
 public:
  static std::optional<ZipReader> Open(const std::string& path, std::string* error = nullptr);
  static std::optional<ZipReader> OpenMemory(Bytes archive, std::string* error = nullptr);
  ZipReader(ZipReader&&) noexcept;
  ZipReader& operator=(ZipReader&&) noexcept;
  ~ZipReader();

  const std::vector<ZipEntry>& entries() const { return entries_; }
  // The index of the entry with that name; ignoreCase compares ASCII letters without case.
  std::optional<size_t> Find(std::string_view name, bool ignoreCase = false) const;

  // The unpacked bytes of an entry; none with a reason for a missing entry, a damaged archive
  // (including a wrong checksum) or an entry larger than maxSize.
  std::optional<Bytes> Read(std::string_view name, std::string* error = nullptr,
                            size_t maxSize = size_t{1} << 30);
  std::optional<Bytes> ReadAt(size_t index, std::string* error = nullptr,
                              size_t maxSize = size_t{1} << 30);

  // Writes every entry below `directory` (created when missing). When any entry name is
  // unsafe nothing is written and the result is false. Entries are written as plain files
  // and folders, never as links.
  bool ExtractAll(const std::string& directory, std::string* error = nullptr,
                  size_t maxEntrySize = size_t{1} << 30);

 private:
  struct State;
  explicit ZipReader(std::unique_ptr<State> state);
  static std::optional<ZipReader> Load(std::unique_ptr<State> state, std::string* error);
  std::unique_ptr<State> state_;
  std::vector<ZipEntry> entries_;
};

}  // namespace base
