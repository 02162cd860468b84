/*
 * Reads zip archives through minizip, from a path or from bytes in memory, and unpacks them to a
 * folder. Both ways of opening first check that the library loads, then put its handle in a State
 * and pass that to Load, which walks the directory and fills one list of entries and two lists
 * beside it, matched by index. Read looks up a name and hands its index to ReadAt, which
 * ExtractAll also calls for entries that are not directories. Reads move the same handle's current
 * entry, so reads on one reader must not overlap.
 */
#include "base/ZipReader.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/ZipLibrary.h"

namespace base {
namespace {

// The library of an archive that is open, which only a loaded library gives.
const ZipApi& Zip() {
  // Dereferenced unchecked, so call this only after ZipLibrary() has returned non-null, as both
  // open functions ensure.
  return *ZipLibrary();
}

// minizip reads memory archives through these callbacks; the "file name" it hands back is
// the cursor below.
struct MemoryCursor {
  const Bytes* data = nullptr;
  uint64_t position = 0;
};

voidpf ZCALLBACK MemoryOpen(voidpf, const void* name, int) {
  auto* cursor = static_cast<MemoryCursor*>(const_cast<void*>(name));
  cursor->position = 0;
  return cursor;
}

uLong ZCALLBACK MemoryRead(voidpf, voidpf stream, void* buffer, uLong size) {
  auto* cursor = static_cast<MemoryCursor*>(stream);
  // Cannot wrap below zero, because MemorySeek refuses positions past the end and reads stop
  // there. With 10 bytes and position 8, a request for 4 copies 2.
  const uint64_t available = cursor->data->size() - cursor->position;
  const uint64_t count = size < available ? size : available;
  if (count == 0) return 0;
  std::memcpy(buffer, cursor->data->data() + cursor->position, count);
  cursor->position += count;
  return static_cast<uLong>(count);
}

uLong ZCALLBACK MemoryWrite(voidpf, voidpf, const void*, uLong) {
  return 0;
}

ZPOS64_T ZCALLBACK MemoryTell(voidpf, voidpf stream) {
  return static_cast<MemoryCursor*>(stream)->position;
}

long ZCALLBACK MemorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* cursor = static_cast<MemoryCursor*>(stream);
  uint64_t base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = cursor->position;
  if (origin == ZLIB_FILEFUNC_SEEK_END) base = cursor->data->size();
  // Checking offset alone first keeps base + offset from wrapping around for a huge offset. The
  // offset is unsigned, so seeking from the end succeeds only with 0.
  if (offset > cursor->data->size() || base + offset > cursor->data->size()) return -1;
  cursor->position = base + offset;
  return 0;
}

// Nothing to release: the cursor and its bytes belong to the reader's State.
int ZCALLBACK MemoryClose(voidpf, voidpf) {
  return 0;
}

int ZCALLBACK MemoryError(voidpf, voidpf) {
  return 0;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

// Refuses names that are empty, hold a NUL, start with a slash or drive letter, or have a part
// that is exactly "..". Both slashes separate parts, so a\..\b is refused while a..b passes.
bool IsSafeZipEntryName(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  if (name[0] == '/' || name[0] == '\\') return false;
  if (name.size() >= 2 && name[1] == ':' &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
    return false;
  }
  size_t begin = 0;
  while (begin <= name.size()) {
    size_t end = name.find_first_of("/\\", begin);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(begin, end - begin) == "..") return false;
    begin = end + 1;
  }
  return true;
}

// Lives on the heap behind a unique_ptr, so the address of cursor that minizip keeps, and the
// cursor's pointer to memory, stay valid when the ZipReader is moved.
struct ZipReader::State {
  Bytes memory;
  MemoryCursor cursor;
  unzFile zip = nullptr;
  std::vector<unz64_file_pos> positions;
  std::vector<bool> encrypted;
  ~State() {
    // Runs before the members are destroyed, so the memory callbacks can still use cursor while
    // the archive closes.
    if (zip != nullptr) Zip().unzClose(zip);
  }
};

ZipReader::ZipReader(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defaulted here, where State is complete, because unique_ptr needs the full type to delete it.
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

std::optional<ZipReader> ZipReader::Open(const std::string& path, std::string* error) {
  std::string why;
  if (ZipLibrary(&why) == nullptr) {
    if (error != nullptr) *error = "cannot open the zip archive " + path + ": " + why;
    return std::nullopt;
  }
  auto state = std::make_unique<State>();
  state->zip = Zip().unzOpen64(path.c_str());
  if (state->zip == nullptr) {
    if (error != nullptr) *error = "cannot open the zip archive " + path;
    return std::nullopt;
  }
  return Load(std::move(state), error);
}

std::optional<ZipReader> ZipReader::OpenMemory(Bytes archive, std::string* error) {
  std::string why;
  if (ZipLibrary(&why) == nullptr) {
    if (error != nullptr) *error = "zip archives cannot be read: " + why;
    return std::nullopt;
  }
  auto state = std::make_unique<State>();
  state->memory = std::move(archive);
  state->cursor.data = &state->memory;
  zlib_filefunc64_def functions{};
  functions.zopen64_file = MemoryOpen;
  functions.zread_file = MemoryRead;
  functions.zwrite_file = MemoryWrite;
  functions.ztell64_file = MemoryTell;
  functions.zseek64_file = MemorySeek;
  functions.zclose_file = MemoryClose;
  functions.zerror_file = MemoryError;
  state->zip = Zip().unzOpen2_64(&state->cursor, &functions);
  if (state->zip == nullptr) {
    if (error != nullptr) *error = "not a zip archive";
    return std::nullopt;
  }
  return Load(std::move(state), error);
}

std::optional<ZipReader> ZipReader::Load(std::unique_ptr<State> state, std::string* error) {
  ZipReader reader(std::move(state));
  // A zip name length is a 16-bit field, at most 65535 bytes, so the name always fits with its
  // terminator.
  std::vector<char> name(65536 + 1);
  int result = Zip().unzGoToFirstFile(reader.state_->zip);
  while (result == UNZ_OK) {
    unz_file_info64 info{};
    if (Zip().unzGetCurrentFileInfo64(reader.state_->zip, &info, name.data(),
                                      static_cast<uLong>(name.size()), nullptr, 0, nullptr,
                                      0) != UNZ_OK) {
      break;
    }
    ZipEntry entry;
    // Uses the stored length rather than stopping at a NUL, so IsSafeZipEntryName can see one
    // inside the name.
    entry.name.assign(name.data(), info.size_filename);
    entry.size = info.uncompressed_size;
    entry.compressedSize = info.compressed_size;
    entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
    // Archivers on Unix keep the file's mode in the upper half of the external attributes.
    entry.isLink = ((info.external_fa >> 16) & 0170000) == 0120000;
    unz64_file_pos position{};
    if (Zip().unzGetFilePos64(reader.state_->zip, &position) != UNZ_OK) break;
    // The three lists grow together, after the calls that describe this entry have succeeded;
    // ReadAt relies on the same index fitting all of them.
    reader.entries_.push_back(std::move(entry));
    reader.state_->positions.push_back(position);
    reader.state_->encrypted.push_back((info.flag & 1) != 0);
    result = Zip().unzGoToNextFile(reader.state_->zip);
  }
  // The walk ends at the end of the list unless an entry could not be read.
  if (result != UNZ_END_OF_LIST_OF_FILE) {
    if (error != nullptr) *error = "the zip archive's directory is damaged";
    return std::nullopt;
  }
  return reader;
}

std::optional<size_t> ZipReader::Find(std::string_view name, bool ignoreCase) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return i;
  }
  // A second pass, so an exact match wins even when a name differing only in case comes earlier.
  // Among duplicates the first is taken.
  if (ignoreCase) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (SameIgnoringCase(entries_[i].name, name)) return i;
    }
  }
  return std::nullopt;
}

std::optional<Bytes> ZipReader::Read(std::string_view name, std::string* error, size_t maxSize) {
  std::optional<size_t> index = Find(name);
  if (!index) {
    if (error != nullptr) *error = "no entry " + std::string(name) + " in the zip archive";
    return std::nullopt;
  }
  return ReadAt(*index, error, maxSize);
}

std::optional<Bytes> ZipReader::ReadAt(size_t index, std::string* error, size_t maxSize) {
  const auto fail = [&](std::string message) -> std::optional<Bytes> {
    if (error != nullptr) *error = std::move(message);
    return std::nullopt;
  };
  if (index >= entries_.size()) return fail("no such zip entry");
  if (state_->encrypted[index]) return fail("the zip entry is encrypted");
  unzFile zip = state_->zip;
  if (Zip().unzGoToFilePos64(zip, &state_->positions[index]) != UNZ_OK ||
      Zip().unzOpenCurrentFile(zip) != UNZ_OK) {
    return fail("cannot open the zip entry " + entries_[index].name);
  }
  Bytes out;
  uint8_t chunk[16384];
  while (true) {
    const int read = Zip().unzReadCurrentFile(zip, chunk, sizeof chunk);
    if (read < 0) {
      Zip().unzCloseCurrentFile(zip);
      return fail("the zip entry " + entries_[index].name + " is damaged");
    }
    if (read == 0) break;
    // Counts the bytes that come out, not the size the directory claims, so a wrong size there
    // does not matter. With maxSize 100, 100 bytes pass and 101 fail.
    if (out.size() + static_cast<size_t>(read) > maxSize) {
      Zip().unzCloseCurrentFile(zip);
      return fail("the zip entry " + entries_[index].name + " is too large");
    }
    out.insert(out.end(), chunk, chunk + read);
  }
  // minizip compares the CRC on close, and only once the entry was read to its end, which the loop
  // above ensures.
  if (Zip().unzCloseCurrentFile(zip) != UNZ_OK) {
    return fail("the zip entry " + entries_[index].name + " fails its checksum");
  }
  return out;
}

bool ZipReader::ExtractAll(const std::string& directory, std::string* error, size_t maxEntrySize) {
  const auto fail = [&](std::string message) {
    if (error != nullptr) *error = std::move(message);
    return false;
  };
  // All names are checked before the first write, so an archive refused here leaves nothing
  // behind. A later failure keeps the files already written.
  for (const ZipEntry& entry : entries_) {
    if (!IsSafeZipEntryName(entry.name)) {
      return fail("refused the zip archive: unsafe entry name \"" + entry.name + "\"");
    }
  }
  namespace fs = std::filesystem;
  std::error_code code;
  const fs::path root(directory);
  fs::create_directories(root, code);
  if (code) return fail("cannot create " + directory + ": " + code.message());
  for (size_t i = 0; i < entries_.size(); ++i) {
    std::string relative = entries_[i].name;
    for (char& c : relative) {
      if (c == '\\') c = '/';
    }
    const fs::path target = root / fs::path(relative).relative_path();
    if (entries_[i].isDirectory) {
      fs::create_directories(target, code);
      if (code) return fail("cannot create " + target.string() + ": " + code.message());
      continue;
    }
    fs::create_directories(target.parent_path(), code);
    if (code) return fail("cannot create " + target.parent_path().string() + ": " + code.message());
    std::optional<Bytes> bytes = ReadAt(i, error, maxEntrySize);
    if (!bytes) return false;
    // An existing file is overwritten, so of entries with the same name the last one remains.
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes->data()),
               static_cast<std::streamsize>(bytes->size()));
    if (!file) return fail("cannot write " + target.string());
  }
  return true;
}

}  // namespace base
