#include "presentation/localisation/BuiltInText.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Paths.h"

namespace TesselFramework {

std::optional<std::string> LoadBuiltInText(std::string_view resourcePath) {
  for (const char* extension : {".json", ".txt"}) {
    const std::optional<std::filesystem::path> file = platform::Paths::JoinSafe(
        platform::Paths::ContentDir(), std::string(resourcePath) + extension);
    if (!file) return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*file, error)) continue;
    std::ifstream in(*file, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) continue;
    return text.str();
  }
  return std::nullopt;
}

}  // namespace TesselFramework
