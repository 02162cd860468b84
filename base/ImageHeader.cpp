/*
 * Recognises a picture by its leading signature and takes its width and height from fixed offsets,
 * or from a short walk over JPEG segments or GIF blocks. ReadImageHeader picks the format's
 * function, which pulls numbers through a bounds-checked Reader and ends in Sized, where the
 * limits common to the formats are applied. A problem found on the way is thrown as Malformed and
 * becomes the error text at the single catch in ReadImageHeader. Nothing is kept between calls.
 */
#include "base/ImageHeader.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace base {
namespace {

// Private to this file and caught in ReadImageHeader; any other exception type would pass through
// that catch to the caller.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Checked reads at absolute offsets; a read past the end names the kind and the offset.
class Reader {
 public:
  Reader(std::span<const uint8_t> bytes, const char* kind) : bytes_(bytes), kind_(kind) {}

  size_t size() const { return bytes_.size(); }
  [[noreturn]] void Fail(const std::string& what, size_t at) const {
    throw Malformed(std::string(kind_) + ": " + what + " at byte " + std::to_string(at));
  }
  // Compares by subtraction because at + count could wrap around. The first test must stay first:
  // with at past the end, size - at would wrap to a huge number and let the read through.
  void Need(size_t at, size_t count) const {
    if (at > bytes_.size() || count > bytes_.size() - at) Fail("the header ends early", at);
  }
  uint8_t U8(size_t at) const {
    Need(at, 1);
    return bytes_[at];
  }
  uint32_t U16Le(size_t at) const {
    Need(at, 2);
    return bytes_[at] | (uint32_t{bytes_[at + 1]} << 8);
  }
  uint32_t U16Be(size_t at) const {
    Need(at, 2);
    return (uint32_t{bytes_[at]} << 8) | bytes_[at + 1];
  }
  uint32_t U24Le(size_t at) const {
    Need(at, 3);
    return bytes_[at] | (uint32_t{bytes_[at + 1]} << 8) | (uint32_t{bytes_[at + 2]} << 16);
  }
  // Asks for all four bytes at once, so a cut field is reported at its own start and not at its
  // second half.
  uint32_t U32Le(size_t at) const {
    Need(at, 4);
    return U16Le(at) | (U16Le(at + 2) << 16);
  }
  uint32_t U32Be(size_t at) const {
    Need(at, 4);
    return (U16Be(at) << 16) | U16Be(at + 2);
  }
  // Unlike the numeric reads, a text that runs past the end is simply not there: the answer is
  // false and nothing is thrown.
  bool Has(size_t at, std::string_view text) const {
    return at <= bytes_.size() && text.size() <= bytes_.size() - at &&
           std::memcmp(bytes_.data() + at, text.data(), text.size()) == 0;
  }

 private:
  std::span<const uint8_t> bytes_;
  const char* kind_;
};

// The last step of the format readers. The range is checked before the casts to 32 bits, which
// would otherwise drop high bits silently; at is where the size was read, for the message.
ImageHeader Sized(const Reader& in, ImageFormat format, uint64_t width, uint64_t height,
                  size_t at) {
  if (width == 0 || height == 0) in.Fail("a width or height of 0", at);
  if (width > UINT32_MAX || height > UINT32_MAX) in.Fail("a size beyond 32 bits", at);
  return {format, static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
}

ImageHeader ReadPng(const Reader& in) {
  // The signature takes 8 bytes and the chunk's length 4, so its type is at 12, the width at 16
  // and the height at 20, both big-endian.
  if (!in.Has(12, "IHDR")) in.Fail("no IHDR chunk first", 12);
  const uint32_t width = in.U32Be(16);
  const uint32_t height = in.U32Be(20);
  // The format allows at most 2^31 - 1 on a side.
  if (width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) in.Fail("a size beyond the format's", 16);
  return Sized(in, ImageFormat::Png, width, height, 16);
}

bool IsFrameHeader(uint8_t marker) {
  // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// At the top of each round, at stands on the 0xFF that opens a marker. Segments are skipped by
// their length until a frame header turns up; running out of bytes ends the walk through the
// checked reads.
ImageHeader ReadJpeg(const Reader& in) {
  size_t at = 2;  // after the start-of-image marker
  for (;;) {
    if (in.U8(at) != 0xFF) in.Fail("no marker", at);
    while (in.U8(at) == 0xFF)  // fill bytes before the marker code
      ++at;
    const uint8_t marker = in.U8(at);
    ++at;
    // Markers without a segment.
    if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (marker == 0xD9 || marker == 0xDA) in.Fail("no frame header before the image data", at - 1);
    // The length counts its own two bytes but not the marker, so adding it to at lands on the next
    // marker. A length of 16 at byte 4 leads to byte 20.
    const uint32_t length = in.U16Be(at);
    if (length < 2) in.Fail("a segment shorter than its length field", at);
    if (IsFrameHeader(marker)) {
      // Length (2), sample precision (1), height (2), width (2) and component count (1) make 8
      // bytes, with the height before the width.
      if (length < 8) in.Fail("a frame header too short", at);
      const uint32_t height = in.U16Be(at + 3);
      const uint32_t width = in.U16Be(at + 5);
      if (height == 0) in.Fail("a height given only after the image data", at + 3);
      return Sized(in, ImageFormat::Jpeg, width, height, at + 3);
    }
    at += length;
  }
}

ImageHeader ReadGif(const Reader& in) {
  uint32_t width = in.U16Le(6);
  uint32_t height = in.U16Le(8);
  const uint8_t flags = in.U8(10);
  size_t at = 13;
  // The low three bits give the table's size as a power of two: 7 means 2^8 = 256 colours of 3
  // bytes, so at moves from 13 to 781.
  if (flags & 0x80) at += 3 * (size_t{1} << ((flags & 0x07) + 1));  // the global colour table
  // Up to the first image descriptor; a stream that ends before it keeps the screen's size.
  while (at < in.size()) {
    const uint8_t block = in.U8(at);
    if (block == 0x2C) {
      // The descriptor holds its introducer, left and top (2 bytes each), then width and height.
      // One that is cut short fails here, unlike a stream that ends before it.
      width = std::max(width, in.U16Le(at + 5));
      height = std::max(height, in.U16Le(at + 7));
      break;
    }
    if (block != 0x21) break;  // the trailer, or bytes the decoder stops at as well
    at += 2;                   // the introducer and the label
    // An extension's data is a chain of blocks, each a length byte and that many bytes, closed by
    // a length of 0. A length may carry at past the end; both loops then stop.
    while (at < in.size()) {
      const uint8_t length = in.U8(at);
      at += 1 + size_t{length};
      if (length == 0) break;
    }
  }
  return Sized(in, ImageFormat::Gif, width, height, 6);
}

ImageHeader ReadBmp(const Reader& in) {
  const uint32_t infoSize = in.U32Le(14);
  // The 12-byte header stores its sides as unsigned 16-bit numbers; the longer ones use signed
  // 32-bit fields.
  if (infoSize == 12) {
    const uint32_t width = in.U16Le(18);
    return Sized(in, ImageFormat::Bmp, width, in.U16Le(20), 18);
  }
  if (infoSize < 16) in.Fail("an unknown header size", 14);
  const auto width = static_cast<int32_t>(in.U32Le(18));
  const auto height = static_cast<int32_t>(in.U32Le(22));
  if (width < 0) in.Fail("a negative width", 18);
  // Must come before the negation below, since -INT32_MIN does not fit in an int32_t. A height of
  // -600 passes and becomes 600.
  if (height == INT32_MIN) in.Fail("a height beyond the format's", 22);
  return Sized(in, ImageFormat::Bmp, static_cast<uint64_t>(width),
               static_cast<uint64_t>(height < 0 ? -height : height), 18);
}

// The RIFF header fills 12 bytes and the first chunk's type and length 8 more, so that chunk's
// data starts at 20.
ImageHeader ReadWebP(const Reader& in) {
  if (in.Has(12, "VP8 ")) {
    // The key frame's start code, then 14 bits of width and of height (2 bits of scale above).
    if (in.U8(23) != 0x9D || in.U8(24) != 0x01 || in.U8(25) != 0x2A) {
      in.Fail("no key frame start code", 23);
    }
    const uint32_t width = in.U16Le(26) & 0x3FFF;
    return Sized(in, ImageFormat::WebP, width, in.U16Le(28) & 0x3FFF, 26);
  }
  if (in.Has(12, "VP8L")) {
    if (in.U8(20) != 0x2F) in.Fail("no lossless signature", 20);
    // Both sides are stored less one, in 14 bits each, width lowest: a stored 799 means 800
    // pixels.
    const uint32_t bits = in.U32Le(21);
    return Sized(in, ImageFormat::WebP, (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1, 21);
  }
  if (in.Has(12, "VP8X")) {
    // The canvas sides are 24-bit numbers, also stored less one, after four bytes of flags and
    // reserved space.
    const uint64_t width = uint64_t{in.U24Le(24)} + 1;
    return Sized(in, ImageFormat::WebP, width, uint64_t{in.U24Le(27)} + 1, 24);
  }
  in.Fail("an unknown first chunk", 12);
}

}  // namespace

// On success *error is left as it was, so callers should go by the returned value.
std::optional<ImageHeader> ReadImageHeader(std::span<const uint8_t> bytes, std::string* error) {
  try {
    Reader probe(bytes, "picture");
    if (probe.Has(0, "\x89PNG\r\n\x1A\n")) return ReadPng(Reader(bytes, "PNG"));
    if (probe.Has(0, "\xFF\xD8\xFF")) return ReadJpeg(Reader(bytes, "JPEG"));
    if (probe.Has(0, "GIF87a") || probe.Has(0, "GIF89a")) return ReadGif(Reader(bytes, "GIF"));
    if (probe.Has(0, "BM")) return ReadBmp(Reader(bytes, "BMP"));
    // RIFF is a container shared with other kinds of file, so the form type at byte 8 has to match
    // too.
    if (probe.Has(0, "RIFF") && probe.Has(8, "WEBP")) return ReadWebP(Reader(bytes, "WebP"));
    throw Malformed("not a picture of a known kind (PNG, JPEG, GIF, BMP or WebP)");
  } catch (const Malformed& e) {
    if (error != nullptr) *error = e.what();
  }
  return std::nullopt;
}

const char* ImageFormatType(ImageFormat format) {
  switch (format) {
    case ImageFormat::Png:
      return "PNG";
    case ImageFormat::Jpeg:
      return "JPG";
    case ImageFormat::Gif:
      return "GIF";
    case ImageFormat::Bmp:
      return "BMP";
    case ImageFormat::WebP:
      return "WEBP";
  }
  // Reached only by a number cast to the enumeration that names none of its values.
  return "";
}

}  // namespace base
