/*
 * Runs the bonus dialogs from opening arguments to the grant of the reward. Each dialog binds its
 * view in DescribeView, fills its labels when it opens and acts on button presses through the
 * close path of its base class. The moment of granting differs: the congratulation dialog passes
 * its reward to RewardDialogPanel, the surprise gift pays on its claim button, and the bee rewards
 * add bees on opening but coins on closing. Callbacks that outlive a press, such as videos and
 * tweens, hold an engine Ref and do nothing once it no longer resolves.
 */
#include "playerdata/economy/BonusDialogs.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "playerdata/GameData.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/economy/EconomyHost.h"
#include "playerdata/rewards/RewardDialogPanel.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "services/EventReportMgr.h"
#include "services/GameReportEvents.h"

namespace MainGame {
namespace {

using TesselFramework::BackMgr;

std::string Localise(const std::string& key, const std::vector<std::string>& args = {}) {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr(
      key, TesselFramework::I18NMgr::Args(args.begin(), args.end()));
}

// The two bytes are the UTF-8 form of the multiplication sign, so a count of 3 gives "×3".
std::string TimesText(int32_t count) {
  return "\xC3\x97" + std::to_string(count);  // "×n"
}

// This helper and the SetActive overloads skip a reference that doesn't resolve, so a template
// without that node still opens.
void SetText(const engine::Ref<engine::Text>& label, const std::string& value) {
  if (engine::Text* t = label.get()) t->set_text(value);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.get()) g->SetActive(active);
}

// Hides or shows the button's whole game object, not just its ability to be pressed.
void SetActive(const engine::Ref<engine::Button>& button, bool active) {
  if (engine::Button* b = button.get()) b->gameObject()->SetActive(active);
}

// Accepts only a text that is a number from end to end: empty text, a leading space or plus sign,
// and values beyond int32_t all fail. With "12x" the result is false although out already holds
// 12, so callers must not use out after a failure.
bool ReadInt(std::string_view text, int32_t& out) {
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), out);
  return fault == std::errc() && end == text.data() + text.size();
}

// The letters of a text (UTF-8 sequences), none when it is not valid UTF-8.
std::optional<std::vector<std::string>> Letters(const std::string& text) {
  std::vector<std::string> letters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length of the sequence. For example 0xC3 shifted
    // right by 5 is 6, so the letter takes two bytes, and a text such as "DÜCK" is five bytes but
    // four letters. A continuation byte in lead position gives 0.
    const size_t n = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
    // The length check stops a sequence cut off by the end of the text from being taken as a
    // shorter letter. It also guarantees that i moves forward on every pass.
    if (n == 0 || i + n > text.size()) return std::nullopt;
    letters.push_back(text.substr(i, n));
    i += n;
  }
  return letters;
}

}  // namespace

// ---- CongratulationDialogPanel ----

std::optional<CongratulationArgs> CongratulationArgs::FromText(std::string_view text,
                                                               std::string* error) {
  std::optional<std::vector<PropItem>> list = RewardDialogPanel::ParseRewardList(text);
  // The dialog shows and reports just the front item, so a list of two rewards is refused here
  // instead of being shown in part.
  if (!list || list->size() != 1) {
    if (error) *error = "takes one reward PROP:COUNT, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  return CongratulationArgs(list->front());
}

void CongratulationDialogPanel::DescribeView(engine::ViewFields<CongratulationDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&CongratulationDialogPanel::animRoot>("content");
  v.Bind<&CongratulationDialogPanel::icon>("content/reward/+icon");
  v.Bind<&CongratulationDialogPanel::num>("content/reward/Img/+num");
  v.Bind<&CongratulationDialogPanel::adBtn>("content/+adBtn")
      .OnClick<&CongratulationDialogPanel::OnAdClick>();
  v.Bind<&CongratulationDialogPanel::getBtn>("content/+getBtn")
      .OnClick<&CongratulationDialogPanel::OnGetClick>();
}

void CongratulationDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void CongratulationDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  // Without arguments a new dialog keeps its empty reward, and RefreshUI then leaves the icon and
  // count as the template has them.
  if (const CongratulationArgs* open = args.Find<CongratulationArgs>()) _args = *open;
  RefreshUI();
}

void CongratulationDialogPanel::RefreshUI() {
  if (!_args.reward.empty()) {
    const PropItem& first = _args.reward.front();
    if (engine::Image* image = icon.get()) {
      if (auto sprite = first.icon()) image->set_sprite(std::move(sprite));
    }
    SetText(num, TimesText(first.count));
  }
  if (engine::Button* get = getBtn.get()) {
    engine::Transform* t = get->transform();
    engine::Vector3 pos = t->localPosition();
    pos.y -= EconomyHost::Current().GameCoinRewardGetPosY();
    t->set_localPosition(pos);
  }
}

// Chooses the event by the kind of the first reward. A prop other than Diamond or Coin, or an
// empty reward, reports nothing.
void CongratulationDialogPanel::ReportByKind(const char* rubyEvent, const char* coinEvent) {
  if (_args.reward.empty()) return;
  const PropEnum kind = _args.reward.front().propEnum;
  if (kind == PropEnum::Diamond) EconomyHost::Current().ReportEventByConfig(rubyEvent);
  if (kind == PropEnum::Coin) EconomyHost::Current().ReportEventByConfig(coinEvent);
}

void CongratulationDialogPanel::OnGetClick() {
  // Both buttons share this flag, so the first press of either locks out the other. Nothing in
  // this class sets it back to true, which is why each path after it must end in OpenRewardDialog.
  if (!_isCanClick) return;
  _isCanClick = false;
  ReportByKind("ruby_bonus_click_get", "coin_bonus_click_get");
  SaveDataMgr::S().GetGameData().AddAdRewardInGameCount(1);
  OpenRewardDialog(1);
}

void CongratulationDialogPanel::OnAdClick() {
  if (!_isCanClick) return;
  _isCanClick = false;
  ReportByKind("ruby_bonus_click_reward", "coin_bonus_click_reward");
  // The dialog may be gone by the time the video ends. The lambda therefore holds a Ref instead of
  // a bare this, and a result that arrives too late is dropped.
  PlayerDataHost::Current().ShowRewardVideo(
      [self = engine::Ref<CongratulationDialogPanel>(this)](bool earned) {
        if (CongratulationDialogPanel* d = self.get()) d->OnAdResult(earned);
      });
}

// An earned video pays kAdTimes times the reward, so 3 coins become 15, and leaves
// AddAdRewardInGameCount alone. A video that wasn't earned ends exactly like Get: the count goes
// up by one and the reward is paid once.
void CongratulationDialogPanel::OnAdResult(bool isSuccess) {
  if (isSuccess) {
    ReportByKind("ruby_bonus_get_reward", "coin_bonus_get_reward");
    OpenRewardDialog(kAdTimes);
    return;
  }
  SaveDataMgr::S().GetGameData().AddAdRewardInGameCount(1);
  OpenRewardDialog(1);
}

// Passes the reward and its multiplier to RewardDialogPanel and leaves this dialog open beneath
// it. The fallback must apply the same multiplier itself: 3 coins with times 5 are added as 15.
void CongratulationDialogPanel::OpenRewardDialog(int32_t times) {
  TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
  RewardDialogPanel* rewards =
      ui ? ui->OpenPanel<RewardDialogPanel>(
               RewardDialogPanel::RewardDialogArg(_args.reward, times, false))
         : nullptr;
  if (!rewards) {
    // No reward dialog to grant it: the reward is granted here, and the bonus closes.
    for (const PropItem& item : _args.reward)
      PropMgr::S().AddProp(PropItem(item.propEnum, item.count * times), true);
    CloseSelfPanel();
    return;
  }
  // The callback looks the dialog up by type through UIMgr and captures nothing, so it holds no
  // pointer to this dialog while the reward dialog is open.
  rewards->AddCloseCallBack([] {
    if (TesselFramework::UIMgr* mgr = TesselFramework::UIMgr::S())
      mgr->ClosePanel<CongratulationDialogPanel>();
  });
}

// ---- SurpriseGiftsPopPanel ----

void SurpriseGiftsPopPanel::DescribeView(engine::ViewFields<SurpriseGiftsPopPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&SurpriseGiftsPopPanel::animRoot>("bg");
  v.Bind<&SurpriseGiftsPopPanel::coinText>("bg/+coinText");
  v.Bind<&SurpriseGiftsPopPanel::btn>("bg/+claimBtn").OnClick<&SurpriseGiftsPopPanel::OnClickBtn>();
}

// The amount in the text is read here, while OnClickBtn reads SurpriseCoins again for the payout.
// The host must give the same value both times for the text to match the coins received.
void SurpriseGiftsPopPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  SetText(coinText,
          Localise("surprise_coin_1", {std::to_string(EconomyHost::Current().SurpriseCoins())}));
  BackMgr::S().isPause = true;
}

void SurpriseGiftsPopPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  if (const SurpriseGiftsArgs* open = args.Find<SurpriseGiftsArgs>())
    closeAction = open->closeAction;
  // The pop-in resumes the back key when it ends; the gift keeps it paused until taken.
  BackMgr::S().isPause = true;
  AddAnimOpenAction([] { BackMgr::S().isPause = true; });
}

void SurpriseGiftsPopPanel::OnClickBtn() {
  // A tap while the dialog pops in would not close it (a dialog in motion refuses to close) yet
  // would use up the one claim: the dialog would stay open for good with the back key paused.
  if (m_Clicked || isAnim()) return;
  m_Clicked = true;
  // The action is moved into a local before the close, so the coin callback doesn't depend on this
  // panel's members afterwards.
  std::function<void()> then = std::move(closeAction);
  CloseSelfPanel();
  // The level's end continues from the callback of the coin animation, not from the press itself.
  // An empty closeAction is allowed and simply ends the chain.
  PropMgr::S().OldAddCoinsAnim(
      EconomyHost::Current().SurpriseCoins(),
      [then = std::move(then)] {
        if (then) then();
      },
      false, nullptr);
  // Releases the pause held since OnUIInit. Without this the back key would stay dead after the
  // gift has gone.
  BackMgr::S().isPause = false;
}

// ---- BeeGuideDialogPanel ----

void BeeGuideDialogPanel::DescribeView(engine::ViewFields<BeeGuideDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&BeeGuideDialogPanel::animRoot>("+animRoot");
  // The same node is bound twice: animRoot belongs to the base dialog, while _animRoot is this
  // class's RectTransform, which OnOpen resizes.
  v.Bind<&BeeGuideDialogPanel::_animRoot>("+animRoot");
  v.Bind<&BeeGuideDialogPanel::closeBtn>("+animRoot/+closeBtn")
      .OnClick<&BeeGuideDialogPanel::OnClickClose>();
  v.Bind<&BeeGuideDialogPanel::_desText>("+animRoot/+desText");
  v.Bind<&BeeGuideDialogPanel::_guide>("+animRoot/+guide");
  v.Bind<&BeeGuideDialogPanel::str1>("+animRoot/+guide/+str1");
  // The order of the paths is the order of the letters, because FillSampleWord writes letter i
  // into element i.
  v.Bind<&BeeGuideDialogPanel::words1>({"+animRoot/+guide/row1/+w0", "+animRoot/+guide/row1/+w1",
                                        "+animRoot/+guide/row1/+w2", "+animRoot/+guide/row1/+w3"});
  v.Bind<&BeeGuideDialogPanel::str2>("+animRoot/+guide/+str2");
  v.Bind<&BeeGuideDialogPanel::words2>({"+animRoot/+guide/row2/+w0", "+animRoot/+guide/row2/+w1",
                                        "+animRoot/+guide/row2/+w2", "+animRoot/+guide/row2/+w3"});
  v.Bind<&BeeGuideDialogPanel::hideObj>({"+animRoot/+oldBonus"});
  v.Bind<&BeeGuideDialogPanel::gotItBtn>("+animRoot/+gotItBtn")
      .OnClick<&BeeGuideDialogPanel::OnClickClose>();
}

void BeeGuideDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void BeeGuideDialogPanel::OnOpen() {
  BaseDialogPanel::OnOpen();
  FillSampleWord();
  // The new bee bonus is the one in force.
  for (const auto& go : hideObj)
    SetActive(go, false);
  // These are absolute values, not offsets, so opening the dialog again gives the same layout.
  if (engine::RectTransform* r = _animRoot.get()) r->set_sizeDelta({968, 1020});
  if (engine::RectTransform* r = _guide.get()) r->set_anchoredPosition({0, -74});
  if (engine::RectTransform* r = _desText.get()) {
    r->set_anchoredPosition({0, 530});
    r->set_sizeDelta({768.6f, 300});
  }
}

// Fills both rows only when the localised word has exactly kWordLength letters. A translation with
// five letters changes nothing, so the template's own sample stays whole and the rows always agree
// with str1 and str2.
void BeeGuideDialogPanel::FillSampleWord() {
  const std::string word = Localise("DUCK");
  const std::optional<std::vector<std::string>> letters = Letters(word);
  if (!letters || letters->size() != kWordLength) return;
  // The second bound lets a template with fewer bound labels work without reading past either
  // list.
  for (size_t i = 0; i < words1.size() && i < letters->size(); ++i)
    SetText(words1[i], (*letters)[i]);
  for (size_t i = 0; i < words2.size() && i < letters->size(); ++i)
    SetText(words2[i], (*letters)[i]);
  SetText(str1, word);
  SetText(str2, word);
}

void BeeGuideDialogPanel::OnClose() {
  BaseDialogPanel::OnClose();
  TesselFramework::EnumEventSystem::S().Send(EventID::OnBeeGuideDialogPanelClose);
}

// ---- BeeRewardsDialogPanel ----

std::optional<BeeRewardsArgs> BeeRewardsArgs::FromText(std::string_view text, std::string* error) {
  BeeRewardsArgs args;
  const size_t space = text.find(' ');
  const std::string_view coins = text.substr(0, space);
  const std::string_view bees =
      space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
  if (!ReadInt(coins, args.coinNums) || (!bees.empty() && !ReadInt(bees, args.beeNums))) {
    if (error) *error = "takes coins and bees, whole numbers, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  return args;
}

void BeeRewardsDialogPanel::DescribeView(engine::ViewFields<BeeRewardsDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&BeeRewardsDialogPanel::animRoot>("bg");
  v.Bind<&BeeRewardsDialogPanel::CloseBtn>("bg/+CloseBtn")
      .OnClick<&BeeRewardsDialogPanel::OnClickClose>();
  v.Bind<&BeeRewardsDialogPanel::OnlyBee>("bg/+OnlyBee");
  v.Bind<&BeeRewardsDialogPanel::BeeNums>("bg/+OnlyBee/+BeeNums");
  v.Bind<&BeeRewardsDialogPanel::BeeAndCoins>("bg/+BeeAndCoins");
  v.Bind<&BeeRewardsDialogPanel::CoinNums>("bg/+BeeAndCoins/+CoinNums");
  v.Bind<&BeeRewardsDialogPanel::getItText>("bg/+getItText");
  v.Bind<&BeeRewardsDialogPanel::WatchAdBtn>("bg/+WatchAdBtn")
      .OnClick<&BeeRewardsDialogPanel::OnClickWatchAd>();
  v.Bind<&BeeRewardsDialogPanel::GotItBtn>("bg/+GotItBtn")
      .OnClick<&BeeRewardsDialogPanel::OnClickClose>();
}

void BeeRewardsDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void BeeRewardsDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  // The defaults are restored first, so an opening without arguments can't reuse the counts of an
  // earlier one.
  _coinNums = 0;
  _beeNums = 1;
  if (const BeeRewardsArgs* open = args.Find<BeeRewardsArgs>()) {
    _coinNums = open->coinNums;
    _beeNums = open->beeNums;
  }
  // One of the two blocks is shown, never both. With 30 coins and 2 bees the coin block reads
  // "×30"; with 0 coins and 2 bees the bee block reads "×2".
  const bool onlyBee = _coinNums <= 0;
  SetActive(OnlyBee, onlyBee);
  SetActive(BeeAndCoins, !onlyBee);
  if (onlyBee) {
    SetText(BeeNums, TimesText(_beeNums));
  } else {
    SetText(CoinNums, TimesText(_coinNums));
  }
  // The new bee bonus is the one in force: no video for one more bee.
  SetActive(GotItBtn, true);
  SetActive(WatchAdBtn, false);
  SetActive(getItText, false);
  GameData& data = SaveDataMgr::S().GetGameData();
  // The gauge is reset, the bees added and the date set while opening, so the bees are already
  // owned however the dialog is closed. Only the coins wait for OnClose.
  data.ResetPropBeeProgress();
  PropMgr::S().AddProp(PropEnum::Bee, _beeNums, false);
  data.SetBeeDate();
}

void BeeRewardsDialogPanel::OnClickWatchAd() {
  PlayerDataHost::Current().ShowRewardVideo(
      [self = engine::Ref<BeeRewardsDialogPanel>(this)](bool earned) {
        if (BeeRewardsDialogPanel* d = self.get()) d->OnEarnedReward(earned);
      });
  PlayerDataHost::Current().Report("prop_bee_click_reward_ads", "level",
                                   EconomyHost::Current().CurrentLevelNum());
}

// The extra bee is added directly and _beeNums stays as it was, so the event sent by OnClose
// carries the amount given at opening.
void BeeRewardsDialogPanel::OnEarnedReward(bool reward) {
  if (!reward) return;
  PropMgr::S().AddProp(PropEnum::Bee, 1, false);
  PlayerDataHost::Current().Report("prop_bee_click_reward_ads_show", "level",
                                   EconomyHost::Current().CurrentLevelNum());
  DoClose();
}

void BeeRewardsDialogPanel::OnClose() {
  BaseDialogPanel::OnClose();
  // Coins are paid here and nowhere else in this class, so each way of closing has to pass through
  // OnClose. A count of 0 or less starts no animation.
  if (_coinNums > 0) PropMgr::S().OldAddCoinsAnim(_coinNums, nullptr, false, nullptr);
  TesselFramework::EnumEventSystem::S().Send(EventID::OnBeeRewardDialogPanelClose);
  EventReportMgr::S().ReportEvent(
      GameReportEvents::prop_bee_get,
      GameReportEvents::GetPropBeeLogParam(_beeNums, EconomyHost::Current().CurrentLevelNum()));
}

// ---- BeeProgressIcon ----

void BeeProgressIcon::DescribeView(engine::ViewFields<BeeProgressIcon>& v) {
  v.Bind<&BeeProgressIcon::progress>("+progress");
}

// The cap comes before the division and the clamp catches negative input: 3 gives 0.6, 7 is cut to
// 5 and gives 1.0, and -2 gives 0. The cast is needed because the integer division 3 / 5 would be
// 0.
float BeeProgressIcon::EndFill(int32_t beeProgress) {
  const int32_t m = std::min(beeProgress, kSteps);
  return std::clamp(static_cast<float>(m) / kSteps, 0.0f, 1.0f);
}

float BeeProgressIcon::StartFill(int32_t beeProgress) {
  const int32_t m = std::min(beeProgress, kSteps);
  return std::clamp(static_cast<float>(std::min(m - 1, 0)) / kSteps, 0.0f, 1.0f);
}

void BeeProgressIcon::ShowBeeProgress(int32_t beeProgress, bool showAnimation) {
  gameObject()->SetActive(true);
  engine::Image* image = progress.get();
  if (!image) return;
  // An earlier animation must stop first, or it would go on writing its own values over the fill
  // set below.
  m_Tween.Kill();
  if (!showAnimation) {
    image->set_fillAmount(EndFill(beeProgress));
    return;
  }
  // Puts the gauge at the start value at once, so it doesn't show the previous fill until the
  // tween's first update.
  image->set_fillAmount(StartFill(beeProgress));
  // The tween is linked to the icon's game object, and its callback checks the image reference
  // again on each update. The handle is kept so that the next show or HideIcon can stop it.
  m_Tween = TesselFramework::GlideHelper::DoFloat(
                StartFill(beeProgress), EndFill(beeProgress), kFillSeconds,
                [ref = engine::Ref<engine::Image>(image)](float value) {
                  if (engine::Image* i = ref.get()) i->set_fillAmount(value);
                })
                .SetLink(gameObject());
}

void BeeProgressIcon::HideIcon() {
  // Stops the fill before the icon is hidden, so no animation keeps running on an inactive object.
  m_Tween.Kill();
  gameObject()->SetActive(false);
}

// ---- BrillianceTipPanel ----

void BrillianceTipPanel::DescribeView(engine::ViewFields<BrillianceTipPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&BrillianceTipPanel::bgCloseBtn>("+bgCloseBtn")
      .OnClick<&BrillianceTipPanel::OnClickClose>();
  // The card node serves three bindings: the base dialog animates it, FitBackground sizes it, and
  // its layout group supplies the height.
  v.Bind<&BrillianceTipPanel::animRoot>("+bgRect");
  v.Bind<&BrillianceTipPanel::bgRect>("+bgRect");
  v.Bind<&BrillianceTipPanel::layout>("+bgRect");
  v.Bind<&BrillianceTipPanel::closeBtn>("+bgRect/+closeBtn")
      .OnClick<&BrillianceTipPanel::OnClickClose>();
}

void BrillianceTipPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void BrillianceTipPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  // The fitting takes two frames, so it runs as a coroutine and OnPanelOpen returns before the
  // card has its final size.
  StartCoroutine(FitBackground());
}

// Enables the layout group after one frame and waits another, so the group has had a frame to
// measure its text before preferredHeight is read. A preferred height of 600 gives a card of 970
// by 950.
engine::Routine BrillianceTipPanel::FitBackground() {
  co_await engine::WaitFrame();
  if (engine::VerticalLayoutGroup* group = layout.get()) group->set_enabled(true);
  co_await engine::WaitFrame();
  // Both references are resolved again after the wait, since the objects may have gone during
  // those frames.
  engine::VerticalLayoutGroup* group = layout.get();
  engine::RectTransform* bg = bgRect.get();
  if (!group || !bg) co_return;
  bg->set_sizeDelta({kWidth, group->preferredHeight() + kExtraHeight});
  bg->set_localPosition({0, 0, 0});
}

}  // namespace MainGame
