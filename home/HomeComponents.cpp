/*
 * Connects the names used in template data to the C++ components, fields, events and methods
 * behind them. RegisterHomeTypes runs the registrations of the lower layers, then passes the
 * shared registry through one helper for each area of the home screen. The panel entries added by
 * RegisterHomePanels are a separate step that works from the panel classes alone.
 */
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
#include "engine/ui/TemplateValue.h"
#include "engine/ui/Text.h"
#include "flow/FlowComponents.h"
#include "home/BubbleItem.h"
#include "home/ClickPass.h"
#include "home/FunctionTime.h"
#include "home/HomeGuide.h"
#include "home/HomeIconRewardItem.h"
#include "home/HomePanel.h"
#include "home/dialogs/FeedBackPanel.h"
#include "home/dialogs/ShareDialogPanel.h"
#include "home/dialogs/TopRatePanel.h"
#include "home/dialogs/WordCheckerDialogPanel.h"
#include "home/promotion/LocalInternalPanel.h"
#include "home/promotion/MoreGamesPanel.h"
#include "home/promotion/OfflineVideoPanel.h"
#include "home/promotion/UserScrollRect.h"
#include "home/settings/SettingDialogPanel.h"
#include "home/themes/BgSelectCell.h"
#include "home/themes/BgSelectPanel.h"
#include "home/themes/GameThemePanel.h"
#include "home/themes/SkinCells.h"
#include "home/themes/StickerTipDialogPanel.h"
#include "home/themes/ThemeViews.h"
#include "home/topics/LevelSelectItems.h"
#include "home/topics/LevelSelectPanel.h"
#include "home/topics/LevelThemeItems.h"
#include "home/topics/LevelThemeNewItem.h"
#include "home/topics/LevelThemeNewPanel.h"
#include "home/topics/LevelThemePanel.h"
#include "home/topics/TopicLevelPassPanel.h"
#include "playerdata/cloud/CloudSaveComponents.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "playerdata/rewards/RewardComponents.h"
#include "playerdata/rewards/RewardDialogPanel.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/widgets/CustomGridLayout.h"
#include "presentation/widgets/FlowLights.h"
#include "services/NotiPrePermissionPanel.h"

namespace MainGame {

namespace {

// Each string is the key a template uses and the pointer is the field it fills. The two are tied
// together only here, so a C++ field can be renamed freely, while changing a string breaks the
// templates that use it.
void RegisterThemeViews(engine::ComponentRegistry& r) {
  r.Register<ThemeImage>()
      .Member("isBg", &ThemeImage::isBg)
      .Member("isGradientBg", &ThemeImage::isGradientBg)
      .Member("isPropUI1", &ThemeImage::isPropUI1);
  r.Register<ThemeColorImage>();
  r.Register<ThemeBgEffect>().Member("m_HasPet", &ThemeBgEffect::m_HasPet);
}

void RegisterThemePage(engine::ComponentRegistry& r) {
  r.Register<BgSelectCell>();
  r.Register<BlockSkinItem>()
      .Member("blockSkin", &BlockSkinItem::blockSkin)
      .Member("grayColor", &BlockSkinItem::grayColor);
  // This repeats the keys blockSkin and grayColor of BlockSkinItem, but each class binds its own
  // fields, so a change to one cell does not carry over to the other.
  r.Register<ActivitySkinItem>()
      .Member("blockSkin", &ActivitySkinItem::blockSkin)
      .Member("lockImg", &ActivitySkinItem::lockImg)
      .Member("grayColor", &ActivitySkinItem::grayColor);
  r.Register<EffectGroupItem>();
  // Panels go through RegisterPanel and plain components through Register. Both return an object
  // that takes further fields in a chain, as HomePanel and SettingDialogPanel show below.
  TesselFramework::RegisterPanel<GameThemePanel>(r);
  TesselFramework::RegisterPanel<StickerTipDialogPanel>(r);
  TesselFramework::RegisterPanel<BgSelectPanel>(r);
}

void RegisterTopics(engine::ComponentRegistry& r) {
  r.Register<LevelThemeNewItem>();
  TesselFramework::RegisterPanel<LevelThemeNewPanel>(r);
  r.Register<LevelThemeItemLocked>();
  r.Register<LevelThemeItemUnlocked>();
  r.Register<LevelThemeItemComplete>();
  TesselFramework::RegisterPanel<LevelThemePanel>(r);
  TesselFramework::RegisterPanel<TopicLevelPassPanel>(r);
  // The two colours are the only fields of this cell set by key here; a new field that templates
  // should set needs its own Member entry.
  r.Register<LevelSelectLevelItem>()
      .Member("color1", &LevelSelectLevelItem::color1)
      .Member("color2", &LevelSelectLevelItem::color2);
  r.Register<LevelSelectMedalItem>().Member("_isTestGroup", &LevelSelectMedalItem::_isTestGroup);
  r.Register<ChapterItem>();
  TesselFramework::RegisterPanel<LevelSelectPanel>(r);
}

void RegisterHome(engine::ComponentRegistry& r) {
  // centerScale is a list of vectors, so it comes with its own parser and setter in place of a
  // Member entry. The setter assigns the whole list: a template's list replaces what the panel
  // held and is not appended to it.
  TesselFramework::RegisterPanel<HomePanel>(r).Custom<std::vector<engine::Vector3>>(
      "centerScale", engine::TemplateValue<std::vector<engine::Vector3>>::Parse,
      [](HomePanel& h, const std::vector<engine::Vector3>& v) { h.centerScale = v; });
  r.Register<HomeIconRewardItem>();
  r.Register<BubbleItem>();
  // The three numbers replace the defaults in HomeGuide (100, 0.5 and 185) when a template gives
  // them. Hide is registered by name so that an event in a template can call it, as the callback
  // of ClickPass does.
  r.Register<HomeGuide>()
      .Member("distance", &HomeGuide::distance)
      .Member("duration", &HomeGuide::duration)
      .Member("arrowPos", &HomeGuide::arrowPos)
      .Method("Hide", &HomeGuide::Hide);
  r.Register<ClickPass>()
      .Custom<EventID>(
          "eventID",
          [](const engine::TemplateJson& j, engine::TemplateParseContext&) {
            // The event by its member's name, as the event table names it.
            if (!j.is_string()) engine::detail::ThrowTemplateExpected("an event name", j);
            // The lookup gives an empty result for a name it does not know, so that case needs its
            // own check before the value is used.
            std::optional<EventID> id = EventIDFromName(j.get<std::string>());
            // A misspelt name is reported while the template is parsed. Left at EventID::None
            // instead, the overlay would load and its taps would send no event, with nothing to
            // show why.
            if (!id) engine::detail::ThrowTemplateExpected("an event name", j);
            return *id;
          },
          [](ClickPass& c, const EventID& id) { c.eventID = id; })
      .Event("callback", &ClickPass::onCallback);
  // The name must match the one the button's animation calls at its end; without this entry the
  // call has no registered method to reach.
  r.Register<LevelBtn_Event>().Method("OnComplete", &LevelBtn_Event::OnComplete);
  r.Register<FunctionTime>()
      .Member("timeText", &FunctionTime::timeText)
      .Member("functionEnum", &FunctionTime::functionEnum);
}

void RegisterSettings(engine::ComponentRegistry& r) {
  TesselFramework::RegisterPanel<SettingDialogPanel>(r).Member("lanTextColor",
                                                               &SettingDialogPanel::lanTextColor);
}

void RegisterDialogs(engine::ComponentRegistry& r) {
  TesselFramework::RegisterPanel<TopRatePanel>(r);
  TesselFramework::RegisterPanel<FeedBackPanel>(r);
  // FeedBackTg is a plain component, not a panel, so it takes Register although it sits among the
  // dialogs.
  r.Register<FeedBackTg>()
      .Member("reportTag", &FeedBackTg::reportTag)
      .Member("reportId", &FeedBackTg::reportId);
  TesselFramework::RegisterPanel<WordCheckerDialogPanel>(r);
  r.Register<WordItem>();
  TesselFramework::RegisterPanel<ShareDialogPanel>(r);
  // This panel belongs to the SdkAdapter namespace but is registered here with the home dialogs.
  TesselFramework::RegisterPanel<SdkAdapter::NotiPrePermissionPanel>(r);
}

void RegisterPromotion(engine::ComponentRegistry& r) {
  TesselFramework::RegisterPanel<LocalInternalPanel>(r).Member("totalTimeCount",
                                                               &LocalInternalPanel::totalTimeCount);
  TesselFramework::RegisterPanel<MoreGamesPanel>(r);
  TesselFramework::RegisterPanel<OfflineVideoPanel>(r).Member("grayColor",
                                                              &OfflineVideoPanel::grayColor);
  r.Register<UserScrollRect>();
}

}  // namespace

void RegisterHomeTypes() {
  // Home stands on the whole game below it; its screen templates hold flow's and the board's types.
  RegisterFlowTypes();
  // The lower layers' calls stand outside the once flag below, so they run on every call of this
  // function and each has to cope with being repeated.
  RegisterRewardTypes();
  RegisterCloudSaveTypes();
  // One flag serves the whole process. A second thread arriving during the first run waits for it
  // to finish, and if a helper throws, the flag stays unset and the next call starts the block
  // again from the first helper.
  static std::once_flag once;
  std::call_once(once, [] {
    // This must stay a reference: the helpers have to fill the shared registry, not a local copy.
    auto& r = engine::ComponentRegistry::Instance();
    RegisterThemeViews(r);
    RegisterThemePage(r);
    RegisterTopics(r);
    RegisterHome(r);
    RegisterSettings(r);
    RegisterDialogs(r);
    RegisterPromotion(r);
  });
}

// The ids returned are dropped, as the calls are made for the entries they add. TopBarPanel and
// the two reward panels are listed although no helper above registers them as components, so this
// list and the helpers have to be kept up separately.
void RegisterHomePanels() {
  TesselFramework::UIHashIDOf<HomePanel>();
  TesselFramework::UIHashIDOf<TopBarPanel>();
  TesselFramework::UIHashIDOf<RewardCommonDialogPanel>();
  TesselFramework::UIHashIDOf<RewardDialogPanel>();
  TesselFramework::UIHashIDOf<FeedBackPanel>();
  TesselFramework::UIHashIDOf<WordCheckerDialogPanel>();
  TesselFramework::UIHashIDOf<GameThemePanel>();
  TesselFramework::UIHashIDOf<LocalInternalPanel>();
  TesselFramework::UIHashIDOf<MoreGamesPanel>();
}

}  // namespace MainGame
