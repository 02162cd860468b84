/*
 * Runs the home screen's life from open to close: binds the view, draws it from the save records
 * and feature state, and gives back on close the timers and pooled items it still holds.
 * OnPanelOpen raises the shared home flag, resets the layout left by an earlier opening, registers
 * events and then refreshes. Events reach HandleEvent, which works only while the flag is up and
 * passes them to the refreshes they concern. Button taps open another screen through
 * HomeFeatureEntries or start the level through HomeHost. OnClose lowers the flag first, then
 * stops the reward sequence, the timers and the flying items.
 */
#include "home/HomePanel.h"

#include "base/CaseMap.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Animation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "flow/features/FunctionMgr.h"
#include "flow/shared/GameUtility.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/logging/Log.h"
#include "home/BubbleItem.h"
#include "home/FunctionTime.h"
#include "home/HomeFeatureEntries.h"
#include "home/HomeGuide.h"
#include "home/HomeHost.h"
#include "home/HomeIconHandler.h"
#include "home/themes/ThemeMgr.h"
#include "home/themes/ThemeViews.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/economy/VaultStateIcon.h"
#include "playerdata/records/SaveProgressData.h"
#include "playerdata/rewards/RewardCommonItem.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/widgets/CustomGridLayout.h"
#include "presentation/widgets/EffectMgr.h"
#include "presentation/widgets/FlowLights.h"

namespace MainGame {

using TesselFramework::EventArgs;
using TesselFramework::OnEvent;
using TesselFramework::UIMgr;

// --- The view and creation
// ----------------------------------------------------------------------------------

void HomePanel::DescribeView(engine::ViewFields<HomePanel>& v) {
  // The base panel's own fields come first; the binds after it add this screen's. A path is
  // matched by node names, so renaming or moving a node in the layout means changing its path
  // here.
  v.Include<AbstractPanel>();
  v.Bind<&HomePanel::m_SafeArea>("SafeArea");
  v.Bind<&HomePanel::levelBtn>("SafeArea/LevelBtn/playBtn").OnClick<&HomePanel::OnClickLevelBtn>();
  v.Bind<&HomePanel::levelText>("SafeArea/LevelBtn/levelBadge/levelText");
  // LevelBtn is bound twice, here for the alpha that ResetState sets and below as levelAnimation:
  // several fields may take different components of one node.
  v.Bind<&HomePanel::levelBtnGroup>("SafeArea/LevelBtn");
  v.Bind<&HomePanel::vaultStateIcon>("SafeArea/LeftActivity/leftLayout/+vaultStateIcon");
  v.Bind<&HomePanel::dcAndTopicBtnGroup>("SafeArea/DcAndTopic");
  v.Bind<&HomePanel::levelBtnStarEffect>("SafeArea/LevelBtn/levelStarEffect");
  v.Bind<&HomePanel::scoreBtn>("SafeArea/Top/topBtns/scoreBtn");
  v.Bind<&HomePanel::scoreText>("SafeArea/Top/topBtns/scoreBtn/scoreText");
  v.Bind<&HomePanel::logoImg>("SafeArea/logoImg");
  v.Bind<&HomePanel::topTaskBar>("SafeArea/topTaskBar");
  v.Bind<&HomePanel::settingBtn>("SafeArea/Top/topBtns/settingBtn")
      .OnClick<&HomePanel::OnClickSetting>();
  v.Bind<&HomePanel::themeBtn>("SafeArea/Top/topBtns/themeBtn")
      .OnClick<&HomePanel::OnClickThemeBtn>();
  v.Bind<&HomePanel::top>("SafeArea/Top");
  v.Bind<&HomePanel::bottom>("SafeArea/Bottom");
  v.Bind<&HomePanel::left>("SafeArea/LeftActivity");
  v.Bind<&HomePanel::right>("SafeArea/RightActivity");
  v.Bind<&HomePanel::center>({"SafeArea/Center"});
  v.Bind<&HomePanel::middleLayout>("SafeArea/Bottom/BottomMid");
  v.Bind<&HomePanel::bgImg>("bgImg");
  v.Bind<&HomePanel::bgEffect>("bgImg");
  v.Bind<&HomePanel::boxRewardInfo>("SafeArea/boxRewardInfo");
  v.Bind<&HomePanel::boxRewardTip>("SafeArea/boxRewardInfo/tip");
  v.Bind<&HomePanel::clickPass>("SafeArea/clickPass");
  v.Bind<&HomePanel::decorate1>("SafeArea/decorate1");
  v.Bind<&HomePanel::decorate3>("SafeArea/decorate3");
  v.Bind<&HomePanel::decorate4>("SafeArea/Bottom/+decorate4");
  v.Bind<&HomePanel::rewardLayout>("SafeArea/rewardLayout");
  v.Bind<&HomePanel::taskProgress>("SafeArea/Top/taskTopBarParent/taskTopBar/bg/taskProgress");
  v.Bind<&HomePanel::taskProgressDesc>(
      "SafeArea/Top/taskTopBarParent/taskTopBar/bg/taskProgressDesc");
  v.Bind<&HomePanel::taskBoxImg>("SafeArea/Top/taskTopBarParent/taskTopBar/boxBtn/taskBoxImg");
  v.Bind<&HomePanel::downBoxImg>("SafeArea/downBoxImg");
  v.Bind<&HomePanel::boxBtn>("SafeArea/Top/taskTopBarParent/taskTopBar/boxBtn")
      .OnClick<&HomePanel::OnBoxBtnClick>();
  v.Bind<&HomePanel::masked>("SafeArea/masked");
  v.Bind<&HomePanel::animLayout>("SafeArea/animLayout");
  v.Bind<&HomePanel::taskCountDown>("SafeArea/Top/taskTopBarParent/taskTopBar/taskCountDown");
  // Four slots bound as one list; the order of the paths fixes which slot has which index, so keep
  // item0 to item3 in sequence.
  v.Bind<&HomePanel::rewardsInfo>(
      {"SafeArea/boxRewardInfo/rewards/item0", "SafeArea/boxRewardInfo/rewards/item1",
       "SafeArea/boxRewardInfo/rewards/item2", "SafeArea/boxRewardInfo/rewards/item3"});
  v.Bind<&HomePanel::watchAdForCoinsBtn>(
       "SafeArea/RightActivity/WatchAd/+watchAdParent/+watchAdForCoinsBtn")
      .OnClick<&HomePanel::OnClickAdBtn>();
  v.Bind<&HomePanel::topFrom>("SafeArea/topFrom");
  v.Bind<&HomePanel::bottomFrom>("SafeArea/bottomFrom");
  v.Bind<&HomePanel::leftLayout>("SafeArea/LeftActivity/leftLayout");
  v.Bind<&HomePanel::rightLayout>("SafeArea/RightActivity/rightLayout");
  v.Bind<&HomePanel::levelAnimation>("SafeArea/LevelBtn");
  v.Bind<&HomePanel::customGridLayout>("SafeArea/rewardGrid");
  v.Bind<&HomePanel::starImgPos>("SafeArea/Top/taskTopBarParent/taskTopBar/bg/star");
  v.Bind<&HomePanel::watchAdSinew>("SafeArea/RightActivity/WatchAd/+watchAdSinew");
  v.Bind<&HomePanel::btnLightImg>("SafeArea/Top/topBtns/scoreBtn/btnLight");
  v.Bind<&HomePanel::uiFlowLight>("SafeArea/LevelBtn/playBtn/flowLight");
  // clickPass is also bound as a plain object above: OnBoxBtnClick switches the object on with the
  // bubble, and a tap on this button closes both.
  v.Bind<&HomePanel::clickPassButton>("SafeArea/clickPass").OnClick<&HomePanel::OnClickPass>();
  v.Bind<&HomePanel::decorate2>("SafeArea/LevelBtn/+decorate2");
  v.Bind<&HomePanel::skipGo>("SafeArea/Bottom/+skipGo");
  v.Bind<&HomePanel::skipAnimBtn_Button>("SafeArea/Bottom/+skipGo/+skipAnimBtn")
      .OnClick<&HomePanel::OnAnimAccelerationClick>();
  // The feature icons and buttons.
  const std::string dc = "SafeArea/DcAndTopic/";
  // The buttons from here on carry no OnClick in their binding, so their handlers have to be
  // attached in code. The prefix strings keep a group's parent path in one place.
  v.Bind<&HomePanel::bigDcBtn>(dc + "bigDcBtn");
  v.Bind<&HomePanel::smallDcBtn>(dc + "smallDcBtn");
  v.Bind<&HomePanel::bigTopicBtn>(dc + "bigTopicBtn");
  v.Bind<&HomePanel::smallTopicBtn>(dc + "smallTopicBtn");
  v.Bind<&HomePanel::dcDateText>(dc + "bigDcBtn/icon/dcDateText");
  v.Bind<&HomePanel::dcStartOnImg>(dc + "bigDcBtn/dcStartOnImg");
  v.Bind<&HomePanel::topDcBtn>("SafeArea/topDcBtn");
  v.Bind<&HomePanel::dcDateTextNew>("SafeArea/topDcBtn/icon/dcDateTextNew");
  v.Bind<&HomePanel::dcStarOnImgNew>("SafeArea/topDcBtn/dcStarOnImgNew");
  // This string and the later left and right share their names with members and hide them inside
  // this function; the binds name members as HomePanel::, so they are not affected.
  const std::string top = "SafeArea/Top/topBtns/";
  v.Bind<&HomePanel::themeBtnRedDotImg>(top + "themeBtn/themeBtnRedDotImg");
  v.Bind<&HomePanel::themeCountBg>(top + "themeBtn/themeCountBg");
  v.Bind<&HomePanel::themeProgressImg>(top + "themeBtn/themeCountBg/themeProgressImg");
  v.Bind<&HomePanel::themeCountText>(top + "themeBtn/themeCountBg/themeCountText");
  v.Bind<&HomePanel::accountBtn>(top + "accountBtn");
  v.Bind<&HomePanel::headBgImg>(top + "accountBtn/headBgImg");
  v.Bind<&HomePanel::headImg>(top + "accountBtn/headImg");
  v.Bind<&HomePanel::headBoardImg>(top + "accountBtn/headBoardImg");
  v.Bind<&HomePanel::headRedDotImg>(top + "accountBtn/headRedDotImg");
  v.Bind<&HomePanel::beeNumObj>(top + "beeNumObj");
  v.Bind<&HomePanel::beeNumTxt>(top + "beeNumObj/beeNumTxt");
  const std::string mid = "SafeArea/Bottom/BottomMid/";
  v.Bind<&HomePanel::dailyTaskBtn>(mid + "dailyTaskBtn");
  v.Bind<&HomePanel::dailyTaskBtnBg>(mid + "dailyTaskBtn");
  v.Bind<&HomePanel::dailyTaskBtnIcon>(mid + "dailyTaskBtn/dailyTaskBtnIcon");
  v.Bind<&HomePanel::dailyTaskLock>(mid + "dailyTaskBtn/dailyTaskLock");
  v.Bind<&HomePanel::starTaskUnlockLevelText>(mid +
                                              "dailyTaskBtn/dailyTaskLock/starTaskUnlockLevelText");
  v.Bind<&HomePanel::dailyTaskRedPoint>(mid + "dailyTaskBtn/dailyTaskRedPoint");
  v.Bind<&HomePanel::dailyTaskCompleteNum>(mid +
                                           "dailyTaskBtn/dailyTaskRedPoint/dailyTaskCompleteNum");
  v.Bind<&HomePanel::stampBtn>(mid + "stampBtn");
  v.Bind<&HomePanel::stampBtnBg>(mid + "stampBtn");
  v.Bind<&HomePanel::stampBtnIcon>(mid + "stampBtn/stampBtnIcon");
  v.Bind<&HomePanel::stampLock>(mid + "stampBtn/stampLock");
  v.Bind<&HomePanel::stampUnlockLevelText>(mid + "stampBtn/stampLock/stampUnlockLevelText");
  v.Bind<&HomePanel::stampRedPoint>(mid + "stampBtn/stampRedPoint");
  v.Bind<&HomePanel::levelSelectBtn>(mid + "levelSelectBtn");
  const std::string left = "SafeArea/LeftActivity/leftLayout/";
  v.Bind<&HomePanel::gardenBtn_MyButton>(left + "gardenBtn");
  v.Bind<&HomePanel::gardenBtn_Animation>(left + "gardenBtn");
  v.Bind<&HomePanel::gardenRed>(left + "gardenBtn/gardenRed");
  v.Bind<&HomePanel::gardenLevel>(left + "gardenBtn/gardenLevelBg/gardenLevel");
  v.Bind<&HomePanel::gardenLeftTime>(left + "gardenBtn/gardenTimeBg/gardenLeftTime");
  v.Bind<&HomePanel::wordPassGroup>(left + "wordPassGroup");
  v.Bind<&HomePanel::wordPassBtn>(left + "wordPassGroup/wordPassBtn");
  v.Bind<&HomePanel::wordPassRed>(left + "wordPassGroup/wordPassRed");
  v.Bind<&HomePanel::wordPassTimeObj>(left + "wordPassGroup/wordPassTimeObj");
  v.Bind<&HomePanel::wordPassLeftTimeText>(left +
                                           "wordPassGroup/wordPassTimeObj/wordPassLeftTimeText");
  v.Bind<&HomePanel::wordPassIconObj>(left + "wordPassGroup/wordPassBtn/wordPassIconObj");
  v.Bind<&HomePanel::wordPassLevelText>(
      left + "wordPassGroup/wordPassBtn/wordPassIconObj/wordPassLevelText");
  v.Bind<&HomePanel::wordPassIcon>(left + "wordPassGroup/wordPassBtn/wordPassIconObj/wordPassIcon");
  v.Bind<&HomePanel::hiddenTempleGo>(left + "hiddenTempleGo");
  v.Bind<&HomePanel::hiddenBtn>(left + "hiddenTempleGo/hiddenBtn");
  v.Bind<&HomePanel::hiddenRed>(left + "hiddenTempleGo/hiddenRed");
  v.Bind<&HomePanel::hiddenLeftBg>(left + "hiddenTempleGo/hiddenLeftBg");
  v.Bind<&HomePanel::hiddenText>(left + "hiddenTempleGo/hiddenLeftBg/hiddenText");
  v.Bind<&HomePanel::hangmanGo>(left + "hangmanGo");
  v.Bind<&HomePanel::hangmanBtn>(left + "hangmanGo/hangmanBtn");
  v.Bind<&HomePanel::hangmanRed>(left + "hangmanGo/hangmanRed");
  v.Bind<&HomePanel::hangmanText_FunctionTime>(left + "hangmanGo/hangmanTimeBg/hangmanText");
  const std::string right = "SafeArea/RightActivity/rightLayout/";
  v.Bind<&HomePanel::xmasPetGo>(right + "xmasPetGo");
  v.Bind<&HomePanel::xmasGameBtn>(right + "xmasPetGo/xmasGameBtn");
  v.Bind<&HomePanel::xmasRed>(right + "xmasPetGo/xmasRed");
  v.Bind<&HomePanel::xmasLeftText>(right + "xmasPetGo/xmasTimeBg/xmasLeftText");
  v.Bind<&HomePanel::tournamentBtnGo>(right + "tournamentBtnGo");
  v.Bind<&HomePanel::tournamentBtn_Button>(right + "tournamentBtnGo/tournamentBtn");
  v.Bind<&HomePanel::tournamentRed>(right + "tournamentBtnGo/tournamentRed");
  v.Bind<&HomePanel::tournamentObj>(right + "tournamentBtnGo/tournamentObj");
  v.Bind<&HomePanel::tournamentDesc>(right + "tournamentBtnGo/tournamentObj/tournamentDesc");
  v.Bind<&HomePanel::tournamentSinew>(right + "tournamentBtnGo/tournamentSinew");
  v.Bind<&HomePanel::tournamentDesc_sinew>(right +
                                           "tournamentBtnGo/tournamentSinew/tournamentDesc_sinew");
  v.Bind<&HomePanel::tourRankText_Text>(right + "tournamentBtnGo/tourRank/tourRankText");
  v.Bind<&HomePanel::tournamentRankText_Text>(right +
                                              "tournamentBtnGo/tourRank/tournamentRankText");
  v.Bind<&HomePanel::tournamentGuideObj>(right + "tournamentBtnGo/tournamentGuideObj");
  const std::string pet = "SafeArea/+petGroup/";
  v.Bind<&HomePanel::petGroup>("SafeArea/+petGroup");
  v.Bind<&HomePanel::petImg>(pet + "+petSinewItem/+petImg");
  v.Bind<&HomePanel::petStartEat_MyButton>(pet + "+petStartEat");
  v.Bind<&HomePanel::petEatLightImg_Image>(pet + "+petStartEat/+petEatLightImg");
  v.Bind<&HomePanel::petEattingReward>(pet + "+petEattingReward");
  v.Bind<&HomePanel::eatRewardTimeText>(pet + "+petEattingReward/CountDown/+eatRewardTimeText");
  v.Bind<&HomePanel::rewardIcon1>(pet + "+petEattingReward/+rewardIcon1");
  v.Bind<&HomePanel::eatRewardText1>(pet + "+petEattingReward/+rewardIcon1/+eatRewardText1");
  v.Bind<&HomePanel::rewardIcon2>(pet + "+petEattingReward/+rewardIcon2");
  v.Bind<&HomePanel::eatRewardText2>(pet + "+petEattingReward/+rewardIcon2/+eatRewardText2");
  v.Bind<&HomePanel::completeBtn_Button>(pet + "+petEattingReward/+completeBtn");
  v.Bind<&HomePanel::compelteCostText>(pet +
                                       "+petEattingReward/+completeBtn/coin/+compelteCostText");
  v.Bind<&HomePanel::petEattingIcon>(pet + "+petEattingIcon");
  v.Bind<&HomePanel::eatprogressImg>(pet + "+petEattingIcon/+eatprogressImg");
  v.Bind<&HomePanel::eatIconTimeText>(pet + "+petEattingIcon/countDown/+eatIconTimeText");
  v.Bind<&HomePanel::petEattingComplete>(pet + "+petEattingComplete");
  v.Bind<&HomePanel::rewardIcon1_1>(pet + "+petEattingComplete/+rewardIcon1_1");
  v.Bind<&HomePanel::eatRewardText1_1>(pet +
                                       "+petEattingComplete/+rewardIcon1_1/+eatRewardText1_1");
  v.Bind<&HomePanel::rewardIcon2_2>(pet + "+petEattingComplete/+rewardIcon2_2");
  v.Bind<&HomePanel::eatRewardText2_2>(pet +
                                       "+petEattingComplete/+rewardIcon2_2/+eatRewardText2_2");
  v.Bind<&HomePanel::collectBtn_Button>(pet + "+petEattingComplete/+collectBtn");
  v.Bind<&HomePanel::petCompleteStarLightEffect>(
      pet + "+petEattingComplete/+collectBtn/+petCompleteStarLightEffect");
  // The pet button belongs to the bottom row, so it uses the mid prefix and not the pet one.
  v.Bind<&HomePanel::petBtn_MyButton>(mid + "petBtn");
  v.Bind<&HomePanel::petLock>(mid + "petBtn/petLock");
  v.Bind<&HomePanel::petUnlocklv>(mid + "petBtn/petLock/petUnlocklv");
  v.Bind<&HomePanel::petRedDot>(mid + "petBtn/petRedDot");
  // Bound at the panel's root rather than under SafeArea, so moving or resizing SafeArea does not
  // move the guide.
  v.Bind<&HomePanel::homeGuide>("homeGuide");
  v.Bind<&HomePanel::lighTrail>("SafeArea/lighTrail");
  v.Bind<&HomePanel::taskTopBar>("SafeArea/Top/taskTopBarParent/taskTopBar");
}

void HomePanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  // The bubble's canvas is kept for SetCanvasSort, which lifts it over the top bar.
  if (engine::GameObject* info = boxRewardInfo.get())
    _bubbleCanvas = info->GetComponent<engine::Canvas>();
  InitIconButtons();
  InitPetUI();
  OnClickPass();
}

// --- Open --------------------------------------------------------------------------------------

void HomePanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  m_RectOffset = RectOffset{-10, 0, -20, 0};
  // Raised before the rest of the opening, because HandleEvent drops events while the flag is
  // down.
  HomeHost::Current().set_isHomePanelShow(true);
  AbstractPanel::OnPanelOpen(args);
  // The theme manager starts with the game's start-up; a home screen opened before it (a
  // script, a tool) starts it here so the background and colours are right.
  if (!ThemeMgr::S().CurrentTheme()) ThemeMgr::S().InitNow();
  // SetCanvasSort, called at the end of the opening, looks this panel up; without it the bubble
  // keeps its old sorting order.
  OpenDependPanel<TopBarPanel>(1);
  if (VaultStateIcon* vault = vaultStateIcon.get()) vault->OnPanelOpen();
  if (GameUtility::IsTestBgmHome()) HomeHost::Current().PlayBgm();
  // Unlocks are checked before RefreshUI, so that a feature that has just opened can be drawn on
  // this visit and not the next.
  CheckFunction();
  ResetState();
  const HomeArgs open = args.As<HomeArgs>(this);
  // Read after ResetState, which sets m_From to 0 and would wipe the value the opener passed.
  m_From = open.from;
  // When the opener passes a rotation, the Light under the score button takes it over; without one
  // it stays as it is.
  if (open.scoreLightRotation && scoreBtn) {
    if (engine::Transform* light = scoreBtn->transform()->Find("Light"))
      light->set_rotation(*open.scoreLightRotation);
  }
  Register();
  OnPanelOpen_Pet();
  RewardFlyHome::SetOpen(this);
  // A reward that lands anywhere while this screen is open pulses its icon here.
  RewardCommonItem::TargetIconAnim() = [](const PropItem& item) {
    // The screen is looked up on each call instead of being captured, since OnClose leaves this
    // callback in place. Once OnClose has set the open screen to null, the cast gives null and a
    // landing reward pulses nothing, where a captured pointer would dangle.
    if (auto* home = dynamic_cast<HomePanel*>(RewardFlyHome::Open()))
      home->ShowTargetIconAnim(item.propEnum);
  };
  CheckIsHasLevelReward();
  RefreshUI();
  HomeHost::Current().ShowBanner();
  RefreshUIMissionTest();
  if (ThemeBgEffect* effect = bgEffect.get()) effect->OnOpen();
  RefreshAnim();
  RefreshUIAfterAnim();
  CheckHomePanelOpen();
  JustSpaceBomBtn(middleLayout.get());
  // The call comes later, when this screen may already be destroyed; the Ref then gives null and
  // the sorting is skipped.
  TesselFramework::CustomExtensions::CallWithDelay(this, -1, [self = engine::Ref<HomePanel>(this)] {
    if (HomePanel* panel = self.get()) panel->SetCanvasSort();
  });
  // RefreshUI does not include the decorations, so they are set once per opening and a
  // HomeRefreshUI event leaves them alone.
  RefreshXmasUI();
}

void HomePanel::CheckFunction() {
  // A feature of another unlock type is not looked at here, so a new type has to join this list to
  // be checked when home opens.
  for (FunctionUnlockType type : {FunctionUnlockType::Level, FunctionUnlockType::LevelLater,
                                  FunctionUnlockType::LimitTime, FunctionUnlockType::PlayTime}) {
    FunctionMgr::S().CheckFunction(type);
  }
}

void HomePanel::ResetState() {
  m_From = 0;
  // In the elderly animation test both groups start invisible and stay so until something raises
  // the alpha again; otherwise they start opaque.
  const float alpha = GameUtility::IsTestElderlyAnimation() ? 0.f : 1.f;
  if (engine::CanvasGroup* g = levelBtnGroup.get()) g->set_alpha(alpha);
  if (engine::CanvasGroup* g = dcAndTopicBtnGroup.get()) {
    g->set_alpha(alpha);
    g->set_blocksRaycasts(true);
  }
  if (engine::RectTransform* l = left.get()) {
    // Equal anchors pin the column to the left edge at half height, so x 100 is 100 units inward
    // and y -304 lies below the middle.
    l->set_anchorMin({0, 0.5f});
    l->set_anchorMax({0, 0.5f});
    l->set_anchoredPosition({100, -304});
  }
  if (engine::RectTransform* r = right.get()) {
    // Mirror of the left column: the anchor is the right edge, so inward is now negative x.
    r->set_anchorMin({1, 0.5f});
    r->set_anchorMax({1, 0.5f});
    r->set_anchoredPosition({-100, -304});
  }
  if (engine::GameObject* effect = levelBtnStarEffect.get()) effect->SetActive(false);
  // An earlier opening may have left the bubble open; this closes it and its tap catcher.
  OnClickPass();
}

void HomePanel::Register() {
  // An event needs both an entry in this list and a case in HandleEvent; either one alone changes
  // nothing on the screen.
  for (EventID id :
       {EventID::OnCoinRefresh, EventID::OnWheelPanelClose, EventID::OnAccountChange,
        EventID::OnDailyTaskAndAchieveComplete, EventID::OnDailyTaskPanelClose, EventID::OnGetStamp,
        EventID::OnSelfWeekRankChange, EventID::OnActivityPopFinish, EventID::OnRewardCommonOpenBox,
        EventID::OnGetBlockSkin, EventID::HomeRedRefresh, EventID::HomeRefreshUI,
        // Not in the Part's table: the settings dialog sends it when the language
        // changed while this screen stays open beneath it.
        EventID::OnChangeGameLanguage}) {
    RegisterEvent(id, OnEvent(this, &HomePanel::HandleEvent));
  }
}

void HomePanel::SetCanvasSort() {
  engine::Canvas* bubble = _bubbleCanvas.get();
  TopBarPanel* bar = UIMgr::S()->FindPanel<TopBarPanel>();
  // Without a top bar the bubble keeps its sorting order. With one at order 5 the bubble goes to
  // 6, so the bar cannot cover it.
  if (!bubble || !bar) return;
  if (engine::Canvas* barCanvas = bar->gameObject()->GetComponent<engine::Canvas>())
    bubble->set_sortingOrder(barCanvas->sortingOrder() + 1);
}

// --- Events ------------------------------------------------------------------------------------

void HomePanel::HandleEvent(int32_t id, EventArgs&) {
  // OnClose lowers the flag before anything else, so an event that arrives during or after the
  // close does not redraw a screen on its way out.
  if (!HomeHost::Current().isHomePanelShow()) return;
  switch (static_cast<EventID>(id)) {
    case EventID::OnAccountChange:
      RefreshAccountUI();
      break;
    case EventID::OnDailyTaskPanelClose:
      OnDailyTaskPanelClose();
      break;
    case EventID::OnGetStamp:
      RefreshStampBtn();
      RefreshAccountUI();
      break;
    case EventID::OnSelfWeekRankChange:
      RefreshTournamentText();
      break;
    case EventID::OnActivityPopFinish:
      ShowGuide();
      break;
    case EventID::OnGetBlockSkin:
      RefreshThemeUI();
      break;
    case EventID::OnDailyTaskAndAchieveComplete:
      // The stars are zeroed after both refreshes and before the box animation. Moving the reset
      // up would have the refreshes run with the count already at 0.
      RefreshDailyTask();
      RefreshTaskProgressForCur();
      DailyTasks::Current().SetStarNums(0);
      ShowBoxAnim();
      break;
    case EventID::OnRewardCommonOpenBox:
      RefreshTaskProgressForCur();
      break;
    case EventID::OnWheelPanelClose:
      // The button may have been hidden while the wheel was open, so closing the wheel shows it
      // again; if it is already visible, nothing changes.
      if (settingBtn) settingBtn->gameObject()->SetActive(true);
      break;
    case EventID::HomeRedRefresh:
      RefreshRed();
      break;
    case EventID::HomeRefreshUI:
      RefreshUI();
      break;
    case EventID::OnChangeGameLanguage:
      RefreshUIInfo();
      break;
    default:
      break;
  }
}

// --- Refresh -----------------------------------------------------------------------------------

void HomePanel::RefreshUI() {
  // The full redraw, used on opening and for HomeRefreshUI. It can run many times while the screen
  // is open, so a step added here must bear being repeated without piling up timers or objects.
  RefreshDCAndTopicBtns();
  RefreshTournamentShow();
  RefreshElderlyUI();
  RefreshUIMissionTest();
  RefreshText();
  RefreshAccountUI();
  RefreshDailyTask();
  RefreshStampBtn();
  RefreshGarden();
  RefreshBeeNum();
  RefreshRed();
  RefreshPetUI();
  RefreshWordPassShow();
  RefreshHiddenTemple();
  RefreshHangmanShow();
  RefreshActivityIcon();
}

void HomePanel::RefreshUIMissionTest() {
  // The two switches are independent: the task bar follows the mission reward setting, while the
  // logo is hidden in the elderly home test.
  if (engine::GameObject* bar = topTaskBar.get())
    bar->SetActive(GameUtility::IsNewMissionRewardEnable());
  if (engine::GameObject* logo = logoImg.get()) logo->SetActive(!GameUtility::IsTestElderlyHome());
}

void HomePanel::RefreshText() {
  RefreshScoreUI();
  RefreshLevelText();
  RefreshDcDate();
  RefreshThemeUI();
}

void HomePanel::RefreshScoreUI() {
  if (engine::Text* text = scoreText.get())
    text->set_text(std::to_string(SaveDataMgr::S().GetGameData().brillianceScore));
}

std::string HomePanel::LevelLabel(int32_t level) {
  auto& i18n = TesselFramework::I18NMgr::S();
  // Upper-casing follows the language's own rules; in Turkish, for example, i becomes a dotted
  // capital İ. If the entry for level_text is "Level", level 12 gives "LEVEL 12".
  const std::string culture = TesselFramework::I18NMgr::GetLanCode(i18n.language());
  return base::ToUpper(i18n.GetCurrentLanguageStr("level_text"), culture) + " " +
         std::to_string(level);
}

void HomePanel::RefreshLevelText() {
  if (TesselFramework::MyText* text = levelText.get())
    text->set_text(LevelLabel(SaveDataMgr::S().GetLevelData().unlockLevel));
}

void HomePanel::RefreshUIInfo() {
  // Narrower than RefreshUI: account, stamps, garden and red dots are not in this list, so a new
  // label that depends on the language has to be reached from here as well.
  RefreshLevelText();
  RefreshText();
  RefreshUIMissionTest();
  RefreshDCAndTopicBtns();
  RefreshPetUI();
}

void HomePanel::RefreshXmasUI() {
  const bool xmas = GameUtility::IsTestXmas();
  for (engine::GameObject* d : {decorate1.get(), decorate3.get(), decorate4.get()})
    if (d) d->SetActive(xmas);
  // decorate2 is held as a RectTransform and not as a GameObject, so it cannot join the loop
  // above.
  if (engine::RectTransform* d = decorate2.get()) d->gameObject()->SetActive(xmas);
}

void HomePanel::OnBoxBtnClick() {
  _bubbleIsOpen = !_bubbleIsOpen;
  if (engine::GameObject* info = boxRewardInfo.get()) {
    info->SetActive(_bubbleIsOpen);
    // The scale goes back to 0 on each tap, so the pop starts from nothing even if the last one
    // was cut short. OutBack overshoots 1 slightly before it settles.
    info->transform()->set_localScale({0, 0, 0});
    TesselFramework::GlideHelper::DoScale(info->transform(), 1, 0.3f)
        .SetEase(engine::Ease::OutBack)
        .SetLink(info);
  }
  if (engine::GameObject* pass = clickPass.get()) pass->SetActive(_bubbleIsOpen);
  RefreshBubbleItems();
}

// Used for the tap outside the bubble and also by OnUIInit and ResetState; calling it with the
// bubble closed changes nothing.
void HomePanel::OnClickPass() {
  _bubbleIsOpen = false;
  if (engine::GameObject* info = boxRewardInfo.get()) info->SetActive(false);
  if (engine::GameObject* pass = clickPass.get()) pass->SetActive(false);
}

// --- Buttons -----------------------------------------------------------------------------------

void HomePanel::OnClickLevelBtn() {
  // Home closes without a check, unlike the feature buttons: StartGameLevel returns nothing that
  // could report a failed start.
  CloseSelfPanel();
  HomeHost::Current().StartGameLevel();
}

void HomePanel::OnClickSetting() {
  UIMgr::S()->OpenDialogPanel(TesselFramework::UIID::SettingDialogPanel);
}

void HomePanel::OnClickDcBtn() {
  // The entry answers whether its screen opened. On false home stays, so the player is not left
  // without a screen; the five handlers below follow the same rule.
  if (HomeFeatureEntries::Current().OpenDailyChallenge()) CloseSelfPanel();
}
void HomePanel::OnStampBtnClick() {
  if (HomeFeatureEntries::Current().OpenStamps()) CloseSelfPanel();
}
void HomePanel::OnClickTournament() {
  if (HomeFeatureEntries::Current().OpenTournament()) CloseSelfPanel();
}
void HomePanel::OnDailyTaskBtnClick() {
  if (HomeFeatureEntries::Current().OpenDailyTasks()) CloseSelfPanel();
}
void HomePanel::OnGardenClick() {
  if (HomeFeatureEntries::Current().OpenGardenRace()) CloseSelfPanel();
}
void HomePanel::OnClickThemeBtn() {
  if (HomeFeatureEntries::Current().OpenThemes()) CloseSelfPanel();
}

// --- Close -------------------------------------------------------------------------------------

void HomePanel::OnClose() {
  HomeHost::Current().set_isHomePanelShow(false);
  if (VaultStateIcon* vault = vaultStateIcon.get()) vault->OnClose();
  // Another home screen may have registered itself meanwhile; clearing only this screen's own
  // entry keeps the other's reward flights working.
  if (RewardFlyHome::Open() == this) RewardFlyHome::SetOpen(nullptr);
  AbstractPanel::OnClose();
  // Dropped so that no callback from a cut-short animation can run on a closed screen.
  _animAfterCall = nullptr;
  // A sequence cut short by the close would leave the back key paused for every later screen.
  if (m_RewardAnim.IsRunning()) {
    // Only a running sequence releases the back key, so a pause set by someone else survives this
    // close.
    m_RewardAnim.Stop();
    TesselFramework::BackMgr::S().isPause = false;
  }
  if (ThemeBgEffect* effect = bgEffect.get()) effect->OnClose();
  EndTaskTime();
  // -1 stands for no timer. Writing it back after the cancel keeps a second close from cancelling
  // an id that is no longer ours.
  if (m_WordPassTimerId != -1) {
    TesselFramework::Timer::S()->Cancel(m_WordPassTimerId);
    m_WordPassTimerId = -1;
  }
  CloseIconTimers();
  CancelEatTimer();
  CancelLoopTimer();
  // Some of these may have been destroyed already; the Ref then gives null and only the live ones
  // are destroyed.
  for (auto& obj : m_TempAddObjs)
    if (engine::GameObject* go = obj.get()) engine::Destroy(go);
  m_TempAddObjs.clear();
  // A trail flight gives its item back by itself once landed (and the pool may have handed it
  // out again since): only the items still waiting in the grid go back from here. The dialog's
  // flights are given back only by their sequence, which the close has cut short.
  engine::Transform* grid = customGridLayout ? customGridLayout->transform() : nullptr;
  // An item still under the grid has not set off, so it is ours to recycle; one with another
  // parent is skipped. If the grid itself is gone, nothing is recycled here, because waiting and
  // flying items can no longer be told apart.
  for (auto& item : m_FlyItems)
    if (FlyPropItem* fly = item.get(); fly && grid && fly->transform()->parent() == grid)
      TesselFramework::EffectMgr::S()->RecycleEffect(fly->gameObject());
  m_FlyItems.clear();
  // No parent test here: a dialog item goes back wherever it is in its flight.
  for (auto& item : m_DialogFlyItems)
    if (FlyPropItem* fly = item.get())
      TesselFramework::EffectMgr::S()->RecycleEffect(fly->gameObject());
  // Cleared so that a later close cannot recycle the same objects again after the pool has handed
  // them out.
  m_DialogFlyItems.clear();
}

void HomePanel::EndTaskTime() {
  // The loop goes over pointers so that -1 is written into the members themselves; with copies, a
  // second call would cancel the old ids again.
  for (int32_t* id : {&_taskCountDownTimer, &_tourTime}) {
    if (*id == -1) continue;
    TesselFramework::Timer::S()->Cancel(*id);
    *id = -1;
  }
}

}  // namespace MainGame
