#pragma once
// Colour text read from data, with a fallback for text that is not a colour.
#include <string_view>

#include "engine/Color.h"

namespace Utility {

class Utilities {
 public:
  // "#" and 3, 4, 6 or 8 hex digits, or a colour name ("red", "white" ...); defColor otherwise.
  static engine::Color ParseStringToColor(std::string_view color, engine::Color defColor);
};

}  // namespace Utility
