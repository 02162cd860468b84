/*
 * Builds the testers' buttons and wires them to the game's managers, screens and records.
 * UniversalTest describes its operations to the overlay base and reports play time and country as
 * status text, while the other overlays look up buttons of their template and attach listeners
 * themselves. Those lookups go through FieldButton() and OnClick(), which together skip a button
 * the template lacks. The board and the home panel are searched for only when an action needs
 * them, so an overlay can exist before they do.
 */
#include "debug/UniversalOverlays.h"

#include <charconv>

#include "base/DebugLog.h"
#include "debug/OverlayParts.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "flow/game/GameMgr.h"
#include "flow/game/GameScreens.h"
#include "home/HomePanel.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/ForAnalyseData.h"
#include "presentation/localisation/LocationMgr.h"
#include "puzzle/level/GameBoard.h"
#include "services/AdsMgr.h"
#include "services/NewAdMgr.h"
#include "services/NotificationMgr.h"

namespace MainGame::Testers {
namespace {

engine::Button* FieldButton(const engine::Transform* root, const std::string& name) {
  return FindPart<engine::Button>(root, "Canvas/ABObj/fields/" + name).get();
}

// Null is accepted, so callers pass a lookup result straight in. Each call adds one more listener,
// so wiring the same button twice would run its action twice.
void OnClick(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick().AddListener(std::move(action));
}

// Gives a reference, so the setters called on it act on the manager's own record rather than on a
// copy.
GameData& Record() {
  return SaveDataMgr::S().GetGameData();
}

// Shared by the combo button and key C; nothing happens when no level board exists.
void PlayCombo() {
  if (auto* board = engine::GameObject::FindObjectOfType<UI::GameBoard>()) board->TestCombo();
}

}  // namespace

// The numbers must match those given to setCountry in DescribeOperations(). Any other value shows
// the player's own code: (2, "US") gives 墨西哥, while (0, "US") gives US.
std::string UniversalTest::CountryLabel(int32_t override, const std::string& countryCode) {
  switch (override) {
    case 1:
      return "巴西";
    case 2:
      return "墨西哥";
    case 3:
      return "印尼";
    case 4:
      return "美国";
    default:
      return countryCode;
  }
}

void UniversalTest::Awake() {
  inputField = FindPart<engine::InputField>(transform(), "Canvas/ABObj/inputField");
}

void UniversalTest::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::C)) PlayCombo();
}

void UniversalTest::DescribeOperations(ABTestOperations& ops) {
  // Makes the action for one country value. It needs no this because country is a static member,
  // so the choice outlasts the overlay.
  auto setCountry = [](int32_t value) { return [value] { country = value; }; };
  ops.Add("showInter", [] { SdkAdapter::AdsMgr::S().ShowInterstitial("inter1", nullptr); })
      .Button();
  ops.Add("loadBanner", [] { SdkAdapter::NewAdMgr::S().ShowSerialBanner(); }).Button();
  ops.Add("跳关", [this] { SkipLevel(); }).Button();
  // g is captured by value, so each of the three buttons keeps its own group; a reference would
  // point to a loop variable that is gone by the time of the click.
  for (int32_t g = 0; g < 3; ++g) {
    ops.Add("插页规则" + std::to_string(g), [g] { Record().Set_interRuleTestGroup(g); })
        .Button()
        .Text("interRuleTestGroup", "插页规则");
  }
  for (int32_t g = 0; g < 3; ++g) {
    ops.Add("美国插页" + std::to_string(g), [g] { Record().Set_interRuleTestGroup_us(g); })
        .Button()
        .Text("interRuleTestGroup_us", "美国插页");
  }
  ops.Add("巴西", setCountry(1)).Button();
  ops.Add("墨西哥", setCountry(2)).Button();
  ops.Add("印尼", setCountry(3)).Button();
  ops.Add("美国", setCountry(4)).Button();
  ops.Add("打开界面", [] { GameScreens::Open("NotiPrePermissionPanel"); }).Button();
  ops.Add("重置", [] { SdkAdapter::NotificationMgr::S().ResetPrePermission(); }).Button();
  ops.Add("连击", [] { PlayCombo(); }).Button();
  for (int32_t g = 0; g < 2; ++g) {
    ops.Add("分流" + std::to_string(g), [g] { Record().Set_ou_rewShowTestGroup(g); })
        .Button()
        .Text("ou_rewShowTestGroup", "分流");
  }
}

void UniversalTest::SkipLevel() {
  const std::string text = inputField ? inputField->text() : std::string();
  int32_t level = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  // The whole text must be one number: "12" passes, while "12a", " 12", "+12" and a value too
  // large for int32_t are dropped without a message.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return;
  // Word search is not part of this build: the jump has no level progress to start.
  base::DebugLogWarning("word search level " + std::to_string(level) + ": no word search");
}

void UniversalTest::RefreshABText() {
  // Integer division drops the started minute: 179 s shows 2.
  const int32_t minutes = SaveDataMgr::S().GetAnalyseData().dayPlaySeconds / 60;
  const std::string code = TesselFramework::LocationMgr::S().GetCountryCode();
  set_text("在线时长" + std::to_string(minutes) + "\r\n" + "国家：" + CountryLabel(country, code) +
           "\r\n");
}

void WinTest::Awake() {
  topicGuideBtn = FieldButton(transform(), "topicGuideBtn");
  newLevel = FieldButton(transform(), "newLevel");
  oldLevel = FieldButton(transform(), "oldLevel");
  OnClick(topicGuideBtn.get(), [] {
    if (auto* home = engine::GameObject::FindObjectOfType<HomePanel>()) home->GM_ShowTopicGuide();
  });
  OnClick(newLevel.get(), [] { GameScreens::Open("LevelThemeNewPanel"); });
  OnClick(oldLevel.get(), [] { GameScreens::Open("LevelThemePanel"); });
}

void DCTest::Start() {
  engine::Transform* root = transform();
  setDayBtn = FieldButton(root, "setDayBtn");
  openBtn = FieldButton(root, "openBtn");
  addDayBtn = FieldButton(root, "addDayBtn");
  nowDayText = FindPart<engine::Text>(root, "Canvas/ABObj/nowDayText");
  inputDay = FindPart<engine::InputField>(root, "Canvas/ABObj/inputDay");
  OnClick(setDayBtn.get(), [this] { OnClickSetDay(); });
  OnClick(addDayBtn.get(), [this] { AddDay(); });
  if (auto* field = inputDay.get()) {
    field->onValueChanged().AddListener([this](std::string text) {
      int32_t value = 0;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // Only a text that is wholly a number counts: "15" gives 15, while "15a", an emptied field
      // or an overflow gives 0 rather than keeping the previous day.
      day = error == std::errc() && end == text.data() + text.size() ? value : 0;
    });
  }
  // Written once at start, so the text does not follow a later change of day.
  if (auto* text = nowDayText.get())
    text->set_text(std::to_string(GameMgr::S().serverTime().Day()));
}

void ReviewTest::Start() {
  OnClick(FieldButton(transform(), "btn"), [] { GameScreens::Open("TopRatePanel"); });
}

void v2Test::Start() {
  OnClick(FieldButton(transform(), "circleTestBtn"), [this] { OnCircleTestBtnClick(); });
  OnClick(FieldButton(transform(), "dailyRewardTestBtn"), [] { Record().SetDailyRewardGroup(1); });
}

}  // namespace MainGame::Testers
