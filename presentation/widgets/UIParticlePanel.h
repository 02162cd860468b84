#pragma once
// UIParticlePanel: the empty full-screen overlay that holds UI effects shown without a panel of
// their own. The effect manager opens it on top of everything the first time it needs it; it then
// stays open for the run. Registered as UIID::UIParticlePanel (1) with the template of its name.
#include <string_view>

#include "presentation/panels/AbstractPanel.h"

namespace TesselFramework {

class UIParticlePanel : public AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "UIParticlePanel";
  static constexpr UIID kUIID = UIID::UIParticlePanel;

  static void DescribeView(engine::ViewFields<UIParticlePanel>& v) { v.Include<AbstractPanel>(); }
};

}  // namespace TesselFramework
