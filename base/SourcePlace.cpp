#include "base/SourcePlace.h"

#include <string_view>

namespace base {

std::string SourcePlace::Text() const {
  // The compiler names the file as the build gave it: absolutely, or relative to the build
  // folder when that lies inside the project ("../engine/...").
  std::string_view name = file ? file : "?";
  constexpr std::string_view kSourceDir = WORDGAME_SOURCE_DIR "/";
  if (name.substr(0, kSourceDir.size()) == kSourceDir) name.remove_prefix(kSourceDir.size());
  while (name.substr(0, 3) == "../" || name.substr(0, 2) == "./")
    name.remove_prefix(name[1] == '/' ? 2 : 3);
  return std::string(name) + ":" + std::to_string(line);
}

}  // namespace base
