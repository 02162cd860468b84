#pragma once
// The social sign-in as the game sees it (GameMgr.LoginFB and LogoutFB): through the platform's
// sign-in (platform/SocialSignIn.h) to an account id and its access token.
//
// LoginFB, signed in with the account this device last synchronised with (or the first one on
// it): stores the id in fbUserId and fbOldUserId, hands the token to the cloud save, sends
// OnFbSignIn without an argument and closes FBSaveDataDialogPanel. With another account: sends
// OnFbSignIn with false and turns FBSaveDataDialogPanel to its new-account page with that id. A
// cancelled or failed sign-in is only logged. LogoutFB empties fbUserId and fbNetId and sends
// OnFbSignOut. Main thread only; the token is never logged.
namespace MainGame {

class SocialLogin {
 public:
  static void LoginFB();
  static void LogoutFB();
};

}  // namespace MainGame
