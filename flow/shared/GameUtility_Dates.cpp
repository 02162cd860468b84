// GameUtility, section 4: day, week and season rules, Unix seconds and date texts.
#include <cmath>

#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/extensions/CustomExtensions_Values.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {
namespace {

base::DateTime InstallTime() {
  return SaveDataMgr::S().GetGameData().GetInstallTime();
}

// Day tests in this section compare against the server's calendar day, with the time of day cut
// off, so changing the device clock does not by itself move them.
base::DateTime ServerDate() {
  return FlowHost::Current().ServerTime().Date();
}

const char* BoolText(bool value) {
  return value ? "True" : "False";
}

// Both ends are included, and a first above last gives an empty list.
std::vector<int32_t> Numbers(int32_t first, int32_t last) {
  std::vector<int32_t> numbers;
  for (int32_t n = first; n <= last; ++n)
    numbers.push_back(n);
  return numbers;
}

}  // namespace

const std::vector<int32_t> GameUtility::num1_5 = Numbers(1, 5);
const std::vector<int32_t> GameUtility::num6_15 = Numbers(6, 15);
const std::vector<int32_t> GameUtility::num16_35 = Numbers(16, 35);

bool GameUtility::IsFirstDay() {
  const base::DateTime install = InstallTime();
  TesselFramework::Log::Log_Game("IsFirstDay:" + install.ToString());
  return install.Date() == ServerDate();
}

// Compares calendar days, not spans of 24 hours. An install at 23:00 on the 1st counts on the 1st,
// 2nd and 3rd and stops at midnight, about 49 hours later. A server date before the install day
// matches none of the three.
bool GameUtility::IsFirstThreeDay() {
  const base::DateTime installDay = InstallTime().Date();
  const base::DateTime today = ServerDate();
  const bool first = today == installDay;
  const bool second = today == installDay.AddDays(1);
  const bool third = today == installDay.AddDays(2);
  TesselFramework::Log::i(std::string("IsFirstDay:") + BoolText(first) +
                          ",IsSecondDay:" + BoolText(second) + ",IsThirdDay:" + BoolText(third));
  return first || second || third;
}

bool GameUtility::IsToday(const base::DateTime& d) {
  return d.Date() == ServerDate();
}

// The result keeps its fraction, so 90 minutes gives 1.5. It reads Now() rather than the server
// time the day tests use, and turns negative if that clock stands before the install time.
double GameUtility::GetHoursFromInstall() {
  return (base::DateTime::Now() - InstallTime()).TotalHours();
}

// Friday counts as part of the weekend here.
bool GameUtility::IsWeekend(const base::DateTime& d) {
  const base::DayOfWeek day = d.DayOfWeek();
  return day == base::DayOfWeek::Friday || day == base::DayOfWeek::Saturday ||
         day == base::DayOfWeek::Sunday;
}

// Counts the days left after d until the week closes on the day numbered 0: day 1 gives 6, day 6
// gives 1, and day 0 itself gives 0 instead of 7.
int32_t GameUtility::GetLeftDayOfWeek(const base::DateTime& d) {
  const auto weekday = static_cast<int32_t>(d.DayOfWeek());
  return weekday == 0 ? 0 : 7 - weekday;
}

// Week numbers repeat each year, so the year must match too; otherwise week 10 of two different
// years would be taken as one week.
bool GameUtility::IsInSameWeek(const base::DateTime& a, const base::DateTime& b) {
  return a.Year() == b.Year() && TesselFramework::CustomExtensions::GetWeekOfYear(a) ==
                                     TesselFramework::CustomExtensions::GetWeekOfYear(b);
}

int32_t GameUtility::GetWeekRankLoop(const base::DateTime& d) {
  const TournamentHost& tournament = TournamentHost::Current();
  const base::DateTime start = tournament.GetSeasonStartTime(tournament.GetCurSeasonId());
  // MinValue stands for a season without a start time; the first week is answered, as subtracting
  // it would give a huge week number.
  if (start == base::DateTime::MinValue()) return 1;
  const auto days = static_cast<float>((d - start).TotalDays());
  // Rounds up, so a started week counts in full: 7.0 days after the start is still week 1, and 7.5
  // days is week 2.
  return static_cast<int32_t>(std::ceil(days / 7.0f));
}

// Subtracts in ticks before dividing, so parts of a second survive in the result. Times before
// 1970 come out negative. No time zone is applied: d is taken as it stands, and
// GetDateTimeFromUnixTotalSeconds goes back the same way.
double GameUtility::GetUnixTotalSeconds(const base::DateTime& d) {
  return static_cast<double>(d.Ticks() - base::DateTime::UnixEpochTicks) /
         static_cast<double>(base::TimeSpan::TicksPerSecond);
}

base::DateTime GameUtility::GetDateTimeFromUnixTotalSeconds(double seconds) {
  return base::DateTime(base::DateTime::UnixEpochTicks).AddSeconds(seconds);
}

// March 2024 gives "202403". IsDcReady and TryShowDcUnlock pass this text to HasDcNetInfo, so a
// change of format changes what they look up.
std::string GameUtility::DcYearMonth() {
  return base::DateTime::Now().ToString("yyyyMM");
}

std::string GameUtility::GetTodayDate() {
  return base::DateTime::Today().ToString("G");
}

// Failure is reported as MinValue, not by an exception, so callers must test for that value before
// using the date.
base::DateTime GameUtility::GetDateByString(const std::string& format, const std::string& text) {
  try {
    if (std::optional<base::DateTime> date = base::DateTime::ParseExact(text, format)) return *date;
  } catch (const std::exception&) {
    // A malformed format: the same answer as a text that does not match it.
  }
  TesselFramework::Log::e("Failed to convert string to DateTime.");
  return base::DateTime::MinValue();
}

}  // namespace MainGame
