/*
 * Copies the text into a reused builder, placing commas by the distance to the right end.
 */
#include "framework/extensions/BigIntHelper.h"

namespace TesselFramework {

namespace {
std::string& Builder() {
  static std::string builder;
  return builder;
}
}  // namespace

std::string BigIntHelper::Convert2CurrencyFormat(std::string_view text, int offset) {
  std::string& builder = Builder();
  builder.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    builder.push_back(text[i]);
    const int after = static_cast<int>(text.size() - i - 1);
    // Testing offset first avoids a division by zero; with offset 1, "1234" gives "1,2,34".
    if (offset != 0 && after >= 2 && after % offset == 0) builder.push_back(',');
  }
  return builder;
}

}  // namespace TesselFramework
