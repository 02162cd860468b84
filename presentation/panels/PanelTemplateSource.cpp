#include "presentation/panels/PanelTemplateSource.h"

#include "base/DebugLog.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/UITemplate.h"

namespace TesselFramework {

std::string PanelTemplateSource::PanelPath(const std::string& registryName) {
  return "UI/Panels/" + registryName;
}

std::shared_ptr<engine::UITemplate> PanelTemplateSource::Load(const std::string& path) {
  std::string error;
  std::shared_ptr<engine::UITemplate> loaded =
      engine::AssetSource::current().LoadTemplate(path, &error);
  if (!loaded) base::DebugLogError("Failed to load template " + path + ": " + error);
  return loaded;
}

void PanelTemplateSource::LoadAsync(const std::string& path, const Loaded& done) {
  std::shared_ptr<engine::UITemplate> loaded = Load(path);
  if (done) done(std::move(loaded));
}

}  // namespace TesselFramework
