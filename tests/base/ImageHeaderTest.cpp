/*
 * Checks that a picture's kind and size can be read from the first bytes of its file, without
 * decoding the image. Small functions put together PNG, JPEG, GIF, BMP and WebP headers of chosen
 * sizes, and Read hands them to ReadImageHeader. The tests cover headers that must give an exact
 * size, headers that must be refused with a message naming the fault, and the shorter cuts of
 * valid headers.
 */
#include "base/ImageHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Base64.h"

namespace base {
namespace {

// Little builders of picture headers, byte by byte, independent of the reader.
struct B {
  std::string s;
  B& raw(std::string_view text) {
    s.append(text);
    return *this;
  }
  B& u8(uint32_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    return *this;
  }
  // u8 keeps the low byte alone, so shifted values need no mask of their own: le16(0x1234) appends
  // 34 12, and be16 appends 12 34.
  B& le16(uint32_t v) { return u8(v).u8(v >> 8); }
  B& le24(uint32_t v) { return le16(v).u8(v >> 16); }
  B& le32(uint32_t v) { return le16(v).le16(v >> 16); }
  B& be16(uint32_t v) { return u8(v >> 8).u8(v); }
  B& be32(uint32_t v) { return be16(v >> 16).be16(v); }
  B& zeros(size_t n) { return raw(std::string(n, '\0')); }
};

std::string Png(uint32_t w, uint32_t h) {
  // Eight signature bytes, four of chunk length and four of chunk type put the width at byte 16
  // and the height at byte 20. The error offsets expected below count on this layout.
  return B().raw("\x89PNG\r\n\x1A\n").be32(13).raw("IHDR").be32(w).be32(h).raw("\x08\x06").s;
}
// JPEG stores the height before the width, and a segment length counts its own two bytes: 2, 4 for
// "JFIF" and 10 zeros give 16. sof picks the frame marker, C0 for baseline and C2 for progressive.
std::string Jpeg(uint32_t w, uint32_t h, uint8_t sof = 0xC0) {
  return B()
      .raw("\xFF\xD8")
      .raw("\xFF\xE0")
      .be16(16)
      .raw("JFIF")
      .zeros(10)  // an application segment first
      .raw("\xFF\xFF\xC4")
      .be16(4)
      .zeros(2)  // a fill byte, then a Huffman table (C4 is no frame header)
      .u8(0xFF)
      .u8(sof)
      .be16(11)
      .u8(8)
      .be16(h)
      .be16(w)
      .u8(1)
      .zeros(3)
      .s;
}
// The frame's size sits behind a colour table and an extension, so a reader has to step over both.
// The image descriptor starts at byte 27, which is why a cut to 20 bytes leaves just the screen
// size.
std::string Gif(uint32_t screenW, uint32_t screenH, uint32_t frameW, uint32_t frameH) {
  return B()
      .raw("GIF89a")
      .le16(screenW)
      .le16(screenH)
      .u8(0x80)
      .zeros(2)
      .zeros(6)  // a global colour table of two entries
      .raw("\x21\xF9\x04")
      .zeros(4)
      .u8(0)  // a graphic control extension
      .u8(0x2C)
      .le16(0)
      .le16(0)
      .le16(frameW)
      .le16(frameH)
      .u8(0)
      .s;
}
std::string Bmp(int32_t w, int32_t h, uint32_t infoSize = 40) {
  B b;
  b.raw("BM").le32(0).le32(0).le32(54).le32(infoSize);
  // The 12-byte header keeps 16-bit sizes, the longer ones 32-bit signed values. A negative height
  // marks rows stored from the top down, so -200 reads as 200.
  if (infoSize == 12) return b.le16(w).le16(h).le16(1).le16(24).s;
  return b.le32(static_cast<uint32_t>(w)).le32(static_cast<uint32_t>(h)).le16(1).le16(24).s;
}
std::string WebP(const std::string& chunk, const std::string& payload) {
  return B().raw("RIFF").le32(0).raw("WEBP").raw(chunk).le32(payload.size()).raw(payload).s;
}
std::string Lossy(uint32_t w, uint32_t h) {
  // The low 14 bits hold the size and the two above them a scale. Those are set here so that a
  // reader has to mask them off: 16383 is stored as 0x7FFF in the width.
  return WebP("VP8 ", B().zeros(3).raw("\x9D\x01\x2A").le16(w | 0x4000).le16(h | 0x8000).s);
}
std::string Lossless(uint32_t w, uint32_t h) {
  // Two 14-bit fields hold the size minus one, so 16384, stored as 0x3FFF, is the largest that
  // fits, and a size of 0 would wrap around.
  const uint32_t bits = (w - 1) | ((h - 1) << 14);
  return WebP("VP8L", B().u8(0x2F).le32(bits).s);
}
std::string Extended(uint32_t w, uint32_t h) {
  // The fields have 24 bits and again hold the size minus one: 1 << 24 is stored as 0xFFFFFF.
  return WebP("VP8X", B().u8(0x10).zeros(3).le24(w - 1).le24(h - 1).s);
}

std::optional<ImageHeader> Read(const std::string& bytes, std::string* error = nullptr) {
  return ReadImageHeader(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                         error);
}

TEST(ImageHeader, ReadsTheKindAndSizeOfEachFormat) {
  const auto pixel = Base64Decode(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5Erk"
      "Jggg==");
  ASSERT_TRUE(pixel);
  struct Case {
    const char* what;
    std::string bytes;
    ImageHeader expected;
  } cases[] = {
      {"a whole PNG", std::string(pixel->begin(), pixel->end()), {ImageFormat::Png, 1, 1}},
      {"PNG", Png(8192, 3), {ImageFormat::Png, 8192, 3}},
      {"PNG at the format's limit", Png(0x7FFFFFFF, 1), {ImageFormat::Png, 0x7FFFFFFF, 1}},
      {"baseline JPEG", Jpeg(640, 480), {ImageFormat::Jpeg, 640, 480}},
      {"progressive JPEG", Jpeg(65535, 2, 0xC2), {ImageFormat::Jpeg, 65535, 2}},
      {"GIF frame inside the screen", Gif(10, 20, 5, 5), {ImageFormat::Gif, 10, 20}},
      {"GIF frame larger than the screen", Gif(1, 1, 9000, 7), {ImageFormat::Gif, 9000, 7}},
      {"GIF cut before its frame", Gif(4, 6, 1, 1).substr(0, 20), {ImageFormat::Gif, 4, 6}},
      {"BMP", Bmp(300, 200), {ImageFormat::Bmp, 300, 200}},
      {"BMP top-down", Bmp(300, -200), {ImageFormat::Bmp, 300, 200}},
      {"BMP with an OS/2 header", Bmp(30, 20, 12), {ImageFormat::Bmp, 30, 20}},
      {"BMP with a version 5 header", Bmp(7, 9, 124), {ImageFormat::Bmp, 7, 9}},
      {"lossy WebP", Lossy(16383, 2), {ImageFormat::WebP, 16383, 2}},
      {"lossless WebP", Lossless(16384, 1), {ImageFormat::WebP, 16384, 1}},
      {"extended WebP", Extended(1 << 24, 5), {ImageFormat::WebP, 1 << 24, 5}},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<ImageHeader> header = Read(c.bytes, &error);
    ASSERT_TRUE(header) << c.what << ": " << error;
    EXPECT_EQ(*header, c.expected) << c.what;
  }
  EXPECT_STREQ(ImageFormatType(ImageFormat::Jpeg), "JPG");
  EXPECT_STREQ(ImageFormatType(ImageFormat::WebP), "WEBP");
}

TEST(ImageHeader, RefusesWhatItCannotSizeAndSaysWhere) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"nothing", "", "not a picture of a known kind"},
      {"text", "<svg width='10'/>", "not a picture of a known kind"},
      {"a PNG cut short", Png(5, 5).substr(0, 20), "PNG: the header ends early at byte 20"},
      {"a PNG of width 0", Png(0, 5), "PNG: a width or height of 0 at byte 16"},
      {"a PNG beyond its format", Png(0x80000000u, 1), "PNG: a size beyond the format's"},
      {"a PNG without IHDR first", B().raw("\x89PNG\r\n\x1A\n").be32(0).raw("IEND").s,
       "PNG: no IHDR chunk first at byte 12"},
      {"a JPEG of height 0 (DNL)", Jpeg(10, 0), "JPEG: a height given only after the image data"},
      {"a JPEG with image data before a frame", B().raw("\xFF\xD8\xFF\xDA").be16(2).s,
       "JPEG: no frame header before the image data at byte 3"},
      {"a JPEG whose segment length is 1", B().raw("\xFF\xD8\xFF\xE1").be16(1).s,
       "JPEG: a segment shorter than its length field"},
      {"a JPEG with garbage between segments", B().raw("\xFF\xD8\xFF\xE1").be16(2).raw("x").s,
       "JPEG: no marker at byte 6"},
      {"a JPEG cut inside a segment", Jpeg(4, 4).substr(0, 30), "JPEG: the header ends early"},
      {"a GIF of width 0", Gif(0, 3, 0, 3), "GIF: a width or height of 0"},
      {"a BMP with a negative width", Bmp(-3, 3), "BMP: a negative width at byte 18"},
      {"a BMP with the lowest height", Bmp(3, INT32_MIN), "BMP: a height beyond the format's"},
      {"a BMP with an unknown header", Bmp(3, 3, 8), "BMP: an unknown header size at byte 14"},
      {"a WebP of another chunk", WebP("ALPH", "xxxxxxxxxxxxxxxx"), "WebP: an unknown first chunk"},
      {"a lossy WebP without a start code", WebP("VP8 ", std::string(10, '\0')),
       "WebP: no key frame start code at byte 23"},
      {"a lossless WebP without its signature", WebP("VP8L", std::string(5, '\0')),
       "WebP: no lossless signature at byte 20"},
      {"a WebP cut short", Extended(2, 2).substr(0, 26), "WebP: the header ends early at byte 24"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Read(c.bytes, &error)) << c.what;
    // The expected text is searched for within the message, so a case may leave out the byte.
    // Offsets follow from the builders: Extended cut to 26 bytes lacks the last byte of the
    // three-byte width at byte 24.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
}

TEST(ImageHeader, EveryCutOfAValidHeaderIsRefusedOrSizedNeverReadPast) {
  // Under the sanitizers a read past the end would stop the test.
  for (const std::string& whole : {Png(3, 4), Jpeg(3, 4), Gif(3, 4, 3, 4), Bmp(3, 4), Lossy(3, 4),
                                   Lossless(3, 4), Extended(3, 4)}) {
    for (size_t n = 0; n < whole.size(); ++n) {
      // The copy holds exactly n bytes, so the rest of the header does not lie right behind it,
      // where a read past the end would go unnoticed.
      std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
      std::optional<ImageHeader> header = ReadImageHeader(cut);
      // A cut can still be readable, such as a GIF that ends before its frame, and then the width
      // has to be the true one.
      if (header) {
        EXPECT_EQ(header->width, 3u);
      }
    }
  }
}

}  // namespace
}  // namespace base
