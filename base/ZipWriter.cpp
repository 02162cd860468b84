/*
 * Writes a zip archive through minizip's functions, taken from a library loaded at run time.
 * Create opens the archive, each Add opens, fills and closes one entry, and Close ends the
 * archive. They share the one handle in State; once it is null, Add refuses and Close has nothing
 * to do.
 */
#include "base/ZipWriter.h"

#include "base/ZipLibrary.h"
#include "base/ZipReader.h"

namespace base {
namespace {

// The library of an archive that is open, which only a loaded library gives.
const ZipApi& Zip() {
  return *ZipLibrary();
}

}  // namespace

// Owns the archive handle. A writer that is dropped or assigned over still closes its archive
// here, but only Close reports whether that worked.
struct ZipWriter::State {
  zipFile zip = nullptr;
  ~State() {
    if (zip != nullptr) Zip().zipClose(zip, nullptr);
  }
};

ZipWriter::ZipWriter(std::unique_ptr<State> state) : state_(std::move(state)) {}
ZipWriter::ZipWriter(ZipWriter&&) noexcept = default;
ZipWriter& ZipWriter::operator=(ZipWriter&&) noexcept = default;
ZipWriter::~ZipWriter() = default;

std::optional<ZipWriter> ZipWriter::Create(const std::string& path, std::string* error) {
  std::string why;
  if (ZipLibrary(&why) == nullptr) {
    if (error != nullptr) *error = "cannot create the zip archive " + path + ": " + why;
    return std::nullopt;
  }
  auto state = std::make_unique<State>();
  state->zip = Zip().zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (state->zip == nullptr) {
    if (error != nullptr) *error = "cannot create the zip archive " + path;
    return std::nullopt;
  }
  return ZipWriter(std::move(state));
}

bool ZipWriter::Add(std::string_view name, ByteView data, int level, std::string* error) {
  const auto fail = [&](std::string message) {
    if (error != nullptr) *error = std::move(message);
    return false;
  };
  if (!state_ || state_->zip == nullptr) return fail("the zip archive is closed");
  if (!IsSafeZipEntryName(name)) return fail("unsafe zip entry name \"" + std::string(name) + "\"");
  if (level < -1 || level > 9) return fail("bad compression level");
  // A fixed time stamp keeps archives of the same content identical.
  zip_fileinfo info{};
  info.tmz_date.tm_year = 1980;
  info.tmz_date.tm_mday = 1;
  const std::string entryName(name);
  constexpr unsigned long kUtf8Names = 1 << 11;
  // Level 0 selects method 0, which stores the bytes. Negative window bits give raw deflate
  // without a zlib header, as zip entries need. The last argument asks for zip64 sizes, since
  // 32-bit fields cannot hold 4 GiB.
  if (Zip().zipOpenNewFileInZip4_64(state_->zip, entryName.c_str(), &info, nullptr, 0, nullptr, 0,
                                    nullptr, level == 0 ? 0 : Z_DEFLATED, level, 0, -MAX_WBITS,
                                    DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, kUtf8Names,
                                    data.size() >= 0xFFFFFFFFu ? 1 : 0) != ZIP_OK) {
    return fail("cannot add " + entryName + " to the zip archive");
  }
  size_t offset = 0;
  while (offset < data.size()) {
    // The length parameter is unsigned, so data goes in pieces of at most 1 GiB: 2.5 GiB takes
    // writes of 1, 1 and 0.5. Empty data skips the loop and leaves an empty entry.
    const size_t step = std::min<size_t>(data.size() - offset, 1u << 30);
    if (Zip().zipWriteInFileInZip(state_->zip, data.data() + offset, static_cast<unsigned>(step)) !=
        ZIP_OK) {
      Zip().zipCloseFileInZip(state_->zip);
      return fail("cannot write " + entryName + " to the zip archive");
    }
    offset += step;
  }
  if (Zip().zipCloseFileInZip(state_->zip) != ZIP_OK) return fail("cannot finish " + entryName);
  return true;
}

bool ZipWriter::Close(std::string* error) {
  if (!state_ || state_->zip == nullptr) return true;
  const int result = Zip().zipClose(state_->zip, nullptr);
  // Cleared on failure too: zipClose has released the handle, and State's destructor would close
  // it again.
  state_->zip = nullptr;
  if (result != ZIP_OK) {
    if (error != nullptr) *error = "cannot complete the zip archive";
    return false;
  }
  return true;
}

}  // namespace base
