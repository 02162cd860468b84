/*
 * Runs the screen shown after a won level, from bar animation through rewards to the way out.
 * OnPanelOpen rebuilds the per-opening state and starts EntrySequence, which fills the bars,
 * decides the rewards and awaits one dialog after the other. It then either fades in the buttons
 * or, in the elderly animation group, returns home by itself. m_Rewards holds the flags that
 * DecideRewards sets and the dialog loop uses up, while m_ReturningHome tells a resumed coroutine
 * to stop. The same object can be opened again, so opening resets what an earlier run moved, and
 * OnClose kills the tweens and the button delay.
 */
#include "flow/screens/LevelPassPanel.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <set>
#include <utility>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteShownAt.h"
#include "engine/ui/Text.h"
#include "flow/screens/LevelPassHost.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/RewardCoins.h"
#include "framework/eventing/EventID.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/Dialogs.h"
#include "presentation/panels/UIDataTable.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

using TesselFramework::EventArgs;
using TesselFramework::GlideHelper;

namespace {

// The daily task advanced when a new theme is reached.
constexpr int32_t kThemeStarTask = 308;
// The top bar sits this far above the screen in the panel stack.
constexpr int32_t kTopBarSortOffset = 25;

// This helper and the next three skip a reference that no longer resolves, so callers can pass
// template fields without checking them first.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
  if (engine::CanvasGroup* g = group.get()) g->set_alpha(alpha);
}

void SetFill(const engine::Ref<engine::Image>& image, float amount) {
  if (engine::Image* i = image.get()) i->set_fillAmount(amount);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->set_text(value);
}

void PlaySound(const std::string& clip) {
  if (TesselFramework::AudioMgr* audio = TesselFramework::AudioMgr::S())
    audio->PlaySoundShoot(clip);
}

void Report(const std::string& event, std::vector<FlowHost::EventParameter> parameters = {}) {
  FlowHost::Current().ReportEvent(event, parameters);
}

// The registry id of a panel that the game may not have yet; logged once per name when missing.
std::optional<int32_t> ScreenId(const std::string& name) {
  // The lookup runs on each call, so a name found later still works. The set only limits the
  // warning: insert reports true just for the first miss of a name. Callers must treat an empty
  // result as "skip this step".
  std::optional<int32_t> id = TesselFramework::UIDataTable::FindByName(name);
  static std::set<std::string> reported;
  if (!id && reported.insert(name).second)
    base::DebugLogWarning("LevelPassPanel: no screen " + name);
  return id;
}

}  // namespace

// Accepts the text only when from_chars reads all of it: "12" gives level 12, while "", "12a", "
// 12" and "+5" are refused, as are "-3" and a number too large for int32_t. The error text is
// written only on failure, and error may be null.
std::optional<LevelPassArgs> LevelPassArgs::FromText(std::string_view text, std::string* error) {
  int32_t level = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), level);
  if (fault != std::errc() || end != text.data() + text.size() || level < 0) {
    if (error)
      *error = "takes the level won, a whole number from 0, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  return LevelPassArgs{.level = level};
}

// --- the view and creation ----------------------------------------------------------------

void LevelPassPanel::DescribeView(engine::ViewFields<LevelPassPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&LevelPassPanel::bgMask>("bgMask");
  v.Bind<&LevelPassPanel::scoreBg>("scoreBg");
  v.Bind<&LevelPassPanel::effectObj1>("effectObj1");
  v.Bind<&LevelPassPanel::progressBarGroup>("progressBarGroup");
  v.Bind<&LevelPassPanel::levelProgressText>("progressBarGroup/levelProgress/levelProgressText");
  v.Bind<&LevelPassPanel::levelProgressImg>("progressBarGroup/levelProgress/levelProgressImg");
  v.Bind<&LevelPassPanel::levelProgressComplete>(
      "progressBarGroup/levelProgress/levelProgressComplete");
  v.Bind<&LevelPassPanel::coinRotateLight>("progressBarGroup/levelProgress/coinRotateLight");
  v.Bind<&LevelPassPanel::rewardBoxTop>("progressBarGroup/levelProgress/rewardBox/rewardBoxTop");
  v.Bind<&LevelPassPanel::themeProgressObj>("progressBarGroup/themeProgressObj");
  v.Bind<&LevelPassPanel::themeProgressText>("progressBarGroup/themeProgressObj/themeProgressText");
  v.Bind<&LevelPassPanel::themeProgressImg>("progressBarGroup/themeProgressObj/themeProgressImg");
  v.Bind<&LevelPassPanel::themeProgressComplete>(
      "progressBarGroup/themeProgressObj/themeProgressComplete");
  v.Bind<&LevelPassPanel::bgRotateLight>(
      "progressBarGroup/themeProgressObj/rewardTheme/bgRotateLight");
  v.Bind<&LevelPassPanel::rewardThemeImg>(
      "progressBarGroup/themeProgressObj/rewardTheme/rewardThemeImg");
  v.Bind<&LevelPassPanel::nextButtonGroup>("nextButtonGroup");
  v.Bind<&LevelPassPanel::nextBtn>("nextButtonGroup/nextBtn")
      .OnClick<&LevelPassPanel::OnNextLevelClick>();
  v.Bind<&LevelPassPanel::adsButtonGroup>("adsButtonGroup");
  v.Bind<&LevelPassPanel::adBtn>("adsButtonGroup/adBtn")
      .OnClick<&LevelPassPanel::OnRewardAdsClick>();
  v.Bind<&LevelPassPanel::rewardText>("adsButtonGroup/adBtn/rewardText");
  v.Bind<&LevelPassPanel::shareObj>("shareObj");
  v.Bind<&LevelPassPanel::shareBtn>("shareObj/shareBtn")
      .OnClick<&LevelPassPanel::OnClickShareBtn>();
  v.Bind<&LevelPassPanel::shareRewardCoinText>("shareObj/shareBtn/shareRewardCoinText");
  v.Bind<&LevelPassPanel::backHomeBtn>("backHomeBtn")
      .OnClick<&LevelPassPanel::OnClickBackHomeBtn>();
  v.Bind<&LevelPassPanel::brillianceObj>("brillianceObj");
  v.Bind<&LevelPassPanel::brillianceBtn>("brillianceObj/brillianceBtn")
      .OnClick<&LevelPassPanel::OnClickBrillianceBtn>();
  v.Bind<&LevelPassPanel::leftActivityRect>("leftActivityRect");
  v.Bind<&LevelPassPanel::rightActivityRect>("rightActivityRect");
  v.Bind<&LevelPassPanel::vaultStateIcon>("rightActivityRect/vaultStateIcon");
  v.Bind<&LevelPassPanel::beeProgressIcon>("leftActivityRect/beeProgressIcon");
  v.Bind<&LevelPassPanel::taskProgressIcon>("leftActivityRect/taskProgressIcon");
  v.Bind<&LevelPassPanel::beeNumObj>("leftActivityRect/beeNumObj");
  v.Bind<&LevelPassPanel::beeNumTxt>("leftActivityRect/beeNumObj/badge/beeNumTxt");
}

void LevelPassPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  // Keeps the closed lid's position before DecideRewards can move the lid to kOpenPos.
  // InitProgress puts it back from here on each opening.
  if (engine::Transform* lid = rewardBoxTop.get()) m_OriginPos = lid->localPosition();
}

// --- opening ----------------------------------------------------------------------------------

void LevelPassPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  // Stays set while the screen is up; OnClose clears it again.
  TesselFramework::BackMgr::S().isPause = true;
  if (std::optional<int32_t> topBar = ScreenId("TopBarPanel"))
    OpenDependPanel(*topBar, kTopBarSortOffset, {});
  // Both side columns start from the middle of their screen edge on each opening, because
  // LayOutForTestGroup may have anchored them to the top corners.
  if (engine::RectTransform* left = leftActivityRect.get()) {
    left->set_anchorMin({0, 0.5f});
    left->set_anchorMax({0, 0.5f});
  }
  if (engine::RectTransform* right = rightActivityRect.get()) {
    right->set_anchorMin({1, 0.5f});
    right->set_anchorMax({1, 0.5f});
  }
  auto handle = [this](int32_t key, EventArgs& eventArgs) { HandleEvent(key, eventArgs); };
  RegisterEvent(EventID::OnBeeRewardDialogPanelClose, handle);
  RegisterEvent(EventID::OnDoShare, handle);

  m_FinishLevelNum = args.As<LevelPassArgs>(this).level;
  // Builds fresh reward state, so no flag from an earlier opening survives. It has to come before
  // InitProgress and EntrySequence, which use m_Rewards without checking it.
  m_Rewards.emplace(m_FinishLevelNum, SaveDataMgr::S().GetLevelData().unlockLevel);
  m_GiftNeedLevel = m_Rewards->giftNeedLevel();
  m_LaterVaultReward = false;
  m_ReturnHomePageDelayTime = 0;
  m_ButtonsReady = false;
  m_ReturningHome = false;

  // The amounts may still be those of the last opening, but multiplied by 0 they give empty bars.
  UpdateProgressAlpha(0);
  UpdateButtonsAlpha(0);
  // The breathing tween scales the ad group, so it is stopped first and the scale then set back to
  // one; otherwise the group could open at a size left from last time.
  m_Breath.Kill();
  if (engine::CanvasGroup* ads = adsButtonGroup.get())
    ads->transform()->set_localScale(engine::Vector3::one());
  LayOutForTestGroup();
  InitProgress();
  SetText(rewardText, "+" + std::to_string(RewardCoins::GetAdRewardCoins()));
  ShowTaskStars(false);
  // Started after InitProgress, since the sequence animates towards the amounts and decides on the
  // theme that InitProgress stores.
  StartCoroutine(EntrySequence());
  StartCoroutine(PlayWinSound());
  Report("clean_level");
  RefreshShare();
  RefreshBeeIcon();
  SetActive(vaultStateIcon, GameUtility::IsGotVault());
  LevelPassHost::Current().VaultIconOpen();
  RefreshBeeCount();
  if (engine::GameObject* mask = bgMask.get()) {
    // BackToHomeDelay fades this mask to alpha 0, so a reopened screen needs its darkness
    // restored.
    if (auto* image = mask->GetComponent<engine::Image>()) image->set_color({0, 0, 0, kMaskAlpha});
  }
  // The home button comes back in OnBtnShow, together with the touches on the other buttons.
  if (engine::Button* home = backHomeBtn.get()) home->gameObject()->SetActive(false);
  if (engine::RectTransform* badge = brillianceObj.get()) badge->gameObject()->SetActive(false);
}

// One value from 0 to 1 drives both the fade and the fill: with an amount of 0.6, alpha 0.5 shows
// a bar filled to 0.3 at half opacity.
void LevelPassPanel::UpdateProgressAlpha(float alpha) {
  SetFill(levelProgressImg, m_CurrentLevelProgressAmount * alpha);
  SetFill(themeProgressImg, m_CurrentThemeProgressAmount * alpha);
  SetAlpha(progressBarGroup, alpha);
}

void LevelPassPanel::UpdateButtonsAlpha(float alpha) {
  SetAlpha(nextButtonGroup, alpha);
  SetAlpha(adsButtonGroup, alpha);
}

// Touches are switched apart from alpha, so that buttons still fading in do not react.
// LayOutForTestGroup turns them off and OnBtnShow turns them on once the fade is done.
void LevelPassPanel::SetButtonsReceiveTouches(bool on) {
  for (const auto& group : {nextButtonGroup, adsButtonGroup}) {
    if (engine::CanvasGroup* g = group.get()) g->set_blocksRaycasts(on);
  }
}

// Picks one of three layouts. The normal one puts the bars at y -43 and the badge at 484. The
// elderly group gets -292 and 317, or -206 and 426 with the side columns in the top corners when
// the new home animation is on too.
void LevelPassPanel::LayOutForTestGroup() {
  UpdateButtonsAlpha(0);
  engine::Vector2 bars{-100, -43}, badge{0, 484};
  if (GameUtility::IsTestElderlyAnimation()) {
    // ShowButtons is not reached in this group, so its button groups stay at alpha 0 and are made
    // non-interactable as well.
    for (const auto& group : {nextButtonGroup, adsButtonGroup}) {
      if (engine::CanvasGroup* g = group.get()) g->set_interactable(false);
    }
    if (GameUtility::IsTestNewHomeAnim()) {
      bars = {-100, -206};
      badge = {0, 426};
      if (engine::RectTransform* left = leftActivityRect.get()) {
        left->set_anchorMin({0, 1});
        left->set_anchorMax({0, 1});
        left->set_anchoredPosition({93, -369});
      }
      if (engine::RectTransform* right = rightActivityRect.get()) {
        right->set_anchorMin({1, 1});
        right->set_anchorMax({1, 1});
        right->set_anchoredPosition({-93, -369});
      }
    } else {
      bars = {-100, -292};
      badge = {0, 317};
    }
  } else {
    SetButtonsReceiveTouches(false);
  }
  if (engine::CanvasGroup* g = progressBarGroup.get()) {
    if (engine::RectTransform* rt = g->gameObject()->rectTransform())
      rt->set_anchoredPosition(bars);
  }
  if (engine::RectTransform* b = brillianceObj.get()) b->set_anchoredPosition(badge);
}

// Sets the texts and target amounts but leaves both fills at 0, because the tween in EntrySequence
// does the filling. It needs m_Rewards and m_FinishLevelNum of this opening.
void LevelPassPanel::InitProgress() {
  if (engine::Transform* lid = rewardBoxTop.get()) {
    lid->set_localRotation(engine::Quaternion::identity());
    lid->set_localPosition(m_OriginPos);
  }
  const FlowHost& flow = FlowHost::Current();
  const LevelPassRewards::Bar& giftBar = m_Rewards->giftBar();
  SetText(levelProgressText, flow.Localise("level_reward_text") + giftBar.Fraction());
  SetFill(levelProgressImg, 0);
  m_CurrentLevelProgressAmount = giftBar.amount;
  SetActive(levelProgressComplete, false);
  SetActive(themeProgressComplete, false);

  LevelPassHost& host = LevelPassHost::Current();
  const std::vector<Model::ThemeConfig> themes = host.Themes();
  const int32_t unlockLevel = SaveDataMgr::S().GetLevelData().unlockLevel;
  // Takes the last list entry as the latest theme, so the list must be ordered by unlock level.
  // With no themes the value is 0, and ThemeBarApplies then fails for an unlock level of 0 or
  // more.
  const int32_t lastUnlock = themes.empty() ? 0 : themes.back().unlock;
  // Cleared before the early returns below, so that DecideRewards cannot hand out a theme left
  // from an earlier opening.
  m_ThemeConfig.reset();
  m_CurrentThemeProgressAmount = 0;
  if (!LevelPassRewards::ThemeBarApplies(m_FinishLevelNum, unlockLevel, lastUnlock)) {
    SetActive(themeProgressObj, false);
    return;
  }
  SetActive(themeProgressObj, true);
  std::unique_ptr<Model::ThemeConfig> next = host.GetNextUnlockThemeConfig(m_FinishLevelNum);
  if (!next) return;
  // Copied into the panel because next ends with this method, while DecideRewards needs the theme
  // 0.8 s later.
  m_ThemeConfig = *next;
  if (engine::Image* picture = rewardThemeImg.get()) {
    // A full-screen picture in a small frame: kept at the frame's size, not the screen's.
    const engine::RectTransform* frame = picture->gameObject()->rectTransform();
    const engine::Rect shown = frame ? frame->rect() : engine::Rect{};
    // The size is rounded up to whole units, so a frame 150.4 wide asks for 151 and the picture is
    // not smaller than its frame.
    picture->set_sprite(engine::SpriteShownAt(host.ThemeBackground(*next),
                                              static_cast<int>(std::ceil(shown.width)),
                                              static_cast<int>(std::ceil(shown.height))));
  }
  const LevelPassRewards::Bar themeBar =
      LevelPassRewards::ThemeBar(m_FinishLevelNum, next->unlock, host.GetNeed(*next));
  SetText(themeProgressText, flow.Localise("theme_reward_text") + themeBar.Fraction());
  SetFill(themeProgressImg, 0);
  m_CurrentThemeProgressAmount = themeBar.amount;
  SetActive(coinRotateLight, m_CurrentLevelProgressAmount >= 0.999f);
  SetActive(bgRotateLight, m_CurrentThemeProgressAmount >= 0.999f);
}

void LevelPassPanel::RefreshShare() {
  SetActive(shareObj, GameUtility::IsTestShare());
  SetText(shareRewardCoinText, std::to_string(RewardCoins::GetFirstShareRewardCoin()));
}

void LevelPassPanel::ShowEffectObj(bool show) {
  SetActive(effectObj1, show);
}

void LevelPassPanel::RefreshBeeIcon() {
  SetActive(beeProgressIcon, false);
}

void LevelPassPanel::ShowTaskStars(bool show) {
  SetActive(taskProgressIcon, show);
  LevelPassHost::Current().ShowTaskStars(show);
}

// The badge needs both the test group and at least one bee; at 0 it is hidden and its text left
// alone.
void LevelPassPanel::RefreshBeeCount() {
  const int32_t bees = PropMgr::S().GetPropCount(PropEnum::Bee);
  const bool show = GameUtility::IsNewBeeBonusTest() && bees > 0;
  SetActive(beeNumObj, show);
  if (show) SetText(beeNumTxt, std::to_string(bees));
}

// --- the entry sequence -----------------------------------------------------------------------

engine::Routine LevelPassPanel::PlayWinSound() {
  co_await engine::WaitForSeconds(0.1f);
  PlaySound("game_win");
}

// Controls the order of everything after opening. Both groups share the bars and the dialog loop;
// afterwards the elderly group goes home, while the others get buttons, vault coins and possibly
// the DC dialog.
engine::Routine LevelPassPanel::EntrySequence() {
  ShowEffectObj(true);
  // The link ties the tween to the panel's object, and m_Tweens lets OnClose stop it earlier. That
  // matters because both callbacks use this panel.
  m_Tweens.push_back(GlideHelper::DoFloat(0, 1, 0.8f, [this](float a) { UpdateProgressAlpha(a); })
                         .SetLink(gameObject())
                         .OnComplete([this] { OnUpdateProgressComplete(); }));
  RefreshBeeIcon();
  ShowTaskStars(GameUtility::IsTestDailyTaskStar() && GameUtility::IsDailyTaskUnlock() &&
                !GameUtility::IsTestElderlyHome());
  // As long as the bar tween, so the rewards follow the filled bars. DecideRewards reads nothing
  // that OnUpdateProgressComplete sets, so it does not matter which of the two runs first.
  co_await engine::WaitForSeconds(0.8f);
  DecideRewards();
  const bool elderly = GameUtility::IsTestElderlyAnimation();
  if (elderly) {
    // This group gets no buttons to leave with, so a failure here is logged and the way home
    // started anyway instead of ending the sequence on this screen.
    try {
      GameUtility::TryShowDcUnlock();  // recorded only: no dialog in this group
    } catch (const std::exception& e) {
      base::DebugLogError(std::string("LevelPassPanel: reward step failed: ") + e.what());
      StartReturnHome();
      co_return;
    }
  }
  // The rewards go out one dialog after the other, each awaited to its close.
  while (std::optional<LevelPassRewards::Dialog> dialog = m_Rewards->NextRewardDialog()) {
    // Read after NextRewardDialog, which sets the delay belonging to the dialog it has just
    // returned.
    m_ReturnHomePageDelayTime = m_Rewards->returnHomeDelay();
    m_LaterVaultReward = true;
    co_await ShowRewardDialog(std::move(dialog->rewards));
    // The state may have changed during the wait. Once the way home has begun, no further dialog
    // or button may appear.
    if (m_ReturningHome) co_return;
    if (!elderly) {
      ShowButtons();
      CheckShowDcUnlock();
    }
  }
  m_ReturnHomePageDelayTime = m_Rewards->returnHomeDelay();
  // Reads whether the loop showed any reward and clears the flag in one step. If it did, the
  // buttons and the DC check were already handled inside the loop, so only the vault coins remain.
  const bool afterDialogs = std::exchange(m_LaterVaultReward, false);
  if (elderly) {
    StartReturnHome();
    co_return;
  }
  if (afterDialogs) {
    GetExtraCoin();
    co_return;
  }
  ShowButtons();
  GetExtraCoin();
  // Needs no look at the reward flags, unlike CheckShowDcUnlock: the loop ended without a dialog,
  // so the coin flag was not set and the last NextRewardDialog call cleared the theme flag.
  if (GameUtility::TryShowDcUnlock()) {
    if (std::optional<int32_t> dc = ScreenId("DCUnlockDialogPanel"))
      TesselFramework::UIMgr::S()->OpenDialogPanelById(
          *dc, TesselFramework::UIMgr::DialogShowType::Normal, true, {}, {});
  }
}

// Shared by the entry rewards and the ad reward. The list is taken by value, so it lives in the
// coroutine across the wait. It is passed to the dialog without a move, which keeps it intact for
// the fallback below.
engine::Routine LevelPassPanel::ShowRewardDialog(std::vector<PropItem> rewards) {
  // Named before the wait: its argument owns the list (Routine.h).
  auto dialog = TesselFramework::Dialogs::Show<RewardCommonDialogPanel>(
      RewardArgs{.rewards = rewards, .flyHome = false});
  const TesselFramework::DialogOutcome<RewardResult> got = co_await dialog;
  if (got.shown) co_return;
  // Without the dialog the rewards are granted at once, and the screen goes on a frame later.
  for (const PropItem& item : rewards)
    PropMgr::S().AddProp(item, true);
  co_await engine::WaitFrame{};
}

// Sets the final fills directly, so they do not depend on the tween's last step. A bar with done
// equal to need divides to exactly 1, so 5/5 gets its completion mark and 4/5 does not.
void LevelPassPanel::OnUpdateProgressComplete() {
  SetFill(levelProgressImg, m_CurrentLevelProgressAmount);
  SetFill(themeProgressImg, m_CurrentThemeProgressAmount);
  SetActive(levelProgressComplete, m_CurrentLevelProgressAmount >= 1);
  SetActive(themeProgressComplete, m_CurrentThemeProgressAmount >= 1);
}

// Turns the finished level into reward flags once per opening. It must run before the first
// NextRewardDialog, which clears those flags as it goes.
void LevelPassPanel::DecideRewards() {
  bool themeReached = false;
  // Empty when the theme bar does not apply or no next theme exists; themeReached then stays
  // false, which also protects the dereferences below.
  if (m_ThemeConfig) {
    PlaySound("add_theme");
    themeReached = LevelPassRewards::IsThemeReached(m_FinishLevelNum, m_ThemeConfig->unlock);
  }
  m_Rewards->Decide(themeReached, SaveDataMgr::S().GetGameData().propsBeeProgress,
                    GameUtility::CheckShowBeeReward());
  if (themeReached) {
    LevelPassHost::Current().UpdateTheme(*m_ThemeConfig);
    LevelPassHost::Current().CompleteStarTask(kThemeStarTask);
    Report("click_theme_apply", {{"theme", m_ThemeConfig->background}});
  }
  // The lid opens only for a due gift. The flag can be tested here because no dialog has used it
  // up yet.
  if (m_Rewards->m_CoinReward) {
    if (engine::Transform* lid = rewardBoxTop.get()) {
      lid->set_localRotation(engine::Quaternion::Euler(0, 0, kOpenRotateZ));
      lid->set_localPosition(kOpenPos);
    }
  }
}

// --- the buttons ------------------------------------------------------------------------------

void LevelPassPanel::ShowButtons() {
  m_Tweens.push_back(GlideHelper::DoFloat(0, 1, 0.4f, [this](float a) { UpdateButtonsAlpha(a); })
                         .SetEase(engine::Ease::Linear)
                         .SetLink(gameObject()));
  // Drops a pending delay from an earlier call, so that OnBtnShow does not fire in the middle of
  // the new fade. The 0.41 s leaves a small margin after the 0.4 s fade.
  m_ButtonsDelay.Stop();
  m_ButtonsDelay =
      TesselFramework::CustomExtensions::CallWithDelay(this, 0.41f, [this] { OnBtnShow(); });
}

void LevelPassPanel::OnBtnShow() {
  engine::CanvasGroup* next = nextButtonGroup.get();
  // Goes on only when the fade has reached full alpha, so touches are not enabled on a group that
  // is still partly transparent.
  if (!next || next->alpha() < 1) return;
  SetButtonsReceiveTouches(true);
  m_ButtonsReady = true;
  if (engine::Button* home = backHomeBtn.get()) home->gameObject()->SetActive(true);
  if (engine::CanvasGroup* ads = adsButtonGroup.get()) {
    // The old breath is stopped first, since two tweens scaling the same transform would work
    // against each other.
    m_Breath.Kill();
    m_Breath = GlideHelper::DoBreathScale(ads->transform(), 1.06f, 0.5f, -1).SetLink(gameObject());
  }
}

void LevelPassPanel::GetExtraCoin() {
  if (!GameUtility::IsGotVault()) return;
  // The coins are booked in the callback given to the animation. It captures nothing, so it does
  // not depend on this panel still existing.
  LevelPassHost::Current().PlayVaultCoinAnim(
      [] { SaveDataMgr::S().GetGameData().AddVaultCoin(GameUtility::VaultLevelRewardCoin()); });
}

// Called after a dialog closes. The coin flag is already cleared by then, but a theme flag stays
// set until NextRewardDialog gets past the coin and bee rewards, and it holds the DC dialog back
// until then.
void LevelPassPanel::CheckShowDcUnlock() {
  if (m_Rewards->m_CoinReward || m_Rewards->m_ThemeReward) return;
  // Asked only once the flags allow a dialog, because the call also records the unlock.
  if (!GameUtility::TryShowDcUnlock()) return;
  if (std::optional<int32_t> dc = ScreenId("DCUnlockDialogPanel"))
    TesselFramework::UIMgr::S()->OpenDialogPanelById(
        *dc, TesselFramework::UIMgr::DialogShowType::Normal, true, {}, {});
}

// --- events -----------------------------------------------------------------------------------

void LevelPassPanel::HandleEvent(int32_t key, EventArgs& /*args*/) {
  switch (static_cast<EventID>(key)) {
    case EventID::OnBeeRewardDialogPanelClose:
      OnBeeDialogClosed();
      break;
    case EventID::OnDoShare:
      RefreshShare();
      break;
    default:
      break;
  }
}

void LevelPassPanel::OnBeeDialogClosed() {
  // m_Rewards is empty before the first opening, and on the way home the icons no longer need
  // refreshing.
  if (!m_Rewards || m_ReturningHome) return;
  RefreshBeeIcon();
  RefreshBeeCount();
}

// --- the way home -----------------------------------------------------------------------------

void LevelPassPanel::StartReturnHome() {
  // Set before the coroutine starts, so that a sequence resuming from a dialog or a late bee event
  // already sees it.
  m_ReturningHome = true;
  StartCoroutine(BackToHomeDelay());
}

engine::Routine LevelPassPanel::BackToHomeDelay() {
  if (m_ReturnHomePageDelayTime > 0) co_await engine::WaitForSeconds(m_ReturnHomePageDelayTime);
  if (engine::GameObject* mask = bgMask.get()) {
    if (auto* image = mask->GetComponent<engine::Image>()) {
      // The tween runs on after this block, so it holds a reference that it resolves at each step
      // instead of a raw pointer.
      engine::Ref<engine::Image> ref(image);
      m_Tweens.push_back(GlideHelper::DoFloat(kMaskAlpha, 0, 0.25f, [ref](float a) {
                           if (engine::Image* i = ref.get()) i->set_color({0, 0, 0, a});
                         }).SetLink(gameObject()));
    }
  }
  // The fade, then as long again before home opens.
  co_await engine::WaitForSeconds(0.25f);
  co_await engine::WaitForSeconds(0.25f);
  // Read after the waits, just before closing, because Update keeps turning the light: at 30
  // degrees a second, a value taken 0.5 s earlier would be 15 degrees behind.
  engine::Quaternion turn = engine::Quaternion::identity();
  if (engine::Transform* light = scoreBg.get()) turn = light->rotation();
  CloseAndOpenHome(HomeArgs{.from = 1, .scoreLightRotation = turn});
}

// Closes this screen, then the level, then opens home; a panel without an id just drops its own
// step. After CloseSelfPanel only the argument and outside services are used, no member of this
// panel.
void LevelPassPanel::CloseAndOpenHome(HomeArgs args) {
  CloseSelfPanel();
  // The finished level stayed under this screen; home takes the place of both.
  if (std::optional<int32_t> level = ScreenId("MainGamePanel"))
    TesselFramework::UIMgr::S()->ClosePanelById(*level);
  if (std::optional<int32_t> home = ScreenId("HomePanel"))
    TesselFramework::UIMgr::S()->OpenPanelById(*home, TesselFramework::PanelType::Auto, {},
                                               TesselFramework::PanelArgs(std::move(args)));
}

// Undoes what opening started. The tweens and the button delay call back into this panel, so they
// are stopped before the base class closes it. Clearing the list keeps dead handles from piling up
// over several openings.
void LevelPassPanel::OnClose() {
  for (engine::Tween& t : m_Tweens)
    t.Kill();
  m_Tweens.clear();
  m_Breath.Kill();
  m_ButtonsDelay.Stop();
  ShowEffectObj(false);
  LevelPassHost::Current().VaultIconClose();
  TesselFramework::BackMgr::S().isPause = false;
  AbstractPanel::OnClose();
}

void LevelPassPanel::Update() {
  // Scaled by frame time, so the speed does not depend on the frame rate: a frame of 0.1 s turns
  // the lights by 3 degrees, and a full turn takes 12 s.
  const float step = kLightTurnSpeed * engine::Time::deltaTime();
  for (const engine::Ref<engine::GameObject>& light : {coinRotateLight, bgRotateLight}) {
    engine::GameObject* go = light.get();
    if (go && go->activeInHierarchy()) go->transform()->Rotate(0, 0, -step);
  }
  if (engine::Transform* score = scoreBg.get()) score->Rotate(0, 0, -step);
}

// --- button actions ---------------------------------------------------------------------------

void LevelPassPanel::OnNextLevelClick() {
  PlaySound("btn_click");
  // Checked before anything closes, so an offline player gets the toast and keeps this screen with
  // its other buttons.
  if (GameUtility::IsOfflineNoPlay()) {
    LevelPassHost::Current().ShowToast(FlowHost::Current().Localise("dc_no_net_tip"));
    return;
  }
  CloseSelfPanel();
  Report("clean_level_click_next");
  LevelPassHost::Current().StartNextLevel();
}

void LevelPassPanel::OnRewardAdsClick() {
  PlaySound("btn_click");
  // The ad's answer can come after this panel is gone, so the callback holds a reference and does
  // nothing if it no longer resolves.
  engine::Ref<LevelPassPanel> self(this);
  LevelPassHost::Current().ShowReward([self](bool rewarded) {
    if (LevelPassPanel* panel = self.get()) panel->OnAdCoinReward(rewarded);
  });
  // Both events count the click and are sent whatever the ad's result; "check_page_reward_show"
  // follows only for a rewarded ad.
  Report("clean_level_click_ads");
  Report("click_check_page_reward");
}

void LevelPassPanel::OnAdCoinReward(bool rewarded) {
  if (!rewarded) return;
  Report("check_page_reward_show");
  StartCoroutine(AdCoinReward());
}

// Takes the same dialog path as the entry rewards, including the direct grant if no dialog opens.
// Afterwards the buttons fade in anew and the DC check runs again.
engine::Routine LevelPassPanel::AdCoinReward() {
  std::vector<PropItem> coins{PropItem(PropEnum::Coin, RewardCoins::GetAdRewardCoins())};
  co_await ShowRewardDialog(std::move(coins));
  if (m_ReturningHome) co_return;
  if (!GameUtility::IsTestElderlyAnimation()) {
    ShowButtons();
    CheckShowDcUnlock();
  }
}

void LevelPassPanel::OnClickShareBtn() {
  Report("click_btn_share", {{"level", m_FinishLevelNum}});
  GameUtility::DoShare();
  // Refreshed right after the call, and again when OnDoShare arrives, so the shown coin amount
  // follows either way.
  RefreshShare();
}

// Leaves at once with default home arguments, without the mask fade and the light rotation that
// BackToHomeDelay passes on.
void LevelPassPanel::OnClickBackHomeBtn() {
  CloseAndOpenHome(HomeArgs{});
}

void LevelPassPanel::OnClickBrillianceBtn() {
  Report("click_brilliance");
  if (std::optional<int32_t> tip = ScreenId("BrillianceTipPanel"))
    TesselFramework::UIMgr::S()->OpenPanelById(*tip, TesselFramework::PanelType::Auto, {}, {});
}

}  // namespace MainGame
