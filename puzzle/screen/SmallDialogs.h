#pragma once
// Small panels of the level screen:
//
//   ExtraTipPanel             the one-time tip after the first bonus word: it lifts the level
//                             screen's bonus-word button (argument 0) out of its row and points
//                             at it until the player taps it; the back key waits meanwhile.
//                             Opened without the button it closes at once (nothing could close
//                             it otherwise, and the back key would stay paused).
//   MessageTipPanel           a speech bubble with an arrow that points at a button: [target
//                             transform, text, optional x and y offsets]; fewer than two
//                             arguments or a text that is not a string close it at once.
//   SplashUnlockDialogPanel   announces the lightning booster and gives the first one; every
//                             way of closing it runs the button's unlock on the level screen.
#include <string>
#include <string_view>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/BaseDialogPanel.h"

namespace engine {
class Button;
class HorizontalLayoutGroup;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

// ExtraTipPanel: the object it lifts and points at (the bonus-word button).
struct ExtraTipArgs {
  engine::Ref<engine::GameObject> target{};
};

// MessageTipPanel: the bubble's text, the object it points at and the arrow's offsets.
struct MessageTipArgs {
  engine::Ref<engine::Transform> target{};
  std::string desc{};
  float dx = 0;
  float dy = 0;
};

class ExtraTipPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "ExtraTipPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::ExtraTipPanel;
  using Args = ExtraTipArgs;

  static void DescribeView(engine::ViewFields<ExtraTipPanel>& v);

  engine::Ref<engine::Transform> arrowTran;
  engine::Ref<engine::Transform> text;

  engine::GameObject* target() const { return m_TargetGameObj.get(); }

 protected:
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void OnTargetClick() { CloseSelfPanel(); }

  engine::Ref<engine::GameObject> m_TargetGameObj;
  engine::Ref<engine::HorizontalLayoutGroup> m_ParentLayout;
  engine::Ref<engine::Transform> m_Parent;
  engine::Ref<engine::Button> m_Btn;
};

// Where the message tip's bubble and arrow go for a target.
struct MessageTipPlacement {
  bool isUp = false;       // the target is in the upper half: the bubble hangs below it
  float arrowShiftY = 0;   // added to the arrow's local y (with the offset)
  float bubbleShiftY = 0;  // added to the bubble's local y
  engine::Vector2 pivot;   // the bubble's anchors and pivot
  float arrowScaleY = 1;   // -1: flipped
};

class MessageTipPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "MessageTipPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::MessageTipPanel;
  using Args = MessageTipArgs;

  // For an arrow at local y `arrowY` relative to the bubble's centre, offsets dx, dy: below the
  // centre the bubble opens upward (shifts dy' + 17, arrow dy' + 20 with dy' = -dy); above it
  // hangs down (dy - 25, arrow dy - 20, flipped).
  static MessageTipPlacement Place(float arrowY, float dy);

  static void DescribeView(engine::ViewFields<MessageTipPanel>& v);

  engine::Ref<engine::Button> closeBtn;

  bool isUp() const { return _isUp; }
  engine::RectTransform* content() const { return _content.get(); }
  engine::RectTransform* arrow() const { return _arrow.get(); }

 protected:
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnCloseClick() { CloseSelfPanel(); }

  engine::Ref<engine::RectTransform> _arrow;
  engine::Ref<engine::RectTransform> _content;
  engine::Ref<engine::Text> _desc;
  bool _isUp = false;
};

class SplashUnlockDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "SplashUnlockDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::SplashUnlockDialogPanel;

  static void DescribeView(engine::ViewFields<SplashUnlockDialogPanel>& v);

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> tryFreeBtn;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void OnClickTryFree() { CloseSelfPanel(); }
};

}  // namespace MainGame
