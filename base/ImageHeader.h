#pragma once
// The kind and the size of a picture, read from its first bytes without decoding it, so that a
// picture from outside (a download, a bundle) can be refused before its pixels are allocated.
//
//   std::string error;
//   std::optional<base::ImageHeader> header = base::ReadImageHeader(bytes, &error);
//   if (!header) ...                                   // "not a picture of a known kind"
//   if (header->width > 8192) ...                      // too large: do not decode
//   IMG_LoadTyped_RW(rw, 1, base::ImageFormatType(header->format));
//
// Kinds, as far as the picture decoder reads them:
//  - PNG: the signature and the first chunk, IHDR (the size of every frame of an animated PNG);
//  - JPEG: the markers are walked up to the first frame header (SOF0 to SOF15, not the DHT,
//    JPG and DAC markers that share their range); a picture whose height comes only after the
//    image data (a DNL marker) has no size here and is refused;
//  - GIF: the logical screen and the first image descriptor; the size is the larger of the two
//    on each side (the decoder makes the first frame as large as its descriptor says);
//  - BMP: the Windows and OS/2 headers; a negative height (rows top-down) counts as its size;
//  - WebP: the lossy ("VP8 "), lossless ("VP8L") and extended ("VP8X", its canvas) forms.
// Anything else, a header cut short and a width or height of 0 give none and a message naming
// the kind and the byte where reading stopped.
//
// A pure function of the bytes: no state, safe on any thread. Every read is checked against the
// bytes given, and the JPEG and GIF walks only ever move forward.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace base {

enum class ImageFormat : int {
  Png = 1,
  Jpeg = 2,
  Gif = 3,
  Bmp = 4,
  WebP = 5,
};

struct ImageHeader {
  ImageFormat format = ImageFormat::Png;
  uint32_t width = 0;   // pixels, at least 1
  uint32_t height = 0;  // pixels, at least 1
  bool operator==(const ImageHeader&) const = default;
};

std::optional<ImageHeader> ReadImageHeader(std::span<const uint8_t> bytes,
                                           std::string* error = nullptr);

// The picture decoder's name of the kind: "PNG", "JPG", "GIF", "BMP", "WEBP".
const char* ImageFormatType(ImageFormat format);

}  // namespace base
