#pragma once
// PetGuideDialogPanel: the pet feature's illustrated help, opened without arguments from the pet
// page. It reports "click_guide_show" when it opens and 4 s later plays the clip "Pet_shake" on
// its pictures; the back key, the close, go and background buttons close it. Main thread only.
#include <string_view>

#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class Animation;
class Button;
}  // namespace engine

namespace MainGame {

class PetGuideDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "PetGuideDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"PetGuideDialogPanel", 1, 0};

  static void DescribeView(engine::ViewFields<PetGuideDialogPanel>& v);

  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::Animation> anim;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> goBtn;
  // Whether "Pet_shake" has been started (the dump reads it).
  bool shaken() const { return m_Shaken; }
  void OnClickClose();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  bool m_Shaken = false;
};

}  // namespace MainGame
