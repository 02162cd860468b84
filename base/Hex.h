#pragma once
// Hexadecimal text of bytes: two digits per byte, no separators.
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace base {

// The value of one hexadecimal digit in either case, or -1 for any other character.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string ToHex(ByteView bytes, bool upperCase = true);
// Digits in either case, an even number of them, nothing else; none otherwise.
std::optional<Bytes> FromHex(std::string_view text);

}  // namespace base
