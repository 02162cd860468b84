// The home screen's pet area: the current pet, its feeding widget and the pet button.
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/shared/GameUtility.h"
#include "home/HomePanel.h"

namespace MainGame {

void HomePanel::RefreshPetUI() {
  if (engine::Button* dcTop = topDcBtn.get()) {
    m_DcGuideObj = topDcBtn;
    dcTop->gameObject()->SetActive(GameUtility::IsDcReady());
  }
  for (engine::Button* b : {bigDcBtn.get(), smallDcBtn.get(), smallTopicBtn.get()})
    if (b) b->gameObject()->SetActive(false);
}

nlohmann::json HomePanel::PetStateJson() const {
  return nlohmann::json::object();
}

bool HomePanel::TryShowPetUnlockGuide() {
  return false;
}

bool HomePanel::TryShowStartEatGuide() {
  return false;
}

}  // namespace MainGame
