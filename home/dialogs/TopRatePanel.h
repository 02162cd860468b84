#pragma once
// TopRatePanel: asks once whether the player enjoys the game, then for a store review (yes) or
// for feedback (no). Opened at the start of the sixth level (GameUtility::TryShowReview) with no
// argument, or with one bool: opened from the settings.
//
// Three views, one at a time: enjoy (enjoyBtn, noEnjoyBtn), rate (rateBtn, noRateBtn) and feed
// (canFeedBtn, noFeedBtn). A view shows with the pop animation (0.33 s) and hides by scaling to
// 0 over 0.2 s, then the next view shows or the dialog closes. The review runs as a routine of
// the application object, so it goes on after the dialog has closed; "feedback yes" opens the
// feedback form and closes the dialog in the same step. The back key closes the dialog. Every
// answer is reported to analytics; the dialog stores none.
//
// DoFeed is the dialog's own feedback submit for m_Name, m_Email and m_Feed; nothing in the game
// fills them or calls it.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace MainGame {

// The opening argument: opened from the settings.
struct TopRateArgs {
  bool fromSetting = false;
};

class TopRatePanel : public TesselFramework::AbstractPanel {
 public:
  using Args = TopRateArgs;
  static constexpr std::string_view kComponentName = "TopRatePanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::TopRatePanel;
  static constexpr float kShowSeconds = 0.33f;
  static constexpr float kHideSeconds = 0.2f;
  // CheckFeedContent's limits, in UTF-16 code units.
  static constexpr size_t kMaxName = 100;
  static constexpr size_t kMaxEmail = 254;
  static constexpr size_t kMaxFeed = 2000;

  static void DescribeView(engine::ViewFields<TopRatePanel>& v);

  engine::Ref<engine::GameObject> enjoy;
  engine::Ref<engine::GameObject> rate;
  engine::Ref<engine::GameObject> feed;
  engine::Ref<engine::Button> enjoyBtn;
  engine::Ref<engine::Button> noEnjoyBtn;
  engine::Ref<engine::Button> rateBtn;
  engine::Ref<engine::Button> noRateBtn;
  engine::Ref<engine::Button> canFeedBtn;
  engine::Ref<engine::Button> noFeedBtn;

  std::string m_Name;
  std::string m_Email;
  std::string m_Feed;
  bool m_FromSetting = false;

  void DoEnjoy();
  void DoNoEnjoy();
  void DoRate();
  void DoNoRate();
  void GoFeed();
  void DoNoFeed();
  // The own form's submit; false when CheckFeedContent refused it (nothing sent).
  bool DoFeed();
  bool CheckFeedContent() const;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void ShowView(engine::GameObject* view);
  void HideView(engine::GameObject* view, std::function<void()> then);
  void Close();

  engine::Tween m_Tween;
};

}  // namespace MainGame
