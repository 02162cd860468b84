// GameVersionMgr: the start-up pass, the all-player pass and the reports. The new-player and
// old-player passes are in GameVersionMgr_NewUser.cpp and GameVersionMgr_OldUser.cpp.
#include "flow/features/GameVersionMgr.h"

#include <exception>
#include <string>

#include "flow/shared/FlowHost.h"
#include "flow/shared/OutsideServices.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "framework/net/AndroidNativeHelper.h"
#include "playerdata/SaveDataMgr.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseMgr.h"
#include "services/GameReportEventNames.h"

namespace MainGame {
namespace {

// Runs one pass; an error ends it with its log line and a crash report.
template <class Pass>
void Guarded(const char* errorText, Pass&& pass) {
  // Nothing the pass changed before the error is undone, and only std::exception is caught; any
  // other thrown type leaves HandlerVersion.
  try {
    pass();
  } catch (const std::exception& e) {
    TesselFramework::Log::e(std::string(errorText) + e.what());
    FirebaseMgr::S().LogException(e);
  }
}

}  // namespace

GameVersionMgr::GameVersionMgr() : lastOpenDateTime(base::DateTime::Now()) {}

void GameVersionMgr::HandlerVersion() {
  GameData& data = SaveDataMgr::S().GetGameData();
  // Read before SetAppVersion overwrites it; read afterwards, it would equal the installed
  // version, and neither a new player nor an upgrade could be recognised.
  const int32_t stored = data.appVersion;
  const int32_t installed = TesselFramework::AndroidNativeHelper::S().GetAppVersionCode();
  data.SetAppVersion(installed);

  // Copied out before the next statement replaces it with this start's time.
  lastOpenDateTime = data.GetLastOpenTime();
  data.SetLastOpenTime(
      TesselFramework::DateHelper::GetTimeStampMil(FlowHost::Current().ServerTime()));

  if (stored == 0) {
    Guarded("handle new user error:", [&] { HandleNewUser(data); });
  } else {
    // Any difference counts, a lower installed version too: stored 105 and installed 107 reports
    // old 105 and new 107.
    const bool upgrade = stored != installed;
    if (upgrade) {
      FlowHost::Current().ReportEvent("old_user_upgrade", {{"old", std::to_string(stored)},
                                                           {"new", std::to_string(installed)}});
    }
    Guarded("handle old user error:", [&] { HandleOldUser(data, upgrade); });
  }
  Guarded("handle all user error:", [&] { HandleAllUser(data); });
}

void GameVersionMgr::HandleAllUser(GameData& data) {
  // Elapsed hours, not calendar days: installed Monday 10:00, only a start after Tuesday 10:00 and
  // before Wednesday 10:00 reports.
  const double hours = (base::DateTime::Now() - data.GetInstallTime()).TotalHours();
  if (hours > 24 && hours < 48) ReportMilestone("second_day_retention");
  NativeHost::Current().SaveNativeProperty("noti_test_group", "1");
}

void GameVersionMgr::ReportMilestone(const char* eventName) {
  EventReportMgr& reports = EventReportMgr::S();
  reports.ReportEvent(eventName, EventPlatform::Firebase, true);
  reports.ReportEvent(eventName, EventPlatform::Facebook, true);
  // Adjust receives the token in place of the event name; an empty token means no report there.
  const std::string token = GameReportEventNames::AttributionToken(eventName);
  if (!token.empty()) reports.ReportEvent(token, EventPlatform::Adjust, true);
}

void GameVersionMgr::ReportWordGroup() {
  static const char* const kEvents[] = {"word_list_divide_0", "TEST_WordList_1", "TEST_WordList_2",
                                        "TEST_WordList_3", "TEST_WordList_4"};
  const int32_t group = SaveDataMgr::S().GetGameData().wordTestGroup;
  // Keeps the index inside the five names, so a negative group reports nothing, while group 2
  // sends TEST_WordList_2.
  if (group < 0 || group > 4) return;
  EventReportMgr::S().ReportEvent(kEvents[group], EventPlatform::Firebase, true);
}

}  // namespace MainGame
