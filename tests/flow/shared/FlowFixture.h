/*
 * Joins a host that answers the flow's questions from plain public fields with a fixture that
 * installs it for the length of one test. A test sets fields on the host, calls the code under
 * test, then compares the ordered list of call texts or the collected reports. The fixture's
 * constructor resets process-wide state and wires host and reporter before it starts the registry;
 * its destructor takes them out again.
 */
#pragma once
// The player-data fixture (headless engine, manual clock at 2026-03-10 12:00, fresh data folder
// and save registry) with the clock in UTC, a fresh preference store, and a game-flow host that
// the test sets up and that records what it was asked to do. Analytics reports are collected.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "flow/shared/GameUtility.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "services/EventReportMgr.h"
#include "tests/fixtures/flow/FlowStandIns.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame::testing {

// The fields are read at the moment of each call, so a test may change one between two calls and
// see the new answer. Whatever is not overridden here behaves as in FlowStandIns.
class FlowTestHost : public FlowStandIns {
 public:
  std::string country;                        // upper-case code
  std::optional<base::DateTime> serverTime;   // none: the clock's local time
  std::map<std::string, std::string> remote;  // replaces the built-in defaults per key
  std::optional<int32_t> level;               // none: the level record's
  bool online = true;
  bool inChallenge = false;
  bool inThemeLevel = false;
  Define::PropType guideProp = Define::PropType::Normal;
  std::set<std::string> dcMonths;  // months whose daily challenge is loaded
  bool tournamentActive = false;
  int32_t seasonId = -1;
  base::DateTime seasonStart;
  // Tests compare this list whole, so an extra, missing or reordered call fails them. The exact
  // wording of the texts pushed below is therefore part of what they check.
  std::vector<std::string> calls;  // panels and calls to other subsystems, in order

  std::string CountryCode() const override { return country; }
  base::DateTime ServerTime() const override {
    return serverTime ? *serverTime : base::DateTime::Now();
  }
  std::string RemoteConfigValue(const std::string& key) const override {
    // The check is for presence, not content: whatever a test stored is returned as it is, and the
    // built-in default serves absent keys only.
    auto found = remote.find(key);
    return found != remote.end() ? found->second : RemoteConfigDefault(key);
  }
  void ReportEventByConfig(const std::string& name, bool, bool) override {
    calls.push_back("table " + name);
  }
  void ReportEvent(const std::string& name, const std::vector<EventParameter>& params) override {
    std::string text = name;
    for (const auto& [key, value] : params) {
      text += " " + key + "=";
      // Numbers are written bare and strings in quotes, so a test can tell the types apart: the
      // number 31 gives level=31, the string gives level="31". For a type other than these two,
      // std::get would throw.
      if (const auto* number = std::get_if<int32_t>(&value)) {
        text += std::to_string(*number);
      } else {
        text += "\"" + std::get<std::string>(value) + "\"";
      }
    }
    calls.push_back(text);
  }
  void SaveNativeProperty(const std::string& key, const std::string& value) override {
    calls.push_back("native " + key + "=" + value);
  }
  void ClearNativeProperty(const std::string& key) override { calls.push_back("clear " + key); }
  bool ShareToApp(const std::string&, const std::string& message) override {
    calls.push_back("share " + message);
    return true;
  }
  // The leading space parts the link from the message: the sharing test expects exactly one space
  // between them.
  std::string StorePageLink() const override { return " https://store.example/app"; }
  void SetMusicEnable(bool enable) override { calls.push_back(enable ? "music on" : "music off"); }
  int32_t CurrentLevelNum() const override {
    return level ? *level : FlowStandIns::CurrentLevelNum();
  }
  bool IsInChallenge() const override { return inChallenge; }
  bool IsInThemeLevel() const override { return inThemeLevel; }
  Define::PropType CurGuidePropType() const override { return guideProp; }
  bool IsOnline() const override { return online; }
  bool CheckOnline() const override { return online; }
  void SetPauseByShare() override { calls.push_back("pause by share"); }
  bool IsTournamentActive() const override { return tournamentActive; }
  void TournamentOnUnlock() override { calls.push_back("tournament unlock"); }
  int32_t GetCurSeasonId() const override { return seasonId; }
  // Only the current season has a start; other ids get MinValue.
  base::DateTime GetSeasonStartTime(int32_t id) const override {
    return id == seasonId ? seasonStart : base::DateTime::MinValue();
  }
  void UpNewTour() override { calls.push_back("up new tour"); }
  void UnlockDailyTask() override { calls.push_back("unlock daily task"); }
  void ShowTaskGuide() override { calls.push_back("task guide"); }
  // The co_return makes this a coroutine, as the return type requires, although it has no work to
  // do.
  engine::Routine InitDc() override { co_return; }
  void LoadDcConfig(AllLanguage) override {}
  bool HasDcNetInfo(const std::string& month) const override { return dcMonths.contains(month); }
  std::optional<DcDayLevel> GetDcDayLevel(const std::string&, int) const override {
    return std::nullopt;
  }
  void OnSearchGameUnlock() override { calls.push_back("search game unlock"); }
  void OpenReviewPanel() override { calls.push_back("review panel"); }
  void QueueSurpriseGiftsPanel(std::function<void()> onClose) override {
    calls.push_back("surprise gifts panel");
    // The callback is kept instead of run, so the test decides when the panel closes. A second
    // request replaces the first one's callback.
    pendingClose = std::move(onClose);
  }
  void QueueSplashUnlockDialog() override { calls.push_back("splash unlock dialog"); }
  void OpenVaultShopDialog() override { calls.push_back("vault dialog"); }
  void OpenRewardCommonDialog(const std::vector<PropItem>& rewards, int32_t from,
                              bool nextFrame) override {
    // Each item is written as its enum number, an x and the count, as in "reward dialog 1x200 from
    // 0 next frame".
    std::string text = "reward dialog";
    for (const PropItem& item : rewards)
      text += " " + std::to_string(static_cast<int32_t>(item.propEnum)) + "x" +
              std::to_string(item.count);
    text += " from " + std::to_string(from) + (nextFrame ? " next frame" : "");
    calls.push_back(text);
  }
  void QueueDictionaryDialog(int32_t scene, const std::string& word) override {
    calls.push_back("dictionary " + std::to_string(scene) + " " + word);
  }
  void QueueWordCheckerDialog(int32_t scene) override {
    calls.push_back("word checker " + std::to_string(scene));
  }
  void ShowFloatMsg(const std::string& text) override { calls.push_back("float " + text); }
  void OpenLevelThemePanel(bool newPanel, const std::vector<std::any>&) override {
    calls.push_back(newPanel ? "open new topic panel" : "open topic panel");
  }

  // Empty until a surprise gifts panel is queued. Calling an empty std::function throws, so check
  // it first.
  std::function<void()> pendingClose;
};

class FlowFixture : public PlayerDataFixture {
 protected:
  FlowFixture() {
    if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
    platform::Clock::SetTimeZone("UTC");
    // Drops a store that an earlier test may have left open, so that its values do not carry over.
    platform::Preferences::CloseShared();
    GameUtility::ResetRunState();
    WireFlow(flow_);
    // The lambda holds this, so the reporter must be taken out before the fixture dies; the
    // destructor does that first.
    previousReporter_ = EventReportMgr::SetReporter([this](const EventReportMgr::Report& r) {
      reports.push_back(r.argName.empty() ? r.eventName
                                          : r.eventName + " " + r.argName + "=" + r.argValue);
      rawReports.push_back(r);
    });
    // Comes last, so that anything the registry asks or reports while starting already meets the
    // test's host and reporter.
    StartRegistry();
  }
  ~FlowFixture() override {
    EventReportMgr::SetReporter(std::move(previousReporter_));
    wired_.reset();
    platform::Preferences::CloseShared();
    platform::Clock::SetTimeZone(oldTz_.value_or(""));
  }

  // Moves the manual clock to a UTC time.
  static void SetNow(int year, int month, int day, int hour = 0, int minute = 0) {
    // FromLocal reads its arguments in the current time zone; they mean UTC only because the
    // constructor set that zone.
    platform::Clock::SetManual(platform::Clock::FromLocal(year, month, day, hour, minute));
  }
  void SetLanguage(AllLanguage language) { host_->language = language; }
  // Wires the flow's slots to this host (and the stand-ins of the level-complete screen and the
  // ads, unless the test brings its own) until the fixture ends.
  void WireFlow(std::shared_ptr<FlowTestHost> flow, std::shared_ptr<LevelPassHost> levelPass = {},
                std::shared_ptr<GameAds> ads = {}) {
    wired_.reset();
    // Must copy before the next line moves flow away; in the other order flow_ would end up null.
    flow_ = flow;
    wired_.emplace(std::move(flow), std::move(levelPass), std::move(ads));
  }
  platform::Preferences& prefs() { return platform::Preferences::S(); }

  std::shared_ptr<FlowTestHost> flow_ = std::make_shared<FlowTestHost>();
  std::vector<std::string> reports;                // analytics events, "name" or "name arg=value"
  std::vector<EventReportMgr::Report> rawReports;  // the same, with service and once-only flag

 private:
  // Optional, so that WireFlow can tear the wiring down and build it anew in the middle of a test.
  std::optional<ScopedFlowStandIns> wired_;
  std::optional<std::string> oldTz_;
  EventReportMgr::Reporter previousReporter_;
};

}  // namespace MainGame::testing
