/*
 * Fills one calendar page for a month and pays its milestones. Init loads the cells, title and
 * rewards; RefreshProgress draws the stars and the track from the finished days in the save data,
 * with the thresholds left to DcCalendarRules. After a star has landed the dialog calls
 * OnStarFlyFinish, which leads, at once or after a delay, to CheckReward, where milestones are
 * claimed. Page and dialog share two flags of the dialog: isStarFlying holds back the newest day,
 * and isRewarding is cleared here when the check is done.
 */
#include "modes/dailychallenge/DCMonthItem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shared/FlowPanels.h"
#include "home/themes/ThemeMgr.h"
#include "modes/dailychallenge/DCCallenderItem.h"
#include "modes/dailychallenge/DCConfigMgr.h"
#include "modes/dailychallenge/DCRewardDialogPanel.h"
#include "modes/dailychallenge/DcCalendarRules.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DCData.h"
#include "presentation/tweens/GlideHelper.h"
#include "services/EventReportMgr.h"

namespace MainGame {
namespace {

using TesselFramework::GlideHelper;

constexpr engine::Color kReachedLabel{1.0f, 0.84f, 0.25f, 1.0f};
// Used only for the label texts; which stars light up comes from DcCalendarRules::GetFinishCount,
// so a changed threshold has to be changed there too.
constexpr int kMilestoneDays[4] = {1, 3, 7, 15};

const DCData& Dc() {
  return SaveDataMgr::S().GetDcData();
}

// Takes Refs by value, because the coroutine outlives the call that starts it and the page or the
// image may be gone when it resumes.
engine::Routine StarArrival(engine::Ref<DCMonthItem> page, engine::Ref<engine::Image> track,
                            float from, float to) {
  // The track fills to the new count while "+1" rises; the check follows 1.5 s after.
  GlideHelper::DoFloat(from, to, 0.5f, [track](float f) {
    if (engine::Image* image = track.get()) image->set_fillAmount(f);
  });
  co_await engine::WaitForSeconds(1.5f);
  if (DCMonthItem* item = page.get()) item->CheckReward();
}

}  // namespace

void DCMonthItem::DescribeView(engine::ViewFields<DCMonthItem>& v) {
  v.Bind<&DCMonthItem::dateText>("+dateText");
  v.Bind<&DCMonthItem::nextBtn>("+nextBtn").OnClick<&DCMonthItem::NextMonthClick>();
  v.Bind<&DCMonthItem::beforeBtn>("+beforeBtn").OnClick<&DCMonthItem::BeforeMonthClick>();
  v.Bind<&DCMonthItem::bgLightImg>("+bgBtn/+bgLightImg");
  v.Bind<&DCMonthItem::rewardBg>("+bgBtn/+rewardBg");
  v.Bind<&DCMonthItem::bgBtn>("+bgBtn").OnClick<&DCMonthItem::OnClickBg>();
  v.Bind<&DCMonthItem::progressImg>("+progressBg/+progressImg");
  v.Bind<&DCMonthItem::rewardsRoot>("+progressBg/+rewardsRoot");
  v.Bind<&DCMonthItem::daysRoot>("+daysRoot");
}

void DCMonthItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

void DCMonthItem::OnDestroy() {
  // The light's tween loops without end, so it has to be stopped together with the page.
  for (engine::Tween& tween : m_Tweens)
    tween.Kill();
  m_Tweens.clear();
}

void DCMonthItem::Init(const std::string& yearMonth, DCRewardDialogPanel* panel) {
  dcYearMonth = yearMonth;
  m_DcRewardDialogPanel = panel;
  const std::vector<DcReward>* rewards = DCConfigMgr::S().GetDcRewards(yearMonth);
  // The page keeps its own copy. A month without rewards gives an empty list, for which InitReward
  // shows "+0" in the slots.
  m_RewardConfigs = rewards ? *rewards : std::vector<DcReward>();
  if (engine::Transform* root = rewardsRoot.get()) {
    for (int i = 0; i < 4; ++i) {
      engine::Transform* slot = root->Find("+reward" + std::to_string(i + 1));
      if (!slot) continue;
      if (engine::Transform* star = slot->Find("+star")) m_RewardStars[i] = star->gameObject();
      if (engine::Transform* label = slot->Find("+label"))
        m_RewardLevelTexts[i] = label->gameObject()->GetComponent<engine::Text>();
      if (engine::Transform* value = slot->Find("+value"))
        m_RewardTexts[i] = value->gameObject()->GetComponent<engine::Text>();
    }
  }
  if (engine::Transform* light = bgLightImg.get()) {
    // One turn takes 3 s and ends at -360, the same angle as 0, so with linear easing the endless
    // loop shows no jump.
    m_Tweens.push_back(GlideHelper::DoFloat(0, -360, 3.0f,
                                            [ref = engine::Ref<engine::Transform>(light)](float a) {
                                              if (engine::Transform* t = ref.get())
                                                t->set_localEulerAngles({0, 0, a});
                                            })
                           .SetEase(engine::Ease::Linear)
                           .SetLoops(-1)
                           .SetLink(gameObject()));
  }
  InitItems();
  InitTitle();
  InitReward();
  for (int i = 0; i < 4; ++i) {
    if (engine::Text* label = m_RewardLevelTexts[i].get())
      label->set_text(std::to_string(kMilestoneDays[i]));
  }
}

void DCMonthItem::InitItems() {
  m_Items.clear();
  engine::Transform* root = daysRoot.get();
  if (!root) return;
  for (int i = 0; i < root->childCount(); ++i) {
    engine::GameObject* cellObject = root->GetChild(i)->gameObject();
    auto* cell = cellObject->GetComponent<DCCallenderItem>();
    // Stored even when the child has no DCCallenderItem, so that index day - 1 stays right for the
    // cells after it.
    m_Items.emplace_back(cell);
    const int day = i + 1;
    const bool hasLevel = DCConfigMgr::S().GetDcLevelInfoByDay(dcYearMonth, day) != nullptr;
    cellObject->SetActive(hasLevel);
    if (hasLevel && cell) cell->Init(day, dcYearMonth, m_DcRewardDialogPanel.get());
  }
}

void DCMonthItem::InitTitle() {
  if (engine::Text* text = dateText.get()) {
    // "202405" becomes "2024.05"; a text of fewer than six characters is shown unchanged, which
    // also keeps substr in range.
    text->set_text(dcYearMonth.size() >= 6
                       ? dcYearMonth.substr(0, 4) + "." + dcYearMonth.substr(4, 2)
                       : dcYearMonth);
  }
}

void DCMonthItem::InitReward() {
  for (int i = 0; i < 4; ++i) {
    const int coins = i < static_cast<int>(m_RewardConfigs.size())
                          ? m_RewardConfigs[static_cast<size_t>(i)].rewardValue
                          : 0;
    if (engine::Text* text = m_RewardTexts[i].get()) text->set_text("+" + std::to_string(coins));
  }
  if (const Model::ThemeConfig* theme = DCConfigMgr::S().GetDcRewardThemeConfig(dcYearMonth)) {
    // The sprite is kept in the page as well, because OnClickBg hands it to the dialog's preview.
    m_BgSprite = ThemeMgr::S().GetBgSprite(theme->background);
    if (engine::Image* image = rewardBg.get(); image && m_BgSprite) image->set_sprite(m_BgSprite);
  }
}

// Returns null for a day outside 1 to the number of cells, and also where the child had no cell
// component, so callers must check the result.
DCCallenderItem* DCMonthItem::GetItem(int day) const {
  if (day < 1 || day > static_cast<int>(m_Items.size())) return nullptr;
  return m_Items[static_cast<size_t>(day - 1)].get();
}

void DCMonthItem::RefreshProgress() {
  int n = static_cast<int>(Dc().finishDays.size());
  // The save data already holds the day whose star is in flight, so one is taken off until it
  // lands; max keeps 0 days from becoming -1.
  if (const DCRewardDialogPanel* panel = m_DcRewardDialogPanel.get(); panel && panel->isStarFlying)
    n = std::max(0, n - 1);
  const DcCalendarRules::Track track = DcCalendarRules::GetFinishCount(n);
  for (int i = 0; i < 4; ++i) {
    // track.stars is a count, so a value of 2 lights slots 0 and 1 and leaves 2 and 3 dark.
    if (engine::GameObject* star = m_RewardStars[i].get()) star->SetActive(i < track.stars);
    if (engine::Text* label = m_RewardLevelTexts[i].get())
      label->set_color(i < track.stars ? kReachedLabel : engine::Color{1, 1, 1, 1});
  }
  if (engine::Image* image = progressImg.get()) image->set_fillAmount(track.fill);
}

void DCMonthItem::OnStarFlyFinish() {
  // With all four claimed there is no fill to animate and no "+1" to show, so the check needs no
  // delay.
  if (Dc().rewards.size() >= 4) {
    CheckReward();
    return;
  }
  const int n = static_cast<int>(Dc().finishDays.size());
  // Only the last day's gain is animated: with 7 finished days the track runs from the fill for 6
  // to the fill for 7.
  const float from = DcCalendarRules::GetFinishCount(std::max(0, n - 1)).fill;
  const float to = DcCalendarRules::GetFinishCount(n).fill;
  if (DCRewardDialogPanel* panel = m_DcRewardDialogPanel.get()) panel->ShowAddText();
  StartCoroutine(StarArrival(this, progressImg, from, to));
}

void DCMonthItem::CheckReward() {
  // After a flight the dialog has already lowered isStarFlying, so this redraw includes the newest
  // day.
  RefreshProgress();
  DCRewardDialogPanel* panel = m_DcRewardDialogPanel.get();
  if (panel) panel->RefreshBtn();
  const int n = static_cast<int>(Dc().finishDays.size());
  const DcCalendarRules::Grant grant =
      DcCalendarRules::CheckReward(n, m_RewardConfigs, Dc().rewards);
  // Recorded before the coin dialog opens, so a later check already finds the milestone claimed.
  // Dc() in this file returns a const reference, hence the direct call for the write.
  if (grant.rewardId > 0) SaveDataMgr::S().GetDcData().AddRewards(grant.rewardId);
  if (grant.coins > 0) {
    FlowPanels::Current().OpenRewardCommonDialog({PropItem(PropEnum::Coin, grant.coins)}, 0, false);
  }
  if (grant.theme) {
    if (const Model::ThemeConfig* theme = DCConfigMgr::S().GetDcRewardThemeConfig(dcYearMonth)) {
      ThemeMgr::S().UnLockNewThemeByDc(*theme);
      ThemeMgr::S().UpdateTheme(*theme);
    }
  }
  // Ends the state that the dialog's OnStarFlyFinish began. Nothing above returns early, so the
  // flag falls whether or not something was granted.
  if (panel) panel->isRewarding = false;
}

void DCMonthItem::OnClickBg() {
  DCRewardDialogPanel* panel = m_DcRewardDialogPanel.get();
  if (!panel || !panel->IsCanClick()) return;
  // More than three claims means that all four milestones are taken, so there is nothing left to
  // preview.
  if (Dc().rewards.size() > 3) return;
  panel->ShowBg(true, m_BgSprite);
  EventReportMgr::S().ReportEvent("click_DC_gifts_theme");
}

void DCMonthItem::NextMonthClick() {
  if (DCRewardDialogPanel* panel = m_DcRewardDialogPanel.get()) panel->NextMonth();
}

void DCMonthItem::BeforeMonthClick() {
  if (DCRewardDialogPanel* panel = m_DcRewardDialogPanel.get()) panel->BeforeMonth();
}

}  // namespace MainGame
