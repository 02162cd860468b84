#pragma once
// The social network's sign-in on this machine: a stand-in that answers from the settings
// instead of a sign-in window, so the cloud save can be played and tested end to end.
//
//   settings.json: {"social": {"accountId": "10001", "accessToken": "...", "outcome": "ok"}}
//   SocialSignIn::SignIn([](const SocialSignIn::Result& r) { ... });
//
// "outcome" is "ok" (the default), "cancel" (the player closed the window) or "error" (the
// network refused). An "ok" without both an account id and an access token is an error: a
// machine without these settings never signs in. The access token is a secret: nothing here logs
// it, and callers must not either. The answer comes at once, on the caller's thread.
#include <functional>
#include <string>

namespace platform {

class SocialSignIn {
 public:
  enum class Outcome { SignedIn, Cancelled, Failed };
  struct Result {
    Outcome outcome = Outcome::Failed;
    std::string accountId;
    std::string accessToken;
    std::string why;  // for the log when not signed in; never holds the token
  };

  static constexpr const char* kAccountIdKey = "social.accountId";
  static constexpr const char* kAccessTokenKey = "social.accessToken";
  static constexpr const char* kOutcomeKey = "social.outcome";

  static void SignIn(const std::function<void(const Result&)>& done);
  // Forgets the signed-in account (nothing to do for the stand-in beyond reporting it).
  static void SignOut();
  static bool signedIn() { return s_SignedIn; }

 private:
  static inline bool s_SignedIn = false;
};

}  // namespace platform
