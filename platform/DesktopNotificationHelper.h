#pragma once
// The desktop's "com.quillane.app.helper.notify.NotificationHelper": the native side of the
// game's local notifications. Every call is appended to "notification_calls.jsonl" in the data
// folder ({"call": "setNotiOpen", "args": [false]}), and the alarms go to NotificationStore
// ("notifications.json"), each as its next due time in the local zone:
//   setDailyNotificationAlarm(id, hour, minute, tag, isNoon, isNight)  today, or tomorrow once
//       the time has passed; title: the period tag ("morning")
//   setNotificationAlarm(id, month from 0, day, hour, minute, message id)  this year, or next
//       year once passed; title "message <id>"
//   SetNotiAlarm(id, month from 1, day, hour, minute, title, content)  the same, with the texts
//   pushSelectNotification(id, hour, minute)  as a daily alarm, title "select"
//   CancelAlarm(id)  removes it
// The system's permission comes from the setting "sdk.notifications.permission": "allowed" (the
// default), "blocked" (requests are refused) or "ask" (not allowed until a request, which the
// player grants). requestNotificationPermission shows a system prompt (SystemPrompt), so the app
// pauses and resumes as under the phone's dialog. getOpenType answers the setting
// "sdk.notifications.openType" (default 0: no notification opened the app) until setOpenType.
// Everything else is recorded only: the desktop posts nothing.
#include <string>

namespace platform {

class DesktopNotificationHelper {
 public:
  static constexpr const char* kClass = "com.quillane.app.helper.notify.NotificationHelper";
  static constexpr const char* kCallsFileName = "notification_calls.jsonl";
  static constexpr const char* kPermissionSetting = "sdk.notifications.permission";
  static constexpr const char* kOpenTypeSetting = "sdk.notifications.openType";

  static void Register();
  static void Unregister();
  // Back to the start of a run: no request answered yet, no launch handled (tests).
  static void Reset();
};

}  // namespace platform
