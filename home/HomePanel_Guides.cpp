// The home screen's one-time guides and the chain that picks the next one (ShowGuide). Sections:
// the guide layer, the chain, the guide steps, the star-task light trail.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Animation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "flow/features/FunctionMgr.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "home/HomeFeatureEntries.h"
#include "home/HomeGuide.h"
#include "home/HomeHost.h"
#include "home/HomeIconHandler.h"
#include "home/HomePanel.h"
#include "playerdata/Define.h"
#include "playerdata/GameData.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/cloud/FBSaveDataDialogPanel.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/records/FunctionData.h"
#include "playerdata/records/HangManData.h"
#include "playerdata/records/StampSaveData.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

using Feature = FunctionMgr::FunctionEnum;
using TesselFramework::UIMgr;

namespace {

std::string Tip(const std::string& key) {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key);
}

// A null button counts as not ready, so callers can pass a reference's get() without testing it
// first.
bool ActiveAndEnabled(engine::Button* button) {
  return button && button->gameObject()->activeInHierarchy() && button->enabled();
}

// Theme and hangman call this as their guide is added, so that guide is spent at once; word pass
// and hidden temple call it only from the tap, so theirs stays due until the button is pressed.
void RemoveNewState(Feature feature) {
  if (auto* functions = &SaveDataMgr::S().GetFunctionData())
    functions->RemoveFunctionNewState(static_cast<int32_t>(feature));
}

void PlaySound(const char* name) {
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySound(name);
}

}  // namespace

// --- The guide layer -----------------------------------------------------------------------------

void HomePanel::SortGuideLayer() {
  // Above the screen and its top bar (a depend panel one order up), so the dim covers both.
  HomeGuide* guide = homeGuide.get();
  // With no guide or no canvas the sorting order is left as it was.
  engine::Canvas* layer = guide ? guide->guideCanvas.get() : nullptr;
  if (!layer) return;
  int order = maxSortingOrder();
  if (TopBarPanel* bar = UIMgr::S()->FindPanel<TopBarPanel>())
    if (engine::Canvas* barCanvas = bar->gameObject()->GetComponent<engine::Canvas>())
      order = std::max(order, barCanvas->sortingOrder());
  // For example, a screen at order 10 with its bar at 11 puts the guide at 13, and without a bar
  // at 12. Taking the maximum keeps the guide on top even if the bar sorts below the screen.
  layer->set_sortingOrder(order + 2);
}

bool HomePanel::IsGuideShowing() const {
  const HomeGuide* guide = homeGuide.get();
  return guide && guide->IsShowing();
}

// A guide on button: the tap on the control (besides its own action) hides the guide; the
// listener stays on the button for the life of the screen.
void HomePanel::AddGuideOn(engine::Button* button, const std::string& tipKey, bool reverse,
                           bool force, std::function<void()> onTap) {
  // Returns without a word when the guide or the button is absent, so a step that must not be lost
  // tests its button before it changes any saved state.
  HomeGuide* guide = homeGuide.get();
  if (!guide || !button) return;
  // Hide runs before the extra action: the daily-challenge action runs the chain again, and hiding
  // afterwards would take away the guide that chain had just added.
  button->onClick().AddListener([g = engine::Ref<HomeGuide>(guide), tap = std::move(onTap)] {
    if (HomeGuide* live = g.get()) live->Hide();
    if (tap) tap();
  });
  SortGuideLayer();
  guide->AddHomeGuideInfo(
      HomeGuideInfo(button->gameObject()->rectTransform(), Tip(tipKey), reverse, force));
}

// --- The chain -----------------------------------------------------------------------------------

void HomePanel::ShowGuide() {
  // A step that shows something returns; one whose conditions fail falls through. A few return
  // with nothing shown because their button is not ready, and that holds back all later steps
  // until another call. The order of the steps is therefore their priority.
  HomeFeatureEntries& entries = HomeFeatureEntries::Current();
  // 1. Pop-ups first; each that opens ends this call (their close runs the chain again).
  if (entries.TryShowPrePermission() || entries.TryShowAchieveRewardPop() ||
      entries.TryOpenChristmasDialog() || entries.TryShowStampPeriodTip())
    return;
  GameData& game = SaveDataMgr::S().GetGameData();
  const bool dcReady = GameUtility::IsDcReady();
  engine::Button* dcTarget = m_DcGuideObj.get();
  // Given to both daily-challenge guides so the chain goes on after the tap, unless the tap led
  // into a challenge. As the listener stays on the button, later taps run the chain again too.
  auto dcTap = [self = engine::Ref<HomePanel>(this)] {
    HomePanel* home = self.get();
    if (home && !FlowHost::Current().IsInChallenge()) home->ShowGuide();
  };
  // 2. The daily challenge opens.
  if (!game.dcUnlockTiped && dcReady && dcTarget && dcTarget->gameObject()->activeInHierarchy()) {
    // Both flags are set together. With only the first one set, the next call would meet the
    // conditions of step 3 and announce a move to a player who has just seen the unlock.
    game.SetDcUnlockTip();
    game.SetDcMoveGuideShowed(true);
    AddGuideOn(dcTarget, "Daily Challenge is unlocked", true, true, dcTap);
    return;
  }
  // 3. The daily challenge moved.
  if (game.dcUnlockTiped && !game.dcMoveGuideShowed && dcReady) {
    // A hidden target ends the chain before the flag is set, so the move guide stays due and the
    // later steps wait for it. In step 2 a hidden target lets the chain go on instead.
    if (!dcTarget || !dcTarget->gameObject()->activeInHierarchy()) return;
    game.SetDcMoveGuideShowed(true);
    AddGuideOn(dcTarget, "daily_move", true, true, dcTap);
    return;
  }
  // 4.1 Daily tasks unlock.
  if (!ActiveAndEnabled(dailyTaskBtn.get())) return;
  const int32_t level = FlowHost::Current().CurrentLevelNum();
  const DailyTaskData* tasks = &SaveDataMgr::S().GetDailyTaskData();
  if (level >= Define::starTaskUnlockLevel() && tasks && !tasks->Unlocked) {
    // Unlock first, then redraw: RefreshDailyTask chooses between the grey and the open look, and
    // the guide should point at the button in its open state.
    DailyTaskHost::Current().UnlockDailyTask();
    RefreshDailyTask();
    AddGuideOn(dailyTaskBtn.get(), "guide_check_tasks", false, true, nullptr);
    return;
  }
  StampSaveData* stamps = &SaveDataMgr::S().GetStampSaveData();
  const bool stampPeriod = GameUtility::IsTestStampPeriod();
  // 4.2 The stamp-period variant unlocks stamps without a guide.
  if (stamps && stampPeriod && level >= Define::stampUnlockLevel()) {
    // There is no return in this branch, so the later steps still get their turn in the same call.
    stamps->unlocked = true;
    stamps->SetDataDirty();
    RefreshStampBtn();
  }
  if (stamps && !stampPeriod && !stamps->unlocked && level >= Define::stampUnlockLevel()) {
    // 4.3 Stamps unlock with their first ticket.
    if (!ActiveAndEnabled(stampBtn.get())) return;
    // Reached only when the stamp button is ready, so a hidden button leaves both ticket and
    // unlock for a later call. Setting unlocked along with the ticket makes the outer test fail
    // next time, which keeps the gift to a single ticket.
    stamps->ticketGuideShowed = true;
    PropMgr::S().AddProp(PropEnum::Ticket, 1, false);
    stamps->getTicketLevels.push_back(level);
    stamps->unlocked = true;
    stamps->SetDataDirty();
    RefreshStampBtn();
    AddGuideOn(stampBtn.get(), "The STAMP COLLECTION", false, true, nullptr);
    return;
  }
  if (stamps && stamps->isShowAvatarGuide) {
    // 4.4 The first stamp avatar.
    if (!ActiveAndEnabled(accountBtn.get())) return;
    // This flag works the other way round from the "showed" flags above: true means a guide is
    // still owed, and clearing it stops a repeat.
    stamps->isShowAvatarGuide = false;
    stamps->SetDataDirty();
    AddGuideOn(accountBtn.get(), "Redeem a new Stamp", false, true, nullptr);
    return;
  }
  // 4.5
  if (ShowTopicGuide() || TryShowTournamentUnlock() || TryShowTaskStarGuide() ||
      entries.TryShowGardenStarDialog())
    return;
  // 4.6 Themes and skins.
  if (FunctionMgr::S().IsNewFunction(Feature::WordSkin)) {
    RemoveNewState(Feature::WordSkin);
    AddGuideOn(themeBtn.get(), "chang_bg", false, false, nullptr);
    return;
  }
  // 4.7 The cloud-save prompt, once.
  if (level > 49 && !game.fbSaveDataGuideShowed && (!game.fbNetId || game.fbNetId->empty())) {
    // Needs level 50 or higher and no fbNetId, where unset and empty count the same. The flag is
    // set before the dialog opens, so the prompt does not return however it is closed.
    game.SetFbSaveDataGuideShowed();
    UIMgr::S()->OpenDialogPanel<FBSaveDataDialogPanel>(UIMgr::DialogShowType::ShowNew, true,
                                                       nullptr, FBSaveDataDialogArgs{.mode = 0});
    return;
  }
  // 4.8 The pet.
  if (TryShowPetUnlockGuide() || TryShowStartEatGuide()) return;
  // 4.9 The two that never end the chain, then the side modes.
  TryShowWordPassGuide();
  // The results of this call and the one before are dropped, since both methods return false even
  // after adding a guide. One pass can thus add word pass, hidden temple and one side mode.
  TryShowHiddenGuide();
  if (!TryShowHangManGuide()) TryShowActivityGuide();
}

// --- The guide steps -----------------------------------------------------------------------------

bool HomePanel::ShowTopicGuide() {
  if (GameUtility::HasShowThemeLevelGuide()) return false;
  // RefreshDCAndTopicBtns points m_TopicGuideObj at the big or the small topic button, so the
  // layout has to be refreshed before the chain can find the right target.
  if (!ActiveAndEnabled(m_TopicGuideObj.get())) return false;
  GM_ShowTopicGuide();
  return true;
}

// Does not ask whether the guide was shown before; that test sits in ShowTopicGuide, so a direct
// call shows it again.
void HomePanel::GM_ShowTopicGuide() {
  // One frame later: the chain call returns before the topic guide shows.
  TesselFramework::CustomExtensions::CallWithDelay(this, -1, [self = engine::Ref<HomePanel>(this)] {
    // The panel, the button and the guide are all looked up again here, because any of them may
    // have gone during the delay.
    HomePanel* home = self.get();
    if (!home) return;
    GameUtility::ShowThemeLevelGuide();
    engine::Button* target = home->m_TopicGuideObj.get();
    HomeGuide* guide = home->homeGuide.get();
    if (!target || !guide) return;
    target->onClick().AddListener([g = engine::Ref<HomeGuide>(guide)] {
      if (HomeGuide* live = g.get()) live->Hide();
    });
    HomeGuideInfo step(target->gameObject()->rectTransform(),
                       Tip(GameUtility::IsTestNewThemeTopic() ? "topicHomeGuide"
                                                              : "The Special Topics is unlocked"),
                       false, true);
    // Set before the step is handed over, which is why this method builds its own step and does
    // not use AddGuideOn, which has no parameter for it.
    step.topicGuide = true;
    home->SortGuideLayer();
    guide->AddHomeGuideInfo(step);
  });
}

bool HomePanel::TryShowTournamentUnlock() {
  GameData& game = SaveDataMgr::S().GetGameData();
  if (!GameUtility::IsInTournament() || game.tournamentUnlockTip) return false;
  engine::Button* button = tournamentBtn_Button.get();
  HomeGuide* guide = homeGuide.get();
  engine::GameObject* go = tournamentBtnGo.get();
  if (!button || !guide || !go) return false;
  // Set only after the button, the guide and the icon object are all found; a missing one leaves
  // the unlock tip due for a later call.
  game.SetTournamentUnlockTip(true);
  // RefreshTournamentShow may have hidden the icon or left it in its intro clip, so the parts the
  // guide points at are switched on here.
  go->SetActive(true);
  if (engine::GameObject* obj = tournamentObj.get()) obj->SetActive(true);
  button->gameObject()->SetActive(true);
  button->onClick().AddListener([g = engine::Ref<HomeGuide>(guide)] {
    if (HomeGuide* live = g.get()) live->Hide();
  });
  HomeGuideInfo step(go->rectTransform(), Tip("guide_begin"), true, true);
  if (engine::RectTransform* point = tournamentGuideObj.get()) step.guidePos = point->position();
  SortGuideLayer();
  guide->AddHomeGuideInfo(step);
  return true;
}

bool HomePanel::TryShowTaskStarGuide() {
  HomeHost& host = HomeHost::Current();
  if (!host.IsTaskStarGuide()) return false;
  // Cleared before the animation starts, so the light trail runs once for each time the host
  // raises the flag.
  host.SetTaskStarGuide(false);
  ShowTaskGuideAnim();
  return true;
}

bool HomePanel::TryShowWordPassGuide() {
  if (!FunctionMgr::S().IsNewFunction(Feature::WordPass)) return false;
  // Read by OnWordPassGroupBtnClick, which passes it on to OpenWordPass and resets it.
  m_WordPassFirstUnlock = true;
  PlaySound("pop_show1");
  AddGuideOn(wordPassBtn.get(), "pass_intro", true, true,
             [] { RemoveNewState(Feature::WordPass); });
  PlayerDataHost::Current().Report("wordpass_guide");
  return false;
}

bool HomePanel::TryShowHiddenGuide() {
  if (!FunctionMgr::S().IsNewFunction(Feature::HiddenTemple)) return false;
  PlaySound("pop_show1");
  FlowHost::Current().ReportEventByConfig("knockblock_guide", false, true);
  AddGuideOn(hiddenBtn.get(), "hidden_guide3", true, true,
             [] { RemoveNewState(Feature::HiddenTemple); });
  return false;
}

bool HomePanel::TryShowHangManGuide() {
  const HangManData* hangman = SaveDataMgr::Data<HangManData>();
  FunctionMgr& functions = FunctionMgr::S();
  if (!hangman || hangman->gameGuideStep > 3 || !functions.IsFunctionActive(Feature::Hangman) ||
      !functions.IsNewFunction(Feature::Hangman) || !hangmanBtn.get())
    return false;
  // The mark goes as soon as the guide is added, so this guide is not offered again even if the
  // player ignores it.
  RemoveNewState(Feature::Hangman);
  AddGuideOn(hangmanBtn.get(), "hangman_guide1", true, true, nullptr);
  // Lets OnHangmanBtnClick report whether the tap followed the guide; that method resets it.
  m_HangManGuide = true;
  return true;
}

// Gives false once CloseIconTimers has dropped the handler.
bool HomePanel::TryShowActivityGuide() {
  // The word-search icon's guide comes with its side mode.
  return m_XmasGameIconHandler && m_XmasGameIconHandler->TryShowGuide();
}

// Adds the guide of step 4.6 with no condition and leaves the feature's new mark alone, so it can
// be repeated.
void HomePanel::TestGuide() {
  AddGuideOn(themeBtn.get(), "chang_bg", false, false, nullptr);
}

// --- The star-task light trail -------------------------------------------------------------------

void HomePanel::ShowTaskGuideAnim() {
  engine::Transform* trail = lighTrail.get();
  engine::Button* from = dailyTaskBtn.get();
  if (!trail || !from) return;
  const engine::Vector3 start = from->transform()->position();
  trail->set_position(start);
  trail->gameObject()->SetActive(true);
  // Ends a flight still under way; otherwise two tweens would both move the trail.
  engine::Tweens::Kill(trail);
  PlaySound("light_fly");
  // Without a task bar the end stays at the start, so the trail curves out and comes back to the
  // button.
  engine::Vector3 end = start;
  if (engine::GameObject* bar = taskTopBar.get()) end = bar->transform()->position();
  // The two control points are fixed offsets from the start, whatever the end: a start of (50, 0,
  // 0) gives (150, 100, 100) and (350, 300, 300).
  TesselFramework::GlideHelper::DoBezierMove(trail, start, start + engine::Vector3{100, 100, 100},
                                             start + engine::Vector3{300, 300, 300}, end, 6, 0.1f,
                                             0.8f, 0)
      .SetEase(engine::Ease::InSine)
      .OnComplete([self = engine::Ref<HomePanel>(this)] {
        HomePanel* home = self.get();
        if (!home) return;
        if (engine::Animation* light = home->LightAnimation.get()) light->Play("Top_Home_Anim");
        // The trail stays visible for another 0.3 seconds while the bar's light animation starts,
        // and is then hidden.
        TesselFramework::GlideHelper::Delay(
            0.3f,
            [self] {
              if (HomePanel* live = self.get())
                if (engine::Transform* t = live->lighTrail.get()) t->gameObject()->SetActive(false);
            },
            home->gameObject());
      })
      .SetLink(trail->gameObject());
}

}  // namespace MainGame
