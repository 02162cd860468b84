#pragma once
// SourcePlace: the file and line of a call, for errors that name where in the program a fault
// was made (a registration given twice ...). Take it as the last parameter with an empty
// default, and the caller's place fills it in:
//
//   void Register(base::SourcePlace where = {});
//   registry.Register();          // where.Text() == "engine/setup/UIComponents.cpp:120"
//
// (std::source_location does the same, but not with every compiler the project builds with.)
#include <string>

namespace base {

struct SourcePlace {
  constexpr SourcePlace(const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : file(file), line(line) {}

  // "<file>:<line>" with the file named from the project's folder.
  std::string Text() const;

  const char* file;
  int line;
};

}  // namespace base
