#pragma once
// Where the panel system gets its templates: by resource path ("UI/UIRoot" for the UI root,
// "UI/Panels/<registry name>" for a panel or page). This file is the one place that knows how
// templates are loaded, so a change of loader touches nothing else.
//
// A template that is missing or broken gives null and one error line naming the path and the
// problem; the caller decides what that means (a panel without template opens nothing).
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

  // The resource path of a registered panel or page name.
  static std::string PanelPath(const std::string& registryName);

  static std::shared_ptr<engine::UITemplate> Load(const std::string& path);
  // Calls done with the result; templates are small and load at once, so done runs inside the
  // call (the panel manager relies on a bound panel on return from an open).
  static void LoadAsync(const std::string& path, const Loaded& done);
};

}  // namespace TesselFramework
