#pragma once
// Writing zip archives over minizip.
//
//   auto zip = base::ZipWriter::Create(path, &error);
//   zip->Add("table.json", text);
//   zip->Close(&error);
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace base {

class ZipWriter {
 public:
  // Creates (or replaces) the archive file.
  static std::optional<ZipWriter> Create(const std::string& path, std::string* error = nullptr);
  ZipWriter(ZipWriter&&) noexcept;
  ZipWriter& operator=(ZipWriter&&) noexcept;
  // Closes the archive if Close was not called.
  ~ZipWriter();

  // Adds one entry; level 0 stores it, 1 .. 9 deflate it, -1 is zlib's default. Names that
  // IsSafeZipEntryName refuses are refused here too.
  bool Add(std::string_view name, ByteView data, int level = -1, std::string* error = nullptr);
  // Writes the central directory; false when the archive could not be completed.
  bool Close(std::string* error = nullptr);

 private:
  struct State;
  explicit ZipWriter(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace base
