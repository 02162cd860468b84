#pragma once
// The game's side of local notifications. The native NotificationHelper
// ("com.quillane.app.helper.notify.NotificationHelper") schedules and posts them; the game tells
// it whether the switch is on, which alarms to set and which features are open, and asks whether
// the system allows notifications and which notification opened the app. Feature flags also go
// to the native store (NativeMgr), which the native side reads while the game is not running.
//
//   co_await NotificationMgr::S().Init();       // the game manager's preload
//   NotificationMgr::S().SetNotiState(false);   // the settings switch
//
// Start-up (Init): the helper's instance (getInstance), "push_anim_group" 0 and "push_flow_group"
// 1, then InitNotification: setNotiOpen(switch); with the switch off nothing more. Else "init
// noti", "test_new_noti" 1, the one permission request of an install ("push_flow" 0 -> 1), the
// unlock flags (daily tasks, tournament, stamps, the daily-challenge switch), initDailyKeys(last
// open "yyyy-MM-dd"), setFCMOpen(true), SetAndroidAlarm, handlerAppLaunch. Then, whatever the
// switch: the resume hook (handlerAppLaunch at every resume), the FunctionChange handler, the
// garden and theme flags.
//
// Alarms: 10010 10:00 "morning", 10020 11:50 "noon", 10030 20:00 "night" (SetAndroidAlarm, only
// with the switch on), then 10021 on 25 November 21:00 with message 25 while Thanksgiving is
// open (whatever the switch). Turning the switch off cancels nothing.
//
// Feature changes: the FunctionChange event comes every second while a timed feature is over, so
// the handler sets 10021 and the garden flag only when that feature's open state differs from the
// one it saw at the event before (the first event of a run counts as a change).
//
// RequestPermission: requestNotificationPermission(activity), then at the next resume the
// answer goes out as "notification_status" {"status": "1" or "0"}.
//
// The calls that do nothing while the helper's instance is missing: setNotiOpen, setFCMOpen,
// setDCOpen, initDailyKeys and the test send; the others need it. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "framework/app/TSingleton.h"
#include "framework/eventing/OnEvent.h"
#include "platform/NativeBridge.h"

namespace SdkAdapter {

// One local message, for the test send.
struct NotificationMsg {
  NotificationMsg() = default;
  NotificationMsg(int id, std::string title, std::string content, int period)
      : id(id), title(std::move(title)), content(std::move(content)), period(period) {}
  int id = 0;
  std::string title;
  std::string content;
  int period = 0;
  // "msg:id={0},title={1},content={2},period={3}"
  std::string ToString() const;
};

class NotificationMgr : public TesselFramework::TSingleton<NotificationMgr> {
 public:
  static constexpr const char* m_NotificationHelperName =
      "com.quillane.app.helper.notify.NotificationHelper";
  static constexpr const char* kPushFlowKey = "push_flow";
  static constexpr int kFeedbackOpenType = 2;

  engine::Routine Init();
  void SetNotiState(bool open);
  bool IsNotiStateOpen();
  bool TryShowPrePermission();
  void ResetPrePermission() { m_PrePermissionShowed = false; }
  bool prePermissionShowed() const { return m_PrePermissionShowed; }
  int GetOpenType();
  void SetOpenType();
  void RequestPermission();

  // Alarms.
  void SetAndroidAlarm();
  void SetDailyNotificationAlarm(int id, int hour, int minute, const std::string& period,
                                 bool isNoon, bool isNight);
  // month from 1 to 12.
  void SetNotificationAlarm(int id, int month, int day, int hour, int minute, int msgId);
  void SetNotiAlarm(int id, int month, int day, int hour, int minute, const std::string& title,
                    const std::string& content);
  void CancelAlarm(int id);
  void SetSkipActivityAlarm15();
  void SetSkipActivityAlarm21();

  // The native side's switches.
  void AndroidSetOpenState(bool open);
  void AndroidSetFCMOpenState(bool open);
  void AndroidSetDCOpenState(bool open);
  void AndroidResetAlarm();

  void TryOpenThanksgiving();
  void TrySetGardenUnlock();
  void TrySetBlockSkinUnlock();
  void HandleActivityNoti();

  // The test tools' calls.
  void Push();
  void PushOne();
  void TestPush();
  void SetSelectNotificationAlarm(int id, int hour, int minute);
  void PushAssignLanguage(const std::string& language);
  void PushAssignLanguageNotification(const std::string& language);
  void PushAll(const std::string& language, int firstId, int lastId);
  void SetAB(const std::string& key, int value);
  void SetDailyActivityNotificationAlarm(int id, int hour, int minute, int infoId);
  void SetBackNeedDay(int day);
  void SendMsgTest(const NotificationMsg& msg);
  void SendNotiImme(int id, const std::string& title);
  void CleanNotiData();
  void RequestExactAlarm();

 private:
  void InitAndroidHelper();
  void SetABTestGroup();
  void InitNotification();
  void SetNotiSaveData();
  void OnAppPause(bool paused);
  void OnPermissionPause(bool paused);
  void Handheld(int32_t key, TesselFramework::EventArgs& args);
  // A call on the helper's instance; `optional` ones are skipped while it is missing.
  template <class T = void>
  T CallHelper(const char* method, platform::NativeArgs args = {});
  void CallOptional(const char* method, platform::NativeArgs args = {});

  platform::NativeObject m_NotificationHelper;
  bool m_PrePermissionShowed = false;
  bool m_Listening = false;
  bool m_PermissionListening = false;
  // The features' open state at the last FunctionChange; none before the first.
  std::optional<bool> m_ThanksgivingSeen;
  std::optional<bool> m_GardenSeen;
};

}  // namespace SdkAdapter
