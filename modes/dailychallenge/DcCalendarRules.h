#pragma once
// The calendar's decisions as values, without the dialog: the milestone track, what a star's
// landing grants, and the faces of the play buttons.
//
//   DcCalendarRules::Track t = DcCalendarRules::GetFinishCount(7);   // 3 stars, fill 0.737
//   DcCalendarRules::Grant g = DcCalendarRules::CheckReward(n, rewards, claimed);
#include <cstdint>
#include <vector>

#include "modes/dailychallenge/DCNetRecords.h"

namespace MainGame {

class DcCalendarRules {
 public:
  static constexpr int32_t kUnlockCoins = 30;  // a past day's price
  static constexpr int32_t kBgDays = 15;       // finished days that win the month background

  struct Track {
    int stars = 0;      // milestone stars reached (0 .. 4)
    float fill = 0.0f;  // fill of the track
  };
  // The track for n finished days (milestones at 1, 3, 7 and 15).
  static Track GetFinishCount(int n);

  // What a landing star's milestone check grants.
  struct Grant {
    int rewardId = 0;    // claimed now (place in the list + 1); 0 for none
    int32_t coins = 0;   // paid through the reward dialog; 0 for none
    bool theme = false;  // the month background is granted
  };
  // n finished days, the month's rewards in order and the ids claimed already. Past the last
  // milestone every day pays the first reward's value in coins, whatever its type.
  static Grant CheckReward(int n, const std::vector<DcReward>& rewards,
                           const std::vector<int32_t>& claimed);

  // The days still needed for the background, shown by its preview: 15 - n kept in 1 .. 15.
  static int DaysNeededForBg(int n);

  // The play buttons for the selected day.
  struct Buttons {
    bool play = false;      // the play (or next) button
    bool unlock = false;    // the past-day unlock button instead
    bool coinFace = false;  // the unlock's face: 30 coins (else a rewarded ad)
    bool next = false;      // the play button reads "next" (the day is finished)
  };
  static Buttons RefreshBtn(bool finish, bool isToday, bool pastDaysGroup, bool coinUnlocked,
                            int64_t coins);
};

}  // namespace MainGame
