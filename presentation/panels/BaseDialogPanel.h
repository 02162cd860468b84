#pragma once
// BaseDialogPanel: the base of every dialog. Its open step opens the framework's dimming mask one
// place below the dialog (a depend panel: it closes with the dialog) and, with showAnim, pops the
// content node (animRoot) in: scale 0.5 at once, to 1 over 0.33 s with OutBack. Its own
// CloseSelfPanel shrinks the content to 0 over 0.2 s and then closes. The back-key stack is
// paused while either animation runs, and close requests during an animation are dropped.
//
// A dialog closed by anything else during an animation (its opener, the manager) kills the tween
// and lets the back key work again, so the key never stays dead.
#include <functional>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "presentation/panels/AbstractPanel.h"

namespace engine {
class Transform;
}

namespace TesselFramework {

class BaseDialogPanel : public AbstractPanel {
 public:
  static constexpr float kOpenSeconds = 0.33f;
  static constexpr float kCloseSeconds = 0.2f;

  // The animated close (the page's CloseSelfPanel closes at once).
  void CloseSelfPanel();
  void DoClose();
  // Replaces the action run once when the open animation ends.
  void AddAnimOpenAction(std::function<void()> action) { m_OpenAnimFinish = std::move(action); }
  // Replaces the action run once when the close animation starts.
  void AddAnimStartCloseAction(std::function<void()> action) {
    m_OnCloseAnimStartAction = std::move(action);
  }
  bool isAnim() const { return m_IsAnim; }

  static void DescribeView(engine::ViewFields<BaseDialogPanel>& v) { v.Include<AbstractPanel>(); }

  // Template field.
  bool showAnim = true;
  // The content node that pops in and out; a dialog binds it in its view (none: no animation).
  engine::Ref<engine::Transform> animRoot;

 protected:
  BaseDialogPanel() = default;

  void OnPanelOpen(const PanelArgs& args) override;
  void OnClose() override;
  // The open animation; dialogs may replace it with their own.
  virtual void OnShow();

 private:
  void EndAnimation();

  bool m_IsAnim = false;
  std::function<void()> m_OpenAnimFinish;
  std::function<void()> m_OnCloseAnimStartAction;
  engine::Tween m_Tween;
};

}  // namespace TesselFramework
