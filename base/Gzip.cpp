/*
 * Packs and unpacks a single gzip stream held in memory, through zlib functions obtained at run
 * time. Compression does its work in one call into a buffer sized for the worst case and throws on
 * failure. Decompression goes chunk by chunk, because the unpacked size is not known beforehand,
 * and reports failure through its return value and message.
 */
#include "base/Gzip.h"

#include <stdexcept>

#include "base/ZlibLibrary.h"

namespace base {
namespace {

constexpr int kGzipWindow = 15 + 16;  // 32 KiB window, gzip wrapper

}  // namespace

Bytes GzipCompress(ByteView data, int level) {
  // zlib counts buffer sizes in 32 bits; half that range leaves room for the output bound, which
  // is larger than the input.
  if (data.size() > UINT32_MAX / 2) throw std::length_error("too much data for one gzip stream");
  std::string why;
  const ZlibApi* z = ZlibLibrary(&why);
  if (z == nullptr) throw std::runtime_error("gzip compression is not available: " + why);
  z_stream stream{};
  if (z->deflateInit2_(&stream, level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY, ZLIB_VERSION,
                       static_cast<int>(sizeof stream)) != Z_OK) {
    throw std::invalid_argument("bad gzip level");
  }
  // deflateBound covers the worst case, so one Z_FINISH call can complete the stream and any
  // result but Z_STREAM_END is a failure.
  Bytes out(z->deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = z->deflate(&stream, Z_FINISH);
  const size_t produced = stream.total_out;
  z->deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("gzip compression failed");
  out.resize(produced);
  return out;
}

std::optional<Bytes> GzipDecompress(ByteView data, std::string* error, size_t maxOutput) {
  const auto fail = [&](std::string message) -> std::optional<Bytes> {
    if (error != nullptr) *error = std::move(message);
    return std::nullopt;
  };
  if (data.size() > UINT32_MAX) return fail("too much data for one gzip stream");
  std::string why;
  const ZlibApi* z = ZlibLibrary(&why);
  if (z == nullptr) return fail("gzip unpacking is not available: " + why);
  z_stream stream{};
  if (z->inflateInit2_(&stream, kGzipWindow, ZLIB_VERSION, static_cast<int>(sizeof stream)) !=
      Z_OK) {
    return fail("zlib could not start");
  }
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  Bytes out;
  uint8_t chunk[16384];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    result = z->inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) {
      z->inflateEnd(&stream);
      return fail(result == Z_BUF_ERROR ? "the gzip stream is cut off" : "not a valid gzip stream");
    }
    const size_t produced = sizeof chunk - stream.avail_out;
    // Checked before appending, so out never exceeds the limit. With maxOutput 20000, a first full
    // chunk of 16384 bytes is kept and a second one is refused, as 32768 is too large.
    if (out.size() + produced > maxOutput) {
      z->inflateEnd(&stream);
      return fail("the unpacked data is too large");
    }
    out.insert(out.end(), chunk, chunk + produced);
    // Input that stops inside the header is consumed without producing output, and inflate still
    // answers Z_OK.
    if (result == Z_OK && produced == 0 && stream.avail_in == 0) {
      z->inflateEnd(&stream);
      return fail("the gzip stream is cut off");
    }
  }
  // inflate stops at the end of the first stream, so a second gzip member appended to it counts as
  // trailing bytes too.
  const bool trailing = stream.avail_in != 0;
  z->inflateEnd(&stream);
  if (trailing) return fail("bytes after the end of the gzip stream");
  return out;
}

}  // namespace base
