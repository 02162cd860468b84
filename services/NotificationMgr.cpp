/*
 * Turns the game's switch, feature states and app resumes into calls on a native helper. Calls
 * take two routes: most go to the helper instance that InitAndroidHelper stores, while the
 * permission request and the app-launch call go by class name and need no instance. Init therefore
 * has to run before the instance calls. Unlock flags take a third path, through NativeMgr's saved
 * properties, and are only ever written as 1 here.
 */
#include "services/NotificationMgr.h"

#include <utility>

#include "base/DateTime.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "platform/Preferences.h"
#include "services/EventReportMgr.h"
#include "services/NativeMgr.h"
#include "services/NotificationHost.h"

namespace SdkAdapter {

using platform::NativeArgs;
using platform::NativeBridge;
using TesselFramework::Log;

namespace {

constexpr int kThanksgivingId = 10021;

NotificationHost& Host() {
  return NotificationHost::Current();
}

// Fetched anew for each call, so the helper gets the activity that NativeMgr holds at that moment.
platform::NativeObject Activity() {
  return NativeMgr::S().activity();
}

}  // namespace

std::string NotificationMsg::ToString() const {
  return "msg:id=" + std::to_string(id) + ",title=" + title + ",content=" + content +
         ",period=" + std::to_string(period);
}

// The template is defined in this source file, so only code here can use it. It does not test the
// instance; calls that may come without one go through CallOptional.
template <class T>
T NotificationMgr::CallHelper(const char* method, NativeArgs args) {
  return NativeBridge::S().CallOn<T>(m_NotificationHelper, method, std::move(args));
}

void NotificationMgr::CallOptional(const char* method, NativeArgs args) {
  if (!m_NotificationHelper) return;
  CallHelper(method, std::move(args));
}

// ----- start-up ----------------------------------------------------------------------------------

engine::Routine NotificationMgr::Init() {
  // The instance must be there first, because InitNotification already makes calls on it.
  InitAndroidHelper();
  SetABTestGroup();
  InitNotification();
  // A repeated Init runs the other steps again, but this flag keeps the handlers from being
  // registered twice.
  if (!m_Listening) {
    m_Listening = true;
    if (TesselFramework::HalvarBehaviour* halvar = TesselFramework::HalvarBehaviour::S())
      halvar->AddAppPauseListener({this, &NotificationMgr::OnAppPause});
    TesselFramework::EnumEventSystem::S().Register(MainGame::EventID::FunctionChange,
                                                   {this, &NotificationMgr::Handheld});
  }
  TrySetGardenUnlock();
  TrySetBlockSkinUnlock();
  // Nothing above suspends; this statement is what makes the function a coroutine that callers can
  // await.
  co_return;
}

void NotificationMgr::InitAndroidHelper() {
  m_NotificationHelper = NativeBridge::S().Call<platform::NativeObject>(
      m_NotificationHelperName, "getInstance", {Activity()});
}

void NotificationMgr::SetABTestGroup() {
  NativeMgr::S().SaveProperty("push_anim_group", 0);
  NativeMgr::S().SaveProperty("push_flow_group", 1);
}

void NotificationMgr::InitNotification() {
  const bool open = Host().IsNotiOpen();
  // Sent before the early return, so the native side also learns that the switch is off.
  AndroidSetOpenState(open);
  if (!open) return;
  Log::i("init noti");
  NativeMgr::S().SaveProperty("test_new_noti", 1);
  platform::Preferences& prefs = platform::Preferences::S();
  // The mark is written before the request, so a start cut short while asking does not ask again.
  // With the switch off this is not reached: the key stays 0, and the first later start with the
  // switch on makes the request.
  if (prefs.GetInt(kPushFlowKey, 0) == 0) {
    prefs.SetInt(kPushFlowKey, 1);
    RequestPermission();
  }
  SetNotiSaveData();
  AndroidResetAlarm();
  AndroidSetFCMOpenState(true);
  SetAndroidAlarm();
  HandleActivityNoti();
}

// A feature that is still locked writes nothing, so a value saved by an earlier run stays in
// place.
void NotificationMgr::SetNotiSaveData() {
  NotificationHost& host = Host();
  if (host.IsDailyTaskUnlocked()) NativeMgr::S().SaveProperty("daily_task_unlock", 1);
  if (host.IsTournamentUnlocked()) NativeMgr::S().SaveProperty("tournament_unlock", 1);
  if (host.IsStampUnlocked()) NativeMgr::S().SaveProperty("stamp_unlock", 1);
  if (host.DcUnlockTiped()) AndroidSetDCOpenState(true);
}

void NotificationMgr::OnAppPause(bool paused) {
  if (!paused) HandleActivityNoti();
}

void NotificationMgr::Handheld(int32_t key, TesselFramework::EventArgs&) {
  if (key != static_cast<int32_t>(MainGame::EventID::FunctionChange)) return;
  NotificationHost& host = Host();
  const bool thanksgiving = host.IsThanksgivingUnlocked();
  // An empty optional differs from both true and false, so the first event always passes. With the
  // feature closed, none then false calls TryOpenThanksgiving, which returns at once; false then
  // false is skipped; false then true sets the alarm.
  if (m_ThanksgivingSeen != thanksgiving) {
    m_ThanksgivingSeen = thanksgiving;
    TryOpenThanksgiving();
  }
  const bool garden = host.IsGardenMissionUnlocked();
  if (m_GardenSeen != garden) {
    m_GardenSeen = garden;
    TrySetGardenUnlock();
  }
}

// ----- the switch and the permission
// ---------------------------------------------------------------

void NotificationMgr::SetNotiState(bool open) {
  Log::i(std::string("set noti state:") + (open ? "True" : "False"));
  // Must come before SetAndroidAlarm, which reads the switch back from the host and sets nothing
  // while it is off.
  Host().SetNotiOpen(open);
  AndroidSetOpenState(open);
  if (!open) return;
  // The system is asked only while it blocks notifications. The alarms below are set without
  // waiting for the answer.
  if (!IsNotiStateOpen()) RequestPermission();
  SetAndroidAlarm();
}

// This is the system's permission, separate from the game's own switch in
// NotificationHost::IsNotiOpen.
bool NotificationMgr::IsNotiStateOpen() {
  return CallHelper<bool>("notiOpenState");
}

void NotificationMgr::RequestPermission() {
  // The listener goes in before the request so that the resume after it is caught. Two requests
  // before one resume share a single listener and give one report. Without a HalvarBehaviour the
  // request still goes out, but no status is reported.
  if (!m_PermissionListening) {
    if (TesselFramework::HalvarBehaviour* halvar = TesselFramework::HalvarBehaviour::S()) {
      m_PermissionListening = true;
      halvar->AddAppPauseListener({this, &NotificationMgr::OnPermissionPause});
    }
  }
  NativeBridge::S().Call(m_NotificationHelperName, "requestNotificationPermission", {Activity()});
}

void NotificationMgr::OnPermissionPause(bool paused) {
  if (paused) return;
  // Removed after one resume, so later resumes send no report; clearing the flag lets the next
  // request listen again.
  if (TesselFramework::HalvarBehaviour* halvar = TesselFramework::HalvarBehaviour::S())
    halvar->RemoveAppPauseListener({this, &NotificationMgr::OnPermissionPause});
  m_PermissionListening = false;
  MainGame::EventReportMgr::S().ReportEvent("notification_status", "status",
                                            IsNotiStateOpen() ? "1" : "0");
}

bool NotificationMgr::TryShowPrePermission() {
  NotificationHost& host = Host();
  if (!host.IsNewDay()) return false;
  if (m_PrePermissionShowed) return false;
  const int32_t days = host.OpenDays();
  // The native check comes after this one, so it runs only on the three chosen days. On day 7,
  // with a new day and notifications blocked, the first call opens the prompt and a second is
  // stopped by the flag; on day 8 every call ends here.
  if (days != 3 && days != 7 && days != 14) return false;
  if (IsNotiStateOpen()) return false;
  m_PrePermissionShowed = true;
  host.OpenPrePermissionPanel();
  return true;
}

int NotificationMgr::GetOpenType() {
  return CallHelper<int>("getOpenType");
}

void NotificationMgr::SetOpenType() {
  CallHelper("setOpenType");
}

// ----- alarms
// --------------------------------------------------------------------------------------

void NotificationMgr::SetAndroidAlarm() {
  // Tested here as well, so callers need not check the switch first.
  if (!Host().IsNotiOpen()) return;
  Log::i("set android noti alarm");
  SetDailyNotificationAlarm(10010, 10, 0, "morning", false, false);
  SetDailyNotificationAlarm(10020, 11, 50, "noon", true, false);
  SetDailyNotificationAlarm(10030, 20, 0, "night", false, true);
  TryOpenThanksgiving();
}

void NotificationMgr::TryOpenThanksgiving() {
  if (!Host().IsThanksgivingUnlocked()) return;
  // The arguments after the id are month 11, day 25, 21:00 and message 25; the two 25s are
  // unrelated values.
  SetNotificationAlarm(kThanksgivingId, 11, 25, 21, 0, 25);
}

void NotificationMgr::TrySetGardenUnlock() {
  if (Host().IsGardenMissionUnlocked()) NativeMgr::S().SaveProperty("garden_unlock", 1);
}

// Either feature is enough to set the flag, and neither being open leaves the saved value alone.
void NotificationMgr::TrySetBlockSkinUnlock() {
  NotificationHost& host = Host();
  if (host.TopicUnlocked() || host.IsDailyTaskUnlocked())
    NativeMgr::S().SaveProperty("theme_unlock", 1);
}

void NotificationMgr::HandleActivityNoti() {
  NativeBridge::S().Call(m_NotificationHelperName, "handlerAppLaunch", {Activity()});
}

void NotificationMgr::SetDailyNotificationAlarm(int id, int hour, int minute,
                                                const std::string& period, bool isNoon,
                                                bool isNight) {
  CallHelper("setDailyNotificationAlarm", {id, hour, minute, period, isNoon, isNight});
}

// Callers count months from 1, while the helper is sent a count from 0, as in Java's Calendar:
// November goes in as 11 and out as 10.
void NotificationMgr::SetNotificationAlarm(int id, int month, int day, int hour, int minute,
                                           int msgId) {
  CallHelper("setNotificationAlarm", {id, month - 1, day, hour, minute, msgId});
}

void NotificationMgr::SetNotiAlarm(int id, int month, int day, int hour, int minute,
                                   const std::string& title, const std::string& content) {
  CallHelper("SetNotiAlarm", {id, month, day, hour, minute, title, content});
}

void NotificationMgr::CancelAlarm(int id) {
  CallHelper("CancelAlarm", {id});
}

void NotificationMgr::SetSkipActivityAlarm15() {
  Log::i("set skip 15");
  CallHelper("setActivityAlarmSkip15");
}

void NotificationMgr::SetSkipActivityAlarm21() {
  Log::i("set skip 21");
  CallHelper("setActivityAlarmSkip21");
}

void NotificationMgr::AndroidSetOpenState(bool open) {
  CallOptional("setNotiOpen", {open});
}

void NotificationMgr::AndroidSetFCMOpenState(bool open) {
  CallOptional("setFCMOpen", {open});
}

void NotificationMgr::AndroidSetDCOpenState(bool open) {
  CallOptional("setDCOpen", {open});
}

void NotificationMgr::AndroidResetAlarm() {
  // Only the date is sent: 5 March 2024 at 23:40 becomes "2024-03-05". The argument is built
  // before CallOptional tests the instance, so the host is read even when the call is then
  // skipped.
  CallOptional("initDailyKeys", {Host().LastOpenTime().ToString("yyyy-MM-dd")});
}

// ----- test tools
// ----------------------------------------------------------------------------------

void NotificationMgr::Push() {
  CallHelper("pushAllNotification");
}
void NotificationMgr::PushOne() {
  CallHelper("pushAllNotification");
}
// Uses an id apart from the daily alarms' 10010, 10020 and 10030, with the time fixed at 18:00.
void NotificationMgr::TestPush() {
  SetSelectNotificationAlarm(10040, 18, 0);
}
void NotificationMgr::SetSelectNotificationAlarm(int id, int hour, int minute) {
  CallHelper("pushSelectNotification", {id, hour, minute});
}
void NotificationMgr::PushAssignLanguage(const std::string& language) {
  PushAssignLanguageNotification(language);
}
void NotificationMgr::PushAssignLanguageNotification(const std::string& language) {
  CallHelper("pushAssignLanguageNotification", {language});
}
void NotificationMgr::PushAll(const std::string& language, int firstId, int lastId) {
  CallHelper("pushAllNoti", {language, firstId, lastId});
}
void NotificationMgr::SetAB(const std::string& key, int value) {
  CallHelper("setAb", {key, value});
}
void NotificationMgr::SetDailyActivityNotificationAlarm(int id, int hour, int minute, int infoId) {
  CallHelper("setDailyActivityNotificationAlarm", {id, hour, minute, infoId});
}
void NotificationMgr::SetBackNeedDay(int day) {
  CallHelper("setBackNeedDay", {day});
}
// The line is logged before the instance is tested, so it does not prove that a message was sent.
// The period appears in the log but is not passed on.
void NotificationMgr::SendMsgTest(const NotificationMsg& msg) {
  Log::i("send local msg test:" + msg.ToString());
  CallOptional("sendMsgTest", {msg.id, msg.title, msg.content});
}
void NotificationMgr::SendNotiImme(int id, const std::string& title) {
  CallHelper("SendNotiImme", {id, title});
}
void NotificationMgr::CleanNotiData() {
  CallHelper("cleanNotiData");
}
void NotificationMgr::RequestExactAlarm() {
  CallHelper("RequestExactAlarm");
}

}  // namespace SdkAdapter
