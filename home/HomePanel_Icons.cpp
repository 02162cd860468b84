// The home screen's feature icons and side buttons: when each shows, its red dot, its
// countdown and its tap. Sections: creation, daily challenge and topics, tournament, theme,
// profile, daily tasks, stamps, garden, bees, word pass, hidden temple, hangman, event icons,
// red dots, taps.
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Animation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Text.h"
#include "flow/features/FunctionMgr.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "home/FunctionTime.h"
#include "home/HomeFeatureEntries.h"
#include "home/HomeFeatureStatus.h"
#include "home/HomeGuide.h"
#include "home/HomeHost.h"
#include "home/HomeIconHandler.h"
#include "home/HomeIconRules.h"
#include "home/HomePanel.h"
#include "home/HomeViewSetters.h"
#include "home/themes/ThemeMgr.h"
#include "playerdata/Define.h"
#include "playerdata/GameData.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/AccountData.h"
#include "playerdata/records/DCData.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/records/GardenData.h"
#include "playerdata/records/HangManData.h"
#include "playerdata/records/NewAchieveSaveData.h"
#include "playerdata/records/SaveProgressData.h"
#include "playerdata/records/StampSaveData.h"
#include "playerdata/records/TournamentSaveData.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

using Feature = FunctionMgr::FunctionEnum;
using TesselFramework::DateHelper;
using TesselFramework::GlideHelper;
using TesselFramework::UIMgr;

using home_view::SetShown;
using home_view::SetText;

namespace {

void Enable(const engine::Ref<engine::Image>& ref, bool on) {
  if (engine::Image* image = ref.get()) image->set_enabled(on);
}
// Leaves an empty handle behind, so a second call does nothing and the field is ready to take a
// new timer.
void Kill(engine::Tween& tween) {
  if (tween.IsActive()) tween.Kill();
  tween = engine::Tween();
}
std::string Localise(const std::string& key) {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key);
}
template <class T>
T* Record() {
  return SaveDataMgr::Data<T>();
}

// The grey look of a locked button.
std::shared_ptr<engine::Material> MakeGrayMaterial() {
  // Registers the shader only when the lookup fails, so a panel created later reuses the one
  // already there.
  std::shared_ptr<engine::Shader> shader = engine::Shader::Find("UIGrayShader");
  if (!shader) shader = engine::Shader::Register("UIGrayShader");
  auto material = std::make_shared<engine::Material>(shader);
  material->SetColor("_GrayColor", engine::Color{0.3f, 0.59f, 0.11f, 1});
  return material;
}

// RefreshDailyTask and RefreshStampBtn pass nullptr here to take the grey look off again once a
// button is unlocked.
void SetMaterial(const engine::Ref<engine::Image>& ref, std::shared_ptr<engine::Material> m) {
  if (engine::Image* image = ref.get()) image->set_material(std::move(m));
}

}  // namespace

// --- Creation ------------------------------------------------------------------------------------

void HomePanel::InitIconButtons() {
  // The language list and the grey material must exist before the first refresh:
  // RefreshHangmanShow reads the list, and the locked daily-task and stamp buttons would get a
  // null material, the same as unlocked ones.
  m_HangmanLans = HomeIconRules::HangmanLanguages();
  grayMaterial = MakeGrayMaterial();
  // A button that is not bound is skipped. Listeners are added and not removed here, so this
  // should run once per panel or a tap could run its action twice.
  auto wire = [this](const engine::Ref<engine::Button>& ref, void (HomePanel::*op)()) {
    if (engine::Button* b = ref.get()) b->onClick().AddListener({this, op});
  };
  wire(levelSelectBtn, &HomePanel::OnClickLevelSelect);
  wire(scoreBtn, &HomePanel::OnClickScoreBtn);
  // The big and the small button share one action; RefreshDCAndTopicBtns decides which of them the
  // player sees.
  wire(bigDcBtn, &HomePanel::OnClickDcBtn);
  wire(smallDcBtn, &HomePanel::OnClickDcBtn);
  wire(bigTopicBtn, &HomePanel::OnClickTopicBtn);
  wire(smallTopicBtn, &HomePanel::OnClickTopicBtn);
  wire(accountBtn, &HomePanel::OnAccountClick);
  wire(dailyTaskBtn, &HomePanel::OnDailyTaskBtnClick);
  wire(stampBtn, &HomePanel::OnStampBtnClick);
  wire(tournamentBtn_Button, &HomePanel::OnClickTournament);
  wire(gardenBtn_MyButton, &HomePanel::OnGardenClick);
  wire(wordPassBtn, &HomePanel::OnWordPassGroupBtnClick);
  wire(hiddenBtn, &HomePanel::OnHiddenTempleClick);
  wire(hangmanBtn, &HomePanel::OnHangmanBtnClick);
  InitIconHandler();
}

void HomePanel::InitIconHandler() {
  auto xmas = std::make_shared<XmasGameIconHandler>();
  xmas->homePanel = this;
  // The guide reference is copied at this point, so homeGuide has to be bound before the handler
  // is created.
  xmas->homeGuide = homeGuide;
  xmas->iconObj = xmasPetGo;
  xmas->btn = xmasGameBtn;
  xmas->redImg = xmasRed;
  if (engine::Button* b = xmasGameBtn.get()) {
    xmas->guideObj = b->gameObject()->rectTransform();
    // The listener holds the handler weakly. The panel's m_XmasGameIconHandler is what keeps it
    // alive, so once CloseIconTimers resets that field a tap on the icon does nothing.
    b->onClick().AddListener([h = std::weak_ptr<XmasGameIconHandler>(xmas)] {
      if (auto live = h.lock()) live->OnBtnClick();
    });
  }
  xmas->leftTimeText = xmasLeftText;
  m_XmasGameIconHandler = std::move(xmas);
  // The word-search icon comes with its side mode.
}

// --- Daily challenge and topics ------------------------------------------------------------------

void HomePanel::RefreshDCAndTopicBtns() {
  // The topic button needs both the test group and the saved unlock; either alone leaves it out of
  // the layout.
  const bool topic =
      GameUtility::IsTestLevelTheme() && SaveDataMgr::S().GetGameData().topicUnlocked;
  const bool dc = GameUtility::IsDcReady();
  const HomeIconRules::DcTopicLayout layout = HomeIconRules::DcAndTopic(dc, topic);
  SetShown(bigDcBtn, layout.bigDc);
  SetShown(bigTopicBtn, layout.bigTopic);
  SetShown(smallDcBtn, layout.smallDc);
  SetShown(smallTopicBtn, layout.smallTopic);
  // These two fields tell the guide chain which button to point at. A layout that shows neither
  // button leaves the earlier targets in place, so the guide steps check that the target is active
  // before using it.
  if (layout.bigDc) m_DcGuideObj = bigDcBtn;
  if (layout.bigTopic) m_TopicGuideObj = bigTopicBtn;
  // The small buttons are handled as a pair, so the small daily-challenge button alone decides
  // both targets.
  if (layout.smallDc) {
    m_DcGuideObj = smallDcBtn;
    m_TopicGuideObj = smallTopicBtn;
  }
  if (engine::CanvasGroup* group = dcAndTopicBtnGroup.get())
    group->set_blocksRaycasts(layout.blocksRaycasts);
  if (engine::CanvasGroup* group = levelBtnGroup.get())
    if (auto* rt = dynamic_cast<engine::RectTransform*>(group->transform()))
      rt->set_anchoredPosition({0, layout.levelGroupY});
}

void HomePanel::RefreshDcDate() {
  const base::DateTime now = base::DateTime::Now();
  const std::string day = std::to_string(now.Day());
  SetText(dcDateText, day);
  SetText(dcDateTextNew, day);
  const DCData* dc = &SaveDataMgr::S().GetDcData();
  // The list is searched for today's day of the month: on the 14th the stars light up if it holds
  // 14. Month and year are not compared, so the list is expected to cover the current month only.
  const bool finished = dc && std::find(dc->finishDays.begin(), dc->finishDays.end(), now.Day()) !=
                                  dc->finishDays.end();
  Enable(dcStartOnImg, finished);
  Enable(dcStarOnImgNew, finished);
}

// --- Tournament ----------------------------------------------------------------------------------

void HomePanel::RefreshTournamentShow() {
  // The red dot is cleared first, so every path that ends in HideTournament leaves it off without
  // further code.
  SetShown(tournamentRed, false);
  const TournamentSaveData* save = &SaveDataMgr::S().GetTournamentSaveData();
  bool show = false;
  bool finished = false;
  // The tournament is asked only once it is unlocked.
  if (GameUtility::IsTournamentUnlocked()) {
    TournamentHost& tour = TournamentHost::Current();
    HomeFeatureStatus& status = HomeFeatureStatus::Current();
    const int32_t season = tour.GetCurSeasonId();
    // A negative season id means there is nothing to show, and a season without a config is
    // treated the same way.
    if (season >= 0 && status.HasTournamentConfig(season)) {
      if (tour.IsTournamentActive()) {
        show = true;
        // While the tournament is active the labels show a countdown, unless the status has moved
        // to the next week and this week is not yet cleaned; then the icon says it is finished.
        if ((save && save->isCleanCurWeek) || !status.IsNextTournamentWeek())
          RefreshEndTime();
        else
          finished = true;
      } else if (save && save->self && save->self->rank != -1 &&
                 status.TournamentRewardGems(save->self->rank) > 0 && !save->isCleanCurWeek) {
        // An inactive tournament keeps its icon only while a reward waits: the saved rank must not
        // be -1, must earn more than 0 gems, and the week must not be cleaned yet.
        show = finished = true;
      }
    }
  }
  if (!show) {
    HideTournament();
  } else {
    // Nothing is written here in the other case, because RefreshEndTime has already put the
    // remaining time into the same two labels.
    if (finished) {
      SetText(tournamentDesc, Localise("finished"));
      SetText(tournamentDesc_sinew, Localise("finished"));
    }
    SetShown(tournamentRed, finished);
    SetShown(tournamentBtnGo, true);
    // The icon comes in two stages: the intro clip plays while the normal icon is hidden, and
    // ShowTournamentBtn swaps them when the clip ends.
    SetShown(tournamentObj, false);
    SetShown(tournamentSinew, true);
    engine::SkeletonGraphic* sinew =
        tournamentSinew ? tournamentSinew->GetComponent<engine::SkeletonGraphic>() : nullptr;
    engine::AnimationState* state = sinew ? sinew->animationState() : nullptr;
    std::shared_ptr<engine::TrackEntry> clip =
        state ? state->SetAnimation(0, "animation", false) : nullptr;
    if (clip) {
      // The clip may end after the panel has gone, so the callback holds a reference it can test
      // and not a plain pointer.
      clip->onComplete = [self = engine::Ref<HomePanel>(this)](engine::TrackEntry&) {
        if (HomePanel* home = self.get()) home->ShowTournamentBtn();
      };
    } else {
      // With no skeleton or no clip there is no end event to wait for, so the swap happens at
      // once; otherwise the normal icon would stay hidden.
      ShowTournamentBtn();
    }
  }
  RefreshTournamentText();
}

void HomePanel::ShowTournamentBtn() {
  SetShown(tournamentBtnGo, true);
  SetShown(tournamentObj, true);
  SetShown(tournamentSinew, false);
}

void HomePanel::HideTournament() {
  SetShown(tournamentBtnGo, false);
  SetShown(tournamentSinew, false);
  SetShown(tournamentObj, false);
}

void HomePanel::RefreshTournamentText() {
  const TournamentSaveData* save = &SaveDataMgr::S().GetTournamentSaveData();
  // Without a previous season or an own entry the rank labels keep their last text.
  if (!save || save->preSeasonId == -1 || !save->self) return;
  const std::string rank = std::to_string(save->self->rank);
  SetText(tourRankText_Text, rank);
  SetText(tournamentRankText_Text, rank);
}

void HomePanel::RefreshEndTime() {
  // The old timer is cancelled before its id is overwritten; a lost id could no longer be
  // cancelled, and each refresh would add one more timer.
  if (_tourTime != -1) TesselFramework::Timer::S()->Cancel(_tourTime);
  // Writes the text immediately, so the labels do not show an old value until the first tick.
  RefreshTourText(0);
  _tourTime = TesselFramework::Timer::S()->Post2Really({this, &HomePanel::RefreshTourText}, 1, -1);
}

void HomePanel::RefreshTourText(int) {
  const std::string text =
      DateHelper::FormatLeftTimeTwo(HomeIconRules::TournamentEndSeconds(base::DateTime::Now()));
  SetText(tournamentDesc, text);
  SetText(tournamentDesc_sinew, text);
}

// --- Theme ---------------------------------------------------------------------------------------

void HomePanel::RefreshThemeUI() {
  // Set before the early return below, so the dot is kept up to date in the elderly home too,
  // which skips the theme progress.
  Enable(themeBtnRedDotImg,
         DailyTaskFirstUnlock() || SaveDataMgr::S().GetGameData().hasNewActivityBlockSkin);
  if (GameUtility::IsTestElderlyHome()) return;
  const int32_t level = SaveDataMgr::S().GetLevelData().unlockLevel;
  const ThemeConfig* next = ThemeMgr::S().GetNextUnlockThemeConfig(level);
  // When no further theme is left to unlock, next is null; the rule is told so by its first
  // argument and gets zeros for the values that would come from the config.
  const HomeIconRules::ThemeProgress progress = HomeIconRules::ThemeProgressFor(
      next != nullptr, next ? ThemeMgr::S().GetNeed(*next) : 0, next ? next->unlock : 0, level);
  SetText(themeCountText, progress.text);
  if (engine::Image* fill = themeProgressImg.get()) fill->set_fillAmount(progress.fill);
  SetShown(themeCountBg, progress.shown);
}

bool HomePanel::DailyTaskFirstUnlock() const {
  // DailyTaskMgr.firstUnlock lives for the run with the daily tasks; the record's unlock with its
  // guide not yet seen is the same moment as far as the home screen can tell.
  const DailyTaskData* tasks = &SaveDataMgr::S().GetDailyTaskData();
  return tasks && tasks->Unlocked && !tasks->HasShowGuide;
}

// --- Profile -------------------------------------------------------------------------------------

void HomePanel::RefreshAccountUI() {
  engine::Button* button = accountBtn.get();
  if (!button) return;
  const StampSaveData* stamps = &SaveDataMgr::S().GetStampSaveData();
  const bool together = GameUtility::IsTestAchieveTogether();
  // Any one of three conditions shows the profile button: the achievement variant, the stamp
  // period, or the saved unlock of the head system.
  const bool shown =
      together || GameUtility::IsTestStampPeriod() || (stamps && stamps->headSystemUnlock);
  button->gameObject()->SetActive(shown);
  if (!shown) return;
  const AccountData* account = &SaveDataMgr::S().GetAccountData();
  const std::string head = account && account->headImg ? *account->headImg : std::string();
  const std::string board = account && account->headBoard ? *account->headBoard : std::string();
  const DailyTaskData* tasks = &SaveDataMgr::S().GetDailyTaskData();
  const NewAchieveSaveData* achieve = &SaveDataMgr::S().GetNewAchieveData();
  int32_t claimable = 0;
  if (tasks)
    claimable =
        static_cast<int32_t>(std::count_if(tasks->AchieveStates.begin(), tasks->AchieveStates.end(),
                                           [](const auto& a) { return a.State == 1; }));
  // Four separate reasons light the dot. Claimable achievements count only in the achievement
  // variant, and newly unlocked boards only in its newer form, so a saved count alone may not
  // show.
  const bool red =
      (stamps && stamps->homeStampHeadTip) || (together && claimable > 0) ||
      (achieve && achieve->unlockBoardCount > 0 && GameUtility::IsTestNewAchieveTogether()) ||
      (account && account->hasNewFestivalHead);
  Enable(headRedDotImg, red);
  auto& sprites = TesselFramework::SpriteLoader::S();
  // The two images treat a missing value differently: with no saved head the picture keeps its
  // current sprite, while with no saved board the frame is switched off.
  if (engine::Image* image = headImg.get(); image && !head.empty())
    image->set_sprite(sprites.GetSpriteByName(head));
  if (engine::Image* frame = headBoardImg.get()) {
    frame->set_enabled(!board.empty());
    if (!board.empty()) frame->set_sprite(sprites.GetSpriteByName(board));
  }
}

// --- Daily tasks ---------------------------------------------------------------------------------

int32_t HomePanel::DailyTaskCanCollectNum() const {
  // DailyTaskMgr.CanCollectNum: the tasks and achievements whose rewards wait.
  const DailyTaskData* tasks = &SaveDataMgr::S().GetDailyTaskData();
  if (!tasks) return 0;
  auto claimable = [](const auto& list) {
    return static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [](const auto& s) { return s.State == 1; }));
  };
  // State 1 marks a reward waiting to be collected. For example, star states 1, 2, 1 and
  // achievement states 0, 1 give 2 + 1 = 3, the number on the daily-task badge.
  return claimable(tasks->TaskStarStates) + claimable(tasks->AchieveStates);
}

void HomePanel::RefreshDailyTask() {
  SetShown(dailyTaskBtn, true);
  // The two branches set the same widgets to opposite states, so the method can run again at any
  // time, before or after the unlock. A widget added to one branch needs its counterpart in the
  // other.
  if (GameUtility::IsDailyTaskUnlock()) {
    SetShown(dailyTaskLock, false);
    SetShown(taskTopBar, true);
    SetMaterial(dailyTaskBtnBg, nullptr);
    SetMaterial(dailyTaskBtnIcon, nullptr);
    const int32_t count = DailyTaskCanCollectNum();
    SetShown(dailyTaskRedPoint, count > 0);
    SetText(dailyTaskCompleteNum, std::to_string(count));
  } else {
    SetText(starTaskUnlockLevelText, HomeIconRules::LockLevelText(Define::starTaskUnlockLevel()));
    SetMaterial(dailyTaskBtnBg, grayMaterial);
    SetMaterial(dailyTaskBtnIcon, grayMaterial);
    SetShown(dailyTaskRedPoint, false);
    SetShown(dailyTaskLock, true);
    SetShown(taskTopBar, false);
  }
}

void HomePanel::OnDailyTaskPanelClose() {
  RefreshDailyTask();
  // Where the closed daily-task screen wants to go belongs to the daily tasks; none is asked
  // for while they are not part of the game.
  RefreshDailyTask();
}

// --- Stamps --------------------------------------------------------------------------------------

void HomePanel::RefreshStampBtn() {
  engine::Button* button = stampBtn.get();
  if (!button) return;
  const StampSaveData* stamps = &SaveDataMgr::S().GetStampSaveData();
  // In the stamp period the button is hidden until its guide is finished and then appears with no
  // lock and no red dot. Outside it the button is always visible, and grey with its unlock level
  // until stamps open.
  if (GameUtility::IsTestStampPeriod()) {
    const bool shown = stamps && stamps->stampPeriodGuideFinish;
    button->gameObject()->SetActive(shown);
    if (!shown) return;
    SetMaterial(stampBtnBg, nullptr);
    SetMaterial(stampBtnIcon, nullptr);
    SetShown(stampLock, false);
    SetShown(stampRedPoint, false);
    return;
  }
  button->gameObject()->SetActive(true);
  if (!GameUtility::IsStampUnlock()) {
    SetText(stampUnlockLevelText, HomeIconRules::LockLevelText(Define::stampUnlockLevel()));
    SetMaterial(stampBtnBg, grayMaterial);
    SetMaterial(stampBtnIcon, grayMaterial);
    SetShown(stampRedPoint, false);
    SetShown(stampLock, true);
  } else {
    SetMaterial(stampBtnBg, nullptr);
    SetMaterial(stampBtnIcon, nullptr);
    SetShown(stampRedPoint, stamps && stamps->tip);
    SetShown(stampLock, false);
  }
}

// --- Garden race ---------------------------------------------------------------------------------

void HomePanel::RefreshGarden() {
  engine::Button* button = gardenBtn_MyButton.get();
  if (!button) return;
  // Hidden first, so the early return below leaves no icon behind for a garden that is locked or
  // over.
  button->gameObject()->SetActive(false);
  const GardenData* garden = &SaveDataMgr::S().GetGardenData();
  if (!FunctionMgr::S().IsUnlock(Feature::GardenMission) || !garden || garden->isOver) return;
  button->gameObject()->SetActive(true);
  SetText(gardenLevel, std::to_string(HomeFeatureStatus::Current().GardenRank()));
  RefreshGardenRed();
  // A refresh can come while the countdown is running, so a timer is made only if none is active.
  // The callback uses this panel directly, which is why CloseIconTimers has to end it.
  if (!_gardenTween.IsActive())
    _gardenTween = GlideHelper::AddTimer(
        -1, 1, [this] { RefreshGardenTime(); }, button->gameObject(), true);
}

void HomePanel::RefreshGardenTime() {
  // The time left is worked out from the clock on each tick and not counted down, so a late or
  // missed tick does not make the label drift.
  const int32_t left = HomeIconRules::SecondsLeft(base::DateTime::Now(),
                                                  HomeFeatureStatus::Current().GardenEndTime());
  SetText(gardenLeftTime, DateHelper::FormatLeftTimeTwo(left));
}

void HomePanel::RefreshGardenRed() {
  const GardenData* garden = &SaveDataMgr::S().GetGardenData();
  SetShown(gardenRed, garden && garden->isWin);
}

bool HomePanel::PlayButterflyAnim() {
  const int32_t count = HomeLevelRewards::Current().TakeLevelReward(PropEnum::Butterfly);
  // Returns true only if the clip really started: no butterflies and no animation component both
  // give false.
  if (count <= 0) return false;
  engine::Animation* anim = gardenBtn_Animation.get();
  if (!anim) return false;
  anim->Play("Add_Anim_demo_4");
  return true;
}

// --- Bees ----------------------------------------------------------------------------------------

void HomePanel::RefreshBeeNum() {
  engine::GameObject* obj = beeNumObj.get();
  if (!obj) return;
  PropMgr& props = PropMgr::S();
  // The old countdown is stopped before anything is decided, otherwise its next tick could write a
  // time over the plain number of bees.
  Kill(_timeBeeTweener);
  // A timed bee takes precedence: while one is running, the label shows its remaining time and the
  // number of ordinary bees is not shown.
  if (props.IsEnough(PropEnum::TimeBee, 1)) {
    obj->SetActive(true);
    const int32_t left = props.GetTimePropLeftTime(PropEnum::TimeBee);
    // Asks for the remaining time on every tick, so time gained while the countdown runs shows up
    // in the label.
    auto tick = [this] {
      SetText(beeNumTxt,
              DateHelper::FormatLeftTimeTwo(PropMgr::S().GetTimePropLeftTime(PropEnum::TimeBee)));
    };
    // The length is at least 1, so even a remaining time of 0 gives a timer that completes and
    // triggers the refresh below.
    _timeBeeTweener = GlideHelper::AddTimer(std::max(left, 1), 1, tick, obj, true);
    // At the end the whole method runs again: it falls back to the ordinary bees if the time is
    // used up, or starts a new countdown if more was added meanwhile.
    _timeBeeTweener.OnComplete([self = engine::Ref<HomePanel>(this)] {
      if (HomePanel* home = self.get()) home->RefreshBeeNum();
    });
    return;
  }
  const int32_t bees = props.GetPropCount(PropEnum::Bee);
  // With 0 bees the whole counter is hidden, so its text is not updated.
  obj->SetActive(bees > 0);
  if (bees > 0) SetText(beeNumTxt, std::to_string(bees));
}

// --- Word pass -----------------------------------------------------------------------------------

void HomePanel::RefreshWordPassShow() {
  engine::GameObject* group = wordPassGroup.get();
  if (!group) return;
  if (!GameUtility::IsTestWordPass()) {
    group->SetActive(false);
    return;
  }
  FunctionMgr& functions = FunctionMgr::S();
  // The first argument is a plain true because the test group has already been checked above.
  const bool shown = HomeIconRules::WordPassShown(
      true, functions.IsFunctionUnlock(Feature::WordPass), functions.GetEndTime(Feature::WordPass),
      functions.GetFunctionCurTime());
  group->SetActive(shown);
  if (!shown) return;
  // The icon can be shown while the feature is unlocked but not active. There is no time to
  // display then, so the time label goes and the icon moves to local height -12.
  if (!functions.IsFunctionActive(Feature::WordPass)) {
    SetShown(wordPassTimeObj, false);
    if (engine::Transform* icon = wordPassIconObj.get()) icon->set_localPosition({0, -12, 0});
  }
  const HomeIconRules::WordPassLabel label =
      HomeIconRules::WordPassLabelFor(TesselFramework::I18NMgr::S().language());
  SetText(wordPassLevelText, label.text);
  Enable(wordPassIcon, label.iconEnabled);
  RefreshWordPassRed();
  m_WordPassLeftTime = functions.GetLeftTime(Feature::WordPass);
  if (m_WordPassLeftTime > 0) {
    SetText(wordPassLeftTimeText, DateHelper::FormatLeftTimeTwo(m_WordPassLeftTime));
    // Only one timer runs at a time. If one is already going, the refresh just renews
    // m_WordPassLeftTime, and the running timer counts on from the new value.
    if (m_WordPassTimerId == -1)
      m_WordPassTimerId = TesselFramework::Timer::S()->Post2Really(
          {this, &HomePanel::OnWordPassTimerTick}, 1, m_WordPassLeftTime);
  }
}

void HomePanel::OnWordPassTimerTick(int) {
  // Starting from 3, the first two ticks show 2 and 1; the third reaches 0, hides the whole group
  // and stops the timer.
  m_WordPassLeftTime -= 1;
  if (m_WordPassLeftTime >= 1) {
    SetText(wordPassLeftTimeText, DateHelper::FormatLeftTimeTwo(m_WordPassLeftTime));
    return;
  }
  SetShown(wordPassGroup, false);
  if (m_WordPassTimerId != -1) TesselFramework::Timer::S()->Cancel(m_WordPassTimerId);
  // -1 means no timer is running. Without this reset RefreshWordPassShow would not start another
  // countdown.
  m_WordPassTimerId = -1;
}

void HomePanel::RefreshWordPassRed() {
  SetShown(wordPassRed, SaveDataMgr::S().GetGameData().HasNotFinishFreeReward());
}

// --- Hidden temple -------------------------------------------------------------------------------

void HomePanel::RefreshHiddenTemple() {
  engine::GameObject* group = hiddenTempleGo.get();
  if (!group) return;
  // Hidden first, so both early returns below leave the icon off.
  group->SetActive(false);
  FunctionMgr& functions = FunctionMgr::S();
  if (!functions.IsFunctionUnlock(Feature::HiddenTemple)) return;
  const bool active = functions.IsFunctionActive(Feature::HiddenTemple);
  if (!HomeIconRules::HiddenTempleShown(
          true, active, functions.GetActivityEndTime(Feature::HiddenTemple), base::DateTime::Now()))
    return;
  group->SetActive(true);
  RefreshHiddenTempleRed();
  RefreshHiddenTempleTimer();
  // Shown but not active means no countdown. With the value at 0 the next RefreshHiddenTempleTimer
  // call takes it to -1, which keeps the time background hidden.
  if (!active) {
    _hiddenLeftTime = 0;
    return;
  }
  _hiddenLeftTime = functions.GetLeftTime(Feature::HiddenTemple);
  if (_hiddenLeftTime > 0) {
    SetText(hiddenText, DateHelper::FormatLeftTimeTwo(_hiddenLeftTime));
    // Unlike the garden timer, this one has a fixed length taken from the time left, so the old
    // timer is replaced on each refresh.
    Kill(_hiddenTweenTimer);
    // The timer is tied to the label's object, or to the whole icon if there is no label.
    engine::GameObject* link = hiddenText ? hiddenText->gameObject() : group;
    _hiddenTweenTimer = GlideHelper::AddTimer(
        _hiddenLeftTime, 1, [this] { RefreshHiddenTempleTimer(); }, link, true);
  }
}

void HomePanel::RefreshHiddenTempleTimer() {
  // Once all levels are passed the countdown has no use: the value goes to 0, the timer stops, and
  // the lines below then hide the time background.
  if (HomeFeatureStatus::Current().HiddenTempleAllPass()) {
    _hiddenLeftTime = 0;
    Kill(_hiddenTweenTimer);
  }
  // One call stands for one second, so 10 becomes 9. The field may fall below zero; only the text
  // is held at 0.
  _hiddenLeftTime -= 1;
  SetShown(hiddenLeftBg, _hiddenLeftTime > 0);
  SetText(hiddenText, DateHelper::FormatLeftTimeTwo(std::max(_hiddenLeftTime, 0)));
}

void HomePanel::RefreshHiddenTempleRed() {
  SetShown(hiddenRed, HomeFeatureStatus::Current().HiddenTempleRedPoint());
}

// --- Hangman -------------------------------------------------------------------------------------

void HomePanel::RefreshHangmanShow() {
  engine::GameObject* group = hangmanGo.get();
  if (!group) return;
  const bool shown =
      HomeIconRules::HangmanShown(FunctionMgr::S().IsFunctionActive(Feature::Hangman),
                                  TesselFramework::I18NMgr::S().language(), m_HangmanLans);
  group->SetActive(shown);
  const HangManData* hangman = Record<HangManData>();
  // The dot invites the player until homeGuideShowed is set. It is off when the icon is hidden or
  // there is no hangman record.
  SetShown(hangmanRed, shown && hangman && !hangman->homeGuideShowed);
}

// --- Event icons and red dots --------------------------------------------------------------------

void HomePanel::RefreshActivityIcon() {
  // The handler is null before InitIconHandler and after CloseIconTimers, and a refresh then does
  // nothing.
  if (m_XmasGameIconHandler) m_XmasGameIconHandler->RefreshIconShow();
}

void HomePanel::RefreshActivityRed() {
  if (m_XmasGameIconHandler) m_XmasGameIconHandler->RefreshIconRed();
}

// Covers only the dots that can be redrawn alone. Those of the tournament, theme, profile, daily
// tasks, stamps and hangman are set inside their own refresh methods.
void HomePanel::RefreshRed() {
  RefreshGardenRed();
  RefreshWordPassRed();
  RefreshHiddenTempleRed();
  RefreshActivityRed();
}

void HomePanel::ShowBtnStarEffect() {
  // Both effects are only ever switched on here, each by its own condition, so one can show
  // without the other.
  if (m_From == 1) SetShown(levelBtnStarEffect, true);
  if (GameUtility::IsTestNewHomeAnim()) SetShown(levelBtnStarLightEffect, true);
}

void HomePanel::CloseIconTimers() {
  // The callbacks of these three timers use the panel directly, so they must end before it goes.
  // Dropping the handler also turns the event icon's tap into a no-op.
  Kill(_gardenTween);
  Kill(_hiddenTweenTimer);
  Kill(_timeBeeTweener);
  m_XmasGameIconHandler.reset();
}

// --- Taps ----------------------------------------------------------------------------------------

void HomePanel::OnClickTopicBtn() {
  PlayerDataHost& reports = PlayerDataHost::Current();
  reports.Report("enter_special_topic");
  reports.Report("click_special_topic");
  // The home screen closes only if the topics really opened; otherwise the player would be left
  // without a screen. The other taps that go through HomeFeatureEntries follow the same rule.
  if (HomeFeatureEntries::Current().OpenTopics()) CloseSelfPanel();
}

void HomePanel::OnAccountClick() {
  PlayerDataHost::Current().Report("click_profile");
  const StampSaveData* stamps = &SaveDataMgr::S().GetStampSaveData();
  // The second report is for players who have the profile button because of stamps; the
  // achievement variant sends only the first.
  if (!GameUtility::IsTestAchieveTogether() &&
      (GameUtility::IsTestStampPeriod() || (stamps && stamps->headSystemUnlock)))
    PlayerDataHost::Current().Report("click_avatar_stamps");
  if (HomeFeatureEntries::Current().OpenProfile()) CloseSelfPanel();
}

void HomePanel::OnClickLevelSelect() {
  // The button stays hidden (nothing fills the browser's level list), but it leads there.
  UIMgr::S()->OpenPanel(TesselFramework::UIID::LevelSelectPanel);
}

// The tip opens as a dialog, so the home screen stays open behind it.
void HomePanel::OnClickScoreBtn() {
  UIMgr::S()->OpenDialogPanel(TesselFramework::UIID::BrillianceTipPanel);
  PlayerDataHost::Current().Report("click_brilliance");
}

void HomePanel::OnWordPassGroupBtnClick() {
  // The flag is copied before it is reset, so only the first tap after the guide opens the word
  // pass as guided.
  const bool guided = m_WordPassFirstUnlock;
  m_WordPassFirstUnlock = false;
  PlayerDataHost::Current().Report("click_wordpass_icon");
  if (HomeFeatureEntries::Current().OpenWordPass(guided)) CloseSelfPanel();
}

void HomePanel::OnHiddenTempleClick() {
  FlowHost::Current().ReportEventByConfig("click_knockblock_icon", false, true);
  if (HomeFeatureEntries::Current().OpenHiddenTemple()) CloseSelfPanel();
}

void HomePanel::OnHangmanBtnClick() {
  // The report must read m_HangManGuide before the next line resets it; later taps then count as
  // unguided.
  PlayerDataHost::Current().Report("click_Hangman_icon", "guide",
                                   HomeIconRules::HangmanGuideParam(m_HangManGuide));
  m_HangManGuide = false;
  // Switching the background music stops the home music.
  TesselFramework::AudioMgr::S()->PlayBg("night_bgm");
  if (HomeFeatureEntries::Current().OpenHangman()) CloseSelfPanel();
}

void HomePanel::OnClickStampBtn() {
  if (HomeFeatureEntries::Current().OpenStamps()) CloseSelfPanel();
  // The guide is hidden whether or not the stamp screen opened.
  if (HomeGuide* guide = homeGuide.get()) guide->Hide();
  PlayerDataHost::Current().Report("click_stamp_icon");
}

}  // namespace MainGame
