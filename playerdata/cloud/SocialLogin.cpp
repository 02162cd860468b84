/*
 * Turns the result of a platform sign-in into game state and events. LoginFB does its work in the
 * callback, comparing the returned account with the remembered fbOldUserId. A first or matching
 * account is adopted and the dialog closed, while a different one leaves the stored ids alone and
 * the decision to the dialog. LogoutFB clears the current ids.
 */
#include "playerdata/cloud/SocialLogin.h"

#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "platform/SocialSignIn.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/GameData.h"
#include "playerdata/NetSaveDataMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/cloud/FBSaveDataDialogPanel.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

using TesselFramework::Log;

namespace {
// DailyTaskData.CheckAchieve's kind of a social sign-in.
constexpr int32_t kAchieveSignFB = 5;
}  // namespace

void SocialLogin::LoginFB() {
  platform::SocialSignIn::SignIn([](const platform::SocialSignIn::Result& result) {
    // Returning before any write leaves a cancelled or failed sign-in with the ids and token as
    // they were.
    if (result.outcome != platform::SocialSignIn::Outcome::SignedIn) {
      Log::i("fb login not done: " + result.why);
      return;
    }
    GameData& data = SaveDataMgr::S().GetGameData();
    NetSaveDataMgr::S().SetAccessToken(result.accessToken);
    auto& events = TesselFramework::EnumEventSystem::S();
    TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
    const bool first = !data.fbOldUserId || data.fbOldUserId->empty();
    // The test of first must stay on the left, since it guards the dereference of an unset
    // fbOldUserId.
    if (first || *data.fbOldUserId == result.accountId) {
      data.SetFbUserId(result.accountId);
      data.SetFbOldUserId(result.accountId);
      DailyTasks::Current().CheckAchieve(kAchieveSignFB);
      events.Send(EventID::OnFbSignIn);
      ui->ClosePanel<FBSaveDataDialogPanel>();
    } else {
      events.Send(EventID::OnFbSignIn, TesselFramework::EventArgs{false});
      ui->OpenDialogPanel<FBSaveDataDialogPanel>(
          TesselFramework::UIMgr::DialogShowType::ShowNew, true, {},
          FBSaveDataDialogArgs{.mode = 3, .socialId = result.accountId});
    }
  });
}

// fbOldUserId is kept, so the next LoginFB can still detect a change of account.
void SocialLogin::LogoutFB() {
  platform::SocialSignIn::SignOut();
  GameData& data = SaveDataMgr::S().GetGameData();
  data.SetFbUserId(std::nullopt);
  data.SetFbNetId(std::nullopt);
  TesselFramework::EnumEventSystem::S().Send(EventID::OnFbSignOut);
}

}  // namespace MainGame
