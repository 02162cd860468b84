#include "puzzle/screen/ScreenComponents.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/panels/PanelComponents.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/widgets/Buttons.h"
#include "presentation/widgets/FlowLights.h"
#include "puzzle/board/BoardComponents.h"
#include "puzzle/board/EnterAnim.h"
#include "puzzle/level/GameBoard.h"
#include "puzzle/level/LevelComponents.h"
#include "puzzle/screen/DictionaryDialogPanel.h"
#include "puzzle/screen/ExtraDialogPanel.h"
#include "puzzle/screen/GameGuidePanel.h"
#include "puzzle/screen/HardModeDialogs.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/NoviceGuide.h"
#include "puzzle/screen/PropBtnAnim.h"
#include "puzzle/screen/PropButton.h"
#include "puzzle/screen/PropGuide.h"
#include "puzzle/screen/SmallDialogs.h"
#include "puzzle/screen/WordLine.h"
#include "puzzle/screen/WordList.h"

namespace MainGame {
namespace {

template <class T>
void DialogFields(engine::ComponentTypeBuilder<T>& b) {
  TesselFramework::AddPanelFields<T>(b);
  b.Member("showAnim", &TesselFramework::BaseDialogPanel::showAnim)
      .Member("animRoot", &TesselFramework::BaseDialogPanel::animRoot);
}

void RegisterDialogs(engine::ComponentRegistry& r) {
  auto dictionary = r.Register<DictionaryDialogPanel>();
  DialogFields(dictionary);
  dictionary.Member("closeBtn", &DictionaryDialogPanel::closeBtn)
      .Member("leftBtn", &DictionaryDialogPanel::leftBtn)
      .Member("rightBtn", &DictionaryDialogPanel::rightBtn)
      .Member("reportBtn", &DictionaryDialogPanel::reportBtn)
      .Member("wordText", &DictionaryDialogPanel::wordText)
      .Member("explainText", &DictionaryDialogPanel::explainText)
      .Member("countText", &DictionaryDialogPanel::countText)
      .Member("waitingImg", &DictionaryDialogPanel::waitingImg);
  auto extra = r.Register<ExtraDialogPanel>();
  DialogFields(extra);
  extra.Member("closeBtn", &ExtraDialogPanel::closeBtn)
      .Member("closeBtnNew", &ExtraDialogPanel::closeBtnNew)
      .Member("emptyBtn", &ExtraDialogPanel::emptyBtn)
      .Member("wordContainer", &ExtraDialogPanel::wordContainer)
      .Member("noWord", &ExtraDialogPanel::noWord)
      .Member("wordFontSize", &ExtraDialogPanel::wordFontSize)
      .Member("wordColor", &ExtraDialogPanel::wordColor)
      .Member("progressBee", &ExtraDialogPanel::progressBee)
      .Member("progressBeeText", &ExtraDialogPanel::progressBeeText)
      .Member("rewardText", &ExtraDialogPanel::rewardText);
  auto tip = r.Register<ExtraTipPanel>();
  TesselFramework::AddPanelFields<ExtraTipPanel>(tip);
  tip.Member("arrowTran", &ExtraTipPanel::arrowTran).Member("text", &ExtraTipPanel::text);
  auto message = r.Register<MessageTipPanel>();
  TesselFramework::AddPanelFields<MessageTipPanel>(message);
  message.Member("closeBtn", &MessageTipPanel::closeBtn);
  auto splash = r.Register<SplashUnlockDialogPanel>();
  DialogFields(splash);
  splash.Member("text", &SplashUnlockDialogPanel::text)
      .Member("closeBtn", &SplashUnlockDialogPanel::closeBtn)
      .Member("tryFreeBtn", &SplashUnlockDialogPanel::tryFreeBtn);
}

// The level screen's fields of the level kinds (daily challenge, special topics) and the menu.
void AddModeFields(engine::ComponentTypeBuilder<MainGamePanel>& panel) {
  panel.Member("dcTextRoot", &MainGamePanel::dcTextRoot)
      .Member("dcBtn", &MainGamePanel::dcBtn)
      .Member("dcBtnLightImg", &MainGamePanel::dcBtnLightImg)
      .Member("dcBtnRedDotObj", &MainGamePanel::dcBtnRedDotObj)
      .Member("dcBackBtn", &MainGamePanel::dcBackBtn)
      .Member("dcRewardBtn", &MainGamePanel::dcRewardBtn)
      .Member("dcRewardBtnLightImg", &MainGamePanel::dcRewardBtnLightImg)
      .Member("themeLvHomeBtn", &MainGamePanel::themeLvHomeBtn)
      .Member("themeTipObj", &MainGamePanel::themeTipObj);
}

// The hard-level dialogs and the pointing guide.
void RegisterGuidePanels(engine::ComponentRegistry& r) {
  auto notice = r.Register<HardModeGuideDialogPanel>();
  DialogFields(notice);
  notice.Member("_closebtn", &HardModeGuideDialogPanel::_closebtn)
      .Member("_gotitbtn", &HardModeGuideDialogPanel::_gotitbtn);
  auto offer = r.Register<HardModeHintDialogPanel>();
  DialogFields(offer);
  offer.Member("_backBtn", &HardModeHintDialogPanel::_backBtn)
      .Member("_confirmBtn", &HardModeHintDialogPanel::_confirmBtn)
      .Member("_shuffleIcon", &HardModeHintDialogPanel::_shuffleIcon)
      .Member("_adIcon", &HardModeHintDialogPanel::_adIcon)
      .Member("_contentDes", &HardModeHintDialogPanel::_contentDes)
      .Member("_confirmBtnDes", &HardModeHintDialogPanel::_confirmBtnDes);
  auto guide = r.Register<GameGuidePanel>();
  TesselFramework::AddPanelFields<GameGuidePanel>(guide);
  guide.Member("contentTransform", &GameGuidePanel::contentTransform)
      .Member("arrowImg", &GameGuidePanel::arrowImg)
      .Member("btn", &GameGuidePanel::btn);
}

void Register(engine::ComponentRegistry& r) {
  RegisterDialogs(r);
  RegisterGuidePanels(r);
  r.Register<UI::Word>()
      .Member("whiteAlpha08", &UI::Word::whiteAlpha08)
      .Member("blackAlpha08", &UI::Word::blackAlpha08)
      .Member("bg", &UI::Word::bg)
      .Member("text", &UI::Word::text);
  r.Register<UI::WordLine>()
      .Member("rect", &UI::WordLine::rect)
      .Member("unFind", &UI::WordLine::unFind)
      .Member("find", &UI::WordLine::find)
      .Member("findText", &UI::WordLine::findText)
      .Member("unFindImage", &UI::WordLine::unFindImage)
      .Member("findImg", &UI::WordLine::findImg)
      .Member("word", &UI::WordLine::word)
      .Member("findGroup", &UI::WordLine::findGroup)
      .Member("unFindGroup", &UI::WordLine::unFindGroup)
      .Member("beeCoins", &UI::WordLine::beeCoins)
      .Member("wordLineFormlet", &UI::WordLine::wordLineFormlet);
  r.Register<UI::WordList>()
      .Member("m_MaxHeight", &UI::WordList::m_MaxHeight)
      .Member("lineFormlet", &UI::WordList::lineFormlet)
      .Member("rectT", &UI::WordList::rectT)
      .Member("titleWordRoot", &UI::WordList::titleWordRoot)
      .Member("m_XSpace", &UI::WordList::m_XSpace)
      .Member("m_YSpace", &UI::WordList::m_YSpace);
  r.Register<PropButton>()
      .Member("type", &PropButton::type)
      .Member("coins", &PropButton::coins)
      .Member("counts", &PropButton::counts)
      .Member("free", &PropButton::free)
      .Member("welcomeFree", &PropButton::welcomeFree)
      .Member("coinsNumber", &PropButton::coinsNumber)
      .Member("countNumber", &PropButton::countNumber);
  r.Register<PropBtnAnim>()
      .Member("content", &PropBtnAnim::content)
      .Member("anim", &PropBtnAnim::anim)
      .Member("flowLight", &PropBtnAnim::flowLight)
      .Member("particle", &PropBtnAnim::particle);
  r.Register<PropGuide>()
      .Member("content", &PropGuide::content)
      .Member("box", &PropGuide::box)
      .Member("newBox", &PropGuide::newBox)
      .Member("btn", &PropGuide::btn)
      .Member("contextTextOld", &PropGuide::contextTextOld)
      .Member("triangleOld", &PropGuide::triangleOld);
  r.Register<NoviceGuide>()
      .Member("gridHandler", &NoviceGuide::gridHandler)
      .Member("grid", &NoviceGuide::grid)
      .Member("content", &NoviceGuide::content)
      .Member("hand", &NoviceGuide::hand)
      .Member("toast", &NoviceGuide::toast)
      .Member("toastText", &NoviceGuide::toastText)
      .Member("combo", &NoviceGuide::combo);
  auto panel = r.Register<MainGamePanel>();
  TesselFramework::AddPanelFields<MainGamePanel>(panel);
  panel.Member("levelText", &MainGamePanel::levelText)
      .Member("titleText", &MainGamePanel::titleText)
      .Member("wordList", &MainGamePanel::wordList)
      .Member("grid", &MainGamePanel::grid)
      .Member("board", &MainGamePanel::board)
      .Member("enterAnim", &MainGamePanel::enterAnim)
      .Member("noviceGuide", &MainGamePanel::noviceGuide)
      .Member("propGuide", &MainGamePanel::propGuide)
      .Member("popRootRect", &MainGamePanel::popRootRect)
      .Member("rightActivityRoot", &MainGamePanel::rightActivityRoot)
      .Member("uiEffectRoot", &MainGamePanel::uiEffectRoot)
      .Member("menuBtn", &MainGamePanel::menuBtn)
      .Member("backHomeBtn", &MainGamePanel::backHomeBtn)
      .Member("shufflePropBtn", &MainGamePanel::shufflePropBtn)
      .Member("searchPropBtn", &MainGamePanel::searchPropBtn)
      .Member("tipsPropBtn", &MainGamePanel::tipsPropBtn)
      .Member("lightningBtn", &MainGamePanel::lightningBtn)
      .Member("hintBtn", &MainGamePanel::hintBtn)
      .Member("bottomGroup", &MainGamePanel::bottomGroup)
      .Member("extraBtn", &MainGamePanel::extraBtn)
      .Member("extraProgress", &MainGamePanel::extraProgress)
      .Member("goTicketBar", &MainGamePanel::goTicketBar)
      .Member("badgeObj", &MainGamePanel::badgeObj)
      .Member("BeeAnim", &MainGamePanel::BeeAnim)
      .Member("BeeAniRoot", &MainGamePanel::BeeAniRoot)
      .Member("rtTicket", &MainGamePanel::rtTicket)
      .Member("txtTicket", &MainGamePanel::txtTicket)
      .Member("imgTicketIcon", &MainGamePanel::imgTicketIcon)
      .Member("imgAnimTicketIcon", &MainGamePanel::imgAnimTicketIcon)
      .Member("ticketBarBtn", &MainGamePanel::ticketBarBtn)
      .Member("badgeText", &MainGamePanel::badgeText)
      .Member("badgeAnimRoot", &MainGamePanel::badgeAnimRoot)
      .Member("badgeAnimImg", &MainGamePanel::badgeAnimImg)
      .Member("badgeBtn", &MainGamePanel::badgeBtn)
      .Member("wordLineItem", &MainGamePanel::wordLineItem)
      .Member("wordLineImg", &MainGamePanel::wordLineImg)
      .Member("newMissionBtn", &MainGamePanel::newMissionBtn)
      .Member("newMissionProgressGroup", &MainGamePanel::newMissionProgressGroup)
      .Member("newMissionProgressText", &MainGamePanel::newMissionProgressText)
      .Member("newMissionProgressImg", &MainGamePanel::newMissionProgressImg)
      .Member("topRoot", &MainGamePanel::topRoot)
      .Member("dailyTaskBtn", &MainGamePanel::dailyTaskBtn)
      .Member("dailyTaskRedPoint", &MainGamePanel::dailyTaskRedPoint)
      .Member("dailyTaskCompleteNum", &MainGamePanel::dailyTaskCompleteNum)
      .Member("taskBtnGuide", &MainGamePanel::taskBtnGuide)
      .Member("guideDailyTaskBtn", &MainGamePanel::guideDailyTaskBtn)
      .Member("m_GuideSafeArea", &MainGamePanel::m_GuideSafeArea)
      .Member("dailyRewardBtn", &MainGamePanel::dailyRewardBtn)
      .Member("snowObj", &MainGamePanel::snowObj)
      .Member("lightningPropBtnAnim", &MainGamePanel::lightningPropBtnAnim)
      .Member("hintPropBtnAnim", &MainGamePanel::hintPropBtnAnim)
      .Member("hintLightObj", &MainGamePanel::hintLightObj)
      .Member("freeSearchBtn", &MainGamePanel::freeSearchBtn)
      .Member("freeSearchTrans", &MainGamePanel::freeSearchTrans)
      .Member("flyStartPos", &MainGamePanel::flyStartPos)
      .Member("flyEndPos", &MainGamePanel::flyEndPos)
      .Member("freeBeeBtn", &MainGamePanel::freeBeeBtn)
      .Member("freeBeeTrans", &MainGamePanel::freeBeeTrans)
      .Custom<std::vector<std::string>>(
          "previewWords",
          [](const engine::TemplateJson& j, engine::TemplateParseContext& ctx) {
            return engine::TemplateValue<std::vector<std::string>>::Parse(j, ctx);
          },
          [](MainGamePanel& c, const std::vector<std::string>& v) { c.previewWords = v; })
      .Member("previewSeed", &MainGamePanel::previewSeed);
  AddModeFields(panel);
}

}  // namespace

void RegisterScreenTypes() {
  // The controller's types (and the board's below them) first: the screen's template holds it.
  UI::RegisterLevelTypes();
  static std::once_flag once;
  std::call_once(once, [] { Register(engine::ComponentRegistry::Instance()); });
}

void RegisterScreenPanels() {
  TesselFramework::UIHashIDOf<MainGamePanel>();
  TesselFramework::UIHashIDOf<DictionaryDialogPanel>();
  TesselFramework::UIHashIDOf<HardModeGuideDialogPanel>();
  TesselFramework::UIHashIDOf<HardModeHintDialogPanel>();
  TesselFramework::UIHashIDOf<GameGuidePanel>();
}

}  // namespace MainGame
