#include "presentation/resources/BuiltinResources.h"

#include <filesystem>

#include "framework/storage/IOHelper.h"
#include "platform/Paths.h"
#include "presentation/resources/AssetDecoder.h"

namespace TesselFramework {

std::string BuiltinResources::Resolve(const std::string& path, std::string* error) {
  const std::filesystem::path root = platform::Paths::ContentDir();
  std::optional<std::filesystem::path> base = platform::Paths::JoinSafe(root, path);
  if (!base) {
    if (error) *error = "\"" + path + "\" is not a valid resource path";
    return {};
  }
  std::error_code ec;
  if (!AssetDecoder::ExtensionOf(path).empty() && std::filesystem::is_regular_file(*base, ec)) {
    return base->string();
  }
  for (const char* extension : AssetDecoder::kExtensions) {
    std::filesystem::path candidate = base->string() + extension;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
  }
  if (error) *error = "\"" + path + "\" is not among the built-in resources";
  return {};
}

ResAsset BuiltinResources::Load(const std::string& path, engine::AssetSource& assets,
                                std::string* error) {
  const std::string file = Resolve(path, error);
  if (file.empty()) return {};
  std::optional<std::vector<uint8_t>> bytes = IOHelper::ReadFileBytes(file);
  if (!bytes) {
    if (error) *error = file + ": cannot be read";
    return {};
  }
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  auto sibling = [folder](const std::string& name) -> std::optional<std::vector<uint8_t>> {
    std::optional<std::filesystem::path> at = platform::Paths::JoinSafe(folder, name);
    if (!at) return std::nullopt;
    return IOHelper::ReadFileBytes(at->string());
  };
  return AssetDecoder::Decode(path, AssetDecoder::ExtensionOf(file), std::move(*bytes), file,
                              assets, sibling, error);
}

}  // namespace TesselFramework
