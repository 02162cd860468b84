#pragma once
// The current culture (the device's language and country) and its text comparison, for the
// extensions that follow culture rules.
#include <string>
#include <string_view>

namespace TesselFramework::CultureText {

// A language tag such as "en-US", or "en" when the device names no country.
std::string CurrentCulture();

// Culture-aware comparison of two texts in the current culture's collation: negative, 0 or
// positive. Letters compare before case, and punctuation before letters, so the order differs
// from the order of character codes ("appid" < "appVer", "app_ver" < "appVer").
int Compare(std::string_view a, std::string_view b);

}  // namespace TesselFramework::CultureText
