#pragma once
// State identifiers: any value that converts to a 32-bit integer, typically an enumeration member.
// Its text in log lines is the text that an ADL-found ToString(key) gives, else its number.
#include <cstdint>
#include <string>
#include <type_traits>

namespace TesselFramework::FSMDetail {

template <class K>
int32_t KeyToInt(const K& key) {
  return static_cast<int32_t>(key);
}

template <class K>
std::string KeyText(const K& key) {
  if constexpr (requires { std::string(ToString(key)); }) {
    return std::string(ToString(key));
  } else {
    return std::to_string(KeyToInt(key));
  }
}

}  // namespace TesselFramework::FSMDetail
