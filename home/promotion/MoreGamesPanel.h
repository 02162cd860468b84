#pragma once
// MoreGamesPanel: a page of five buttons, each leading to one of the other apps of
// CrossPromotionConfig ("more_game_link_click"). Nothing in the game opens it; a script can
// ("open-panel MoreGamesPanel"). Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class Button;
}

namespace MainGame {

class MoreGamesPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "MoreGamesPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"MoreGamesPanel", 0, 0};

  static void DescribeView(engine::ViewFields<MoreGamesPanel>& v);

  engine::Ref<engine::Button> closeBtn;
  std::vector<engine::Ref<engine::Button>> allJumpBtns;

  // Opens url (http and https only) and reports it.
  void Jump(const std::string& url);

 protected:
  void OnUIInit() override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
};

}  // namespace MainGame
