#include "services/EventReportMgr.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Json.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "services/FirebaseMgr.h"
#include "tests/services/AnalyticsTestFixture.h"

namespace MainGame {
namespace {

using testing::AnalyticsTest;

class EventReportMgrTest : public AnalyticsTest {
 protected:
  // The base constructor has already reset the manager when this body runs, so the table goes into
  // the instance that the test will use.
  EventReportMgrTest() {
    // Two rows of the analytics event table.
    EventReportMgr::S().SetEventTable(
        [](std::string_view name) -> std::optional<EventReportMgr::EventRoute> {
          // A row holds the attribution token and the numbers of the services that get the event
          // by name: 1 is Firebase and 2 is Facebook. Adjust, number 3, is reached through the
          // token alone, so the empty token of the next row leaves it out.
          if (name == "Level_3Day_15") return EventReportMgr::EventRoute{"tok015", {1, 2}};
          if (name == "search_succeed") return EventReportMgr::EventRoute{"", {1, 2}};
          return std::nullopt;
        });
  }
};

TEST_F(EventReportMgrTest, TheFirstEnabledEntryOfAServiceMakesItsOnlyAdapter) {
  WriteConfig(R"([{"enable":false,"platformName":"Adjust","appId":"off"},
                  {"enable":true,"platformName":"All","appId":"x"},
                  {"enable":true,"platformName":"adjust","appId":"x"},
                  {"enable":true,"platformName":"Adjust","appId":""},
                  {"enable":true,"platformName":"Adjust","appId":"second"},
                  {"enable":true,"platformName":"Firebase"}])");
  // Loading the list also starts the attribution service, so the override has to be in place
  // before it. It supplies the id for the entry whose appId is empty.
  platform::Settings::SetOverride("eventReport.Adjust.appId", "from-settings");
  base::ScopedLogCapture capture;
  ASSERT_TRUE(EventReportMgr::S().LoadConfig(EventReportMgr::kConfigFile));
  // The second call returns false because the list has been taken already, not because the file is
  // bad.
  EXPECT_FALSE(EventReportMgr::S().LoadConfig(EventReportMgr::kConfigFile));  // read once
  EXPECT_NE(EventReportMgr::S().GetEventReportAdapter(EventPlatform::Adjust), nullptr);
  EXPECT_NE(EventReportMgr::S().GetEventReportAdapter(EventPlatform::Firebase), nullptr);
  EXPECT_EQ(EventReportMgr::S().GetEventReportAdapter(EventPlatform::Facebook), nullptr);
  EXPECT_EQ(EventReportMgr::S().GetEventReportAdapter(EventPlatform::All), nullptr);
  // One start of the attribution service, with the first entry's id (from the settings); the
  // id itself is in no file and no log.
  const auto starts = Lines("attribution.jsonl", "Start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["appToken"], "set");
  EXPECT_EQ(starts[0]["environment"], "production");
  EXPECT_FALSE(capture.Contains("from-settings"));
  EXPECT_FALSE(capture.Contains("second"));
}

TEST_F(EventReportMgrTest, AnUnreadableListLeavesTheGameWithoutAnalytics) {
  // Three ways to have no list: an empty file, an object where an array is expected, and an array
  // that is cut off.
  for (const char* text : {"", "{\"enable\":true}", "[1, 2"}) {
    // The list is read once per manager, so each text needs a new one.
    EventReportMgr::ResetInstance();
    WriteConfig(text);
    base::ScopedLogCapture capture;
    EXPECT_FALSE(EventReportMgr::S().LoadConfig(EventReportMgr::kConfigFile)) << text;
    EXPECT_TRUE(capture.Contains("config is null")) << text;
    // With no adapter made, a report has to pass without effect. The check after the loop covers
    // all three texts, since the file of received events is not cleared between them.
    EventReportMgr::S().ReportEvent("start_app", EventPlatform::All);
  }
  EXPECT_TRUE(Lines("analytics.jsonl", "LogEvent").empty());
}

TEST_F(EventReportMgrTest, AOnceOnlyEventIsSentOncePerTargetAndAMarkSetBeforeStartUpHoldsForever) {
  auto& report = EventReportMgr::S();
  // No adapter exists yet, so nobody receives this event, but its mark is written all the same.
  // The later reports of "early_once" therefore send nothing.
  report.ReportEvent("early_once", EventPlatform::Firebase, true);  // before start-up: marked
  // The older key form holds the platform's number, the present one its name, as in
  // "Firebase_first_open". Both count as sent.
  platform::Preferences::S().SetInt("event_once_1_older_once", 1);  // the former mark
  StartServices();
  // The second pass repeats every report and must add nothing.
  for (int i = 0; i < 2; ++i) {
    report.ReportEvent("first_open", EventPlatform::Firebase, true);
    report.ReportEvent("first_open", EventPlatform::Facebook, true);
    report.ReportEvent("first_open", std::vector<EventReportMgr::Parameter>{}, EventPlatform::All,
                       true);
    report.ReportEvent("early_once", EventPlatform::Firebase, true);
    report.ReportEvent("older_once", EventPlatform::Firebase, true);
  }
  // All reaches both services once more under a mark of its own.
  EXPECT_EQ(Events(), (std::vector<std::string>{"first_open", "first_open"}));
  EXPECT_EQ(SocialEvents(), (std::vector<std::string>{"first_open", "first_open"}));
  auto& prefs = platform::Preferences::S();
  EXPECT_EQ(prefs.GetInt("Firebase_first_open"), 1);
  EXPECT_EQ(prefs.GetInt("Facebook_first_open"), 1);
  EXPECT_EQ(prefs.GetInt("All_first_open"), 1);
}

TEST_F(EventReportMgrTest, ATableRowSendsItsTokenThenTheNameToEachOfItsServices) {
  StartServices();
  std::vector<std::string> asked;
  // The reporter watches without replacing delivery: the same events are found in the services'
  // files further down.
  auto previous = EventReportMgr::SetReporter([&](const EventReportMgr::Report& r) {
    asked.push_back(r.eventName + "@" + std::to_string(static_cast<int>(r.plat)));
  });
  base::ScopedLogCapture capture;
  EventReportMgr::S().ReportEventByConfig("Level_3Day_15");
  EventReportMgr::S().ReportEventByConfig("search_succeed", {{"level", 3}});
  // The name has no row, so nothing is sent although the event is marked as once-only. The last
  // check shows that no mark was written either, so the event could still be sent after a row is
  // added.
  EventReportMgr::S().ReportEventByConfig("no_such_row", true);
  // The lambda refers to the local list, so the former reporter is put back before that list goes
  // out of scope.
  EventReportMgr::SetReporter(std::move(previous));
  EXPECT_EQ(asked, (std::vector<std::string>{"tok015@3", "Level_3Day_15@1", "Level_3Day_15@2",
                                             "search_succeed@1", "search_succeed@2"}));
  EXPECT_EQ(AttributionTokens(), std::vector<std::string>{"tok015"});
  EXPECT_EQ(Events(), (std::vector<std::string>{"Level_3Day_15", "search_succeed"}));
  // The social network takes no parameters: the second event does not reach it.
  EXPECT_EQ(SocialEvents(), std::vector<std::string>{"Level_3Day_15"});
  EXPECT_TRUE(capture.Contains("[EventLog]:no_such_row在EventDataConfig表中没有找到!!! 上报失败"));
  EXPECT_EQ(platform::Preferences::S().GetInt("Firebase_no_such_row"), 0);
}

TEST_F(EventReportMgrTest, EventsBeforeTheServiceIsReadyAreReplayedGroupedByKind) {
  // StartServices is not used here because it waits until the service is ready. No frame runs
  // before WaitReady, so the four reports are held back.
  FirebaseMgr::S().Init();
  EventReportMgr::S().LoadConfig(EventReportMgr::kConfigFile);
  auto& report = EventReportMgr::S();
  report.ReportEvent("a");
  report.ReportEvent("b", "k", 5);
  report.ReportEvent("c");
  report.ReportEvent("d", {{"x", 1}, {"y", std::string("t")}});
  EXPECT_TRUE(Events().empty());
  WaitReady();
  // The replay goes by kind and not by time: first events without parameters (a, c), then those
  // with a single value (b), then those with a list (d). Only within a kind does the order of the
  // reports hold.
  EXPECT_EQ(Events(), (std::vector<std::string>{"a", "c", "b", "d"}));
  const auto lines = Lines("analytics.jsonl", "LogEvent");
  EXPECT_EQ(lines[2]["params"].dump(), R"({"k":5})");
  EXPECT_EQ(lines[3]["params"].dump(), R"({"x":1,"y":"t"})");
  // No frame runs between this report and the check, so the event cannot have gone through the
  // queue.
  report.ReportEvent("after");  // sent at once now
  EXPECT_EQ(Events().back(), "after");
}

TEST_F(EventReportMgrTest, ParameterValuesReachTheServiceInTheTypeTheirTextReads) {
  StartServices();
  struct Case {
    EventValue value;
    const char* sent;  // the parameters as the service got them; null: the event is dropped
  };
  // The text of a number decides its type, so 3.0 arrives as the integer 3, while the string "12"
  // stays a string. An empty string and a bool cannot be sent, and the whole event is dropped with
  // them.
  const Case cases[] = {
      {5, R"({"v":5})"},
      {2.5, R"({"v":2.5})"},
      {3.0, R"({"v":3})"},
      {int64_t{1} << 40, R"({"v":1099511627776})"},
      {std::string("abc"), R"({"v":"abc"})"},
      {std::string("12"), R"({"v":"12"})"},
      {std::string(""), nullptr},
      {true, nullptr},
  };
  for (const Case& c : cases) {
    // The file grows from case to case, so each case is measured against the count before it.
    const size_t before = Events().size();
    base::ScopedLogCapture capture;
    EventReportMgr::S().ReportEvent("typed", {{"v", c.value}});
    const auto lines = Lines("analytics.jsonl", "LogEvent");
    if (c.sent) {
      ASSERT_EQ(lines.size(), before + 1) << c.sent;
      EXPECT_EQ(lines.back()["params"].dump(), c.sent);
    } else {
      EXPECT_EQ(lines.size(), before) << EventValueText(c.value);
      EXPECT_TRUE(capture.Contains("firebase event args error:")) << EventValueText(c.value);
    }
  }
  // A whole number stays an integer, a fraction a floating value.
  EXPECT_TRUE(Lines("analytics.jsonl", "LogEvent")[2]["params"]["v"].is_number_integer());
  EXPECT_TRUE(Lines("analytics.jsonl", "LogEvent")[1]["params"]["v"].is_number_float());
}

TEST_F(EventReportMgrTest, TheSingleValueFormsKeepTheirTypeAndOnlyTheAnalyticsServiceTakesThem) {
  StartServices();
  auto& report = EventReportMgr::S();
  // The one event here without a value is also the only one that the social network and the
  // attribution service accept; the latter takes the event's name as the token.
  report.ReportEvent("start_game_skip", EventPlatform::All);
  report.ReportEvent("swipe_bonus_word", "level", 12, EventPlatform::All);
  report.ReportEvent("json_error", "err", "bad \"quote\"", EventPlatform::All);
  report.ReportEvent("time", "time", 1.5, EventPlatform::All);
  const auto lines = Lines("analytics.jsonl", "LogEvent");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["params"].dump(), "{}");
  EXPECT_EQ(lines[1]["params"].dump(), R"({"level":12})");
  EXPECT_EQ(lines[2]["params"]["err"], "bad \"quote\"");
  EXPECT_EQ(lines[3]["params"]["time"], 1.5);
  // The event was addressed to All, but the line holds 1, the number of the service that sent it.
  EXPECT_EQ(lines[3]["platform"], 1);
  EXPECT_EQ(SocialEvents(), std::vector<std::string>{"start_game_skip"});
  EXPECT_EQ(AttributionTokens(), std::vector<std::string>{"start_game_skip"});
}

TEST_F(EventReportMgrTest, AnInstalledReporterSeesEveryFormWithItsValueAsText) {
  std::vector<std::string> seen;
  // Each report becomes one line of name, parameters, platform and once-only flag. The values
  // arrive as text already, so 3 and 1.5 can be joined without conversion.
  auto previous = EventReportMgr::SetReporter([&seen](const EventReportMgr::Report& r) {
    std::string params;
    for (const auto& [k, v] : r.params)
      params += k + "=" + v + ";";
    seen.push_back(r.eventName + "," + params + std::to_string(static_cast<int>(r.plat)) +
                   (r.single ? ",once" : ""));
  });
  EventReportMgr::S().ReportEvent("start_app");
  EventReportMgr::S().ReportEvent("level", "level", 3);
  EventReportMgr::S().ReportEvent("time", "time", 1.5, EventPlatform::Adjust, true);
  EventReportMgr::S().ReportEvent("start_game", {{"level", 12}, {"wordTag", std::string("a1")}});
  EventReportMgr::SetReporter(std::move(previous));
  // Sent after the former reporter is back, so "after" must be missing from the list. The first
  // report shows that the platform is 1 when none is given.
  EventReportMgr::S().ReportEvent("after");
  EXPECT_EQ(seen,
            (std::vector<std::string>{"start_app,1", "level,level=3;1", "time,time=1.5;3,once",
                                      "start_game,level=12;wordTag=a1;1"}));
}

TEST_F(EventReportMgrTest, TheSocialNetworkHearsOfEveryResume) {
  StartServices();
  auto* behaviour = TesselFramework::HalvarBehaviour::S();
  ASSERT_NE(behaviour, nullptr);
  // Each round is a pause and a resume, and only the resume counts: one activation at the start
  // plus three makes four, while Init stays at one.
  for (int i = 0; i < 3; ++i) {
    behaviour->OnApplicationPause(true);
    behaviour->OnApplicationPause(false);
  }
  EXPECT_EQ(Lines("social.jsonl", "Init").size(), 1u);
  EXPECT_EQ(Lines("social.jsonl", "ActivateApp").size(), 4u);  // the start and three resumes
}

TEST_F(EventReportMgrTest, ADeferredDeepLinkReachesTheGameOnTheMainThread) {
  // The link, the action and the listener are all set before the services start, since the link is
  // delivered in the course of the start and a later listener could miss it.
  platform::Settings::SetOverride("sdk.attribution.deepLink", "wordgame://gift");
  bool actionRan = false;
  EventReportMgr::S().SetDeepLinkAction([&] { actionRan = true; });
  int events = 0;
  // The handler is kept in a variable because UnRegister is given the same one as Register. It
  // refers to the local counter and has to be removed before the test ends.
  TesselFramework::OnEvent onEvent = [&](int32_t, TesselFramework::EventArgs&) { ++events; };
  TesselFramework::EnumEventSystem::S().Register(EventID::OnDeepLink, onEvent);
  StartServices();
  // The event comes through the main-thread queue, so frames have to run before it can be seen.
  // The wait gives up after ten seconds.
  EXPECT_TRUE(FramesUntil([&] { return events == 1; }));
  TesselFramework::EnumEventSystem::S().UnRegister(EventID::OnDeepLink, onEvent);
  EXPECT_TRUE(actionRan);
}

}  // namespace
}  // namespace MainGame
