/*
 * Keeps the vault icon in line with the saved record: opening the panel and the two registered
 * events lead to RefreshUI, which asks VaultRules for the state and sets the visibility, the face,
 * the click action and the timers from it. One timer counts the offer down, the other blinks the
 * ready face; an id of -1 means that timer is not running. OnPanelOpen and OnClose must be paired,
 * since they register and remove the event handlers. The coin burst runs beside this as a
 * coroutine and does not touch the state.
 */
#include "playerdata/economy/VaultStateIcon.h"

#include <string>
#include <utility>

#include "base/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/motion/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/AppConfig.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "playerdata/GameData.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/economy/EconomyHost.h"
#include "playerdata/economy/VaultRules.h"
#include "presentation/panels/UIID.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

using TesselFramework::EnumEventSystem;
using TesselFramework::OnEvent;
using TesselFramework::Timer;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.get()) g->SetActive(active);
}

bool TesterToolsOn() {
  // Without a config the tools count as off.
  const auto config = TesselFramework::AppConfig::S();
  return config && config->debugToolMode == TesselFramework::AppConfig::DebugTool_MODE::Open;
}

}  // namespace

void VaultStateIcon::DescribeView(engine::ViewFields<VaultStateIcon>& v) {
  v.Bind<&VaultStateIcon::btn>("+btn").OnClick<&VaultStateIcon::OnBtnClick>();
  v.Bind<&VaultStateIcon::bg>("+bg");
  v.Bind<&VaultStateIcon::icon>("+bg/+icon");
  v.Bind<&VaultStateIcon::notGotObj>("+notGotObj");
  v.Bind<&VaultStateIcon::leftTimeText>("+notGotObj/+leftTimeText");
  v.Bind<&VaultStateIcon::gotObj>("+gotObj");
  v.Bind<&VaultStateIcon::coinObj>("+gotObj/+coinObj");
  v.Bind<&VaultStateIcon::coinText>("+gotObj/+coinObj/+coinText");
  v.Bind<&VaultStateIcon::openObj>("+gotObj/+openObj");
  v.Bind<&VaultStateIcon::coinBoomEffect>({"+boom0", "+boom1", "+boom2", "+boom3"});
}

void VaultStateIcon::OnUIInit() {
  // OnPanelOpen calls this too, so the flag keeps the component lookups to one run whichever call
  // comes first.
  if (m_Inited) return;
  m_Inited = true;
  m_CanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  animation = gameObject()->GetComponent<engine::Animation>();
}

void VaultStateIcon::OnPanelOpen() {
  // Has to precede RefreshUI, because Show and Hide do nothing until m_CanvasGroup is set.
  OnUIInit();
  m_Open = true;
  if (engine::Animation* a = animation.get()) {
    a->set_enabled(true);
    PlayClip(kIdleAnim);
  }
  RefreshUI();
  EnumEventSystem::S().Register(EventID::OnCoinRefresh,
                                OnEvent(this, &VaultStateIcon::HandleEvent));
  EnumEventSystem::S().Register(EventID::OnVaultStateChange,
                                OnEvent(this, &VaultStateIcon::HandleEvent));
  if (engine::Image* b = bg.get()) b->set_enabled(true);
  if (engine::RectTransform* i = icon.get()) i->set_sizeDelta({kIconSize, kIconSize});
  // Starts with the burst objects off, whatever an earlier burst left switched on.
  for (const auto& boom : coinBoomEffect)
    SetActive(boom, false);
  TesselFramework::Log::Log_Game("vault panel open");
}

void VaultStateIcon::OnClose() {
  m_Open = false;
  // Both timers call back into this object and repeat without end, so they are stopped here; the
  // ids return to -1 and the next open can start them again.
  CancelTimer(m_LeftTimerId);
  CancelTimer(m_GotTimerId);
  EnumEventSystem::S().UnRegister(EventID::OnCoinRefresh,
                                  OnEvent(this, &VaultStateIcon::HandleEvent));
  EnumEventSystem::S().UnRegister(EventID::OnVaultStateChange,
                                  OnEvent(this, &VaultStateIcon::HandleEvent));
  if (engine::Animation* a = animation.get()) {
    a->Stop();
    a->set_enabled(false);
  }
  TesselFramework::Log::Log_Game("vault panel close");
}

void VaultStateIcon::HandleEvent(int32_t /*id*/, TesselFramework::EventArgs& /*args*/) {
  // The event's id and arguments are not needed, as the refresh reads the record afresh.
  RefreshUI();
}

// Visibility is the group's alpha, not the object's active flag, so a hidden icon still gets its
// events and timer ticks. Without a group it counts as hidden.
bool VaultStateIcon::shown() const {
  const engine::CanvasGroup* group = m_CanvasGroup.get();
  return group && group->alpha() > 0;
}

void VaultStateIcon::Show() {
  if (engine::CanvasGroup* group = m_CanvasGroup.get()) {
    group->set_alpha(1);
    group->set_blocksRaycasts(true);
  }
}

void VaultStateIcon::Hide() {
  if (engine::CanvasGroup* group = m_CanvasGroup.get()) {
    group->set_alpha(0);
    // Alpha 0 alone would leave an invisible icon that still catches touches.
    group->set_blocksRaycasts(false);
  }
}

// Safe to repeat for the same state: a timer is posted only while its id is -1, so frequent coin
// events do not stack ticks.
void VaultStateIcon::RefreshUI() {
  const GameData& data = SaveDataMgr::S().GetGameData();
  // The draw need matters only once the vault is bought (a screen without the vault group asks
  // nothing of the game flow).
  const int32_t need = data.gotVault ? EconomyHost::Current().GetVaultDrawNeed() : 0;
  const VaultState state = VaultRules::StateOf(data, need, base::DateTime::Now());
  if (state == VaultState::NotOffered || state == VaultState::Expired) {
    Hide();
    return;
  }
  Show();
  if (state == VaultState::Offered) {
    SetActive(notGotObj, true);
    SetActive(gotObj, false);
    // Chosen together with the face, so a click opens the dialog that belongs to what is on
    // screen.
    m_ClickAction = [this] { ClickToShopPanel(); };
    if (m_LeftTimerId == -1) StartOfferCountdown();
    return;
  }
  SetActive(gotObj, true);
  SetActive(notGotObj, false);
  m_ClickAction = [this] { ClickToStatePanel(); };
  // An offer countdown still running after the purchase would hide the bought vault when it
  // reached 0.
  CancelTimer(m_LeftTimerId);
  if (engine::Text* t = coinText.get()) t->set_text(std::to_string(data.vaultCoinCount));
  if (state == VaultState::Filling) {
    // The blink must stop before the coin face is fixed, or a later tick could switch back to the
    // open face.
    CancelTimer(m_GotTimerId);
    SetActive(coinObj, true);
    SetActive(openObj, false);
  } else if (m_GotTimerId == -1) {
    m_GotTimerId = Timer::S()->Post2Really({this, &VaultStateIcon::OnGotTimerTick}, 1.0f, -1);
  }
}

void VaultStateIcon::StartOfferCountdown() {
  const GameData& data = SaveDataMgr::S().GetGameData();
  // The cast drops the fraction, so 90.7 s starts at 90. From here the ticks count down by
  // themselves without reading the clock again.
  m_LeftSeconds = static_cast<int32_t>(VaultRules::OfferSecondsLeft(data, base::DateTime::Now()));
  if (engine::Text* t = leftTimeText.get())
    t->set_text(TesselFramework::DateHelper::FormatLeftTimeTwo(m_LeftSeconds));
  m_LeftTimerId = Timer::S()->Post2Really({this, &VaultStateIcon::OnLeftTimerTick}, 1.0f, -1);
}

void VaultStateIcon::OnLeftTimerTick(int32_t /*count*/) {
  --m_LeftSeconds;
  if (engine::Text* t = leftTimeText.get())
    t->set_text(TesselFramework::DateHelper::FormatLeftTimeTwo(m_LeftSeconds));
  // At 0 the icon hides at once, without waiting for an event to trigger a refresh.
  if (m_LeftSeconds <= 0) {
    Hide();
    CancelTimer(m_LeftTimerId);
  }
}

void VaultStateIcon::OnGotTimerTick(int32_t /*count*/) {
  const VaultRules::Blink blink = VaultRules::BlinkTick(m_StateTimeIndex);
  m_StateTimeIndex = blink.counter;
  // Ticks without a face leave the current one up, so each face stays for two ticks.
  if (!blink.face) return;
  // Both objects are set from the same value, so exactly one face is on.
  SetActive(coinObj, *blink.face == VaultFace::Coin);
  SetActive(openObj, *blink.face == VaultFace::Open);
}

// Takes the id by reference so that the caller's field goes back to -1; RefreshUI relies on that
// to know it may start the timer again.
void VaultStateIcon::CancelTimer(int32_t& id) {
  if (id == -1) return;
  Timer::S()->Cancel(id);
  id = -1;
}

void VaultStateIcon::OnBtnClick() {
  // Empty until a refresh has found a vault to show, and calling an empty std::function would
  // throw. The click is reported either way.
  if (m_ClickAction) m_ClickAction();
  PlayerDataHost::Current().Report("click_coin_vault");
}

void VaultStateIcon::ClickToShopPanel() {
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
    ui->OpenDialogPanel(TesselFramework::UIID::CoinVaultShopDialogPanel);
}

void VaultStateIcon::ClickToStatePanel() {
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
    ui->OpenDialogPanel(TesselFramework::UIID::CoinVaultStateDialogPanel);
}

void VaultStateIcon::PlayClip(const char* name) {
  TesselFramework::CustomExtensions::PlayAnim(animation.get(), name);
}

void VaultStateIcon::PlayCoinAnim(std::function<void()> animAction) {
  // Replaces the action of a burst still in progress; if that one had not run yet, it is dropped.
  m_AnimAction = std::move(animAction);
  if (engine::Animation* a = animation.get()) a->Stop();
  PlayClip(kCoinAnim);
  // Ends an earlier burst, so two of them do not switch the same objects on and off. It stops the
  // other coroutines of this component as well.
  StopAllCoroutines();
  StartCoroutine(ShowCoinBoomAnim());
}

engine::Routine VaultStateIcon::ShowCoinBoomAnim() {
  co_await engine::WaitForSeconds(kBurstStart);
  for (const auto& boom : coinBoomEffect) {
    SetActive(boom, true);
    co_await engine::WaitForSeconds(kBurstStep);
  }
  // Runs after the last burst object has appeared and had its step: with four objects, kBurstStart
  // plus four times kBurstStep after the start. The exchange empties the field first, so the
  // action runs at most once.
  if (std::function<void()> action = std::exchange(m_AnimAction, nullptr)) action();
  co_await engine::WaitForSeconds(kBurstHold);
  for (const auto& boom : coinBoomEffect)
    SetActive(boom, false);
  // PlayCoinAnim stopped the idle clip, so it is started again here once the burst is over.
  PlayClip(kIdleAnim);
}

void VaultStateIcon::Update() {
  // A tester's hook: the arrival without coins.
  if (m_Open && engine::Input::GetKeyDown(engine::KeyCode::S) && TesterToolsOn())
    PlayCoinAnim(nullptr);
}

}  // namespace MainGame
