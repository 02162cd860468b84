/*
 * Checks when NotificationMgr sets alarms, asks for permission and reports the answer. The test
 * host plays the game's side, and recorders on NativeBridge play the notification class and the
 * preferences store. Init runs as a coroutine; after that, feature-change events, pause and
 * resume, and direct calls drive the manager, and the tests compare the recorded native calls,
 * saved properties and analytics events. The fixture's fields are read while those calls run, so a
 * test can change the permission or a feature halfway through.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "base/Service.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "platform/NativeBridge.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "services/EventReportMgr.h"
#include "services/NativeMgr.h"
#include "services/NotificationHost.h"
#include "services/NotificationMgr.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/TempDir.h"

namespace SdkAdapter {
namespace {

using platform::NativeArgs;
using platform::NativeBridge;
using platform::NativeObject;

// The type must match exactly: an int is printed bare, a bool as a word and a std::string in
// quotes, so an empty text is still visible. Any other type, a const char* for instance, gives
// "?".
std::string NotiArgText(const std::any& arg) {
  if (const int* v = std::any_cast<int>(&arg)) return std::to_string(*v);
  if (const bool* v = std::any_cast<bool>(&arg)) return *v ? "true" : "false";
  if (const std::string* v = std::any_cast<std::string>(&arg)) return "\"" + *v + "\"";
  return "?";
}

// The game's side as the test sets it.
struct NotiTestHost : NotificationHost {
  // Both an input and a result: SetNotiOpen writes it, so a test can see that the manager stored
  // the switch.
  bool open = true;
  bool thanksgiving = false;
  bool garden = false;
  bool dailyTasks = false;
  bool tournament = false;
  bool stamps = false;
  bool newDay = false;
  int32_t openDays = 0;
  int banners = 0;  // hidden minus shown
  int prompts = 0;
  bool IsNotiOpen() const override { return open; }
  void SetNotiOpen(bool value) override { open = value; }
  bool DcUnlockTiped() const override { return false; }
  bool TopicUnlocked() const override { return false; }
  // A fixed date, so the text passed to initDailyKeys is known in advance: "2026-03-09".
  base::DateTime LastOpenTime() const override { return base::DateTime(2026, 3, 9, 8, 0, 0); }
  bool IsDailyTaskUnlocked() const override { return dailyTasks; }
  bool IsTournamentUnlocked() const override { return tournament; }
  bool IsStampUnlocked() const override { return stamps; }
  bool IsThanksgivingUnlocked() const override { return thanksgiving; }
  bool IsGardenMissionUnlocked() const override { return garden; }
  bool IsNewDay() const override { return newDay; }
  int32_t OpenDays() const override { return openDays; }
  void HideBanner() override { ++banners; }
  void ShowBanner() override { --banners; }
  // Returning true says that the panel opened; the counter shows how often it was asked for.
  bool OpenPrePermissionPanel() override {
    ++prompts;
    return true;
  }
};

// The native notification class and store as recorders: "method(arg, ...)" per call, the
// activity and the instance left out.
class NotificationMgrTest : public TesselFramework::testing::FrameworkFixture {
 protected:
  NotificationMgrTest() : wired_(host_) {
    // The folder is set before the shared preferences are closed, so that their next use reads
    // this test's folder.
    platform::Paths::SetDataDir(data_.path());
    platform::Preferences::CloseShared();
    // These managers are singletons: an alarm already set or a feature already seen in an earlier
    // test would change the calls recorded here.
    NativeMgr::ResetInstance();
    NotificationMgr::ResetInstance();
    TesselFramework::EnumEventSystem::ResetInstance();
    MainGame::EventReportMgr::ResetInstance();
    // The event text holds the one name and value pair; other parameters are not recorded.
    previousReporter_ =
        MainGame::EventReportMgr::SetReporter([this](const MainGame::EventReportMgr::Report& r) {
          events_.push_back(r.eventName + " " + r.argName + "=" + r.argValue);
        });
    NativeBridge& bridge = NativeBridge::S();
    for (const char* method :
         {"getInstance", "handlerAppLaunch", "requestNotificationPermission", "notiOpenState",
          "setNotiOpen", "setFCMOpen", "setDCOpen", "initDailyKeys", "setDailyNotificationAlarm",
          "setNotificationAlarm", "SetNotiAlarm", "CancelAlarm", "getOpenType", "setOpenType"}) {
      // An owned copy, captured by value, since the handler is called long after this loop has
      // ended.
      const std::string name = method;
      bridge.Register(NotificationMgr::m_NotificationHelperName, name,
                      [this, name](const NativeArgs& args) -> std::any {
                        // The three queries return before anything is recorded, so the call list
                        // holds commands alone.
                        if (name == "getInstance")
                          return NativeObject{NotificationMgr::m_NotificationHelperName, nullptr};
                        // Read at the time of the call, so changing the field takes effect at the
                        // manager's next query.
                        if (name == "notiOpenState") return allowed_;
                        if (name == "getOpenType") return 0;
                        std::string call = name + "(";
                        for (size_t i = 1; i < args.size(); ++i)
                          call += (i > 1 ? ", " : "") + NotiArgText(args[i]);
                        calls_.push_back(call + ")");
                        // Counted as well as recorded, so the total survives when a test clears
                        // the call list.
                        if (name == "requestNotificationPermission") ++requests_;
                        return {};
                      });
    }
    bridge.Register(NativeMgr::android_prefs_utils, "getInstance",
                    [](const NativeArgs&) -> std::any {
                      return NativeObject{NativeMgr::android_prefs_utils, nullptr};
                    });
    bridge.Register(
        NativeMgr::android_prefs_utils, "save", [this](const NativeArgs& a) -> std::any {
          // The value goes through NotiArgText, so a text would appear in quotes and the plain 0
          // and 1 in the tests are ints.
          props_.push_back(std::any_cast<std::string>(a.at(1)) + "=" + NotiArgText(a.at(2)));
          return {};
        });
  }
  // The reporter and the bridge handlers capture this, so they are removed before the members they
  // use are destroyed.
  ~NotificationMgrTest() override {
    MainGame::EventReportMgr::SetReporter(std::move(previousReporter_));
    NativeBridge::S().Unregister(NotificationMgr::m_NotificationHelperName);
    NativeBridge::S().Unregister(NativeMgr::android_prefs_utils);
    NotificationMgr::ResetInstance();
    TesselFramework::EnumEventSystem::ResetInstance();
    platform::Preferences::CloseShared();
    platform::Paths::Reset();
  }

  // Init does nothing until a behaviour runs it. The frames let it get to its last native call, so
  // tests can check results right after this returns.
  void Start() {
    TesselFramework::HalvarBehaviour::S()->StartCoroutine(NotificationMgr::S().Init());
    Frames(2);
  }
  // Writes the mark that the first start leaves behind, so Init takes this for a later start and
  // makes no permission request.
  void SkipFirstRequest() { platform::Preferences::S().SetInt(NotificationMgr::kPushFlowKey, 1); }
  void SendFunctionChange() {
    TesselFramework::EnumEventSystem::S().Send(MainGame::EventID::FunctionChange);
  }
  // The calls of one method.
  std::vector<std::string> Calls(const std::string& method) const {
    std::vector<std::string> found;
    // rfind from position 0 matches at the start of the text alone. The added parenthesis keeps a
    // method from matching a longer name that begins the same way.
    for (const std::string& call : calls_)
      if (call.rfind(method + "(", 0) == 0) found.push_back(call);
    return found;
  }

  testsupport::TempDir data_;
  // Must stay above wired_: members are built in order of declaration, and wired_ is constructed
  // from this pointer.
  std::shared_ptr<NotiTestHost> host_ = std::make_shared<NotiTestHost>();
  base::ScopedService<NotificationHost> wired_;
  bool allowed_ = true;
  int requests_ = 0;
  std::vector<std::string> calls_;
  std::vector<std::string> props_;
  std::vector<std::string> events_;
  MainGame::EventReportMgr::Reporter previousReporter_;
};

TEST_F(NotificationMgrTest, TheStartSetsTheDailyAlarmsAndTheDatedOnesPassTheirMonths) {
  SkipFirstRequest();
  // Features are set before the start, since Init reads them to choose the alarms and the
  // properties.
  host_->thanksgiving = true;
  host_->dailyTasks = true;
  Start();
  // The whole list is compared, so the order counts too: the switch and the daily keys come first,
  // then the alarms, and the launch is handed over last.
  EXPECT_EQ(calls_, (std::vector<std::string>{
                        "setNotiOpen(true)",
                        "initDailyKeys(\"2026-03-09\")",
                        "setFCMOpen(true)",
                        "setDailyNotificationAlarm(10010, 10, 0, \"morning\", false, false)",
                        "setDailyNotificationAlarm(10020, 11, 50, \"noon\", true, false)",
                        "setDailyNotificationAlarm(10030, 20, 0, \"night\", false, true)",
                        "setNotificationAlarm(10021, 10, 25, 21, 0, 25)",
                        "handlerAppLaunch()",
                    }));
  // The last two properties come from the features switched on above: daily_task_unlock from the
  // daily tasks and theme_unlock from Thanksgiving.
  EXPECT_EQ(props_,
            (std::vector<std::string>{"push_anim_group=0", "push_flow_group=1", "test_new_noti=1",
                                      "daily_task_unlock=1", "theme_unlock=1"}));
  // The pet's alarm takes the calendar month as it is.
  NotificationMgr::S().SetNotiAlarm(5050, 12, 31, 23, 5, "Rex is full", "");
  NotificationMgr::S().CancelAlarm(5050);
  EXPECT_EQ(Calls("SetNotiAlarm"),
            std::vector<std::string>{"SetNotiAlarm(5050, 12, 31, 23, 5, \"Rex is full\", \"\")"});
  EXPECT_EQ(Calls("CancelAlarm"), std::vector<std::string>{"CancelAlarm(5050)"});
  // Every resume hands the launch to the native side.
  TesselFramework::HalvarBehaviour::S()->OnApplicationPause(true);
  // The start made the first call and this resume the second; the pause adds none.
  TesselFramework::HalvarBehaviour::S()->OnApplicationPause(false);
  EXPECT_EQ(Calls("handlerAppLaunch").size(), 2u);
}

// The mark of an earlier request is not set here, and still no request is made while the switch is
// off. The garden is saved as a property, but the open tournament adds none, and test_new_noti is
// missing as well.
TEST_F(NotificationMgrTest, SwitchedOffTheStartSendsOnlyTheSwitchYetFeatureChangesStillCount) {
  host_->open = false;
  host_->garden = true;
  host_->tournament = true;
  Start();
  EXPECT_EQ(calls_, std::vector<std::string>{"setNotiOpen(false)"});
  EXPECT_EQ(requests_, 0);
  EXPECT_EQ(props_, (std::vector<std::string>{"push_anim_group=0", "push_flow_group=1",
                                              "garden_unlock=1"}));
  // The feature opens after the start, so the alarm can come from the change event alone, and it
  // is set although the switch is still off.
  host_->thanksgiving = true;
  SendFunctionChange();
  EXPECT_EQ(Calls("setNotificationAlarm"),
            std::vector<std::string>{"setNotificationAlarm(10021, 10, 25, 21, 0, 25)"});
}

TEST_F(NotificationMgrTest, AFeatureChangeEverySecondSetsTheThanksgivingAlarmOnce) {
  host_->open = false;
  host_->thanksgiving = true;
  host_->garden = true;
  Start();
  // Drops what the start saved. The first change event saves garden_unlock once more, and the nine
  // after it must add nothing.
  props_.clear();
  // Ten events with 60 frames between them: an alarm set on every event would be recorded ten
  // times, not once.
  for (int second = 0; second < 10; ++second) {
    SendFunctionChange();
    Frames(60);
  }
  EXPECT_EQ(Calls("setNotificationAlarm").size(), 1u);
  EXPECT_EQ(props_, std::vector<std::string>{"garden_unlock=1"});
  // The feature closes and opens again: each change counts.
  host_->thanksgiving = false;
  SendFunctionChange();
  host_->thanksgiving = true;
  SendFunctionChange();
  EXPECT_EQ(Calls("setNotificationAlarm").size(), 2u);
}

TEST_F(NotificationMgrTest, TheFirstStartAsksOnceAndTheAnswerIsReportedAtTheResume) {
  // The system refuses, which is why the event reported at the resume carries status=0.
  allowed_ = false;
  Start();
  EXPECT_EQ(requests_, 1);
  // The mark is written when the request is made, before any answer is known.
  EXPECT_EQ(platform::Preferences::S().GetInt(NotificationMgr::kPushFlowKey), 1);
  EXPECT_TRUE(events_.empty());
  TesselFramework::HalvarBehaviour::S()->OnApplicationPause(true);  // the system dialog
  EXPECT_TRUE(events_.empty());
  // The answer is read on coming back from the dialog. The pause before it must report nothing, as
  // the user has not answered yet.
  TesselFramework::HalvarBehaviour::S()->OnApplicationPause(false);
  EXPECT_EQ(events_, std::vector<std::string>{"notification_status status=0"});
  // Later resumes report nothing; a later start asks no more.
  TesselFramework::HalvarBehaviour::S()->OnApplicationPause(true);
  TesselFramework::HalvarBehaviour::S()->OnApplicationPause(false);
  EXPECT_EQ(events_.size(), 1u);
  // The manager is new but the preferences are kept, so it is the stored mark that prevents a
  // second request.
  NotificationMgr::ResetInstance();
  Start();
  EXPECT_EQ(requests_, 1);
}

TEST_F(NotificationMgrTest, TheSwitchAsksOnlyWhileTheSystemBlocksAndTurnsNoAlarmOff) {
  SkipFirstRequest();
  host_->open = false;
  Start();
  // Clears the calls of the start, so the count below covers just what SetNotiState does.
  calls_.clear();
  NotificationMgr::S().SetNotiState(true);  // allowed already: no request
  EXPECT_TRUE(host_->open);
  EXPECT_EQ(requests_, 0);
  // Switching on sets the three daily alarms again without waiting for a new start.
  EXPECT_EQ(Calls("setDailyNotificationAlarm").size(), 3u);
  calls_.clear();
  NotificationMgr::S().SetNotiState(false);
  // Only the switch is sent: switching off makes no CancelAlarm call.
  EXPECT_EQ(calls_, std::vector<std::string>{"setNotiOpen(false)"});
  // Now the system blocks, so the same switch does ask; the total of one also confirms that the
  // earlier call asked for nothing.
  allowed_ = false;
  NotificationMgr::S().SetNotiState(true);
  EXPECT_EQ(requests_, 1);
}

TEST_F(NotificationMgrTest, ThePromptOpensOnceARunOnItsDaysWhileTheSystemBlocks) {
  SkipFirstRequest();
  Start();
  struct Case {
    bool newDay;
    int32_t openDays;
    bool allowed;
    bool opens;
  };
  // The cases with 4 and -3 differ from the opening one in the day count alone, so it is the count
  // that refuses them. A negative count must not match a prompt day by its size.
  for (const Case& c :
       {Case{false, 3, false, false}, Case{true, 4, false, false}, Case{true, -3, false, false},
        Case{true, 7, true, false}, Case{true, 14, false, true}}) {
    // Clears the once-a-run mark, so a refusal here comes from the case itself and not from an
    // earlier prompt.
    NotificationMgr::S().ResetPrePermission();
    host_->newDay = c.newDay;
    host_->openDays = c.openDays;
    allowed_ = c.allowed;
    EXPECT_EQ(NotificationMgr::S().TryShowPrePermission(), c.opens) << c.openDays;
  }
  // No reset this time: day 14, the new day and the block all still hold, so the refusal can come
  // from nothing but the prompt already shown. The panel was opened once over all the cases.
  EXPECT_FALSE(NotificationMgr::S().TryShowPrePermission());  // once a run
  EXPECT_EQ(host_->prompts, 1);
}

}  // namespace
}  // namespace SdkAdapter
