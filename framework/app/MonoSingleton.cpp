#include "framework/app/MonoSingleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace TesselFramework {

std::string MonoSingleton::PlainName(const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string full = status == 0 && demangled != nullptr ? demangled : mangled;
  std::free(demangled);
  // Drop the namespaces before the class name itself (not those inside template arguments).
  int depth = 0;
  size_t nameStart = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    if (depth == 0 && full.compare(i, 2, "::") == 0) nameStart = i + 2;
  }
  return full.substr(nameStart);
}

}  // namespace TesselFramework
