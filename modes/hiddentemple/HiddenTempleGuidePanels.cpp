/*
 * Wires up two small panels whose close controls end in CloseSelfPanel. The back key is hooked up
 * in each OnUIInit, after the base class has done its own set-up. The block panel's go button is
 * the one handler that also moves between screens.
 */
#include "modes/hiddentemple/HiddenTempleGuidePanels.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/HomePanel.h"
#include "home/themes/GameThemePanel.h"
#include "home/themes/ThemeViews.h"
#include "modes/hiddentemple/HiddenTemplePanel.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/Buttons.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

void HiddenTempleGuidePanel::DescribeView(engine::ViewFields<HiddenTempleGuidePanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&HiddenTempleGuidePanel::bgBtn>("+bgBtn").OnClick<&HiddenTempleGuidePanel::OnBgClick>();
}

void HiddenTempleGuidePanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void HiddenTempleGuidePanel::OnBgClick() {
  CloseSelfPanel();
}

void HiddenBlockGuidePanel::DescribeView(engine::ViewFields<HiddenBlockGuidePanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&HiddenBlockGuidePanel::bg>("+bg");
  // The go button's object is bound twice, once as the button that takes the click and once as the
  // themed image.
  v.Bind<&HiddenBlockGuidePanel::goBtn_MyButton>("safe/Image/+goBtn")
      .OnClick<&HiddenBlockGuidePanel::OnGoClick>();
  v.Bind<&HiddenBlockGuidePanel::goBtn_ThemeImage>("safe/Image/+goBtn");
  v.Bind<&HiddenBlockGuidePanel::later>("safe/Image/+later")
      .OnClick<&HiddenBlockGuidePanel::OnLaterClick>();
}

void HiddenBlockGuidePanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

// Without a UIMgr the screen changes are skipped, yet the panel still closes itself.
void HiddenBlockGuidePanel::OnGoClick() {
  auto* ui = TesselFramework::UIMgr::S();
  if (ui) {
    ui->ClosePanel<GameThemePanel>();
    ui->ClosePanel<HomePanel>();
    ui->OpenPanel<HiddenTemplePanel>();
  }
  CloseSelfPanel();
}

void HiddenBlockGuidePanel::OnLaterClick() {
  CloseSelfPanel();
}

}  // namespace MainGame
