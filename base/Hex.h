#pragma once
// Hexadecimal text of bytes: two digits per byte, no separators.
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace base {

std::string ToHex(ByteView bytes, bool upperCase = true);
// Digits in either case, an even number of them, nothing else; none otherwise.
std::optional<Bytes> FromHex(std::string_view text);

}  // namespace base
