#pragma once
// Base64 with the standard alphabet and "=" padding, in one line.
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace base {

std::string Base64Encode(ByteView bytes);
// Spaces, tabs and line breaks are skipped; otherwise the text must be whole groups of four
// characters of the alphabet with at most two "=" at the end. None for anything else.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace base
