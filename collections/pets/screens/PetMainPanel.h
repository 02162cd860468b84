#pragma once
// PetMainPanel: the pet page, opened from the home screen's pet button (with true when the
// pet-unlock guide led there) and from a pet star task's go button (no argument).
//
// Opening: the current pet's panel (skeleton, level, bar toward the next level, the rewards of
// one feeding), one card per pet of the table after the incubator (the reindeer only once the
// Christmas feature was ever unlocked), the incubator's price and red dot. The guided first
// opening gives 300 SunLight (no events), hides the red dot, reports
// "enter_pet_page_first_time" and 0.8 s later shows the first-visit guide (the help dialog and a
// copy of the incubator over a dark layer); every opening reports "enter_pet_page".
//
// Hatch (the incubator, or the guide's copy of it): "hatch_egg"; 300 SunLight are spent, else
// the sunlight tip dialog opens and nothing else happens; a pet is drawn (PetMgr.RandomPet),
// one copy added, and the hatch screen opens with its model. The page re-reads everything on
// RefreshPetMainPanel (83), which the hatch screen and the pet dialogs send.
//
// Tapping the pet plays its eating animation once (taps while it plays do nothing), then idle.
// The Christmas card guide: once the Christmas pet guide reached step 4 and the reindeer is owned,
// the reindeer card is lifted over a dark layer (guide step 5) with a hand swinging beside it
// (+20 in x, 0.5 s, InOutSine, back and forth) until the card is tapped.
// The tip over the reindeer card grows in 0.3 s (InOutBack) and shrinks in 0.3 s (InBack); its go
// button leaves for the Christmas-pet screen.
//
// Back button: home (GameMgr.BackToHome(0)); the back key closes the page. Main thread only;
// delays and tweens are bound to the panel.
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/pets/PetModels.h"
#include "engine/Ref.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class Button;
class Material;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace MainGame {

class PetCardItem;
class PetRewardItem;
class PetSinewItem;

struct PetMainArgs {
  bool fromUnlockGuide = false;
  // "1" or "true": opened by the pet-unlock guide.
  static std::optional<PetMainArgs> FromText(std::string_view text, std::string* error);
};

class PetMainPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "PetMainPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"PetMainPanel", 0, 0};
  using Args = PetMainArgs;
  static constexpr int32_t kEggPrice = 300;

  static void DescribeView(engine::ViewFields<PetMainPanel>& v);

  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Text> sunlightCount;
  engine::Ref<engine::Button> guideBtn;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::GameObject> petPanelContent;
  engine::Ref<engine::Image> featureIcon;
  engine::Ref<engine::Text> petLevel;
  engine::Ref<engine::Image> levelbg;
  engine::Ref<engine::Text> levelDesc;
  engine::Ref<engine::Text> petName;
  engine::Ref<engine::Image> progressSilder;
  engine::Ref<engine::Text> progress;
  engine::Ref<engine::Image> lvImg;
  engine::Ref<engine::Text> progressLv;
  engine::Ref<engine::Button> petSinewContent;
  engine::Ref<PetSinewItem> petSinewItem;
  engine::Ref<engine::RectTransform> petContent;
  engine::Ref<engine::Button> incubatorBtn;
  engine::Ref<engine::Image> sunLightBg;
  engine::Ref<engine::Image> sunlightIcon;
  engine::Ref<engine::Text> sunLightNum;
  engine::Ref<engine::GameObject> hatchRed;
  engine::Ref<engine::GameObject> guidePanel;
  engine::Ref<engine::Button> guideHatchBtn;
  engine::Ref<engine::Image> guideSunLightBg;
  engine::Ref<engine::Image> guideSunlightIcon;
  engine::Ref<engine::Text> guideSunLightNum;
  engine::Ref<engine::GameObject> xmasGuide;
  engine::Ref<engine::RectTransform> hand;
  engine::Ref<engine::RectTransform> xmasDes;
  engine::Ref<engine::GameObject> tipPop;
  engine::Ref<engine::Button> tipCloseBtn;
  engine::Ref<engine::Button> goBtn;
  std::vector<engine::Ref<PetRewardItem>> rewardItems;

  void ShowTipPop();
  void HideTipPop();
  void Hatch(bool isGuide);
  void OnClickPet();
  // The grey look ("UIGrayMat") of what the player cannot afford.
  static std::shared_ptr<engine::Material> GrayMaterial();
  // FunctionMgr.IsFunctionUnlock(XMas), expiry ignored.
  static bool IsXmasEverUnlocked();
  // The page's part of the dump: the current pet shown, the cards, the guide and the tip.
  nlohmann::json StateJson() const;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnClickBack();
  void OnClickGuide();
  void OnClickIncubator() { Hatch(false); }
  void OnClickGuideHatch();
  void OnClickGo();
  void OnRefreshEvent(int32_t id, TesselFramework::EventArgs& args);
  void RefreshPetPanel();
  void BuildCards();
  void RefreshCards();
  void RefreshIncubator();
  void ShowFirstGuide();
  // The reindeer card lifted over a dark layer with a pointing hand; its next tap puts it back.
  void ShowXmasCardGuide(PetCardItem* card);
  void HideXmasCardGuide();

  std::shared_ptr<PetPanelModel> _model;
  std::vector<engine::Ref<PetCardItem>> _cardItems;
  PetTypeEnum _sinewPet = PetTypeEnum::None;
  bool _isCanCLick = true;
  int32_t m_SiblingIndex = -1;
  engine::Ref<PetCardItem> m_GuidedCard;
  std::shared_ptr<engine::Material> m_GrayMaterial;
};

}  // namespace MainGame
