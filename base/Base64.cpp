/*
 * Turns bytes into padded Base64 text and back. Three bytes form one 24-bit number that is cut
 * into four 6-bit values, and decoding reverses this. Decoding skips spaces, tabs and line ends
 * and returns nullopt for text it cannot read; empty input gives an empty result both ways.
 */
#include "base/Base64.h"

namespace base {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet, so the two must change together; -1 marks a character outside it, '='
// included.
int Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string Base64Encode(ByteView bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  const uint8_t* p = bytes.data();
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t n = (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8) | p[i + 2];
    out.push_back(kAlphabet[n >> 18]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(kAlphabet[(n >> 6) & 63]);
    out.push_back(kAlphabet[n & 63]);
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The missing bytes count as zero bits. For the single byte 0x4D, n is 0x4D0000, the two
    // indexes are 19 and 16, and the text is "TQ==".
    uint32_t n = uint32_t{p[i]} << 16;
    if (rest == 2) n |= uint32_t{p[i + 1]} << 8;
    out.push_back(kAlphabet[n >> 18]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    clean.push_back(c);
  }
  if (clean.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  // At most two '=' at the very end count as padding; any other '=' reaches Value and makes the
  // decoding fail.
  while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=') {
    ++padding;
  }
  Bytes out;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    const bool last = i + 4 == clean.size();
    uint32_t n = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = clean[i + k];
      int v;
      if (last && k >= 4 - padding) {
        v = 0;  // padding
      } else {
        v = Value(c);
        if (v < 0) return std::nullopt;
      }
      n = (n << 6) | static_cast<uint32_t>(v);
    }
    out.push_back(static_cast<uint8_t>(n >> 16));
    // Each padding character drops one byte of the last group: "TQ==" gives one byte, and a single
    // '=' leaves two.
    if (!last || padding < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (!last || padding < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return out;
}

}  // namespace base
