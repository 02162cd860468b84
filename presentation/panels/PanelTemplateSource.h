#pragma once
// Where the panel system gets its templates: by resource path ("UI/UIRoot" for the UI root,
// "UI/Panels/<registry name>" for a panel or page), loaded as the built-in resource
// "Resources/<path>" through a resource loader of its own. This file is the one place that
// knows how templates are loaded.
//
// The returned template holds its loader: when the last holder (the panel's record) lets the
// template go, the loader is handed back and the resource manager frees the template in the
// frame after. A template that is missing or broken gives null and one error line naming the
// path and the problem; the caller decides what that means (a panel without template opens
// nothing).
#include <functional>
#include <memory>
#include <string>

namespace engine {
class UITemplate;
}

namespace TesselFramework {

class PanelTemplateSource {
 public:
  using Loaded = std::function<void(std::shared_ptr<engine::UITemplate>)>;
  using Loader = std::function<std::shared_ptr<engine::UITemplate>(const std::string& path)>;

  // The resource path of a registered panel or page name.
  static std::string PanelPath(const std::string& registryName);

  static std::shared_ptr<engine::UITemplate> Load(const std::string& path);
  // Calls done with the result; templates are small and load at once, so done runs inside the
  // call (the panel manager relies on a bound panel on return from an open).
  static void LoadAsync(const std::string& path, const Loaded& done);

  // Replaces the resource loader (tests serve templates from memory); empty restores it.
  static void SetLoader(Loader loader);
};

}  // namespace TesselFramework
