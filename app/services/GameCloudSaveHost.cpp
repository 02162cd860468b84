/*
 * Joins the cloud save to the back-end client and to the game's start-up and level managers. Send
 * turns a request into a URL and an HTTP request, and answers through one of two callbacks. The
 * cipher pair shares one key and one initialisation vector, so text from Encipher can be read by
 * Decipher. The remaining methods forward to the managers and look them up on each call, so the
 * host keeps no state of its own.
 */
#include "app/services/GameCloudSaveHost.h"

#include "flow/backend/CustomHttpRequest.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/startup/ApplicationMgr.h"
#include "flow/startup/LogoPanel.h"
#include "presentation/panels/UIMgr.h"

namespace app {

using MainGame::CustomHttpRequest;
using MainGame::RequestParams;
using MainGame::WordNetHelper;

void GameCloudSaveHost::Send(Request request, ReplyAction onReply, FailAction onFailed) {
  RequestParams params;
  // The parameter must be added before GetRequestUrl, which takes the parameters to build the URL.
  if (request.deviceType)
    params.Add("deviceType", static_cast<int64_t>(WordNetHelper::GetSystemCode()));
  const std::string url =
      WordNetHelper::GetRequestUrl(request.path, &params, WordNetHelper::urlKey());
  // With no URL nothing is sent, and onFailed runs before Send returns, so a caller must be ready
  // for its answer inside the call.
  if (url.empty()) {
    if (onFailed) onFailed();
    return;
  }
  // Both callbacks hold this flag, so it outlives Send. A failure that comes after a reply, or a
  // second failure, finds it true and is dropped.
  auto done = std::make_shared<bool>(false);
  auto http = CustomHttpRequest::Build(
      url, request.method,
      [onReply, done](const std::vector<uint8_t>& bytes) {
        *done = true;
        if (onReply) onReply(std::string(bytes.begin(), bytes.end()));
      },
      [onFailed, done] {
        if (*done) return;
        *done = true;
        if (onFailed) onFailed();
      });
  // Time-out, header and body must all be set before StartRequest.
  http->webRequest.timeOut = request.timeOutMs;
  if (request.authorization)
    http->webRequest.SetRequestHeader("Authorization", *request.authorization);
  if (!request.body.empty()) http->SetPostBody(std::move(request.body));
  http->StartRequest();
}

std::optional<std::string> GameCloudSaveHost::Encipher(std::string_view text) const {
  return WordNetHelper::EncryptSeverString(text, WordNetHelper::encryptKey(),
                                           WordNetHelper::payloadIv());
}

std::optional<std::string> GameCloudSaveHost::Decipher(std::string_view hex) const {
  // An exception from decryption becomes an empty result, so callers test the optional instead of
  // catching.
  try {
    return WordNetHelper::DecryptServerString(hex, WordNetHelper::encryptKey(),
                                              WordNetHelper::payloadIv());
  } catch (const std::exception&) {
    return std::nullopt;  // not hex text of whole cipher blocks
  }
}

std::optional<std::string> GameCloudSaveHost::UploadPath(const std::string& recordClass) const {
  // The lookup takes the qualified class name: "Foo" is asked for as "MainGame.Foo".
  return WordNetHelper::GetDataApi("MainGame." + recordClass);
}

int32_t GameCloudSaveHost::CurrentLevelNum() const {
  return MainGame::GameProgressMgr::S().CurrentLevelNum();
}

void GameCloudSaveHost::OpenLogo() {
  TesselFramework::UIMgr::S()->OpenPanel(TesselFramework::UIID::LogoPanel);
}

bool GameCloudSaveHost::IsLogoOpen() const {
  return TesselFramework::UIMgr::S()->FindPanel(TesselFramework::UIID::LogoPanel) != nullptr;
}

void GameCloudSaveHost::SetLogoProgress(float value) {
  // The cast of a null pointer is null, so a closed logo panel and a panel of another type both
  // leave the value unused.
  if (auto* logo = dynamic_cast<MainGame::LogoPanel*>(
          TesselFramework::UIMgr::S()->FindPanel(TesselFramework::UIID::LogoPanel))) {
    logo->SetProgress(value);
  }
}

void GameCloudSaveHost::CloseLogo() {
  TesselFramework::UIMgr::S()->ClosePanelAsUIID(TesselFramework::UIID::LogoPanel);
}

void GameCloudSaveHost::SetAppProgress(float value) {
  // While no application manager exists the value is dropped, not kept for later.
  if (MainGame::ApplicationMgr* app = MainGame::ApplicationMgr::S()) app->progress = value;
}

engine::Routine GameCloudSaveHost::PreLoad() {
  return MainGame::GameMgr::S().PreLoad();
}

void GameCloudSaveHost::BackToHome() {
  MainGame::GameMgr::S().BackToHome(0);
}

void GameCloudSaveHost::RestoreGameLevel() {
  MainGame::GameProgressMgr::S().RestoreGameLevel();
}

}  // namespace app
