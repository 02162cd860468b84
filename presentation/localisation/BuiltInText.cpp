#include "presentation/localisation/BuiltInText.h"

#include "engine/ui/AssetSource.h"
#include "presentation/resources/BuiltinResources.h"
#include "presentation/resources/ResAsset.h"

namespace TesselFramework {

std::optional<std::string> LoadBuiltInText(std::string_view resourcePath) {
  // Straight from the built-in resources, not through the counting resource manager: the tables
  // are kept by the localisation manager for the whole run anyway.
  std::string error;
  const std::shared_ptr<TextAsset> text =
      BuiltinResources::Load(std::string(resourcePath), engine::AssetSource::current(), &error)
          .As<TextAsset>();
  if (!text) return std::nullopt;
  return text->text;
}

}  // namespace TesselFramework
