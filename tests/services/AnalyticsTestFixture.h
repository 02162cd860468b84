#pragma once
// A fresh analytics start for each test: a headless engine, data and content folders of its own,
// new managers, and readers of the stand-in services' files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/Json.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/RemoteConfigSdk.h"
#include "platform/Settings.h"
#include "platform/SocialSdk.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseMgr.h"
#include "services/FirebaseRemoteConfigMgr.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/TempDir.h"

namespace MainGame::testing {

class AnalyticsTest : public TesselFramework::testing::FrameworkFixture {
 protected:
  AnalyticsTest() {
    platform::Paths::SetDataDir(data.path());
    platform::Paths::SetContentDir(content.path());
    platform::Preferences::CloseShared();
    platform::Settings::Reset();
    platform::SocialSdk::Reset();
    platform::RemoteConfigSdk::Reset();
    FirebaseMgr::ResetInstance();
    EventReportMgr::ResetInstance();
    FirebaseRemoteConfigMgr::ResetInstance();
    TesselFramework::ThreadMgr::S();  // runs the main-thread queue every frame
    TesselFramework::Log::set_CurLogFlag(TesselFramework::Log::ALL);
    WriteConfig(R"([{"enable":true,"platformName":"Firebase","appId":""},
                    {"enable":true,"platformName":"Facebook","appId":""},
                    {"enable":true,"platformName":"Adjust","appId":""}])");
  }
  ~AnalyticsTest() override {
    Frames(2);  // nothing left in the queue for the next test
    // No service set up for the tests after this one.
    FirebaseMgr::ResetInstance();
    EventReportMgr::ResetInstance();
    FirebaseRemoteConfigMgr::ResetInstance();
    platform::Preferences::CloseShared();
    platform::Settings::Reset();
    platform::Paths::Reset();
  }

  void WriteConfig(const std::string& text) {
    std::filesystem::create_directories(content / "GameConfig");
    std::ofstream(content / "GameConfig" / "event_report_configs.json") << text;
  }

  // The services' start as the game runs it, up to the ready moment and the replay.
  void StartServices() {
    FirebaseMgr::S().Init();
    FirebaseRemoteConfigMgr::S().Init();
    EventReportMgr::S().LoadConfig(EventReportMgr::kConfigFile);
    WaitReady();
  }
  void WaitReady() {
    ASSERT_TRUE(FramesUntil([] { return FirebaseMgr::S().ready(); }));
    Frames(2);  // the held-back events' replay
  }

  bool FramesUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Every line of a stand-in's file; with `call`, only the lines of that call.
  std::vector<base::Json> Lines(const std::string& file, const std::string& call = "") const {
    std::vector<base::Json> lines;
    std::ifstream in(data / file);
    for (std::string line; std::getline(in, line);) {
      base::Json json = base::Json::parse(line);
      if (call.empty() || json.value("call", "") == call) lines.push_back(std::move(json));
    }
    return lines;
  }
  // The names of the events the analytics service received, in order.
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const base::Json& line : Lines("analytics.jsonl", "LogEvent"))
      names.push_back(line["name"]);
    return names;
  }
  std::vector<std::string> SocialEvents() const {
    std::vector<std::string> names;
    for (const base::Json& line : Lines("social.jsonl", "LogAppEvent"))
      names.push_back(line["name"]);
    return names;
  }
  std::vector<std::string> AttributionTokens() const {
    std::vector<std::string> tokens;
    for (const base::Json& line : Lines("attribution.jsonl", "TrackEvent"))
      tokens.push_back(line["token"]);
    return tokens;
  }

  testsupport::TempDir data;
  testsupport::TempDir content;
};

}  // namespace MainGame::testing
