#include "home/HomeComponents.h"

#include <mutex>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Animation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "flow/FlowComponents.h"
#include "home/BubbleItem.h"
#include "home/HomeIconRewardItem.h"
#include "home/HomePanel.h"
#include "home/settings/SettingDialogPanel.h"
#include "home/themes/ThemeViews.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "playerdata/rewards/RewardComponents.h"
#include "playerdata/rewards/RewardDialogPanel.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/PanelComponents.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/widgets/CustomGridLayout.h"
#include "presentation/widgets/FlowLights.h"

namespace MainGame {

namespace {

void RegisterThemeViews(engine::ComponentRegistry& r) {
  r.Register<ThemeImage>()
      .Member("isBg", &ThemeImage::isBg)
      .Member("isGradientBg", &ThemeImage::isGradientBg)
      .Member("isPropUI1", &ThemeImage::isPropUI1);
  r.Register<ThemeColorImage>();
  r.Register<ThemeBgEffect>().Member("m_HasPet", &ThemeBgEffect::m_HasPet);
}

void RegisterHome(engine::ComponentRegistry& r) {
  auto home = r.Register<HomePanel>();
  TesselFramework::AddPanelFields<HomePanel>(home);
  home.Member("levelBtn", &HomePanel::levelBtn)
      .Member("levelText", &HomePanel::levelText)
      .Member("levelBtnGroup", &HomePanel::levelBtnGroup)
      .Member("dcAndTopicBtnGroup", &HomePanel::dcAndTopicBtnGroup)
      .Member("levelBtnStarEffect", &HomePanel::levelBtnStarEffect)
      .Member("scoreBtn", &HomePanel::scoreBtn)
      .Member("scoreText", &HomePanel::scoreText)
      .Member("logoImg", &HomePanel::logoImg)
      .Member("topTaskBar", &HomePanel::topTaskBar)
      .Member("settingBtn", &HomePanel::settingBtn)
      .Member("themeBtn", &HomePanel::themeBtn)
      .Member("top", &HomePanel::top)
      .Member("bottom", &HomePanel::bottom)
      .Member("left", &HomePanel::left)
      .Member("right", &HomePanel::right)
      .Member("center", &HomePanel::center)
      .Member("middleLayout", &HomePanel::middleLayout)
      .Member("bgImg", &HomePanel::bgImg)
      .Member("bgEffect", &HomePanel::bgEffect)
      .Member("boxRewardInfo", &HomePanel::boxRewardInfo)
      .Member("boxRewardTip", &HomePanel::boxRewardTip)
      .Member("clickPass", &HomePanel::clickPass)
      .Member("decorate1", &HomePanel::decorate1)
      .Member("decorate3", &HomePanel::decorate3)
      .Member("decorate4", &HomePanel::decorate4)
      .Member("rewardLayout", &HomePanel::rewardLayout)
      .Member("taskProgress", &HomePanel::taskProgress)
      .Member("taskProgressDesc", &HomePanel::taskProgressDesc)
      .Member("taskCountDown", &HomePanel::taskCountDown)
      .Member("taskBoxImg", &HomePanel::taskBoxImg)
      .Member("downBoxImg", &HomePanel::downBoxImg)
      .Member("boxBtn", &HomePanel::boxBtn)
      .Member("masked", &HomePanel::masked)
      .Member("animLayout", &HomePanel::animLayout)
      .Custom<std::vector<engine::Vector3>>(
          "centerScale", engine::TemplateValue<std::vector<engine::Vector3>>::Parse,
          [](HomePanel& h, const std::vector<engine::Vector3>& v) { h.centerScale = v; })
      .Member("topFrom", &HomePanel::topFrom)
      .Member("bottomFrom", &HomePanel::bottomFrom)
      .Member("elderObjs", &HomePanel::elderObjs)
      .Member("leftLayout", &HomePanel::leftLayout)
      .Member("rightLayout", &HomePanel::rightLayout)
      .Member("levelBtnStarLightEffect", &HomePanel::levelBtnStarLightEffect)
      .Member("levelAnimation", &HomePanel::levelAnimation)
      .Member("customGridLayout", &HomePanel::customGridLayout)
      .Member("starImgPos", &HomePanel::starImgPos)
      .Member("rewardsInfo", &HomePanel::rewardsInfo)
      .Member("watchAdForCoinsBtn", &HomePanel::watchAdForCoinsBtn)
      .Member("uiFlowLight", &HomePanel::uiFlowLight)
      .Member("btnLightImg", &HomePanel::btnLightImg)
      .Member("watchAdSinew", &HomePanel::watchAdSinew);
  r.Register<HomeIconRewardItem>()
      .Member("icon", &HomeIconRewardItem::icon)
      .Member("text", &HomeIconRewardItem::text)
      .Member("reward", &HomeIconRewardItem::reward)
      .Member("effect", &HomeIconRewardItem::effect)
      .Member("rewardEffect", &HomeIconRewardItem::rewardEffect);
  r.Register<BubbleItem>().Member("Icon", &BubbleItem::Icon).Member("Num", &BubbleItem::Num);
}

void RegisterSettings(engine::ComponentRegistry& r) {
  using S = SettingDialogPanel;
  auto s = r.Register<S>();
  TesselFramework::AddPanelFields<S>(s);
  s.Member("showAnim", &TesselFramework::BaseDialogPanel::showAnim)
      .Member("animRoot", &TesselFramework::BaseDialogPanel::animRoot)
      .Member("bgCloseBtn", &S::bgCloseBtn)
      .Member("closeBtn", &S::closeBtn)
      .Member("oldBg", &S::oldBg)
      .Member("newBg", &S::newBg)
      .Member("soundBtn", &S::soundBtn)
      .Member("newSoundImg", &S::newSoundImg)
      .Member("musicBtn", &S::musicBtn)
      .Member("newMusicImg", &S::newMusicImg)
      .Member("vibrationBtn", &S::vibrationBtn)
      .Member("vibrationIcon", &S::vibrationIcon)
      .Member("notificationBtn", &S::notificationBtn)
      .Member("newNotiImage", &S::newNotiImage)
      .Member("confirmGroup", &S::confirmGroup)
      .Member("confirmAnimRoot", &S::confirmAnimRoot)
      .Member("confirmTipText", &S::confirmTipText)
      .Member("okBtn", &S::okBtn)
      .Member("noBtn", &S::noBtn)
      .Member("confirmCloseBtn", &S::confirmCloseBtn)
      .Member("languageBtn", &S::languageBtn)
      .Member("lanSelectGroup", &S::lanSelectGroup)
      .Member("lanAnimRoot", &S::lanAnimRoot)
      .Member("lanMask", &S::lanMask)
      .Member("lanBtn", &S::lanBtn)
      .Member("lanTexts", &S::lanTexts)
      .Member("lanSelectedImg", &S::lanSelectedImg)
      .Member("lanTextColor", &S::lanTextColor)
      .Member("lanConfirmBtn", &S::lanConfirmBtn)
      .Member("closeLanBtn", &S::closeLanBtn)
      .Member("bgLanCloseBtn", &S::bgLanCloseBtn)
      .Member("feedBackBtn", &S::feedBackBtn)
      .Member("saveprogressBtn", &S::saveprogressBtn)
      .Member("signOutBtn", &S::signOutBtn)
      .Member("cmpRestBtn", &S::cmpRestBtn)
      .Member("deleteBtn", &S::deleteBtn)
      .Member("deleteText", &S::deleteText)
      .Member("deleteTextLineImg", &S::deleteTextLineImg);
}

}  // namespace

void RegisterHomeTypes() {
  // Home stands on the whole game below it; its screen templates hold flow's and the board's types.
  RegisterFlowTypes();
  RegisterRewardTypes();
  static std::once_flag once;
  std::call_once(once, [] {
    auto& r = engine::ComponentRegistry::Instance();
    RegisterThemeViews(r);
    RegisterHome(r);
    RegisterSettings(r);
  });
}

void RegisterHomePanels() {
  TesselFramework::UIHashIDOf<HomePanel>();
  TesselFramework::UIHashIDOf<TopBarPanel>();
  TesselFramework::UIHashIDOf<RewardCommonDialogPanel>();
  TesselFramework::UIHashIDOf<RewardDialogPanel>();
}

}  // namespace MainGame
