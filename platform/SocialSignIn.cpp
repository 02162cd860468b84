/*
 * Answers a sign-in from settings read afresh on each call, and remembers only whether the last
 * one succeeded.
 */
#include "platform/SocialSignIn.h"

#include "platform/Settings.h"

namespace platform {

void SocialSignIn::SignIn(const std::function<void(const Result&)>& done) {
  Result result;
  const std::string outcome = Settings::Get(kOutcomeKey).value_or("ok");
  if (outcome == "cancel") {
    result.outcome = Outcome::Cancelled;
    result.why = "cancelled";
  } else if (outcome != "ok") {
    // The outcome stays at its default, Failed.
    result.why = "the sign-in failed";
  } else {
    result.accountId = Settings::Get(kAccountIdKey).value_or("");
    result.accessToken = Settings::Get(kAccessTokenKey).value_or("");
    if (result.accountId.empty() || result.accessToken.empty()) {
      // Clears both, so a failed result never carries half an account.
      result.accountId.clear();
      result.accessToken.clear();
      result.why = "no social account is configured (social.accountId, social.accessToken)";
    } else {
      result.outcome = Outcome::SignedIn;
    }
  }
  // Set before the callback, which may ask signedIn.
  s_SignedIn = result.outcome == Outcome::SignedIn;
  if (done) done(result);
}

void SocialSignIn::SignOut() {
  s_SignedIn = false;
}

}  // namespace platform
