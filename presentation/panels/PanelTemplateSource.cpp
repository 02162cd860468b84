/*
 * Turns a resource path into a shared template whose lifetime also governs the loader that
 * produced it. Load prefers the replacement loader when one is set, and LoadAsync is a wrapper
 * that finishes before it returns.
 */
#include "presentation/panels/PanelTemplateSource.h"

#include "base/DebugLog.h"
#include "engine/ui/UITemplate.h"
#include "presentation/resources/ResLoader.h"

namespace TesselFramework {
namespace {

PanelTemplateSource::Loader& Override() {
  static PanelTemplateSource::Loader loader;
  return loader;
}

// Keeps a template's loader for as long as the template is held.
struct HeldTemplate {
  std::shared_ptr<ResLoader> loader;
  std::shared_ptr<engine::UITemplate> formlet;
  // The template reference has to go before its loader is handed back, so it is reset explicitly;
  // members are otherwise destroyed only after this body.
  ~HeldTemplate() {
    formlet.reset();
    if (loader) loader->Recycle2Cache();
  }
};

}  // namespace

std::string PanelTemplateSource::PanelPath(const std::string& registryName) {
  return "UI/Panels/" + registryName;
}

std::shared_ptr<engine::UITemplate> PanelTemplateSource::Load(const std::string& path) {
  if (Override()) return Override()(path);
  auto held = std::make_shared<HeldTemplate>();
  held->loader = ResLoader::Allocate("PanelInfo");
  held->formlet = held->loader->LoadSync<engine::UITemplate>("Resources/" + path);
  if (!held->formlet) {
    base::DebugLogError("Failed to load template " + path);
    return nullptr;
  }
  // Aliasing constructor: the pointer is the template, but the ownership is of held, so releasing
  // the last copy runs ~HeldTemplate.
  return std::shared_ptr<engine::UITemplate>(held, held->formlet.get());
}

void PanelTemplateSource::LoadAsync(const std::string& path, const Loaded& done) {
  std::shared_ptr<engine::UITemplate> loaded = Load(path);
  if (done) done(std::move(loaded));
}

void PanelTemplateSource::SetLoader(Loader loader) {
  Override() = std::move(loader);
}

}  // namespace TesselFramework
