#pragma once
// TopBarPanel: the currency top bar. Screens open it as a depend panel of themselves, so it sorts
// just above its master and closes with it:
//
//   UIMgr::S()->OpenDependPanel<TopBarPanel>(panelID());
//   SendPayload(EventID::OnPlayAddCoinAni, AddCoinAnimation{.before = before, .added = added});
//
// It holds no economy state: the count is always PropMgr's coin count. OnCoinRefresh (0) writes
// it; OnPlayAddCoinAni (22) {coins before, coins added} counts the text up: after 0.9 s five
// writes 0.1 s apart in steps of added / 5 (integer division), then the total at 1.4 s. Two
// count-ups run side by side and the last write wins. The coin icon (coinFly) is where every
// coin flight of the game lands: GetCoinsPosition.
#include <string_view>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "presentation/panels/AbstractPanel.h"

namespace engine {
class Animation;
class Button;
class Text;
class Transform;
}  // namespace engine

namespace TesselFramework {
class MyText;
}

namespace MainGame {

class TopBarPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "TopBarPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"TopBarPanel", 1, 0};
  static constexpr float kCountUpDelay = 0.9f;  // seconds before the first write
  static constexpr float kCountUpStep = 0.1f;   // seconds between writes
  static constexpr int kCountUpSteps = 5;

  static void DescribeView(engine::ViewFields<TopBarPanel>& v);

  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Transform> coinFly;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Transform> topFrom;
  engine::Ref<engine::Transform> topEnd;
  engine::Ref<engine::Animation> coinAni;  // the bar has no clip of its own
  engine::Ref<TesselFramework::MyText> costNum;

  void UpdateCoins();
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);
  void PlayAddCoinsAnimation(int32_t nowCoinsNum, int32_t addCoinsNum);
  engine::Vector3 GetCoinsPosition() const;
  void DoAnim();
  void OnAddClick();
  void PlayCostAnim(int32_t cost);
  bool needAnim() const { return m_NeedAnim; }

 protected:
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  engine::Routine AddCoinsAnimation(int32_t nowCoinsNum, int32_t addCoinsNum);
  bool m_NeedAnim = false;
};

}  // namespace MainGame
