#pragma once
// The hidden temple's two small panels, each opened by class without arguments; the back key
// closes either like its close control.
//   HiddenTempleGuidePanel  the rules page, opened by the temple page's rules button; a tap
//                           anywhere on it (bgBtn) closes it.
//   HiddenBlockGuidePanel   where the temple's tile skin (33, the last box's reward) is won,
//                           opened as a top panel by the theme page when that locked skin is
//                           tapped: "later" closes it; "go" closes the theme page and the home
//                           screen, opens the temple page and closes itself (closing the temple
//                           page then brings the home screen back).
// Main thread only.
#include <string_view>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/themes/ThemeViews.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/Buttons.h"

namespace MainGame {

class HiddenTempleGuidePanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "HiddenTempleGuidePanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"HiddenTempleGuidePanel", 1, 0};
  static void DescribeView(engine::ViewFields<HiddenTempleGuidePanel>& v);

  engine::Ref<engine::Button> bgBtn;
  void OnBgClick();

 protected:
  void OnUIInit() override;
};

class HiddenBlockGuidePanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "HiddenBlockGuidePanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"HiddenBlockGuidePanel", 1, 0};
  static void DescribeView(engine::ViewFields<HiddenBlockGuidePanel>& v);

  engine::Ref<engine::Image> bg;
  engine::Ref<UI::MyButton> goBtn_MyButton;
  engine::Ref<ThemeImage> goBtn_ThemeImage;
  engine::Ref<engine::Button> later;
  void OnGoClick();
  void OnLaterClick();

 protected:
  void OnUIInit() override;
};

}  // namespace MainGame
