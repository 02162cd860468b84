#pragma once
// One record of a string table or a language pack: {"key": ..., "data": ...}. A text may hold
// numbered placeholders "{0}", "{1}" ... for the arguments of a lookup.
#include <string>
#include <unordered_map>

#include "base/Json.h"

namespace TesselFramework {

struct LocalizationString {
  std::string key;
  std::string data;

  static void DescribeJson(base::JsonFields<LocalizationString>& f) {
    f.Field("key", &LocalizationString::key);
    f.Field("data", &LocalizationString::data);
  }
};

// Key to text, for one language.
using LocalizationTable = std::unordered_map<std::string, std::string>;

}  // namespace TesselFramework
