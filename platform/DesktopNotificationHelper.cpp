/*
 * Stands in for the phone's notification class with a table of methods, which Register turns into
 * NativeBridge entries. A call is normally appended to a log file by Record and then passed to its
 * row's effect; rows without one do nothing more. The alarm methods work out the next due time
 * from local time and hand it to NotificationStore, where CancelAlarm names it by id. Permission
 * and open type come from Settings, combined with two flags that last until Reset.
 */
#include "platform/DesktopNotificationHelper.h"

#include <any>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "platform/Clock.h"
#include "platform/JsonLineFile.h"
#include "platform/NativeBridge.h"
#include "platform/NotificationStore.h"
#include "platform/Settings.h"
#include "platform/SystemPrompt.h"

namespace platform {
namespace {

constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

std::atomic<bool> g_PermissionGranted{false};  // a request answered "yes" under "ask"
std::atomic<bool> g_OpenTypeHandled{false};

// The casts match exact types, so a bool is not taken for an int. An argument of a type not listed
// is logged as null rather than failing the call.
base::Json ArgJson(const std::any& arg) {
  if (const int* v = std::any_cast<int>(&arg)) return *v;
  if (const bool* v = std::any_cast<bool>(&arg)) return *v;
  if (const std::string* v = std::any_cast<std::string>(&arg)) return *v;
  if (const double* v = std::any_cast<double>(&arg)) return *v;
  if (std::any_cast<NativeObject>(&arg)) return "<object>";
  return nullptr;
}

// The arguments after the instance or activity.
void Record(const std::string& call, const NativeArgs& args) {
  base::Json list = base::Json::array();
  // Starts at 1 because argument 0 is the instance or activity, which says nothing about the call.
  for (size_t i = 1; i < args.size(); ++i)
    list.push_back(ArgJson(args[i]));
  JsonLineFile::InDataDir(DesktopNotificationHelper::kCallsFileName, "notifications")
      .Append({{"call", call}, {"args", list}, {"time", Clock::NowUnixMs()}});
}

// Strict, unlike Text below: a missing argument or one that is not an int throws. Text throws only
// for a missing argument and reads a wrong type as "".
int Int(const NativeArgs& args, size_t index) {
  return std::any_cast<int>(args.at(index));
}
std::string Text(const NativeArgs& args, size_t index) {
  const std::any& arg = args.at(index);
  if (const std::string* text = std::any_cast<std::string>(&arg)) return *text;
  return {};
}

// Today at hour:minute, or tomorrow once that has passed.
int64_t NextDaily(int hour, int minute) {
  const int64_t now = Clock::NowUnixMs();
  Clock::LocalTime today = Clock::ToLocal(now);
  int64_t due = Clock::FromLocal(today.year, today.month, today.day, hour, minute);
  // A due time equal to now counts as passed. At 21:00 on 31 December, a request for 20:00 moves
  // to 20:00 on 1 January.
  if (due <= now) {
    const Clock::LocalTime next = Clock::ToLocal(now + kDayMs);
    // Converted again from the calendar date, not by adding 24 hours to due, so the local hour
    // stays as asked when daylight saving changes in between.
    due = Clock::FromLocal(next.year, next.month, next.day, hour, minute);
  }
  return due;
}

// The date this year, or next year once it has passed.
int64_t NextDated(int month, int day, int hour, int minute) {
  // The month counts from 1, as FromLocal expects. On 10 March 2025, a request for 5 March gives
  // 2025 first, which has passed, and so ends up in 2026.
  const int64_t now = Clock::NowUnixMs();
  const int year = Clock::ToLocal(now).year;
  int64_t due = Clock::FromLocal(year, month, day, hour, minute);
  if (due <= now) due = Clock::FromLocal(year + 1, month, day, hour, minute);
  return due;
}

void Schedule(int id, int64_t due, std::string title, std::string body) {
  NotificationStore::S().Schedule(Notification{id, due, std::move(title), std::move(body)});
}

// The setting is read on each call, so "blocked" wins even after a request was granted. An unset
// or unknown value counts as allowed.
bool PermissionAllowed() {
  const std::string setting =
      Settings::Get(DesktopNotificationHelper::kPermissionSetting).value_or("allowed");
  if (setting == "blocked") return false;
  if (setting == "ask") return g_PermissionGranted.load();
  return true;
}

using Effect = std::any (*)(const NativeArgs& args);

// One row for each method name; Register replaces a null effect with NoEffect, so the bridge entry
// can call it without a test.
struct MethodRow {
  const char* name;
  Effect effect;  // null: recorded only
};

std::any NoEffect(const NativeArgs&) {
  return {};
}

const MethodRow kMethods[] = {
    {"getInstance",
     [](const NativeArgs&) -> std::any {
       return NativeObject{DesktopNotificationHelper::kClass, nullptr};
     }},
    {"handlerAppLaunch", nullptr},
    {"requestNotificationPermission",
     [](const NativeArgs&) -> std::any {
       const std::string setting =
           Settings::Get(DesktopNotificationHelper::kPermissionSetting).value_or("allowed");
       // Only "ask" needs the flag, since the other settings decide by themselves. The prompt is
       // reported as shown under every setting.
       if (setting == "ask") g_PermissionGranted = true;
       SystemPrompt::Shown();
       return {};
     }},
    {"notiOpenState", [](const NativeArgs&) -> std::any { return PermissionAllowed(); }},
    {"setNotiOpen", nullptr},
    {"setFCMOpen", nullptr},
    {"setDCOpen", nullptr},
    {"initDailyKeys", nullptr},
    {"setDailyNotificationAlarm",
     [](const NativeArgs& a) -> std::any {
       Schedule(Int(a, 1), NextDaily(Int(a, 2), Int(a, 3)), Text(a, 4), "");
       return {};
     }},
    {"setNotificationAlarm",
     [](const NativeArgs& a) -> std::any {
       // This method's month counts from 0, hence the + 1: 0 becomes January and 11 becomes 12.
       // SetNotiAlarm below passes its month unchanged. The message arrives as a number, so 7
       // gives the title "message 7".
       Schedule(Int(a, 1), NextDated(Int(a, 2) + 1, Int(a, 3), Int(a, 4), Int(a, 5)),
                "message " + std::to_string(Int(a, 6)), "");
       return {};
     }},
    {"SetNotiAlarm",
     [](const NativeArgs& a) -> std::any {
       Schedule(Int(a, 1), NextDated(Int(a, 2), Int(a, 3), Int(a, 4), Int(a, 5)), Text(a, 6),
                Text(a, 7));
       return {};
     }},
    {"CancelAlarm",
     [](const NativeArgs& a) -> std::any {
       NotificationStore::S().Cancel(Int(a, 1));
       return {};
     }},
    {"getOpenType",
     [](const NativeArgs&) -> std::any {
       // Once setOpenType has been called, the setting is no longer consulted and the answer stays
       // 0 until Reset.
       if (g_OpenTypeHandled) return 0;
       try {
         // stoi throws on text that is no number or does not fit an int; the catch turns both into
         // 0, the same as an unset setting.
         return std::stoi(Settings::Get(DesktopNotificationHelper::kOpenTypeSetting).value_or("0"));
       } catch (const std::exception&) {
         return 0;
       }
     }},
    {"setOpenType",
     [](const NativeArgs&) -> std::any {
       g_OpenTypeHandled = true;
       return {};
     }},
    {"setActivityAlarmSkip15", nullptr},
    {"setActivityAlarmSkip21", nullptr},
    {"pushAllNotification", nullptr},
    {"pushSelectNotification",
     [](const NativeArgs& a) -> std::any {
       Schedule(Int(a, 1), NextDaily(Int(a, 2), Int(a, 3)), "select", "");
       return {};
     }},
    {"pushAssignLanguageNotification", nullptr},
    {"pushAllNoti", nullptr},
    {"setAb", nullptr},
    {"setDailyActivityNotificationAlarm", nullptr},
    {"setBackNeedDay", nullptr},
    {"sendMsgTest", nullptr},
    {"SendNotiImme", nullptr},
    {"cleanNotiData", nullptr},
    {"RequestExactAlarm", nullptr},
    // The testers' save tools: the date settings page is not the desktop's to open.
    {"openDateSet", nullptr},
    {"isAppForeground", [](const NativeArgs&) -> std::any { return true; }},
    {"isLaunch", [](const NativeArgs&) -> std::any { return true; }},
};

}  // namespace

void DesktopNotificationHelper::Register() {
  NativeBridge& bridge = NativeBridge::S();
  for (const MethodRow& row : kMethods) {
    const std::string name = row.name;
    const Effect effect = row.effect ? row.effect : &NoEffect;
    // The instance's getters are asked often; only what changes something is recorded.
    const bool record = name != "getInstance" && name != "notiOpenState" && name != "getOpenType";
    // Name, effect and flag are captured by value because the lambda outlives this loop. Recording
    // comes first, so a call whose effect throws on a bad argument is still in the log.
    bridge.Register(kClass, name, [name, effect, record](const NativeArgs& args) -> std::any {
      if (record) Record(name, args);
      return effect(args);
    });
  }
}

void DesktopNotificationHelper::Unregister() {
  NativeBridge::S().Unregister(kClass);
}

// Clears the two flags only; scheduled notifications and the call log stay as they are.
void DesktopNotificationHelper::Reset() {
  g_PermissionGranted = false;
  g_OpenTypeHandled = false;
}

}  // namespace platform
