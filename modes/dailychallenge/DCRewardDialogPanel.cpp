/*
 * Runs the calendar dialog: it shows the month page, tracks the selected day and offers the button
 * that plays or unlocks it. OnUIInit prepares the page, OnPanelOpen picks the first day and
 * OnItemSelected follows later picks; the last two end in RefreshBtn, which asks DcCalendarRules
 * what to show. A click leads to OnClickBtn or, for a locked past day, through OnClickNewBtn to
 * UnlockOldDayDc, after coins or an ad. When the popup's star lands, OnStarFlyFinish starts the
 * page's reward check; isStarFlying and isRewarding mark these two phases.
 */
#include "modes/dailychallenge/DCRewardDialogPanel.h"

#include <algorithm>

#include "base/DateTime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/GameUtility.h"
#include "home/HomePanel.h"
#include "modes/dailychallenge/DCCallenderItem.h"
#include "modes/dailychallenge/DCConfigMgr.h"
#include "modes/dailychallenge/DCMonthItem.h"
#include "modes/dailychallenge/DcCalendarRules.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DCData.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "services/EventReportMgr.h"

namespace MainGame {
namespace {

using TesselFramework::GlideHelper;

// The past-days group's frame and button place.
constexpr engine::Vector2 kNewRectSize{974, 1354};
constexpr engine::Vector2 kNewRectPos{0, 117};
constexpr engine::Vector2 kBtnPos{0, -680};
constexpr engine::Color kBtnDayColor{0.32f, 0.38f, 0.4f, 1.0f};

// A null Ref is skipped, so callers can switch a node without first checking that the template has
// it.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}
template <class C>
void ShowOf(const engine::Ref<C>& component, bool on) {
  if (C* c = component.get()) c->gameObject()->SetActive(on);
}

DCData& Dc() {
  return SaveDataMgr::S().GetDcData();
}

// A past day's level can start now: what TryToPlayDailyChallenge needs before it plays.
bool CanStartDay(const std::string& yearMonth, int day) {
  // Saved progress can stand in for a missing level entry, but the month's net info is needed in
  // either case.
  return GameMgr::S().CheckOnline() && DCConfigMgr::S().GetDcNetInfo(yearMonth) != nullptr &&
         (DCConfigMgr::S().GetDcLevelInfoByDay(yearMonth, day) != nullptr ||
          Dc().GetDcLevelProgress(day) != nullptr);
}

void CloseHome() {
  if (auto* ui = TesselFramework::UIMgr::S()) {
    if (HomePanel* home = ui->FindPanel<HomePanel>()) ui->ClosePanel(home);
  }
}

}  // namespace

void DCRewardDialogPanel::DescribeView(engine::ViewFields<DCRewardDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  // The node "+rect" is bound twice, as animRoot and as the RectTransform that OnUIInit resizes.
  v.Bind<&DCRewardDialogPanel::animRoot>("+rect");
  v.Bind<&DCRewardDialogPanel::rect>("+rect");
  v.Bind<&DCRewardDialogPanel::monthItemFormlet>("+rect/+dcMonthItemRoot/+monthItemFormlet");
  v.Bind<&DCRewardDialogPanel::backCloseBtn>("+rect/+backCloseBtn")
      .OnClick<&DCRewardDialogPanel::OnClickClose>();
  v.Bind<&DCRewardDialogPanel::addText>("+rect/+addText");
  v.Bind<&DCRewardDialogPanel::tipTextObj>("+rect/+tipTextObj");
  v.Bind<&DCRewardDialogPanel::playBtn>("+rect/+playBtn")
      .OnClick<&DCRewardDialogPanel::OnClickBtn>();
  v.Bind<&DCRewardDialogPanel::btnText>("+rect/+playBtn/+btnText");
  v.Bind<&DCRewardDialogPanel::btnDayText>("+rect/+playBtn/+btnDayText");
  v.Bind<&DCRewardDialogPanel::btnStarImg>("+rect/+playBtn/+btnStarImg");
  v.Bind<&DCRewardDialogPanel::btnTodayStarImg>("+rect/+playBtn/+btnTodayStarImg");
  v.Bind<&DCRewardDialogPanel::btnTodayImg>("+rect/+playBtn/+btnTodayImg");
  v.Bind<&DCRewardDialogPanel::btnNotTodayImg>("+rect/+playBtn/+btnNotTodayImg");
  v.Bind<&DCRewardDialogPanel::newPlayBtn>("+rect/+newPlayBtn")
      .OnClick<&DCRewardDialogPanel::OnClickNewBtn>();
  v.Bind<&DCRewardDialogPanel::btnCoinGroup>("+rect/+newPlayBtn/+btnCoinGroup");
  v.Bind<&DCRewardDialogPanel::btnAdGroup>("+rect/+newPlayBtn/+btnAdGroup");
  v.Bind<&DCRewardDialogPanel::bgPreviewGroup>("+bgPreviewGroup");
  v.Bind<&DCRewardDialogPanel::bgPreviewImg>("+bgPreviewGroup/+bgPreviewImg");
  v.Bind<&DCRewardDialogPanel::bgNeedWinText>("+bgPreviewGroup/+bgNeedWinText");
  v.Bind<&DCRewardDialogPanel::bgGotItBtn>("+bgPreviewGroup/+bgGotItBtn")
      .OnClick<&DCRewardDialogPanel::CloseBg>();
}

void DCRewardDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  // The back call goes through OnClickClose, so it obeys the same IsCanClick check as the close
  // button. Holding a Ref, it does nothing once the dialog is gone.
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<DCRewardDialogPanel>(this)] {
                                              if (DCRewardDialogPanel* dialog = self.get())
                                                dialog->OnClickClose();
                                            });
  const bool pastDays = GameUtility::IsTestDcPlayOldDay();
  if (pastDays) {
    if (engine::RectTransform* frame = rect.get()) {
      frame->set_sizeDelta(kNewRectSize);
      frame->set_anchoredPosition(kNewRectPos);
    }
    // Both buttons get the same place, which works because RefreshBtn shows at most one of them at
    // a time.
    for (engine::Button* button : {playBtn.get(), newPlayBtn.get()}) {
      if (!button) continue;
      if (auto* place = dynamic_cast<engine::RectTransform*>(button->gameObject()->transform()))
        place->set_anchoredPosition(kBtnPos);
    }
  }
  Show(tipTextObj, pastDays);
  ShowBg(false);
  ShowOf(addText, false);
  // Only the current month has a page, and only while it is loaded.
  const std::string month = GameUtility::DcYearMonth();
  if (DCMonthItem* page = monthItemFormlet.get()) {
    // Later code tests m_PageReady along with the page pointer, since a page that never went
    // through Init has no cells or rewards to work on.
    m_PageReady = DCConfigMgr::S().GetDcNetInfo(month) != nullptr;
    page->gameObject()->SetActive(m_PageReady);
    if (m_PageReady) page->Init(month, this);
  }
}

void DCRewardDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  // The coins stay in sight above the calendar, for the unlock's price and the milestone coins.
  OpenDependPanel<TopBarPanel>(1);
  const DCRewardArgs open = args.As<DCRewardArgs>(this);
  // An empty month or a day of 0 falls back to the current date, so opening without arguments
  // lands on today.
  m_YearMonth = open.yearMonth.empty() ? DCConfigMgr::nowYearMonth() : open.yearMonth;
  m_Day = open.day > 0 ? open.day : base::DateTime::Now().Day();
  DCMonthItem* page = monthItemFormlet.get();
  if (page && m_PageReady) {
    page->RefreshProgress();
    // A day without a cell selects nothing here; RefreshBtn then works from m_Day and the save
    // data.
    if (DCCallenderItem* cell = page->GetItem(m_Day)) cell->SetSelected(true);
  }
  // OnItemSelected sets m_IsFinish to false, so the flag is written after the selection step. It
  // tells OnClose that the dialog was opened on a finished day and that no cell has been picked
  // since.
  m_IsFinish = Dc().DayIsFinished(m_Day);
  RefreshBtn();
}

void DCRewardDialogPanel::OnItemSelected(DCCallenderItem* cell) {
  m_IsFinish = false;
  // The comparison keeps a second pick of the same cell from deselecting it. A null cell still
  // clears the selection, but m_Day then keeps its last value.
  if (DCCallenderItem* previous = m_SelectItem.get(); previous && previous != cell)
    previous->SetSelected(false);
  m_SelectItem = cell;
  if (cell) m_Day = cell->day();
  RefreshBtn();
}

void DCRewardDialogPanel::RefreshBtn() {
  const DCCallenderItem* cell = m_SelectItem.get();
  // The selected cell's own state comes before the save data; OnStarFlyFinish brings the cell up
  // to date when the star has landed.
  const bool finish = cell ? cell->finish() : Dc().DayIsFinished(m_Day);
  const bool isToday = DCConfigMgr::IsToday(m_YearMonth, m_Day);
  const DcCalendarRules::Buttons buttons = DcCalendarRules::RefreshBtn(
      finish, isToday, GameUtility::IsTestDcPlayOldDay(), Dc().HasCoinUnlockDc(m_Day),
      PropMgr::S().GetPropCount(PropEnum::Coin));
  // The unlock button has two faces that exclude each other, coins or an ad. The parts of the play
  // button are left as they were, since it is hidden.
  if (buttons.unlock) {
    ShowOf(playBtn, false);
    ShowOf(newPlayBtn, true);
    Show(btnCoinGroup, buttons.coinFace);
    Show(btnAdGroup, !buttons.coinFace);
    return;
  }
  ShowOf(playBtn, buttons.play);
  ShowOf(newPlayBtn, false);
  // The four images follow from two facts: a finished past day shows btnStarImg and
  // btnNotTodayImg, a finished today shows btnTodayStarImg and btnTodayImg, and an unfinished day
  // shows no star.
  Show(btnStarImg, finish && !isToday);
  Show(btnTodayStarImg, finish && isToday);
  Show(btnTodayImg, isToday);
  Show(btnNotTodayImg, !isToday);
  if (engine::Text* text = btnDayText.get()) {
    text->set_text(std::to_string(m_Day));
    text->set_color(isToday ? engine::Color{1, 1, 1, 1} : kBtnDayColor);
  }
  if (engine::Text* text = btnText.get()) {
    text->set_text(
        TesselFramework::I18NMgr::S().GetCurrentLanguageStr(buttons.next ? "next" : "play"));
  }
}

void DCRewardDialogPanel::OnClickBtn() {
  if (!IsCanClick()) return;
  CloseSelfPanel();
  // When past days are not playable, the click does no more than close the calendar.
  if (!GameUtility::IsTestDcPlayOldDay()) return;
  GameMgr& game = GameMgr::S();
  if (game.isInChallenge) {
    const auto playing = GameProgressMgr::S().DcLevelProgress();
    const bool sameDay = playing && playing->dcDate.Day() == m_Day;
    if (sameDay) return;
    // An unfinished day replaces the running level. A finished one starts nothing, and the running
    // level stops only if its day is finished too: picking finished day 10 while day 12 is still
    // open just goes back to day 12.
    if (!Dc().DayIsFinished(m_Day)) {
      game.StopDailyChallenge();
      game.TryToPlayDailyChallenge(m_YearMonth, m_Day);
    } else if (playing && Dc().DayIsFinished(playing->dcDate.Day())) {
      game.StopDailyChallenge();
    }
    return;
  }
  // Home closes only if the level really started; otherwise the player stays there.
  if (game.TryToPlayDailyChallenge(DCConfigMgr::nowYearMonth(), m_Day)) CloseHome();
}

void DCRewardDialogPanel::OnClickNewBtn() {
  if (!IsCanClick()) return;
  const std::string month = DCConfigMgr::nowYearMonth();
  if (!CanStartDay(month, m_Day)) {
    // Nothing is taken for a day that cannot start: the play says why.
    GameMgr::S().TryToPlayDailyChallenge(month, m_Day);
    return;
  }
  EventReportMgr& report = EventReportMgr::S();
  // The coins are counted again here, as the button's face dates from the last RefreshBtn. A
  // player who has exactly the price pays in coins and sees no ad.
  if (PropMgr::S().GetPropCount(PropEnum::Coin) < DcCalendarRules::kUnlockCoins) {
    report.ReportEvent("dc_click_Incentive_ads");
    // The result arrives through the callback, perhaps after the dialog has gone, hence the Ref.
    // The unlock happens in OnAdFinish, and this click ends without one.
    const bool shown = GameMgr::S().ShowReward(
        [self = engine::Ref<DCRewardDialogPanel>(this)](const std::string&, bool rewarded) {
          if (DCRewardDialogPanel* dialog = self.get()) dialog->OnAdFinish(rewarded);
        });
    if (shown) report.ReportEvent("dc_click_Incentive_ads_show");
    return;
  }
  PropMgr::S().AddProp(PropEnum::Coin, -DcCalendarRules::kUnlockCoins, true);
  UnlockOldDayDc();
  report.ReportEvent("dc_click_play30");
}

void DCRewardDialogPanel::OnAdFinish(bool rewarded) {
  if (rewarded) UnlockOldDayDc();
}

void DCRewardDialogPanel::UnlockOldDayDc() {
  GameMgr& game = GameMgr::S();
  // Noted before the running level is stopped, because the choice below to close home depends on
  // how things stood at the click.
  const bool inChallenge = game.isInChallenge;
  if (inChallenge) game.StopDailyChallenge();
  // If the level does not start, the dialog stays open and no unlock is recorded.
  if (!game.TryToPlayDailyChallenge(DCConfigMgr::nowYearMonth(), m_Day)) return;
  if (!inChallenge) CloseHome();
  // Fetched after the start, so that it belongs to the new day. Coins and ads both end up here, so
  // RefreshBtn finds either kind of unlock through HasCoinUnlockDc.
  if (auto progress = GameProgressMgr::S().DcLevelProgress())
    Dc().AddCoinUnlockDcProgress(progress);
  CloseSelfPanel();
}

void DCRewardDialogPanel::OnClickClose() {
  if (!IsCanClick()) return;
  CloseSelfPanel();
}

void DCRewardDialogPanel::OnClose() {
  BaseDialogPanel::OnClose();
  // Closing on a finished day also ends the challenge still running behind the dialog. The flag
  // drops first, so a repeated close does not stop a challenge started later.
  if (m_IsFinish && GameMgr::S().isInChallenge) {
    m_IsFinish = false;
    GameMgr::S().StopDailyChallenge();
  }
}

void DCRewardDialogPanel::ShowBg(bool show, std::shared_ptr<engine::Sprite> sprite) {
  Show(bgPreviewGroup, show);
  if (!show) return;
  // Without a sprite the preview keeps the image it already had.
  if (engine::Image* image = bgPreviewImg.get(); image && sprite) image->set_sprite(sprite);
  if (engine::Text* text = bgNeedWinText.get()) {
    const int need = DcCalendarRules::DaysNeededForBg(static_cast<int>(Dc().finishDays.size()));
    text->set_text(TesselFramework::I18NMgr::S().GetCurrentLanguageStr("dc_reward_bg_tip",
                                                                       {std::to_string(need)}));
  }
}

engine::Vector3 DCRewardDialogPanel::GetAddStarPos() const {
  // Lets the popup aim at the place of the "+1" before ShowAddText makes it visible; without that
  // text the star heads for the dialog's own position.
  if (const engine::Text* text = addText.get()) return text->gameObject()->transform()->position();
  return gameObject()->transform()->position();
}

void DCRewardDialogPanel::OnStarFlyFinish() {
  // Lowered before the page is called, or RefreshProgress would still leave out the new day.
  isStarFlying = false;
  isRewarding = true;
  if (DCMonthItem* page = monthItemFormlet.get(); page && m_PageReady) {
    page->OnStarFlyFinish();
  } else {
    // With a page, CheckReward clears this flag, up to 1.5 s later. Without one that check never
    // runs, so it is cleared here.
    isRewarding = false;
  }
  if (DCCallenderItem* cell = m_SelectItem.get()) cell->SetFinish(Dc().DayIsFinished(cell->day()));
}

void DCRewardDialogPanel::ShowAddText() {
  engine::Text* text = addText.get();
  if (!text) return;
  engine::GameObject* object = text->gameObject();
  object->SetActive(true);
  auto* place = dynamic_cast<engine::RectTransform*>(object->transform());
  // Remembered so that OnComplete can put the label back; without that, each showing would start
  // 12 units higher than the one before.
  const engine::Vector2 start = place ? place->anchoredPosition() : engine::Vector2{};
  engine::Ref<engine::Text> ref = text;
  GlideHelper::DoFloat(
      0, 1, 2.0f,
      [ref, start](float t) {
        engine::Text* label = ref.get();
        if (!label) return;
        engine::Color colour = label->color();
        // When t reaches 0.5 the label is half transparent and 6 units above its start.
        colour.a = 1 - t;
        label->set_color(colour);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(label->gameObject()->transform()))
          rt->set_anchoredPosition({start.x, start.y + 12 * t});
      })
      .SetLink(object)
      .OnComplete([ref, start] {
        engine::Text* label = ref.get();
        if (!label) return;
        // Hidden before the alpha returns to 1, so the label does not flash up again at the end of
        // its fade.
        label->gameObject()->SetActive(false);
        engine::Color colour = label->color();
        colour.a = 1;
        label->set_color(colour);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(label->gameObject()->transform()))
          rt->set_anchoredPosition(start);
      });
}

}  // namespace MainGame
