/*
 * Creates, reads and writes 128-bit identifiers held as sixteen bytes in text order, so the first
 * byte supplies the first two digits. Both generators fill a byte array and pass it through the
 * same step, which sets the version and variant bits. Parsing reports bad text as an empty
 * optional, while a failing secure generator throws.
 */
#include "base/Guid.h"

#include <stdexcept>

#include "base/CryptoLibrary.h"
#include "base/Hex.h"
#include "base/Random.h"

namespace base {
namespace {

Guid MarkVersion4(std::array<uint8_t, 16> bytes) {
  // The upper half of byte 6 becomes 4 and the top two bits of byte 8 become 10; the other 122
  // bits stay random. A byte of 0xFF turns into 0x4F and 0xBF respectively.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Guid(bytes);
}

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

Guid Guid::NewGuid() {
  std::array<uint8_t, 16> bytes{};
  std::string why;
  const CryptoApi* crypto = CryptoLibrary(&why);
  if (crypto == nullptr) throw std::runtime_error("no secure random generator: " + why);
  if (crypto->randomBytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("the secure random generator failed");
  }
  return MarkVersion4(bytes);
}

Guid Guid::NewGuid(Random& random) {
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 8) {
    uint64_t bits = random.NextBits();
    // Shifting takes the lowest byte first whatever the host's byte order, so equal generator
    // output gives equal identifiers.
    for (size_t k = 0; k < 8; ++k)
      bytes[i + k] = static_cast<uint8_t>(bits >> (8 * k));
  }
  return MarkVersion4(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  while (!text.empty() && IsSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back()))
    text.remove_suffix(1);
  bool dashes = true;
  if (text.size() == 38) {
    if (!((text.front() == '{' && text.back() == '}') ||
          (text.front() == '(' && text.back() == ')'))) {
      return std::nullopt;
    }
    text = text.substr(1, 36);
  } else if (text.size() == 32) {
    dashes = false;
  } else if (text.size() != 36) {
    return std::nullopt;
  }
  std::array<uint8_t, 16> bytes{};
  size_t digit = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (dashes && (i == 8 || i == 13 || i == 18 || i == 23)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    int value = HexDigitValue(text[i]);
    if (value < 0) return std::nullopt;
    // The first digit of a pair fills the upper half: "a7" gives 0xA0, then 0xA7. The length
    // checks leave exactly 32 digits, so the index ends at 15.
    bytes[digit / 2] = static_cast<uint8_t>(bytes[digit / 2] | (value << (digit % 2 ? 0 : 4)));
    ++digit;
  }
  return Guid(bytes);
}

std::string Guid::ToString(char format) const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  const bool dashes = format != 'N' && format != 'n';
  for (size_t i = 0; i < bytes_.size(); ++i) {
    // These byte counts match the character positions 8, 13, 18 and 23 that Parse expects.
    if (dashes && (i == 4 || i == 6 || i == 8 || i == 10)) hex.push_back('-');
    hex.push_back(kDigits[bytes_[i] >> 4]);
    hex.push_back(kDigits[bytes_[i] & 0x0F]);
  }
  if (format == 'B' || format == 'b') return "{" + hex + "}";
  if (format == 'P' || format == 'p') return "(" + hex + ")";
  return hex;
}

bool Guid::IsEmpty() const {
  for (uint8_t b : bytes_) {
    if (b != 0) return false;
  }
  return true;
}

}  // namespace base
