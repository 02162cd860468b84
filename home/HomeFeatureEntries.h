#pragma once
// The home screen's feature buttons lead into screens of their own features: the daily
// challenge, the stamp album, the tournament, the daily star tasks, the garden race, the themes,
// the special topics, the word pass, the hidden temple, hangman, the Christmas pet and the
// profile. Each feature decides what its entry does (its checks, reports, toasts and the screen
// it opens) and answers whether the home screen gives way to it (closes). The home screen's
// click operations and the start arguments 4 to 9 come here.
//
//   if (HomeFeatureEntries::Current().OpenThemes()) CloseSelfPanel();
//
// Main thread only.
#include "base/Service.h"

namespace MainGame {

class HomeFeatureEntries {
 public:
  virtual ~HomeFeatureEntries() = default;
  static HomeFeatureEntries& Current() { return base::Service<HomeFeatureEntries>::Get(); }

  // Each: true when the home screen closes for the feature's screen.
  virtual bool OpenDailyChallenge() = 0;
  virtual bool OpenStamps() = 0;
  virtual bool OpenTournament() = 0;
  virtual bool OpenDailyTasks() = 0;
  virtual bool OpenGardenRace() = 0;
  virtual bool OpenThemes() = 0;
  // GameUtility.OpenLeveThemePanel: the special topics' page.
  virtual bool OpenTopics() = 0;
  // WordPassPanel with (0, guideShowed).
  virtual bool OpenWordPass(bool guideShowed) = 0;
  virtual bool OpenHiddenTemple() = 0;
  // HangManSystem.GoHangManHome (the home music has already been switched).
  virtual bool OpenHangman() = 0;
  virtual bool OpenXmasPet() = 0;
  // The profile: the collections page under the combined achievements, the stamp avatars page
  // with the stamp-period test or the avatars unlocked, else the account page over home.
  virtual bool OpenProfile() = 0;

  // The pop-ups the guide chain tries first, each: true when it opened one. The notification
  // permission's pre-prompt, a claimable achievement's reward, the Christmas gift ladder, a new
  // stamp period's start; later in the chain the garden race's start.
  virtual bool TryShowPrePermission() = 0;
  virtual bool TryShowAchieveRewardPop() = 0;
  virtual bool TryOpenChristmasDialog() = 0;
  virtual bool TryShowStampPeriodTip() = 0;
  virtual bool TryShowGardenStarDialog() = 0;
};

}  // namespace MainGame
