/*
 * Takes a read-only snapshot of the open home panel as JSON. Each icon entry passes through Icon,
 * fed by Shown for visibility and red dot and by TextOf for its text. Those helpers turn a missing
 * control into false or an empty string, so every icon keeps its entry whatever the panel's
 * template holds. The guide and pet parts are added after the icons.
 */
#include "home/HomeStateDump.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/HomeGuide.h"
#include "home/HomeIconHandler.h"
#include "home/HomePanel.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {
namespace {

bool Shown(const engine::GameObject* go) {
  return go && go->activeInHierarchy();
}
// A component must be enabled itself as well as sit on an active object; a GameObject has only the
// second test. An empty reference counts as hidden.
template <class C>
bool Shown(const engine::Ref<C>& ref) {
  if (const C* c = ref.get()) {
    if constexpr (std::is_same_v<C, engine::GameObject>)
      return Shown(c);
    else
      return c->isActiveAndEnabled() && Shown(c->gameObject());
  }
  return false;
}
// Tests only the text's object, not whether the component is enabled; a hidden or missing text
// gives an empty string.
std::string TextOf(const engine::Ref<engine::Text>& ref) {
  const engine::Text* t = ref.get();
  return t && Shown(t->gameObject()) ? t->text() : std::string();
}

// A hidden icon drops its details: shown false with red true and text "5" comes out as false,
// false and "".
nlohmann::json Icon(bool shown, bool red, const std::string& countdown) {
  return {{"shown", shown}, {"red", shown && red}, {"countdown", shown ? countdown : ""}};
}

}  // namespace

nlohmann::json HomeStateJson() {
  auto* mgr = TesselFramework::UIMgr::S();
  HomePanel* home = mgr ? mgr->FindPanel<HomePanel>() : nullptr;
  // Becomes a JSON null, so a reader can tell a closed home screen from one whose icons are all
  // hidden.
  if (!home) return nullptr;
  const HomePanel& h = *home;
  nlohmann::json icons;
  icons["bigDcBtn"] = Icon(Shown(h.bigDcBtn), Shown(h.dcStartOnImg), TextOf(h.dcDateText));
  icons["smallDcBtn"] = Icon(Shown(h.smallDcBtn), false, "");
  icons["topDcBtn"] = Icon(Shown(h.topDcBtn), Shown(h.dcStarOnImgNew), TextOf(h.dcDateTextNew));
  icons["bigTopicBtn"] = Icon(Shown(h.bigTopicBtn), false, "");
  icons["smallTopicBtn"] = Icon(Shown(h.smallTopicBtn), false, "");
  icons["themeBtn"] = Icon(Shown(h.themeBtn), Shown(h.themeBtnRedDotImg), TextOf(h.themeCountText));
  icons["accountBtn"] = Icon(Shown(h.accountBtn), Shown(h.headRedDotImg), "");
  icons["dailyTaskBtn"] =
      Icon(Shown(h.dailyTaskBtn), Shown(h.dailyTaskRedPoint), TextOf(h.starTaskUnlockLevelText));
  icons["stampBtn"] =
      Icon(Shown(h.stampBtn), Shown(h.stampRedPoint), TextOf(h.stampUnlockLevelText));
  icons["beeNumObj"] = Icon(Shown(h.beeNumObj), false, TextOf(h.beeNumTxt));
  icons["settingBtn"] = Icon(Shown(h.settingBtn), false, "");
  icons["levelSelectBtn"] = Icon(Shown(h.levelSelectBtn), false, "");
  icons["scoreBtn"] = Icon(Shown(h.scoreBtn), false, TextOf(h.scoreText));
  icons["gardenBtn"] =
      Icon(Shown(h.gardenBtn_MyButton), Shown(h.gardenRed), TextOf(h.gardenLeftTime));
  icons["wordPass"] =
      Icon(Shown(h.wordPassGroup), Shown(h.wordPassRed), TextOf(h.wordPassLeftTimeText));
  icons["hiddenTemple"] = Icon(Shown(h.hiddenTempleGo), Shown(h.hiddenRed), TextOf(h.hiddenText));
  // This text is not a field of the panel, so it is looked up by path below hangmanGo. If the
  // object, the child or its Text component is absent, the pointer stays null and the countdown is
  // empty.
  engine::Text* hangmanText = nullptr;
  if (engine::GameObject* go = h.hangmanGo.get())
    if (engine::Transform* t = go->transform()->Find("hangmanTimeBg/hangmanText"))
      hangmanText = t->gameObject()->GetComponent<engine::Text>();
  icons["hangman"] = Icon(Shown(h.hangmanGo), Shown(h.hangmanRed),
                          hangmanText ? hangmanText->text() : std::string());
  icons["xmasPet"] = Icon(Shown(h.xmasPetGo), Shown(h.xmasRed), TextOf(h.xmasLeftText));
  icons["tournament"] =
      Icon(Shown(h.tournamentBtnGo), Shown(h.tournamentRed), TextOf(h.tournamentDesc));
  nlohmann::json out;
  out["icons"] = std::move(icons);
  const HomeGuide* guide = h.homeGuide.get();
  // The lifted path is reported whenever a guide exists, the tip only while the guide is showing.
  out["guide"] = {
      {"showing", guide && guide->IsShowing()},
      {"lifted", guide ? guide->LiftedPath() : std::string()},
      {"tip", guide && guide->IsShowing() ? guide->m_curHomeGuideInfo.strTips : std::string()}};
  out["pet"] = h.PetStateJson();
  return out;
}

}  // namespace MainGame
