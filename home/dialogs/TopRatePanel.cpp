/*
 * Walks the player through up to two questions by swapping views inside one panel. Opening shows
 * the enjoy view; each answer there hides it and, once the hide animation completes, shows the
 * rate or feed view, whose answers end in Close. The animations share m_Tween, so starting one
 * stops the one before, and a step that must follow a hide is passed to HideView as a callback.
 * CheckFeedContent and DoFeed form a separate path that validates the text fields and posts them
 * in the background.
 */
#include "home/dialogs/TopRatePanel.h"

#include <utility>

#include "base/Utf16.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/shared/GameUtility.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/logging/Log.h"
#include "framework/net/AndroidNativeHelper.h"
#include "home/dialogs/FeedBackPanel.h"
#include "home/dialogs/FeedbackPost.h"
#include "home/dialogs/InAppReview.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "services/EventReportMgr.h"

namespace MainGame {
namespace {

using TesselFramework::GlideHelper;
using TesselFramework::Log;

void Report(std::string_view name) {
  EventReportMgr::S().ReportEvent(name);
}

void Toast(const std::string& key) {
  TesselFramework::AndroidNativeHelper::S().ShowToast(
      TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key));
}

}  // namespace

void TopRatePanel::DescribeView(engine::ViewFields<TopRatePanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&TopRatePanel::enjoy>("enjoy");
  v.Bind<&TopRatePanel::rate>("rate");
  v.Bind<&TopRatePanel::feed>("feed");
  v.Bind<&TopRatePanel::enjoyBtn>("enjoy/+enjoyBtn").OnClick<&TopRatePanel::DoEnjoy>();
  v.Bind<&TopRatePanel::noEnjoyBtn>("enjoy/+noEnjoyBtn").OnClick<&TopRatePanel::DoNoEnjoy>();
  v.Bind<&TopRatePanel::rateBtn>("rate/+rateBtn").OnClick<&TopRatePanel::DoRate>();
  v.Bind<&TopRatePanel::noRateBtn>("rate/+noRateBtn").OnClick<&TopRatePanel::DoNoRate>();
  v.Bind<&TopRatePanel::canFeedBtn>("feed/+canFeedBtn").OnClick<&TopRatePanel::GoFeed>();
  v.Bind<&TopRatePanel::noFeedBtn>("feed/+noFeedBtn").OnClick<&TopRatePanel::DoNoFeed>();
}

void TopRatePanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::BackMgr::S().AddBackCall(gameObject(), [self = engine::Ref<TopRatePanel>(this)] {
    if (TopRatePanel* panel = self.get()) panel->Close();
  });
}

void TopRatePanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  OpenDependPanel(TesselFramework::EngineUI::MaskPanel, -1);
  // All views are switched off before the first is shown, because an earlier opening may have
  // ended on rate or feed.
  for (const auto& view : {enjoy, rate, feed})
    if (engine::GameObject* go = view.get()) go->SetActive(false);
  if (const TopRateArgs* open = args.Find<TopRateArgs>()) m_FromSetting = open->fromSetting;
  ShowView(enjoy.get());
}

void TopRatePanel::OnClose() {
  m_Tween.Kill();
  AbstractPanel::OnClose();
}

void TopRatePanel::ShowView(engine::GameObject* view) {
  if (!view) return;
  view->SetActive(true);
  m_Tween.Kill();
  m_Tween = GlideHelper::DoPopAnim(view->transform(), true, kShowSeconds, nullptr);
  if (m_Tween) m_Tween.SetLink(view);
}

void TopRatePanel::HideView(engine::GameObject* view, std::function<void()> then) {
  m_Tween.Kill();
  if (!view) {
    // With no view to animate the next step runs at once, so a missing object does not strand the
    // dialog.
    if (then) then();
    return;
  }
  // The callback runs 0.2 s later, so it keeps a Ref and not the raw pointer, which could outlive
  // the view.
  engine::Ref<engine::GameObject> hidden(view);
  m_Tween = GlideHelper::DoScale(view->transform(), 0, kHideSeconds)
                .SetLink(gameObject())
                .OnComplete([hidden, then = std::move(then)] {
                  // Switched off before the next step runs, so the old and the new view are not
                  // visible together.
                  if (engine::GameObject* go = hidden.get()) go->SetActive(false);
                  if (then) then();
                });
}

void TopRatePanel::Close() {
  m_Tween.Kill();
  CloseSelfPanel();
}

void TopRatePanel::DoEnjoy() {
  Report("Are_you_enjoy_yes_click");
  // Captured as a Ref, since the panel can go away while the view is still shrinking.
  engine::Ref<TopRatePanel> self(this);
  HideView(enjoy.get(), [self] {
    if (TopRatePanel* panel = self.get()) panel->ShowView(panel->rate.get());
  });
}

void TopRatePanel::DoNoEnjoy() {
  Report("Are_you_enjoy_no_click");
  engine::Ref<TopRatePanel> self(this);
  HideView(enjoy.get(), [self] {
    if (TopRatePanel* panel = self.get()) panel->ShowView(panel->feed.get());
  });
}

void TopRatePanel::DoRate() {
  engine::Ref<TopRatePanel> self(this);
  // Closing waits for the hide animation while the review is started in this same call, so the two
  // overlap.
  HideView(rate.get(), [self] {
    if (TopRatePanel* panel = self.get()) panel->Close();
  });
  Report("Ask_reviews_sure_click");
  // The application object runs it: the review goes on after this dialog has closed.
  TesselFramework::HalvarBehaviour::S()->StartCoroutine(InAppReview::Request());
}

void TopRatePanel::DoNoRate() {
  Report("Ask_reviews_no_click");
  engine::Ref<TopRatePanel> self(this);
  HideView(rate.get(), [self] {
    if (TopRatePanel* panel = self.get()) panel->Close();
  });
}

void TopRatePanel::GoFeed() {
  Report("Ask_feedback_sure_click");
  // Closed first, so the form opens above whatever is left, in the same step.
  Close();
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S()) ui->OpenTopPanel<FeedBackPanel>();
}

void TopRatePanel::DoNoFeed() {
  Report("Ask_feedback_no_click");
  Close();
}

// The first failing check decides the result. An empty name or email is accepted; an overlong one
// is only logged, while a malformed address or too long a feedback text is told to the player by a
// toast.
bool TopRatePanel::CheckFeedContent() const {
  // Lengths count UTF-16 units, so a character outside the basic plane, as many emoji are, counts
  // as two: 50 of them make 100 and still pass.
  if (!m_Name.empty() && base::Utf16Length(m_Name) > kMaxName) {
    Log::e("feed name >100");
    return false;
  }
  if (!m_Email.empty() && base::Utf16Length(m_Email) > kMaxEmail) {
    Log::e("feed email >254");
    return false;
  }
  if (!m_Email.empty() && !GameUtility::IsEmail(m_Email)) {
    Toast("valid_email_toast");
    return false;
  }
  // Here the limit itself is refused: 1999 units pass and 2000 do not, whereas a name of 100
  // passes.
  if (base::Utf16Length(m_Feed) >= kMaxFeed) {
    Toast("valid_feed_toast");
    return false;
  }
  return true;
}

bool TopRatePanel::DoFeed() {
  if (!CheckFeedContent()) return false;
  Report("Feedback_submit_click");
  // The application object runs the post and the reply handler captures nothing of the panel, so
  // the post does not depend on the dialog staying open. The toast below does not wait for the
  // reply, whose outcome goes to the log.
  TesselFramework::HalvarBehaviour::S()->StartCoroutine(
      FeedbackPost::Send(WordNetHelper::feedApi, FeedbackPost::FeedBody(m_Name, m_Email, m_Feed),
                         [](bool ok, const std::string& reply) {
                           if (ok)
                             Log::i("feed success :" + reply);
                           else
                             Log::e("feed failed");
                         }));
  Toast("feed_received");
  if (m_FromSetting) Report("click_setting_feedback_submit");
  return true;
}

}  // namespace MainGame
