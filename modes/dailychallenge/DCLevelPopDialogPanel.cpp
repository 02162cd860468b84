/*
 * Plays the short star show after a finished day and hands the star over to the calendar dialog.
 * OnPanelOpen fills the texts and starts StartStarAnim, a coroutine that waits between its steps
 * and calls OnStarFill, ShowStarEffect and finally StarFly. ShowRewardPanel opens the calendar
 * partway through and keeps it in m_DcRewardDialogPanel, from which StarFly takes its target. The
 * popup closes while the star is still moving, so DoStarMove is a free function that carries its
 * whole state in its arguments.
 */
#include "modes/dailychallenge/DCLevelPopDialogPanel.h"

#include <utility>

#include "base/DateTime.h"
#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/levels/GameProgressMgr.h"
#include "framework/extensions/BezierHelper.h"
#include "framework/logging/Log.h"
#include "modes/dailychallenge/DCCallenderItem.h"
#include "modes/dailychallenge/DCConfigMgr.h"
#include "modes/dailychallenge/DCMonthItem.h"
#include "modes/dailychallenge/DCRewardDialogPanel.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DCData.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {
namespace {

using TesselFramework::GlideHelper;

using TesselFramework::Log;

constexpr engine::Color kStarOn{1.0f, 0.84f, 0.25f, 1.0f};
constexpr engine::Color kStarOff{0.75f, 0.78f, 0.85f, 1.0f};

void PlaySound(const char* name) {
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySound(name);
}

void SetAlpha(engine::Image* image, float a) {
  if (!image) return;
  engine::Color colour = image->color();
  colour.a = a;
  image->set_color(colour);
}

}  // namespace

void DCLevelPopDialogPanel::DescribeView(engine::ViewFields<DCLevelPopDialogPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&DCLevelPopDialogPanel::bg>("+bg");
  v.Bind<&DCLevelPopDialogPanel::dayRoot>("+bg/+dayRoot");
  v.Bind<&DCLevelPopDialogPanel::dateText>("+bg/+dayRoot/+dateText");
  v.Bind<&DCLevelPopDialogPanel::winText>("+bg/+winText");
  v.Bind<&DCLevelPopDialogPanel::effect1>("+bg/+effect1");
  v.Bind<&DCLevelPopDialogPanel::star>("+bg/+star");
  v.Bind<&DCLevelPopDialogPanel::starImg>("+bg/+star/+starImg");
}

void DCLevelPopDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  PlaySound("game_win");
  // The month and day come from the level's own progress, so a past day shows its own date;
  // without such progress the current month and day stand in.
  if (auto progress = GameProgressMgr::S().DcLevelProgress()) {
    m_YearMonth = progress->GetDcYearMonthStr();
    m_Day = progress->dcDate.Day();
  } else {
    m_YearMonth = DCConfigMgr::nowYearMonth();
    m_Day = base::DateTime::Now().Day();
  }
  if (engine::Text* text = dateText.get()) text->set_text(std::to_string(m_Day));
  if (engine::Text* text = winText.get()) {
    const int share = base::Random::Global().Range(kMinShare, kMaxShare);
    text->set_text(
        TesselFramework::I18NMgr::S().GetCurrentLanguageStr("dc_win", {std::to_string(share)}));
  }
  if (engine::GameObject* effect = effect1.get()) effect->SetActive(true);
  StartCoroutine(StartStarAnim());
}

// The steps are timed by waits alone, 1.3 + 0.5 + 0.3 + 0.5 = 2.6 s, not by the completion of
// tweens, so a changed tween length needs the same change in the wait after it.
engine::Routine DCLevelPopDialogPanel::StartStarAnim() {
  Log::i("star start anim");
  engine::Image* image = starImg.get();
  engine::Transform* starTransform = star.get();
  if (!image || !starTransform) co_return;
  image->gameObject()->SetActive(true);
  image->set_color(kStarOff);
  // The alpha goes to 0 after the colour is set, because kStarOff carries alpha 1 and would make
  // the star visible again.
  SetAlpha(image, 0);
  starTransform->set_localScale({2, 2, 2});
  co_await engine::WaitForSeconds(1.3f);
  GlideHelper::DoScale(starTransform, 1, 0.5f).SetLink(starTransform->gameObject());
  // Captures the Ref rather than the pointer, so a step after the image is gone does nothing:
  // SetAlpha returns on null.
  GlideHelper::DoFloat(0, 1, 0.5f, [ref = starImg](float a) {
    SetAlpha(ref.get(), a);
  }).SetLink(starTransform->gameObject());
  co_await engine::WaitForSeconds(0.5f);
  OnStarFill();
  ShowStarEffect();
  if (engine::Transform* s = star.get()) GlideHelper::DoScale(s, 2, 0.3f).SetLink(s->gameObject());
  co_await engine::WaitForSeconds(0.3f);
  if (engine::Transform* s = star.get()) GlideHelper::DoScale(s, 1, 0.5f).SetLink(s->gameObject());
  co_await engine::WaitForSeconds(0.5f);
  StarFly();
}

void DCLevelPopDialogPanel::OnStarFill() {
  Log::i("star scale big to small");
  // kStarOn has alpha 1, so this also leaves the star fully opaque, whatever value the fade wrote
  // last.
  if (engine::Image* image = starImg.get()) image->set_color(kStarOn);
}

void DCLevelPopDialogPanel::ShowStarEffect() {
  Log::i("star scale small to big show effect");
  PlaySound("awardCi_full");
  ShowRewardPanel();
}

void DCLevelPopDialogPanel::ShowRewardPanel() {
  auto* ui = TesselFramework::UIMgr::S();
  if (!ui) return;
  engine::Ref<DCLevelPopDialogPanel> self = this;
  ui->OpenDialogPanel<DCRewardDialogPanel>(
      TesselFramework::UIMgr::DialogShowType::Normal, false,
      [self](TesselFramework::AbstractPanel* panel) {
        auto* calendar = dynamic_cast<DCRewardDialogPanel*>(panel);
        DCLevelPopDialogPanel* popup = self.get();
        if (!calendar || !popup) return;
        popup->m_DcRewardDialogPanel = calendar;
        // The flag must be up before RefreshProgress, which then counts one finished day fewer:
        // with 3 days finished the track shows 2 until the star lands.
        calendar->isStarFlying = true;
        if (DCMonthItem* page = calendar->GetMonthItem()) page->RefreshProgress();
        engine::Transform* root = calendar->gameObject()->transform();
        // The badge and the star are children of bg, so they move under the calendar before bg is
        // hidden; otherwise they would vanish with it.
        if (engine::GameObject* badge = popup->dayRoot.get())
          badge->transform()->SetParent(root, true);
        if (engine::Transform* s = popup->star.get()) s->SetParent(root, true);
        if (engine::GameObject* back = popup->bg.get()) back->SetActive(false);
      },
      DCRewardArgs{.yearMonth = m_YearMonth, .day = m_Day});
}

void DCLevelPopDialogPanel::StarFly() {
  Log::i("star start fly");
  if (engine::GameObject* badge = dayRoot.get()) badge->SetActive(false);
  DCRewardDialogPanel* calendar = m_DcRewardDialogPanel.get();
  engine::Transform* starTransform = star.get();
  if (!calendar || !starTransform) {
    CloseSelfPanel();
    return;
  }
  starTransform->SetParent(calendar->gameObject()->transform(), true);
  starTransform->set_localEulerAngles({0, 0, -30});
  const engine::Vector3 p0 = starTransform->position();
  const engine::Vector3 p1 = p0 + engine::Vector3{-200, 100, 0};
  const engine::Vector3 p2 = p0 + engine::Vector3{-250, -200, 0};
  engine::Vector3 p3 = calendar->GetAddStarPos();
  // With four milestones claimed the track has nothing left to gain, so the star heads for a day
  // cell instead; p3 keeps the "+1" position if that cell or its star is missing.
  if (SaveDataMgr::S().GetDcData().rewards.size() >= 4) {
    if (DCCallenderItem* cell = calendar->GetNowCell()) {
      if (engine::GameObject* target = cell->star()) p3 = target->transform()->position();
    }
  }
  std::vector<engine::Vector3> points =
      TesselFramework::BezierHelper::Get3OrderPoints(p0, p1, p2, p3, 5);
  DoStarMove(starTransform, std::move(points), 0, calendar);
  CloseSelfPanel();
}

// Each call starts one move, whose completion calls the function again with index + 1: five points
// use the indices 0 to 4, and the call with 5 is the landing. If the star is gone, the chain
// simply ends.
void DoStarMove(engine::Ref<engine::Transform> star, std::vector<engine::Vector3> points,
                size_t index, engine::Ref<DCRewardDialogPanel> calendar) {
  engine::Transform* s = star.get();
  if (!s) return;
  if (index >= points.size()) {
    PlaySound("awardCi_full");
    s->gameObject()->SetActive(false);
    if (DCRewardDialogPanel* dialog = calendar.get()) dialog->OnStarFlyFinish();
    return;
  }
  // Copied out before points is moved into the callback, which leaves the local vector without its
  // contents. The callback is mutable so that it can pass the same list on to the next call.
  const engine::Vector3 target = points[index];
  GlideHelper::DoMoveTo(s, target, 0.2f)
      .SetLink(s->gameObject())
      .OnComplete([star, points = std::move(points), index, calendar]() mutable {
        DoStarMove(star, std::move(points), index + 1, calendar);
      });
}

}  // namespace MainGame
