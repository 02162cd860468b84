#pragma once
// VaultStateIcon: the coin vault's icon on the home screen and on the level-complete screen. Its
// host calls OnPanelOpen when it opens and OnClose when it closes; between the two the icon
// follows the vault (VaultRules) on OnCoinRefresh (0) and OnVaultStateChange (12):
//
//   hidden (alpha 0, no touches)      not offered, or the offer expired
//   offer face with a countdown       offered: "1d 23h" ... on a 1 s real-time tick; at 0 it hides
//   bought face with the vault's count, alternating coin and open faces (2 s each) when ready
//
// A tap opens the offer dialog or the vault dialog (queued) and reports "click_coin_vault".
// PlayCoinAnim is the coins' arrival after a won level: the clip "VaultIcon_1", four coin
// bursts from 0.3 s, 0.1 s apart, the callback at 0.7 s, then after 1 s the bursts go and the
// idle clip "VaultIcon_anim" plays again (game time). With the tester tools on, the S key plays
// the arrival without a callback.
//
//   icon->OnPanelOpen();  ...  icon->PlayCoinAnim([] { data.AddVaultCoin(10); });  icon->OnClose();
#include <array>
#include <functional>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ViewBinding.h"
#include "framework/eventing/OnEvent.h"

namespace engine {
class Animation;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace MainGame {

class VaultStateIcon : public engine::Cloneable<VaultStateIcon> {
 public:
  static constexpr std::string_view kComponentName = "VaultStateIcon";
  static constexpr const char* kIdleAnim = "VaultIcon_anim";
  static constexpr const char* kCoinAnim = "VaultIcon_1";
  static constexpr float kIconSize = 150.0f;
  static constexpr float kBurstStart = 0.3f;  // seconds of game time
  static constexpr float kBurstStep = 0.1f;
  static constexpr float kBurstHold = 1.0f;

  static void DescribeView(engine::ViewFields<VaultStateIcon>& v);

  engine::Ref<engine::GameObject> notGotObj;
  engine::Ref<engine::GameObject> gotObj;
  engine::Ref<engine::Text> leftTimeText;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> openObj;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::RectTransform> icon;
  std::vector<engine::Ref<engine::GameObject>> coinBoomEffect;

  void OnUIInit();
  void OnPanelOpen();
  void OnClose();
  void RefreshUI();
  void PlayCoinAnim(std::function<void()> animAction);

  bool shown() const;
  bool isOpen() const { return m_Open; }

 protected:
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { engine::RemapView(*this, map); }

 private:
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);
  void OnBtnClick();
  void ClickToShopPanel();
  void ClickToStatePanel();
  void Show();
  void Hide();
  void StartOfferCountdown();
  void OnLeftTimerTick(int32_t count);
  void OnGotTimerTick(int32_t count);
  void CancelTimer(int32_t& id);
  void PlayClip(const char* name);
  engine::Routine ShowCoinBoomAnim();

  engine::Ref<engine::CanvasGroup> m_CanvasGroup;
  engine::Ref<engine::Animation> animation;
  std::function<void()> m_ClickAction;
  std::function<void()> m_AnimAction;
  int32_t m_LeftTimerId = -1;
  int32_t m_GotTimerId = -1;
  int32_t m_StateTimeIndex = 0;
  int32_t m_LeftSeconds = 0;
  bool m_Inited = false;
  bool m_Open = false;
};

}  // namespace MainGame
