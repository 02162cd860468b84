// MainGamePanel: the features that ride on the word game. The bonus bar pays a bee when full;
// bees fly to word lines and pay coins when their word is found; stamp tickets and tournament
// badges fly from found words to their bars; a collectible on a word line pops up when taken;
// the mission and daily-task buttons show their progress. The features' own rules and records
// are the game's, reached through LevelScreenHost; while a feature is off its bar stays hidden.
//
// Sections: buttons and events; bonus bar and bees; tickets and badges; collectibles and snow;
// missions and daily tasks.
#include <any>
#include <string>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EventID.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/UIID.h"
#include "presentation/resources/SpriteLoader.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/widgets/EffectMgr.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/model/WordLineObjData.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/SideFeatureRules.h"
#include "puzzle/screen/WordList.h"

namespace MainGame {
namespace {

constexpr int32_t kBee = 21;      // inventory item of a bee
constexpr int32_t kTimeBee = 48;  // a timed bee: bees cost nothing while it runs
// Matches the 0.5 s wait plus the 0.8 s flight in ShowBee, and is passed to the word list so that
// its side of the landing keeps the same time. Change either tween length there and this must
// follow.
constexpr float kBeeLandSeconds = 1.3f;
// Gap between paying a full bonus bar and placing its bee; the same delay then separates one full
// bar from the next look at the counter.
constexpr float kSecondRewardDelay = 0.6f;
constexpr float kFlightSeconds = 1.0f;  // ticket and badge flights
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kSnowSeconds = 1.5f;

void PlaySound(const char* name) {
  TesselFramework::AudioMgr::S()->PlaySoundShoot(name);
}

int32_t Id(TesselFramework::UIID id) {
  return static_cast<int32_t>(id);
}

// Grows to 1.1 and back over 0.2 s. The scale is forced to 1 first, so a pulse that starts while
// another is half way does not begin from an enlarged size. For the same reason it suits only
// objects whose resting scale is 1.
void Pulse(engine::Transform* t) {
  if (!t) return;
  t->set_localScale({1, 1, 1});
  engine::Sequence pulse = TesselFramework::GlideHelper::DoSequence();
  pulse.Append(engine::TweenScale(t, kPulseScale, kPulseSeconds))
      .Append(engine::TweenScale(t, 1.0f, kPulseSeconds));
}

// Shared by the ticket and badge flights. Both callers put the object at its start first and then
// list only the control point and the end, so the curve begins wherever the object stands.
engine::PathOptions CurvedFlight() {
  engine::PathOptions o;
  o.type = engine::PathType::CatmullRom;
  o.mode = engine::PathMode::Sidescroller2D;
  o.resolution = 10;
  return o;
}

// The pop-up of a taken ticket or collectible: full alpha, then a fade after 1 s.
void Pop(engine::CanvasGroup* group) {
  if (!group) return;
  // Without this, an older fade still waiting out its delay would cut a new pop-up short: with a
  // second pop 0.9 s after the first, the old fade would start 0.1 s later. After the fade the
  // object stays active at alpha 0.
  engine::Tweens::Kill(group);
  group->gameObject()->SetActive(true);
  group->set_alpha(1);
  engine::TweenFade(group, 0.0f, 0.2f).SetDelay(1.0f);
}

}  // namespace

// --- buttons and events ---

void MainGamePanel::BindBonusButtons() {
  // Skips a button the panel does not have. Listeners are added and none removed, so this is to be
  // called once per panel.
  auto bind = [this](const engine::Ref<engine::Button>& b, void (MainGamePanel::*fn)()) {
    if (b) b->onClick().AddListener({this, fn});
  };
  bind(newMissionBtn, &MainGamePanel::OnMissionBtnClick);
  bind(dailyTaskBtn, &MainGamePanel::OnClickDailyTaskBtn);
  bind(badgeBtn, &MainGamePanel::OnClickkBadgeBtn);
  bind(ticketBarBtn, &MainGamePanel::OnClickTickeBtn);
  bind(dailyRewardBtn, &MainGamePanel::OnDailyRewardBtnClick);
}

// All these ids share one handler. An id added here also needs a case in OnBonusEvent, or it ends
// in the default branch and does nothing.
void MainGamePanel::RegisterBonusEvents() {
  for (EventID id : {EventID::OnNewMissionFirstUnlock, EventID::OnNewMissionNextStage,
                     EventID::OnDailyTaskAndAchieveComplete, EventID::OnStampTicketCollected,
                     EventID::OnBeeGuideDialogPanelClose, EventID::OnTourBadgeRefresh,
                     EventID::OnCollectWordLineObj})
    RegisterEvent(id, TesselFramework::OnEvent(this, &MainGamePanel::OnBonusEvent));
}

// The arguments are untyped. The pointer form of std::any_cast gives null for another type instead
// of throwing, so an event with an unexpected payload is dropped quietly.
void MainGamePanel::OnBonusEvent(int32_t key, TesselFramework::EventArgs& args) {
  switch (static_cast<EventID>(key)) {
    case EventID::OnNewMissionFirstUnlock:
      DoNewMissionFirstUnlock();
      break;
    case EventID::OnNewMissionNextStage:
      RefreshNewMissionState();
      break;
    case EventID::OnDailyTaskAndAchieveComplete:
      RefreshDailyTaskState();
      break;
    case EventID::OnStampTicketCollected:
      ShowStampTicketGot(args);
      break;
    case EventID::OnBeeGuideDialogPanelClose:
      // The second half of placeOrGuide in CheckShowBeeProps: when the guide was opened no bee was
      // placed, so the check runs again once the dialog is gone.
      CheckShowBeeProps(false);
      break;
    case EventID::OnTourBadgeRefresh:
      if (!args.empty())
        if (const auto* p = std::any_cast<engine::Vector3>(&args[0])) DoAddBadgeAnim(*p);
      break;
    case EventID::OnCollectWordLineObj:
      OnCollectWordLineObj(args.empty() ? nullptr : std::any_cast<WordLineObjData>(&args[0]));
      break;
    default:
      break;
  }
}

// --- bonus bar and bees ---

void MainGamePanel::RefreshExtraWordBtn() {
  LevelScreenHost& host = LevelScreenHost::Current();
  // Both parts must hold: the new-topic test alone leaves the button in ordinary levels, and a
  // theme level outside the test keeps it too.
  const bool newTopicLevel = host.IsTestNewThemeTopic() && host.IsInThemeLevel();
  if (extraBtn)
    extraBtn->gameObject()->SetActive(!host.IsNoviceLevel() && host.IsHasExtraWord() &&
                                      !newTopicLevel);
  UpdateBottomSize();
}

// Pays one bee per call while the counter is full, then calls itself again after the delay. The
// chain ends at the first call that finds the counter not full, so it relies on ExtraGetReward to
// use up one full bar each time.
void MainGamePanel::RefreshFindExtra() {
  LevelScreenHost& host = LevelScreenHost::Current();
  if (host.ExtraIsFull()) {
    // The reward is taken and the bee stored at once; only placing it waits. If the panel goes
    // away during the delay, the player still has the bee.
    host.ExtraGetReward();
    host.AddPropSilently(kBee, 1);
    PlaySound("awardCi_full");
    // The bar's parent may still be hidden from the other branch, which switches it off at a count
    // of 0, so it is switched on here for the full bar to be seen.
    if (extraProgress) {
      extraProgress->set_fillAmount(1);
      if (engine::Transform* bar = extraProgress->transform()->parent())
        bar->gameObject()->SetActive(true);
    }
    if (extraBtn)
      TesselFramework::EffectMgr::S()->ShowUIEffectInPanel("ExtraFullEffect",
                                                           extraBtn->transform()->position(), 2.0f,
                                                           uiEffectRoot.get(), maxSortingOrder());
    TesselFramework::CustomExtensions::CallWithDelay(
        this, kSecondRewardDelay, [self = engine::Ref<MainGamePanel>(this)] {
          MainGamePanel* p = self.get();
          if (!p) return;
          // Runs before the flag below is set, so whatever this check asks of the host still sees
          // the state from before the first bonus bee.
          p->CheckShowBeeProps(true);
          LevelScreenHost& h = LevelScreenHost::Current();
          if (!h.HasGetBonusBee()) h.SetHasGetBonusBee();
          // A count of two targets pays the second bee the same way.
          p->RefreshFindExtra();
        });
  } else {
    const int32_t target = host.ExtraTargetCount();
    // The test for a positive target prevents a division by zero; with no target the fill stays as
    // it was. For example, 3 words found of 8 fill the bar to 0.375.
    if (extraProgress && target > 0)
      extraProgress->set_fillAmount(static_cast<float>(host.ExtraNowCount()) /
                                    static_cast<float>(target));
    // The bar under the button shows once there is progress to show, not as an empty pill.
    if (engine::Transform* bar = extraProgress ? extraProgress->transform()->parent() : nullptr)
      bar->gameObject()->SetActive(host.ExtraNowCount() > 0);
  }
  UpdateBottomSize();
}

// With isBonus true the bee was just earned, and one more is placed even if the level already has
// some. With false the level is being checked for bees: those saved in its progress are shown
// again, and a new one is placed only if there are none. Theme, old-mode and function levels do
// neither.
void MainGamePanel::CheckShowBeeProps(bool isBonus) {
  LevelScreenHost& host = LevelScreenHost::Current();
  if (host.IsInThemeLevel() || host.IsOldLevelMode() || host.IsFunctionLevelMode()) return;
  const bool ownsBee = host.PropCount(kBee) > 0 || host.PropCount(kTimeBee) >= 1;
  // Either opens the guide or places one bee, not both. The guide path spends nothing; the bee
  // follows when the dialog's close event brings control back to CheckShowBeeProps.
  auto placeOrGuide = [&] {
    if (host.CheckShowBeeGuideDialog())
      host.OpenDialog(Id(TesselFramework::UIID::BeeGuideDialogPanel), {});
    else
      ShowBee(1);
  };
  // Handled before the look at saved bees, since that would return early and leave the new bee
  // unplaced. The event is reported even when no bee was placed or the guide opened instead.
  if (isBonus) {
    if (ownsBee) placeOrGuide();
    host.ReportEvent("collect_bonusword_bee", {});
    return;
  }
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  if (progress && !progress->beeWords.empty()) {
    // A resumed level: its bees are there already and cost nothing again.
    if (wordList) wordList->ShowExistBeeWord(progress->beeWords);
    return;
  }
  if (ownsBee) placeOrGuide();
}

// The word list picks the words first and returns where the bees must land. If it returns no
// places, the method leaves before any sound, cost or report. The flight is only decoration:
// without BeeAnim the bee is still placed and paid for.
void MainGamePanel::ShowBee(int32_t beeNums) {
  if (beeNums < 1 || !wordList) return;
  std::vector<engine::Vector3> targets = wordList->ShowNewBeeWord(beeNums, kBeeLandSeconds);
  if (targets.empty()) return;
  if (BeeAnim) {
    engine::Transform* root = BeeAniRoot ? BeeAniRoot.get() : BeeAnim->transform()->parent();
    for (const engine::Vector3& p : targets) {
      // The bee aims a little to the right of and below the returned point: (100, 200) gives a
      // target of (130, 176), and the way out then ends at x = 1210.
      const engine::Vector3 target = p + engine::Vector3{30, -24, 0};
      engine::GameObject* bee = engine::Instantiate(BeeAnim.get(), root, false);
      bee->SetActive(true);
      engine::Transform* t = bee->transform();
      // The clone is created without keeping a world position, so it is put on the template
      // explicitly before the tweens read their starting point.
      t->set_position(BeeAnim->transform()->position());
      engine::Ref<engine::GameObject> clone(bee);
      engine::Sequence flight = TesselFramework::GlideHelper::DoSequence();
      // Timeline: 0.5 s wait, 0.8 s flying in while shrinking to 0.3, then 0.5 s out to the right,
      // so each clone is destroyed after 1.8 s. The link ties the sequence to the clone, and the
      // callback tests its reference before destroying it.
      flight.AppendInterval(0.5f)
          .Append(engine::TweenMove(t, target, 0.8f))
          .Join(engine::TweenScale(t, 0.3f, 0.8f))
          .Append(engine::TweenMove(t, target + engine::Vector3{1080, 0, 0}, 0.5f))
          .SetEase(engine::Ease::Linear)
          .SetLink(bee)
          .OnComplete([clone] {
            if (clone) engine::Destroy(clone.get());
          });
      // Swings the child sideways in its own local x while the parent flies, which turns the
      // straight path into a zigzag. The steps of 0.2, 0.4 and 0.2 s add up to the 0.8 s flight
      // after the same wait, so the child is back at 0 when the bee lands. Keep the two sequences
      // in step.
      if (engine::Transform* wings = t->Find("Bee")) {
        engine::Sequence sway = TesselFramework::GlideHelper::DoSequence();
        sway.AppendInterval(0.5f)
            .Append(engine::TweenLocalMoveX(wings, 300, 0.2f))
            .Append(engine::TweenLocalMoveX(wings, -300, 0.4f))
            .Append(engine::TweenLocalMoveX(wings, 0, 0.2f))
            .SetLink(bee);
      }
    }
  }
  PlaySound("use_search");
  LevelScreenHost& host = LevelScreenHost::Current();
  // Charged last, once the bees have their words. While a timed bee runs the stock of ordinary
  // bees is left alone; otherwise placing 1 bee changes it by -1.
  if (host.PropCount(kTimeBee) < 1) host.AddProp(kBee, -beeNums);
  host.ReportEvent("prop_bee_use", {{"num", beeNums}, {"level", host.CurrentLevelNum()}});
}

// --- tickets and badges ---

bool MainGamePanel::RefreshTicketBar() {
  LevelScreenHost& host = LevelScreenHost::Current();
  // The returned value is this rule's answer alone. The theme-level test is applied only to the
  // bar object, so in a theme level the result can be true while the bar is hidden.
  const bool show =
      SideFeatureRules::ShowTicketBar(host.LevelTicketCount(), host.IsTestElderlyAnimation(),
                                      host.IsTestStampPeriod(), host.IsActiveStamp());
  if (goTicketBar) goTicketBar->SetActive(show && !host.IsInThemeLevel());
  return show;
}

void MainGamePanel::RefreshTicketText() {
  LevelScreenHost& host = LevelScreenHost::Current();
  if (txtTicket)
    txtTicket->set_text(std::to_string(host.LevelFoundTicketCount()) + "/" +
                        std::to_string(host.LevelTicketCount()));
}

// Outside the animation test a found ticket only shows the common pop-up and the arguments are not
// read. Inside it, the ticket's own image gives the starting point for a flight to the bar.
void MainGamePanel::ShowStampTicketGot(const TesselFramework::EventArgs& args) {
  LevelScreenHost& host = LevelScreenHost::Current();
  PlaySound("get_bonus");
  if (!host.IsTestElderlyAnimation()) {
    Pop(wordLineItem.get());
    return;
  }
  engine::Image* const* ticket = args.empty() ? nullptr : std::any_cast<engine::Image*>(&args[0]);
  // The payload must hold exactly an engine::Image*. The cast gives a pointer to that pointer, so
  // both levels are tested before use.
  if (!ticket || !*ticket || !imgTicketIcon || !imgAnimTicketIcon) return;
  // Start and end are both expressed in the space of the bar icon's parent and then used as local
  // positions of the flying icon, so that icon must live in the same space or it will start and
  // land elsewhere.
  engine::Transform* space = imgTicketIcon->parent();
  if (!space) return;
  engine::Vector3 start = space->InverseTransformPoint((*ticket)->transform()->position());
  engine::Vector3 end = imgTicketIcon->localPosition();
  // Flattens the path: a ticket lying at another depth would otherwise make the icon drift in z
  // during the flight.
  start.z = end.z = 0;
  const engine::Vector3 control = SideFeatureRules::CurveControlPoint(start, end, offset);
  engine::Transform* icon = imgAnimTicketIcon.get();
  icon->set_localPosition(start);
  icon->gameObject()->SetActive(true);
  engine::TweenLocalPath(icon, {control, end}, kFlightSeconds, CurvedFlight())
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([self = engine::Ref<MainGamePanel>(this)] {
        // The panel can be destroyed during the flight, so the reference is tested before any
        // member is touched. The text changes here and not at the start, so the number goes up as
        // the ticket arrives.
        MainGamePanel* p = self.get();
        if (!p) return;
        if (p->imgAnimTicketIcon) p->imgAnimTicketIcon->gameObject()->SetActive(false);
        Pulse(p->rtTicket.get());
        p->RefreshTicketText();
      });
}

// A badge needs a running tournament and a plain level: a challenge, a theme, old-mode or function
// level, or an active stamp feature each hides it. The result tells the caller whether the badge
// is on.
bool MainGamePanel::RefreshBadgeShow() {
  LevelScreenHost& host = LevelScreenHost::Current();
  const bool show = host.IsTournamentShown() && !host.IsInChallenge() && !host.IsInThemeLevel() &&
                    !host.IsOldLevelMode() && !host.IsFunctionLevelMode() && !host.IsActiveStamp();
  if (badgeObj) badgeObj->SetActive(show);
  if (show) {
    // The badge displaces the daily-task button. This works one way only: when the badge is hidden
    // again, this method does not bring the button back.
    if (dailyTaskBtn) dailyTaskBtn->gameObject()->SetActive(false);
    RefreshBadgeText();
  }
  return show;
}

void MainGamePanel::RefreshBadgeText() {
  if (badgeText) badgeText->set_text(std::to_string(LevelScreenHost::Current().BadgeCount()));
}

// Works in world space throughout, unlike the ticket flight, so the image and the end marker may
// have different parents. The same offset field bends both curves, and it counts in world units
// here but in the bar's local units there.
void MainGamePanel::DoAddBadgeAnim(engine::Vector3 position) {
  if (!badgeAnimImg || !badgeAnimEndPos) return;
  const engine::Vector3 end = badgeAnimEndPos->position();
  const engine::Vector3 control = SideFeatureRules::CurveControlPoint(position, end, offset);
  engine::Transform* img = badgeAnimImg.get();
  img->set_position(position);
  img->gameObject()->SetActive(true);
  engine::TweenPath(img, {control, end}, kFlightSeconds, CurvedFlight())
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([self = engine::Ref<MainGamePanel>(this)] {
        MainGamePanel* p = self.get();
        if (!p) return;
        if (p->badgeAnimImg) p->badgeAnimImg->gameObject()->SetActive(false);
        Pulse(p->badgeAnimRoot.get());
        p->RefreshBadgeText();
      });
}

void MainGamePanel::OnClickkBadgeBtn() {
  if (!badgeBtn) return;
  // The panel gets its arguments by position, and std::any keeps the exact type: writing 0 for
  // 0.0f would store an int, which a cast to float does not match. OnClickTickeBtn builds the same
  // list, so change both together.
  LevelScreenHost::Current().OpenDialog(
      Id(TesselFramework::UIID::MessageTipPanel),
      {std::any(badgeBtn->transform()),
       std::any(TesselFramework::I18NMgr::S().GetCurrentLanguageStr("badgeBarDesc")),
       std::any(0.0f), std::any(-60.0f)});
}

void MainGamePanel::OnClickTickeBtn() {
  if (!ticketBarBtn) return;
  LevelScreenHost::Current().OpenDialog(
      Id(TesselFramework::UIID::MessageTipPanel),
      {std::any(ticketBarBtn->transform()),
       std::any(TesselFramework::I18NMgr::S().GetCurrentLanguageStr("ticketBarDesc")),
       std::any(0.0f), std::any(-60.0f)});
}

// --- collectibles and snow ---

void MainGamePanel::OnCollectWordLineObj(const WordLineObjData* data) {
  // Christmas hats, coins and rubies have their own pay-out.
  if (!data || data->type == 3 || data->type == 4 || data->type == 5) return;
  PlaySound("get_bonus");
  // The pop-up starts before its picture is chosen, but both happen in this call, so the new
  // sprite is in place by the time a frame is drawn. If the type has no sprite name, or no sprite
  // is found for it, the previous picture stays.
  Pop(wordLineItem.get());
  if (!wordLineImg) return;
  if (auto name = SideFeatureRules::WordLineSpriteName(data->type))
    if (auto sprite = TesselFramework::SpriteLoader::S().GetSpriteByName(*name))
      wordLineImg->set_sprite(sprite);
}

void MainGamePanel::ShowCollectSnow() {
  if (!snowObj) return;
  snowObj->SetActive(true);
  // Cancels the hide left from an earlier call. With calls at 0 s and 1 s, the old timer would
  // hide the snow at 1.5 s; restarted, it stays until 2.5 s.
  m_SnowHide.Stop();
  m_SnowHide = TesselFramework::CustomExtensions::CallWithDelay(
      this, kSnowSeconds, [self = engine::Ref<MainGamePanel>(this)] {
        if (MainGamePanel* p = self.get(); p && p->snowObj) p->snowObj->SetActive(false);
      });
}

// --- missions and daily tasks ---

void MainGamePanel::RefreshNewMissionState() {
  LevelScreenHost& host = LevelScreenHost::Current();
  if (host.IsInChallenge()) {
    if (newMissionBtn) newMissionBtn->gameObject()->SetActive(false);
    return;
  }
  // An enabled reward only refreshes the figures; the button is not activated on this path. In
  // this group of methods that is left to the unlock animation.
  if (host.IsNewMissionRewardEnable())
    RefreshNewMissionProgress();
  else if (newMissionBtn)
    newMissionBtn->gameObject()->SetActive(false);
  UpdateBottomSize();
}

void MainGamePanel::RefreshNewMissionProgress() {
  const float q = LevelScreenHost::Current().MissionStageProgress();
  if (newMissionProgressText)
    newMissionProgressText->set_text(SideFeatureRules::MissionPercentText(q));
  if (newMissionProgressImg) newMissionProgressImg->set_fillAmount(q);
}

// The button cannot be tapped while it grows, and its progress stays invisible. Both are undone
// only in the callback at the end of ShowBtnUnlockAnim, so that routine must run to its end for
// the button to work.
void MainGamePanel::DoNewMissionFirstUnlock() {
  if (!newMissionBtn) return;
  newMissionBtn->set_interactable(false);
  if (newMissionProgressGroup) newMissionProgressGroup->set_alpha(0);
  PlaySound("task_btn_fly");
  StartCoroutine(
      ShowBtnUnlockAnim(newMissionBtn->transform(), [self = engine::Ref<MainGamePanel>(this)] {
        MainGamePanel* p = self.get();
        if (!p || !p->newMissionBtn) return;
        p->newMissionBtn->set_interactable(true);
        if (p->newMissionProgressGroup) {
          // Sets the starting point of the fade again, in case something changed the alpha while
          // the animation ran.
          p->newMissionProgressGroup->set_alpha(0);
          engine::TweenFade(p->newMissionProgressGroup.get(), 1.0f, 0.25f);
        }
        p->RefreshNewMissionProgress();
      }));
}

void MainGamePanel::OnMissionBtnClick() {
  // The same condition as CanPlay: no dialog opens over a finished level or while the board is not
  // ready for taps.
  if (LevelScreenHost::Current().levelFinish() || !UI::Board::BoardHost::Current().ReadyToClick())
    return;
  LevelScreenHost::Current().OpenDialog(Id(TesselFramework::UIID::MissionAndBadgesDialogPanel), {});
}

void MainGamePanel::OnNewMissionEffectFlyFinish() {
  RefreshNewMissionProgress();
  if (!newMissionBtn) return;
  // Ends tweens still running on the button, so two of them do not write its scale at the same
  // time when effects arrive close together.
  engine::Tweens::Kill(newMissionBtn->transform());
  TesselFramework::GlideHelper::DoBreathScale(newMissionBtn->transform(), 1.466f, 0.3f, 2);
  PlaySound("collect_snow");
}

// Hides the button in every case, with no condition asked.
void MainGamePanel::RefreshDailyTaskShow() {
  if (dailyTaskBtn) dailyTaskBtn->gameObject()->SetActive(false);
}

void MainGamePanel::RefreshDailyTaskState() {
  const int32_t n = LevelScreenHost::Current().DailyTaskCanCollectNum();
  if (dailyTaskRedPoint) dailyTaskRedPoint->SetActive(n > 0);
  // With nothing to collect only the red point is switched off; the text keeps its last number
  // until there is a positive one to show.
  if (n > 0 && dailyTaskCompleteNum) dailyTaskCompleteNum->set_text(std::to_string(n));
}

void MainGamePanel::OnClickDailyTaskBtn() {
  LevelScreenHost& host = LevelScreenHost::Current();
  host.OpenDialog(Id(TesselFramework::UIID::DailyTaskStarPanel), {});
  host.ReportEvent("click_daily_task", {});
}

// Showing places the guide inside the safe area and connects its button; hiding only switches it
// off and disconnects the button. Each part is skipped if its object is absent.
void MainGamePanel::ShowOrHideTaskGuide(bool isShow) {
  if (isShow && m_GuideSafeArea) {
    // The guide area follows the screen's safe area, as the panel's own safe area does.
    const engine::Rect safe = engine::Screen::safeArea();
    engine::Canvas* own = canvas();
    // Screen sizes are in pixels and the offsets in canvas units, hence the division below. A
    // missing canvas or a scale of 0 counts as 1.
    const float scale = own && own->scaleFactor() > 0 ? own->scaleFactor() : 1.0f;
    const float screenH = static_cast<float>(engine::Screen::height());
    // Example: height 2400, safe area from y 60 with height 2220, scale 2 and a top offset of 10.
    // The strip above is 2400 - 2280 = 120 pixels, or 60 units, so top is -70. Being negative, it
    // moves the upper edge down.
    const float top = -(screenH - (safe.height + safe.y)) / scale - safeAreaTopOffset();
    m_GuideSafeArea->set_offsetMax({0, top});
    m_GuideSafeArea->set_offsetMin({0, safeAreaBottomOffset()});
  }
  if (!taskBtnGuide) return;
  taskBtnGuide->SetActive(isShow);
  if (!guideDailyTaskBtn) return;
  // Clearing first leaves exactly one handler however often the guide is shown, and none after it
  // is hidden. It also drops listeners that other code added to this button at run time.
  guideDailyTaskBtn->onClick().RemoveAllListeners();
  if (isShow)
    guideDailyTaskBtn->onClick().AddListener({this, &MainGamePanel::OnClickDailyTaskGuideBtn});
}

// Opens the same panel as the ordinary daily-task button but reports no click event. Hiding the
// guide also removes the listener this call came through.
void MainGamePanel::OnClickDailyTaskGuideBtn() {
  LevelScreenHost::Current().OpenDialog(Id(TesselFramework::UIID::DailyTaskStarPanel), {});
  ShowOrHideTaskGuide(false);
}

void MainGamePanel::OnDailyRewardBtnClick() {
  LevelScreenHost& host = LevelScreenHost::Current();
  host.OpenDialog(Id(TesselFramework::UIID::NewDailyRewardDialogPanel), {});
  host.ReportEvent("click_DG_box", {});
}

}  // namespace MainGame
