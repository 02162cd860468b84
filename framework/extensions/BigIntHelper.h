#pragma once
#include <string>
#include <string_view>

namespace TesselFramework {

// Groups the characters of a long number text with commas. Shares one builder: main thread only.
class BigIntHelper {
 public:
  // A comma follows a character when at least two characters come after it and their number is a
  // multiple of offset: with offset 3, "1234567" gives "1,234,567". Offset 0 adds none.
  static std::string Convert2CurrencyFormat(std::string_view text, int offset);
};

}  // namespace TesselFramework
