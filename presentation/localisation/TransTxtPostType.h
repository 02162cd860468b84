#pragma once
// What a translating text does to the looked-up text before it shows it.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/EnumNames.h"

namespace TesselFramework {

enum class TransTxtPostType : int32_t {
  None = 0,           // as looked up
  ToUpper = 1,        // upper case, by the rules of the language on screen
  ToLower = 2,        // lower case, by the rules of the language on screen
  Capital1st = 3,     // lower case (invariant), then the first character upper-cased
  Capital1stAny = 4,  // lower case (invariant), then the first letter of every word upper-cased
};

constexpr auto EnumNames(TransTxtPostType) {
  using enum TransTxtPostType;
  return base::EnumTable<TransTxtPostType>({{None, "None"},
                                            {ToUpper, "ToUpper"},
                                            {ToLower, "ToLower"},
                                            {Capital1st, "Capital1st"},
                                            {Capital1stAny, "Capital1stAny"}});
}

std::string ApplyPostType(std::string_view text, TransTxtPostType type);
// The case rules of the language on screen, as a culture tag ("tr" for Turkish).
std::string CurrentTextCulture();

}  // namespace TesselFramework
