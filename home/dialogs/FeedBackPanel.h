#pragma once
// FeedBackPanel: the feedback form. The player ticks any of the topics (FeedBackTg) and may type
// a text; submit is clickable once either is given. Submit thanks the player at once
// ("feedback_received"), closes the form and posts {"language", "version", "functions",
// "content", "deviceType"} to "/user/feedback-v2/" in the background (FeedbackPost), as a
// routine of the application object so it outlives the form. A failed post is only logged.
// Opened with no argument from the settings, the rating dialog and the feedback notification;
// the back key and the close button close it. Nothing is kept between openings.
//
// FeedBackTg: one topic toggle; its tag (reportTag) is what the back end gets, its id (reportId)
// what analytics gets. Every change recolours its label and sends FeedBackUIRefresh (65).
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace MainGame {

class FeedBackTg : public engine::Cloneable<FeedBackTg> {
 public:
  static constexpr std::string_view kComponentName = "FeedBackTg";
  static void DescribeView(engine::ViewFields<FeedBackTg>& v);

  std::string reportTag;
  int32_t reportId = 0;
  engine::Ref<engine::Toggle> toggle;
  engine::Color _greenColor{0.07f, 0.56f, 0.05f, 1};
  engine::Color _grayColor{0.62f, 0.63f, 0.65f, 1};
  engine::Ref<engine::Text> label;

  bool isOn() const;

 protected:
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void OnValueChanged(bool on);
};

class FeedBackPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "FeedBackPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"FeedBackPanel", 0, 0};

  static void DescribeView(engine::ViewFields<FeedBackPanel>& v);

  std::vector<engine::Ref<FeedBackTg>> tgs;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Image> InputField_Image;
  engine::Ref<engine::InputField> InputField_InputField;
  engine::Ref<engine::Button> submitBtn;

  // The ticked topics' tags, in the order of tgs, each followed by ";".
  std::string Functions() const;
  void RefreshUI();
  void SubmitClick();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
  void OnTextChanged(std::string text);
};

}  // namespace MainGame
