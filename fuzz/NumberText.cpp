// Number parsing in every style, and number formatting with a fuzzed specifier.
#include <cmath>
#include <cstring>

#include "base/FormatError.h"
#include "base/NumberText.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // Two bytes, low one first, cut to ten bits: FF 05 gives 1535, masked to 511. A one-byte input
  // leaves the text empty.
  const auto styles =
      static_cast<base::NumberStyles>((data[0] | (size > 1 ? data[1] << 8 : 0)) & 1023);
  const std::string_view text = AsText(data + (size > 1 ? 2 : 1), size - (size > 1 ? 2 : 1));

  base::ParseInt32(text, styles);
  base::ParseInt64(text, styles);
  base::ParseFloat(text, styles);
  if (std::optional<double> value = base::ParseDouble(text, styles)) {
    if (std::isfinite(*value)) {
      // Default styles here, since the text is now the formatter's own. The bitwise comparison
      // also tells -0.0 from 0.0, which == would not.
      std::optional<double> again = base::ParseDouble(base::ToRoundTripText(*value));
      FUZZ_CHECK(again && std::memcmp(&*again, &*value, sizeof(double)) == 0);
    }
  }
  // The text as a specifier for a few values.
  try {
    // Separate try blocks let a specifier rejected for one value still reach the next.
    base::FormatNumber(-1234.5678, text);
  } catch (const base::FormatError&) {
  }
  try {
    base::FormatNumber(int64_t{-987654321}, text, 32);
  } catch (const base::FormatError&) {
  }
  try {
    base::FormatNumber(0.0f, text);
  } catch (const base::FormatError&) {
  }
  return 0;
}
