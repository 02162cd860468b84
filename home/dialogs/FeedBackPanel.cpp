/*
 * Runs the feedback form and keeps its submit button in step with what is filled in. A toggle
 * change goes from FeedBackTg through the FeedBackUIRefresh event to the panel's RefreshUI, and
 * typing reaches the same method directly. RefreshUI keeps no count of its own: it reads the
 * toggles and the text afresh each time. SubmitClick gathers the same values into a body, hands
 * the post to the application object and closes the panel.
 */
#include "home/dialogs/FeedBackPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/backend/WordNetHelper.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "home/dialogs/FeedbackPost.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "services/EventReportMgr.h"

namespace MainGame {

using TesselFramework::Log;

// --- FeedBackTg ------------------------------------------------------------------------------

void FeedBackTg::DescribeView(engine::ViewFields<FeedBackTg>& v) {
  v.Bind<&FeedBackTg::toggle>("");
  v.Bind<&FeedBackTg::label>("Background/+label");
}

// A topic without a toggle counts as not ticked, so it adds nothing to Functions.
bool FeedBackTg::isOn() const {
  const engine::Toggle* t = toggle.get();
  return t && t->isOn();
}

// Without a toggle the topic stays unwired: no recolouring, no report and no refresh event.
void FeedBackTg::OnEnable() {
  engine::Toggle* t = toggle.get();
  if (!t) return;
  // Exactly one handler, however often the topic is shown again.
  t->onValueChanged().RemoveAllListeners();
  t->onValueChanged().AddListener({this, &FeedBackTg::OnValueChanged});
}

void FeedBackTg::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

// The event does not say which topic changed, so the panel has to read them all again.
void FeedBackTg::OnValueChanged(bool on) {
  if (engine::Text* text = label.get()) text->set_color(on ? _greenColor : _grayColor);
  EventReportMgr::S().ReportEvent(on ? "pick_a_function" : "cancel_a_function", "id", reportId);
  TesselFramework::EnumEventSystem::S().Send(EventID::FeedBackUIRefresh);
}

// --- FeedBackPanel ---------------------------------------------------------------------------

void FeedBackPanel::DescribeView(engine::ViewFields<FeedBackPanel>& v) {
  v.Include<AbstractPanel>();
  // The order of these paths is the order of the tags in the posted string.
  v.Bind<&FeedBackPanel::tgs>(
      {"bg/ScrollView/Viewport/Content/topics/+tg1", "bg/ScrollView/Viewport/Content/topics/+tg2",
       "bg/ScrollView/Viewport/Content/topics/+tg3", "bg/ScrollView/Viewport/Content/topics/+tg4",
       "bg/ScrollView/Viewport/Content/topics/+tg5"});
  v.Bind<&FeedBackPanel::closeBtn>("bg/top/+closeBtn").OnClick<&FeedBackPanel::OnClickClose>();
  // Two components of one object, bound to separate fields by the same path.
  v.Bind<&FeedBackPanel::InputField_Image>("bg/ScrollView/Viewport/Content/input/+InputField");
  v.Bind<&FeedBackPanel::InputField_InputField>("bg/ScrollView/Viewport/Content/input/+InputField");
  v.Bind<&FeedBackPanel::submitBtn>("bg/ScrollView/Viewport/Content/+submitBtn")
      .OnClick<&FeedBackPanel::SubmitClick>();
}

void FeedBackPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  // The callback holds a Ref instead of a bare pointer, so a back key arriving after the panel is
  // gone does nothing.
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<FeedBackPanel>(this)] {
                                              if (FeedBackPanel* panel = self.get())
                                                panel->CloseSelfPanel();
                                            });
  if (engine::InputField* input = InputField_InputField.get())
    input->onValueChanged().AddListener({this, &FeedBackPanel::OnTextChanged});
}

void FeedBackPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  // Keeps submit off while the panel opens; the RefreshUI at the end then sets it from the form's
  // actual contents.
  if (engine::Button* submit = submitBtn.get()) submit->set_interactable(false);
  AbstractPanel::OnPanelOpen(args);
  OpenDependPanel(TesselFramework::EngineUI::MaskPanel, -1);
  // The handler captures this directly, so the registration must not outlast the panel.
  RegisterEvent(
      EventID::FeedBackUIRefresh,
      TesselFramework::OnEvent([this](int32_t, TesselFramework::EventArgs&) { RefreshUI(); }));
  EventReportMgr::S().ReportEvent("Feedback_page_enter");
  RefreshUI();
}

// The passed text is ignored because RefreshUI reads the field itself, which gives typing and
// ticking one shared path.
void FeedBackPanel::OnTextChanged(std::string /*text*/) {
  RefreshUI();
}

// With the tags "a" and "c" ticked the result is "a;c;". With nothing ticked it is empty, which
// RefreshUI relies on to keep submit off.
std::string FeedBackPanel::Functions() const {
  std::string functions;
  for (const auto& tg : tgs)
    if (const FeedBackTg* topic = tg.get(); topic && topic->isOn())
      functions += topic->reportTag + ";";
  return functions;
}

void FeedBackPanel::RefreshUI() {
  engine::Button* submit = submitBtn.get();
  if (!submit) return;
  const engine::InputField* input = InputField_InputField.get();
  // Any character counts as text, a single space included.
  const bool hasText = input && !input->text().empty();
  submit->set_interactable(hasText || !Functions().empty());
}

// The thanks appear before the post has an outcome; success or failure later reaches only
// analytics and the log. The completion callback captures nothing from the panel, so it can run
// after the form has closed.
void FeedBackPanel::SubmitClick() {
  TesselFramework::FloatMessagePanel::ShowFloatMsg(
      TesselFramework::I18NMgr::S().GetCurrentLanguageStr("feedback_received"));
  const engine::InputField* input = InputField_InputField.get();
  // The body is built now, before the form closes; the post runs on the application object.
  TesselFramework::HalvarBehaviour::S()->StartCoroutine(FeedbackPost::Send(
      WordNetHelper::feedApiV2, FeedbackPost::FormBody(Functions(), input ? input->text() : ""),
      [](bool ok, const std::string&) {
        if (ok) {
          EventReportMgr::S().ReportEvent("Feedback_page_submit");
          Log::Log_Net("新版反馈提交成功");
        } else {
          Log::ErrorLog_Net("新版反馈提交失败");
        }
      }));
  CloseSelfPanel();
}

}  // namespace MainGame
