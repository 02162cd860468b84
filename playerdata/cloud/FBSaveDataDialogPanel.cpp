/*
 * Runs the cloud save dialog, which shows one of four pages and turns its buttons into sign-in,
 * sign-out and download calls. FromText or the caller builds the argument, OnPanelOpen picks the
 * page from it and stores the social id, and OnClickOwr later hands that id to NetSaveDataMgr. The
 * page methods go through ShowPage, which hides the other pages. Usage reports are sent along the
 * way when a PlayerDataHost is wired and are skipped otherwise.
 */
#include "playerdata/cloud/FBSaveDataDialogPanel.h"

#include "base/Text.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "playerdata/NetSaveDataMgr.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/cloud/CloudSaveHost.h"
#include "playerdata/cloud/SocialLogin.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

using TesselFramework::I18NMgr;

namespace {

void ReportWithLevel(const std::string& name) {
  if (!base::Service<PlayerDataHost>::IsWired()) return;
  // The two services are wired separately, so the level is asked for only when the cloud host
  // exists. Without it the event still goes out, with level 0.
  const int32_t level =
      base::Service<CloudSaveHost>::IsWired() ? CloudSaveHost::Current().CurrentLevelNum() : 0;
  PlayerDataHost::Current().Report(name, "level", level);
}

void Report(const std::string& name) {
  if (base::Service<PlayerDataHost>::IsWired()) PlayerDataHost::Current().Report(name);
}

}  // namespace

std::optional<FBSaveDataDialogArgs> FBSaveDataDialogArgs::FromText(std::string_view text,
                                                                   std::string* error) {
  std::vector<std::string> parts = base::Split(text, ',');
  FBSaveDataDialogArgs args;
  try {
    // An empty text or an empty first part means page 0, the guide. std::stoi throws on text that
    // is not a number and on one too large for int, and both exceptions derive from
    // std::exception, so the catch below turns them into the error text. "3,abc" gives mode 3 and
    // socialId "abc".
    args.mode = parts.empty() || parts[0].empty() ? 0 : std::stoi(parts[0]);
  } catch (const std::exception&) {
    if (error) *error = "the page is a number: 0 guide, 1 sign in, 2 sign out, 3 new account";
    return std::nullopt;
  }
  // Without a second part socialId stays unset, which differs from an empty id: OnPanelOpen then
  // leaves m_FbId alone.
  if (parts.size() > 1) args.socialId = parts[1];
  return args;
}

void FBSaveDataDialogPanel::DescribeView(engine::ViewFields<FBSaveDataDialogPanel>& v) {
  using P = FBSaveDataDialogPanel;
  v.Include<BaseDialogPanel>();
  v.Bind<&P::animRoot>("AnimRoot");
  v.Bind<&P::guide>("AnimRoot/+guide");
  v.Bind<&P::guidTitleText>("AnimRoot/+guide/TitleImg/+guidTitleText");
  v.Bind<&P::closeBtnGuide_Button>("AnimRoot/+guide/TitleImg/+closeBtnGuide")
      .OnClick<&P::OnClickClose>();
  v.Bind<&P::goBtn_MyButton>("AnimRoot/+guide/+goBtn").OnClick<&P::ClickGo>();
  v.Bind<&P::laterBtn_Button>("AnimRoot/+guide/+laterBtn").OnClick<&P::OnClickClose>();
  v.Bind<&P::signIn>("AnimRoot/+signIn");
  v.Bind<&P::closeBtnIn_Button>("AnimRoot/+signIn/TitleImg/+closeBtnIn")
      .OnClick<&P::OnClickClose>();
  v.Bind<&P::signBtn_MyButton>("AnimRoot/+signIn/+signBtn").OnClick<&P::OnClickSignIn>();
  v.Bind<&P::signOut>("AnimRoot/+signOut");
  v.Bind<&P::signOutTitleText>("AnimRoot/+signOut/TitleImg/+signOutTitleText");
  v.Bind<&P::closeBtnOut_Button>("AnimRoot/+signOut/TitleImg/+closeBtnOut")
      .OnClick<&P::OnClickClose>();
  v.Bind<&P::signOutBtn>("AnimRoot/+signOut/+signOutBtn").OnClick<&P::OnClickSignOut>();
  v.Bind<&P::outCancleBtn>("AnimRoot/+signOut/+outCancleBtn").OnClick<&P::OnClickClose>();
  v.Bind<&P::signNewFb>("AnimRoot/+signNewFb");
  v.Bind<&P::newFbTitleText>("AnimRoot/+signNewFb/TitleImg/+newFbTitleText");
  v.Bind<&P::closeBtnOwr_Button>("AnimRoot/+signNewFb/TitleImg/+closeBtnOwr")
      .OnClick<&P::OnClickClose>();
  v.Bind<&P::owrBtn>("AnimRoot/+signNewFb/+owrBtn").OnClick<&P::OnClickOwr>();
  v.Bind<&P::cancleOwrBtn>("AnimRoot/+signNewFb/+cancleOwrBtn").OnClick<&P::OnClickOwrCancel>();
}

void FBSaveDataDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  // The back call is held outside the panel, so it captures a Ref and does nothing once the dialog
  // is gone.
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<FBSaveDataDialogPanel>(this)] {
                                              if (auto* dialog = self.get())
                                                dialog->CloseSelfPanel();
                                            });
  // These titles join a translated word and a punctuation mark, so they are put together in code,
  // once at initialisation.
  if (auto* title = signOutTitleText.get())
    title->set_text(I18NMgr::S().GetCurrentLanguageStr("sign_out") + "?");
  if (auto* title = newFbTitleText.get())
    title->set_text(I18NMgr::S().GetCurrentLanguageStr("notice") + "!");
}

void FBSaveDataDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  const FBSaveDataDialogArgs* open = args.Find<FBSaveDataDialogArgs>();
  // Returning here keeps m_PanelType, m_FbId and the visible page from before.
  if (open == nullptr) return;
  m_PanelType = open->mode;
  switch (m_PanelType) {
    case 1:
      ShowSignIn();
      break;
    case 2:
      ShowSignOut();
      break;
    case 3:
      ShowNewFbOwr();
      break;
    default:
      ShowGuide();
      break;
  }
  // The id is replaced only when the argument brings one. Page 3 should be opened with its id,
  // because OnClickOwr downloads whatever account m_FbId names at that moment.
  if (open->socialId) m_FbId = *open->socialId;
}

void FBSaveDataDialogPanel::OnClose() {
  BaseDialogPanel::OnClose();
  // Sent from OnClose, so it covers each way of closing, whether by a button, the back key or a
  // call from elsewhere.
  TesselFramework::EnumEventSystem::S().Send(EventID::OnActivityPopFinish);
}

void FBSaveDataDialogPanel::ShowPage(engine::RectTransform* page) {
  // Each bound page is switched on or off by comparing it with the wanted one, so no record of the
  // previous page is needed. Pages that are not bound are skipped.
  for (engine::RectTransform* each : {guide.get(), signIn.get(), signOut.get(), signNewFb.get()}) {
    if (each) each->gameObject()->SetActive(each == page);
  }
}

void FBSaveDataDialogPanel::ShowGuide() {
  Report("new_function_popup_show");
  ShowPage(guide.get());
}

void FBSaveDataDialogPanel::ShowSignIn() {
  ShowPage(signIn.get());
}

void FBSaveDataDialogPanel::ShowSignOut() {
  ShowPage(signOut.get());
}

void FBSaveDataDialogPanel::ShowNewFbOwr() {
  Report("fb_change_popup_show");
  ShowPage(signNewFb.get());
}

void FBSaveDataDialogPanel::OnClickSignIn() {
  ReportWithLevel("click_save_popup_sign_in");
  SocialLogin::LoginFB();
}

void FBSaveDataDialogPanel::OnClickSignOut() {
  ReportWithLevel("click_sign_out_twice");
  SocialLogin::LogoutFB();
  CloseSelfPanel();
}

void FBSaveDataDialogPanel::ClickGo() {
  Report("new_function_popup_go_now");
  CloseSelfPanel();
  TesselFramework::UIMgr::S()->TryOpenDialogPanelByName(
      "SettingDialogPanel", TesselFramework::UIMgr::DialogShowType::Normal, true, {}, {});
}

void FBSaveDataDialogPanel::OnClickOwr() {
  NetSaveDataMgr& net = NetSaveDataMgr::S();
  // Tested before the report, so repeated presses during a download neither start a second one nor
  // count as further clicks.
  if (net.m_IsDownloading) return;
  Report("click_fb_change_popup_overwrite");
  // The dialog is not closed here, it stays up while the download is started.
  NetSaveDataMgr::Run(net.TryDownLoadNewFBData(m_FbId));
}

void FBSaveDataDialogPanel::OnClickOwrCancel() {
  // Declining the other account's progress also signs out, so the device does not stay signed in
  // to an account whose save it did not take.
  SocialLogin::LogoutFB();
  CloseSelfPanel();
}

}  // namespace MainGame
