// HomePanel: the daily-task star box on the top task bar: the progress towards the next box, the
// box that drops to the middle of the screen and opens in the common reward dialog when enough
// stars are in, the bubble with the box's rewards, the count-down to the tasks' next refresh,
// and the large layout's rewarded-ad button for coins.
#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shared/GameUtility.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "home/BubbleItem.h"
#include "home/HomeHost.h"
#include "home/HomePanel.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "presentation/localisation/LeftTimeText.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/Dialogs.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

using TesselFramework::GlideHelper;

namespace {
constexpr float kFillTime = 0.8f;   // seconds, divided by the home animations' speed
constexpr float kCountTime = 0.4f;  // seconds
constexpr float kDropTime = 0.6f;
}  // namespace

std::string HomePanel::StarText(int32_t count, int32_t need) {
  return need == 0 ? std::to_string(count) : std::to_string(count) + "/" + std::to_string(need);
}

void HomePanel::CheckHomePanelOpen() {
  StartTaskTime();
  DailyTasks& host = DailyTasks::Current();
  int32_t count = PropMgr::S().GetPropCount(PropEnum::Star);
  if (host.GetStarNums() > 0) count -= host.GetStarNums();
  RefreshTaskProgress(std::max(0, count));
  if (scoreBtn) scoreBtn->gameObject()->SetActive(false);
}

// --- Count-down ---------------------------------------------------------------------------------

void HomePanel::StartTaskTime() {
  if (_taskCountDownTimer != -1) TesselFramework::Timer::S()->Cancel(_taskCountDownTimer);
  UpdateTimeText(0);
  _taskCountDownTimer =
      TesselFramework::Timer::S()->Post2Really({this, &HomePanel::UpdateTimeText}, 1.f, -1);
}

int32_t HomePanel::TaskSecondsLeft(double now, double nextRefresh, double tomorrow) {
  // A refresh time that has passed (or was never set) is renewed to tomorrow's 00:00 at the
  // tasks' next check; counting to it keeps the text from running into negative times.
  const double next = nextRefresh > now ? nextRefresh : tomorrow;
  return static_cast<int32_t>(std::max(0.0, next - now));
}

void HomePanel::UpdateTimeText(int32_t) {
  try {
    engine::Text* text = taskCountDown.get();
    if (!text) return;
    // The units of the player's language; the count is FormatLeftTimeTwo's.
    text->set_text(TesselFramework::LeftTimeText(
        TaskSecondsLeft(GameUtility::GetUnixTotalSeconds(base::DateTime::Now()),
                        SaveDataMgr::S().GetDailyTaskData().NextRefreshTime,
                        GameUtility::GetUnixTotalSeconds(base::DateTime::Today().AddDays(1)))));
  } catch (const std::exception& e) {
    TesselFramework::Log::e(std::string(kComponentName) + " UpdateTimeText error:" + e.what());
  }
}

// --- Rewarded ad for coins ----------------------------------------------------------------------

void HomePanel::RefreshAdCoinsBtn() {
  // The offer belongs to the large layout's animation group. In the large layout its clip plays
  // first and the offer appears when the clip completes; without a clip it appears at once.
  engine::Button* b = watchAdForCoinsBtn.get();
  engine::Transform* holder = b ? b->transform()->parent() : nullptr;
  if (!holder) return;
  if (!GameUtility::IsTestElderlyHome()) {
    holder->gameObject()->SetActive(false);
    return;
  }
  engine::AnimationState* state = watchAdSinew ? watchAdSinew->animationState() : nullptr;
  std::shared_ptr<engine::TrackEntry> clip =
      state ? state->SetAnimation(0, "animation", false) : nullptr;
  if (!clip) {
    holder->gameObject()->SetActive(GameUtility::IsTestElderlyAnimation());
    return;
  }
  clip->onComplete =
      [offer = engine::Ref<engine::GameObject>(holder->gameObject())](engine::TrackEntry&) {
        if (engine::GameObject* go = offer.get())
          go->SetActive(GameUtility::IsTestElderlyAnimation());
      };
  state->AddEmptyAnimation(0, 0, 0);
}

void HomePanel::OnClickAdBtn() {
  PlayerDataHost& reports = PlayerDataHost::Current();
  reports.Report("click_homepage_rewards");
  if (HomeHost::Current().ShowReward(&HomePanel::OnEarnedReward))
    reports.Report("homepage_rewards_show");
}

void HomePanel::OnEarnedReward(const std::string&, bool reward) {
  if (!reward) return;
  PropMgr::S().OldAddCoinsAnim(kAdCoins, nullptr, false, nullptr);
}

// --- Bubble -------------------------------------------------------------------------------------

void HomePanel::RefreshBubbleItems() {
  for (size_t i = 0; i < rewardsInfo.size(); ++i) {
    BubbleItem* cell = rewardsInfo[i].get();
    if (!cell) continue;
    const bool shown = i < _boxRewards.size();
    if (shown) cell->InitData(_boxRewards[i]);
    cell->gameObject()->SetActive(shown);
  }
  // A box without rewards to show says what opens it rather than showing an empty bubble.
  if (TesselFramework::MyText* tip = boxRewardTip.get()) {
    tip->gameObject()->SetActive(_boxRewards.empty());
    if (_boxRewards.empty()) tip->SetKeyValue("star_box_tip", {std::to_string(m_BoxNeedStar)});
  }
}

void HomePanel::RefreshTaskProgressForCur() {
  RefreshTaskProgress(PropMgr::S().GetPropCount(PropEnum::Star));
}

void HomePanel::RefreshBoxData() {
  const std::vector<int32_t> states = DailyTasks::Current().GetTaskBoxState();
  auto first = std::find(states.begin(), states.end(), 0);
  const int32_t index = first != states.end() ? static_cast<int32_t>(first - states.begin())
                                              : static_cast<int32_t>(states.size()) - 1;
  _boxRewards.clear();
  _curBoxIndex = std::max(0, index);
  m_BoxNeedStar = DailyTasks::Current().GetBoxNeedStar(_curBoxIndex);
  _boxRewards = DailyTasks::Current().GetBoxRewards(_curBoxIndex);
}

void HomePanel::RefreshTaskProgress(int32_t count) {
  RefreshBoxData();
  if (engine::Image* bar = taskProgress.get())
    bar->set_fillAmount(m_BoxNeedStar > 0 ? std::min(1.f, static_cast<float>(count) / m_BoxNeedStar)
                                          : 1.f);
  if (engine::Text* text = taskProgressDesc.get()) text->set_text(StarText(count, m_BoxNeedStar));
  RefreshBoxIcon();
}

void HomePanel::RefreshBoxIcon() {
  const std::vector<int32_t> states = DailyTasks::Current().GetTaskBoxState();
  const bool allCollected = std::all_of(states.begin(), states.end(), [](int s) { return s != 0; });
  if (engine::Button* b = boxBtn.get()) b->gameObject()->SetActive(!allCollected);
  if (allCollected) return;
  std::string error;
  auto sprite = engine::AssetSource::current().LoadSprite(
      "img_box_close_" + std::to_string(_curBoxIndex + 1), &error);
  if (!sprite) return;
  if (engine::Image* img = taskBoxImg.get()) img->set_sprite(sprite);
  if (engine::Image* img = downBoxImg.get()) img->set_sprite(sprite);
}

bool HomePanel::HasBoxReward() const {
  return DailyTasks::Current().IsCanClaimBox(_curBoxIndex) && !_boxRewards.empty();
}

void HomePanel::TryShowStarAnim(int32_t starCount) {
  m_StarAnimFinish = true;
  if (starCount > 0 || HasBoxReward()) {
    ShowTaskProgressAnim(starCount);
    m_StarAnimFinish = false;
  }
}

void HomePanel::ShowTaskProgressAnim(int32_t delta) {
  const int32_t stars = PropMgr::S().GetPropCount(PropEnum::Star);
  const int32_t startNum = stars - delta;
  const float speed = _backHomeAnimSpeed > 0 ? _backHomeAnimSpeed : 1;
  engine::Ref<HomePanel> self(this);
  if (engine::Image* bar = taskProgress.get()) {
    const float target = m_BoxNeedStar > 0 ? static_cast<float>(stars) / m_BoxNeedStar : 1.f;
    GlideHelper::DoFloat(bar->fillAmount(), std::min(1.f, target), kFillTime / speed,
                         [img = engine::Ref<engine::Image>(bar)](float v) {
                           if (engine::Image* i = img.get()) i->set_fillAmount(v);
                         })
        .SetLink(gameObject())
        .OnComplete([self] {
          if (HomePanel* home = self.get()) home->ShowBoxAnim();
        });
  } else {
    ShowBoxAnim();
  }
  if (delta == 0) return;
  GlideHelper::DoFloat(0, static_cast<float>(delta), kCountTime / speed, [self, startNum](float v) {
    HomePanel* home = self.get();
    if (!home || !home->taskProgressDesc) return;
    home->taskProgressDesc->set_text(
        StarText(startNum + static_cast<int32_t>(std::ceil(v)), home->m_BoxNeedStar));
  }).SetLink(gameObject());
}

void HomePanel::ShowBoxAnim() {
  if (!HasBoxReward()) {
    m_StarAnimFinish = true;
    return;
  }
  engine::Image* box = downBoxImg.get();
  if (!box || !animLayout) {
    OpenBoxDialog();
    return;
  }
  if (engine::Image* icon = taskBoxImg.get()) {
    box->transform()->set_position(icon->transform()->position());
    if (auto* from = icon->rectTransform()) box->rectTransform()->set_sizeDelta(from->sizeDelta());
  }
  box->gameObject()->SetActive(true);
  if (engine::Image* dim = masked.get()) {
    dim->gameObject()->SetActive(true);
    engine::Ref<engine::Image> ref(dim);
    auto setAlpha = [ref](float a) {
      if (engine::Image* i = ref.get()) {
        engine::Color c = i->color();
        i->set_color(engine::Color(c.r, c.g, c.b, a));
      }
    };
    setAlpha(0);
    GlideHelper::DoFloat(0, 0.7f, 0.6f, setAlpha)
        .SetLink(dim->gameObject())
        .OnComplete([ref, setAlpha] {
          GlideHelper::DoFloat(0.7f, 0, 0.3f, setAlpha).OnComplete([ref, setAlpha] {
            setAlpha(0.7f);
            if (engine::Image* i = ref.get()) i->gameObject()->SetActive(false);
          });
        });
  }
  const engine::Vector3 s = box->transform()->position();
  const engine::Vector3 e = animLayout->position();
  const engine::Vector3 d = e - s;
  GlideHelper::DoBezierMove(box->transform(), s, {s.x + 0.5f * d.x, s.y + 0.125f * d.y, s.z},
                            {s.x + d.x, s.y + 0.6f * d.y, s.z}, e, 5, 0, kDropTime, 0)
      .SetEase(engine::Ease::InSine)
      .SetLink(gameObject())
      .OnComplete([self = engine::Ref<HomePanel>(this)] {
        if (HomePanel* home = self.get()) home->OpenBoxDialog();
      });
  GlideHelper::DoFloat(box->rectTransform()->sizeDelta().x, 400, kDropTime,
                       [r = engine::Ref<engine::RectTransform>(box->rectTransform())](float v) {
                         if (auto* rt = r.get()) rt->set_sizeDelta({v, v});
                       })
      .SetLink(gameObject());
}

void HomePanel::CheckBoxReward() {
  const std::vector<int32_t> states = DailyTasks::Current().GetTaskBoxState();
  for (int32_t i = 0; i < _curBoxIndex && static_cast<size_t>(i) < states.size(); ++i) {
    if (states[static_cast<size_t>(i)] != 0) continue;
    DailyTasks::Current().CollectStarTaskBox(i);
    for (const PropItem& reward : DailyTasks::Current().GetBoxRewards(i)) {
      auto same = std::find_if(_boxRewards.begin(), _boxRewards.end(),
                               [&](const PropItem& p) { return p.propEnum == reward.propEnum; });
      if (same != _boxRewards.end())
        same->count += reward.count;
      else
        _boxRewards.push_back(reward);
    }
  }
}

void HomePanel::OpenBoxDialog() {
  StartCoroutine(BoxDialog());
}

engine::Routine HomePanel::BoxDialog() {
  CheckBoxReward();
  // This box is one of the daily tasks' boxes: opening it collects it. Named before the wait:
  // its argument owns the list (Routine.h).
  auto dialog = TesselFramework::Dialogs::Show<RewardCommonDialogPanel>(RewardArgs{
      .rewards = _boxRewards, .isCommon = false, .boxId = _curBoxIndex, .isStarTaskBox = true});
  if (engine::Image* box = downBoxImg.get()) box->gameObject()->SetActive(false);
  co_await dialog;
  // The star box's part of the fly-in ends with its dialog, or at once when it could not open.
  m_StarAnimFinish = true;
}

}  // namespace MainGame
