/*
 * Lets a test drive AdsMgr and NewAdMgr frame by frame and read back what they asked of the game
 * and of analytics. StandInAdsHost answers the managers' questions from public fields and collects
 * their calls in counters and vectors. AdsTest writes the content files, registers the host,
 * resets both managers and hooks the event reporter last, so nothing from the set-up is in `seen`.
 * A test then sets its fields and settings, calls InitAds if it needs the start-up, runs frames,
 * and looks through the events with Names, Named and Param.
 */
#pragma once
// A fresh ad layer for each test on top of the analytics start: its own content folder with the
// ad configuration, the desktop ad network reset and set up by the test's settings, a stand-in
// game (AdsHost) whose records the test reads, and every analytics event as it is asked for,
// with the game-clock time of the ask.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/Service.h"
#include "framework/app/HalvarBehaviour.h"
#include "platform/AdNetworkSdk.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "services/AdsHost.h"
#include "services/AdsMgr.h"
#include "services/NewAdMgr.h"
#include "tests/services/AnalyticsTestFixture.h"

namespace SdkAdapter::testing {

// The getters read their fields at each call, so a test may change an answer between two frames.
class StandInAdsHost : public AdsHost {
 public:
  struct Revenue {
    AdType type;
    double value;
  };
  int32_t DailyInterAdCount() const override { return dailyInterAdCount; }
  void AddBannerAdCount() override { ++bannerAdCount; }
  void AddAdRevenue(AdType type, double value) override { statistics.push_back({type, value}); }
  // The date is dropped. This list is separate from bannerHistory, so revenue recorded during a
  // test does not turn up in what RevenueHistory answers.
  void AddRevenueHistory(AdType type, const base::DateTime&, double value) override {
    history.push_back({type, value});
  }
  void AddUserDayRewardAdShow() override { ++rewardShows; }
  bool IsTestRewShow() const override { return testRewShow; }
  bool IsTestAdRetry() const override { return true; }
  std::vector<MainGame::EventParameter> AdShowParams(bool rewarded,
                                                     std::string_view formatShow) override {
    std::vector<MainGame::EventParameter> params{
        {"level", 12}, {"kind", std::string(rewarded ? "reward" : "inter")}};
    if (!formatShow.empty()) params.emplace_back("format_show", std::string(formatShow));
    return params;
  }
  bool BannerWanted() const override { return bannerWanted; }
  void ShowBanner() override { ++showBannerCalls; }
  std::string CountryCode() const override { return country; }
  bool HasNoAds() const override { return false; }
  double RevenueHistory(AdType type, const base::DateTime& from, const base::DateTime& to,
                        int32_t& count) const override {
    // Thrown before count is touched, so the caller keeps whatever it passed in.
    if (historyFails) throw std::runtime_error("revenue history unreadable");
    count = 0;
    double sum = 0;
    for (const auto& [time, revenue] : bannerHistory) {
      // The range includes `from` and excludes `to`. With entries of 1.0 exactly at `from` and 2.0
      // exactly at `to`, the answer is 1.0 and count is 1. Types other than Banner get 0 and a
      // count of 0.
      if (type != AdType::Banner || time < from || !(time < to)) continue;
      ++count;
      sum += revenue;
    }
    return sum;
  }
  std::string AdvertisingId() const override { return "ifa"; }
  std::string AppBundle() const override { return "app.bundle"; }
  double FirstBidAdValue(AdType type) const override {
    return type == AdType::Interstitial ? firstInterAdValue
           : type == AdType::Reward     ? firstRewardAdValue
                                        : 0;
  }
  std::vector<UserBidLayer> UserBidLayers() const override { return userBidLayers; }
  int32_t BidCount(AdType type) const override {
    return type == AdType::Interstitial ? interBidCount
           : type == AdType::Reward     ? rewardBidCount
                                        : 0;
  }

  int32_t dailyInterAdCount = 0;
  int32_t bannerAdCount = 0;
  int32_t rewardShows = 0;
  int32_t showBannerCalls = 0;
  bool testRewShow = false;
  bool bannerWanted = false;
  bool historyFails = false;  // RevenueHistory throws
  std::string country = "US";
  double firstInterAdValue = 0;
  double firstRewardAdValue = 0;
  int32_t interBidCount = 1;
  int32_t rewardBidCount = 1;
  std::vector<UserBidLayer> userBidLayers;  // what UserBidLayers answers
  std::vector<Revenue> statistics;
  std::vector<Revenue> history;
  std::vector<std::pair<base::DateTime, double>> bannerHistory;  // what RevenueHistory answers
};

class AdsTest : public MainGame::testing::AnalyticsTest {
 protected:
  struct Seen {
    MainGame::EventReportMgr::Report report;
    double seconds;  // on the test's clock, from the start of the test
  };

  // Read after the analytics base has been constructed, so the time its start took is not part of
  // Seen::seconds.
  AdsTest() : m_Start(platform::Clock::MonotonicNs()) {
    platform::AdNetworkSdk::Reset();
    std::filesystem::create_directories(content / "GameConfig");
    WriteAdConfig("[]");
    std::ofstream(content / "GameConfig" / "serial_ad_units.json")
        << R"({"banner": ["b1", "b2", "b3", "b4"], "interstitial": ["i1", "i2", "i3"],
               "reward": ["r1", "r2", "r3"]})";
    host = std::make_shared<StandInAdsHost>();
    m_Host = std::make_unique<base::ScopedService<AdsHost>>(host);
    NewAdMgr::ResetInstance();
    AdsMgr::ResetInstance();
    // The lambda holds `this`, so the reporter it replaces is kept and put back in the destructor.
    m_Previous =
        MainGame::EventReportMgr::SetReporter([this](const MainGame::EventReportMgr::Report& r) {
          seen.push_back({r, Now()});
        });
  }
  ~AdsTest() override {
    // The order matters: the network is cleared first, then two frames let work already queued run
    // while the managers and the reporter still exist. After that the reporter goes, since it
    // writes into this object, and the managers last.
    platform::AdNetworkSdk::Reset();
    Frames(2);
    MainGame::EventReportMgr::SetReporter(std::move(m_Previous));
    NewAdMgr::ResetInstance();
    AdsMgr::ResetInstance();
  }

  void WriteAdConfig(const std::string& text) {
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before InitAds can read it.
    std::ofstream(content / "GameConfig" / "ad_configs.json") << text;
  }
  static void Set(const std::string& key, const std::string& value) {
    platform::Settings::SetOverride(key, value);
  }
  double Now() const { return static_cast<double>(platform::Clock::MonotonicNs() - m_Start) / 1e9; }
  // AdsMgr's start-up run to its end.
  void InitAds() {
    // Init is a coroutine and advances only as frames run, hence the wait below.
    TesselFramework::HalvarBehaviour::S()->StartCoroutine(
        AdsMgr::S().Init(AdsMgr::m_DefaultAdConfig));
    // A fatal failure leaves InitAds only; the calling test goes on with the failure recorded.
    ASSERT_TRUE(FramesUntil([] { return AdsMgr::S().inited(); }));
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Seen& s : seen)
      names.push_back(s.report.eventName);
    return names;
  }
  // The pointers lead into `seen`. A further event can move the vector's storage and clear() ends
  // its elements, so ask again after running frames or clearing.
  std::vector<const Seen*> Named(const std::string& name) const {
    std::vector<const Seen*> list;
    for (const Seen& s : seen)
      if (s.report.eventName == name) list.push_back(&s);
    return list;
  }
  static std::string Param(const Seen& s, const std::string& name) {
    for (const auto& [key, value] : s.report.params)
      if (key == name) return value;
    // Tells a missing parameter from one whose value is empty.
    return "<none>";
  }

  std::shared_ptr<StandInAdsHost> host;
  std::vector<Seen> seen;

 private:
  int64_t m_Start;
  // Destroyed after the destructor's body, so the host stays registered through the last frames
  // and the managers' reset.
  std::unique_ptr<base::ScopedService<AdsHost>> m_Host;
  MainGame::EventReportMgr::Reporter m_Previous;
};

}  // namespace SdkAdapter::testing
