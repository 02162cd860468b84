/*
 * Turns mangled type names into readable ones with the C++ ABI demangler, and cuts the result down
 * to the last name that stands outside brackets.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace base {

std::string TypeName(const char* mangled) {
  if (!mangled) return {};
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

std::string ShortTypeName(const std::type_info& type) {
  std::string full = TypeName(type);
  int depth = 0;
  size_t nameStart = 0;
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<' || full[i] == '(') ++depth;
    if (full[i] == '>' || full[i] == ')') --depth;
    // Only a :: outside all brackets moves the start, so a::Pool<b::Image> gives Pool<b::Image>.
    if (depth == 0 && full[i] == ':' && full[i + 1] == ':') nameStart = i + 2;
  }
  return full.substr(nameStart);
}

}  // namespace base
