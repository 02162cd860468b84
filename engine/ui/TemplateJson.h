#pragma once
// The JSON type of template, atlas and material files: objects keep the order in which the file
// lists their members, so fields are set in that order.
//
// The engine keeps numbers in floats and ints, while JSON numbers are doubles and 64-bit
// integers: FloatOf and IntOf give a number only when it fits, so a reader refuses the rest
// instead of casting it (a cast out of range is undefined). Both take any nlohmann JSON type.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

using TemplateJson = nlohmann::ordered_json;

// The number of v when it is one and lies within a float's range (finite).
template <class Json>
std::optional<float> FloatOf(const Json& v) {
  if (!v.is_number()) return std::nullopt;
  double d = v.template get<double>();
  if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
    return std::nullopt;
  }
  return static_cast<float>(d);
}

// The whole number of v (a JSON integer) when it lies within an int's range.
template <class Json>
std::optional<int> IntOf(const Json& v) {
  if (!v.is_number_integer()) return std::nullopt;
  bool fits =
      v.is_number_unsigned()
          ? v.template get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
          : v.template get<int64_t>() >= INT32_MIN && v.template get<int64_t>() <= INT32_MAX;
  if (!fits) return std::nullopt;
  return static_cast<int>(v.template get<int64_t>());
}

}  // namespace engine
