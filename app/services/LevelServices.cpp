#include <memory>

#include "app/services/GameBonusRewardDialog.h"
#include "app/services/Wiring.h"
#include "app/services/placeholders/LevelSidePlaceholders.h"
#include "base/Service.h"
#include "flow/game/GameBoardHost.h"
#include "presentation/panels/UIInfoConfig.h"
#include "puzzle/screen/MainGamePanel.h"

namespace app::wiring {

void WireLevelServices() {
  // The level screen's class registers its panel entry on first use; the game opens it by name.
  TesselFramework::UIHashIDOf<MainGame::MainGamePanel>();
  base::Service<UI::Board::BoardHost>::Wire(std::make_shared<MainGame::GameBoardHost>());
  // One host answers for the level screen and the in-level controller.
  MainGame::WireLevelScreenHost(std::make_shared<ProgramLevelScreenHost>());
  base::Service<MainGame::WordFeatureHost>::Wire(std::make_shared<ProgramWordFeatureHost>());
  base::Service<MainGame::BonusRewardDialog>::Wire(std::make_shared<GameBonusRewardDialog>());
}

void UnwireLevelServices() {
  base::Service<UI::Board::BoardHost>::Wire(nullptr);
  MainGame::WireLevelScreenHost(nullptr);
  base::Service<MainGame::WordFeatureHost>::Wire(nullptr);
  base::Service<MainGame::BonusRewardDialog>::Wire(nullptr);
}

}  // namespace app::wiring
