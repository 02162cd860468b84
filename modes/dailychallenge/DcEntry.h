#pragma once
// The way into the daily challenge from the home screen's button (and a daily task's go-to):
// with today unfinished, today's level plays at once; with every day up to today finished, the
// calendar opens on today; with today finished, the calendar opens on the latest unfinished day
// in the past-days group, else on today. Reports "click_DC_enter" {month, day}.
//
//   if (DcEntry::Enter()) CloseHome();   // true when a level started
#include <string>

namespace MainGame {

class DcEntry {
 public:
  struct Decision {
    bool play = false;  // play the day; else open the calendar on it
    int day = 0;
  };
  // `unfinished` is DCData.GetUnFinishDay() (-1 when every day up to today is finished).
  static Decision Decide(int unfinished, int today, bool pastDaysGroup);
  static bool Enter();
};

}  // namespace MainGame
