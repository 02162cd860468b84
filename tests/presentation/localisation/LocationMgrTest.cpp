// The country and its language variants, the start-up language check, and the geolocation
// query with its retries against a local service.
#include "presentation/localisation/LocationMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "base/DebugLog.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "framework/logging/Log.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "presentation/localisation/LocationSettings.h"
#include "tests/presentation/localisation/LocalisationFixture.h"
#include "tests/support/LoopbackServer.h"

namespace presentationtest {
namespace {

using TesselFramework::LocationSettings;
using TesselFramework::Log;

// Checks how LocationMgr settles the country and language, from device locales, saved preferences
// and a local HTTP service. A test puts the locale, saved values and service settings in place,
// calls Start for new managers, and where start-up work matters calls RunInit, which runs Init as
// a coroutine on an empty behaviour. Frames are pumped with short real sleeps, so the service can
// answer while the engine's manual clock moves on. A readable saved answer decides the country
// ahead of the device locale.
class RoutineOwner : public engine::Cloneable<RoutineOwner> {};

class LocationMgrTest : public LocalisationFixture {
 protected:
  LocationMgrTest() { WriteTable(AllLanguage::English, {{"play", "Play"}}); }

  // Starts LocationMgr's start-up routine and runs frames until it and every retry have ended
  // (or the real time is up).
  void RunInit() {
    // The flag turns true when Init itself ends. Retries can still be under way then, so a test
    // that counts requests has to pump more frames. A timeout fails the test but returns only from
    // this helper.
    bool done = false;
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<RoutineOwner>();
    owner->StartCoroutine(RunAndMark(&done));
    ASSERT_TRUE(FramesUntil([&] { return done; }));
  }
  // The flag is written through the pointer after Init ends, so it must outlive the routine.
  engine::Routine RunAndMark(bool* done) {
    co_await LocationMgr::S().Init();
    *done = true;
  }
  // The condition is tested before the first frame, so one that already holds costs nothing. The
  // limit is real time, since requests are answered in real time whatever the manual clock says.
  bool FramesUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame();
      // Gives the service's thread time to answer between frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Call this before RunInit, as Init sends the query. The address is the bare service root;
  // QueryUrl adds the path and the key.
  void UseService(const testsupport::LoopbackServer& service) {
    platform::Settings::SetOverride(LocationSettings::kUrl, service.Url(""));
    platform::Settings::SetOverride(LocationSettings::kKey, "Tk3yFixture9");
  }

  // Carries an address and a city besides the country code, so the logging test can check that
  // neither is written out.
  static constexpr const char* kGoodAnswer =
      R"({"status":"success","country":"Brazil","countryCode":"BR","region":"SP",)"
      R"("city":"Campinas","query":"203.0.113.7","timezone":"America/Sao_Paulo","lat":-22.9})";
};

TEST_F(LocationMgrTest, SpanishVariantsFollowTheCountry) {
  struct Case {
    const char* locale;
    bool es, esEs, esUs, esAl;
  };
  // Chile is grouped with Spain, the United States has its own variant, and Mexico falls under
  // IsEsAl. With en-MX all four are false, because the language must be Spanish as well.
  const Case cases[] = {
      {"es-MX", true, false, false, true},   {"es-CL", true, true, false, false},
      {"es-ES", true, true, false, false},   {"es-US", true, false, true, false},
      {"en-MX", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // Drops any language saved in an earlier round, so the locale of this case decides.
    platform::Preferences::S().DeleteKey("save_lan");
    platform::Device::SetLanguageOverride(c.locale);
    Start();
    LocationMgr& mgr = LocationMgr::S();
    EXPECT_EQ(mgr.IsEs(), c.es);
    EXPECT_EQ(mgr.IsEsEs(), c.esEs);
    EXPECT_EQ(mgr.IsEsUs(), c.esUs);
    EXPECT_EQ(mgr.IsEsAl(), c.esAl);
    EXPECT_EQ(mgr.IsEn(), !c.es);
  }
  // The last case left en-MX in place: CheckIsMexico looks at the country alone, whatever the
  // language.
  EXPECT_TRUE(LocationMgr::S().CheckIsMexico());
  EXPECT_FALSE(LocationMgr::S().CheckIsBrazil());
}

TEST_F(LocationMgrTest, TheTestersOverrideAnswersYesForItsCountryOnly) {
  // Portuguese outside Brazil: the language fits IsPtBr but the country does not, so only the
  // override below can make it true.
  platform::Device::SetLanguageOverride("pt-US");
  Start();
  LocationMgr& mgr = LocationMgr::S();
  EXPECT_FALSE(mgr.IsPtBr());
  // The override is read at each check, so it works without a new Start.
  MainGame::UniversalTest::country = 1;
  EXPECT_TRUE(mgr.IsPtBr());
  EXPECT_TRUE(mgr.CheckIsAmerica());  // the detected country still counts
  EXPECT_FALSE(mgr.CheckIsMexico());
  MainGame::UniversalTest::country = 2;
  EXPECT_TRUE(mgr.CheckIsMexico());
  MainGame::UniversalTest::country = 3;
  EXPECT_TRUE(mgr.CheckIsIndonesia());
  // The locale changes without a new Start, yet the Spain and Chile check below sees ES. The
  // country is therefore not fixed when the manager is made. America is true here through the
  // override alone.
  platform::Device::SetLanguageOverride("pt-ES");
  MainGame::UniversalTest::country = 4;
  EXPECT_TRUE(mgr.CheckIsAmerica());
  EXPECT_FALSE(mgr.CheckIsSpainAndChile() && MainGame::UniversalTest::country == 0);
  EXPECT_TRUE(mgr.CheckIsSpainAndChile());  // no override for Spain and Chile
}

TEST_F(LocationMgrTest, ListsOfCountriesAndLanguages) {
  platform::Device::SetLanguageOverride("in-ID");
  Start();
  LocationMgr& mgr = LocationMgr::S();
  // An empty list sets no limit and matches; the same goes for IsLan.
  EXPECT_TRUE(mgr.IsContain({}));
  EXPECT_TRUE(mgr.IsContain({"US", "ID"}));
  EXPECT_FALSE(mgr.IsContain({"id"}));  // the list holds upper-case codes
  EXPECT_TRUE(mgr.IsLan({}));
  EXPECT_TRUE(mgr.IsLan({"IN"}));
  EXPECT_FALSE(mgr.IsLan({"EN"}));
  // IsLan follows the game's current language: EN matches now although the device is still set to
  // Indonesian.
  I18NMgr::S().ChangeLanguage(AllLanguage::English);
  EXPECT_TRUE(mgr.IsLan({"EN"}));
}

TEST_F(LocationMgrTest, ASavedAnswerComesBeforeTheDevice) {
  platform::Device::SetLanguageOverride("en-US");
  platform::Preferences::S().SetString("save_location", kGoodAnswer);
  Start();
  EXPECT_EQ(LocationMgr::S().GetCountryCode(), "BR");
  EXPECT_TRUE(LocationMgr::S().CheckIsBrazil());

  // A saved text that does not parse counts as no answer, so the country falls back to the
  // device's US.
  platform::Preferences::S().SetString("save_location", "{broken");
  Start();
  EXPECT_EQ(LocationMgr::S().GetCountryCode(), "US");
  EXPECT_TRUE(LocationMgr::S().CheckNeedLoadLocal());
}

TEST_F(LocationMgrTest, StartUpReplacesALanguageTheGameDoesNotRunIn) {
  for (const char* stored : {"Thai", "Vietnamese", "Unknown"}) {
    SCOPED_TRACE(stored);
    platform::Preferences::S().SetString("save_lan", stored);
    Start();
    // The replacement happens in Init, and it is saved too, so the next start does not read the
    // old name again.
    RunInit();
    EXPECT_EQ(I18NMgr::S().language(), AllLanguage::English);
    EXPECT_EQ(platform::Preferences::S().GetString("save_lan"), "English");
  }
  platform::Preferences::S().DeleteKey("save_lan");
  // The other way in: nothing is saved and the unsupported language comes from the device.
  platform::Device::SetLanguageOverride("th-TH");  // detected Thai
  Start();
  RunInit();
  EXPECT_EQ(I18NMgr::S().language(), AllLanguage::English);
}

TEST_F(LocationMgrTest, AGoodAnswerIsKeptAndSavedAndLogsNoAddressOrCity) {
  // All log levels are on; otherwise a missing secret could just mean that the line was not
  // written.
  Log::set_CurLogFlag(Log::ALL);
  testsupport::LoopbackServer service;
  service.Get("/json/", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(kGoodAnswer, "application/json");
  });
  UseService(service);
  base::ScopedLogCapture capture;
  Start();
  RunInit();
  // Stops here on a wrong count, because the next line reads the first request.
  ASSERT_EQ(service.RequestCount(), 1u);
  EXPECT_EQ(service.Requests()[0].params.find("key")->second, "Tk3yFixture9");
  EXPECT_EQ(LocationMgr::S().GetCountryCode(), "BR");
  // The answer is stored exactly as received, address and city included; only the log line is cut
  // down to status and country code.
  EXPECT_EQ(platform::Preferences::S().GetString("save_location"), kGoodAnswer);
  EXPECT_TRUE(capture.Contains("net location info:success,BR")) << capture.Text();
  EXPECT_TRUE(capture.Contains("location init"));
  for (const char* secret : {"203.0.113.7", "Campinas", "Tk3yFixture9"}) {
    EXPECT_FALSE(capture.Contains(secret)) << secret;
  }
}

TEST_F(LocationMgrTest, FailuresRetryThreeTimesUnlessAnAnswerIsSaved) {
  Log::set_CurLogFlag(Log::ALL);
  struct Case {
    const char* name;
    int status;
    const char* body;
    bool saved;
    size_t requests;
  };
  // Four requests are the first one plus three retries. An HTTP error, a "fail" status in a 200
  // answer and a body that is not JSON all count as failures. With a saved answer the first
  // failure is final, so one request is sent.
  const Case cases[] = {
      {"server error", 500, "", false, 4},
      {"status fail", 200, R"({"status":"fail","message":"reserved range"})", false, 4},
      {"not json", 200, "<html>", false, 4},
      {"saved answer", 500, "", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::LoopbackServer service;
    service.Get("/json/", [&c](const httplib::Request&, httplib::Response& res) {
      res.status = c.status;
      res.set_content(c.body, "application/json");
    });
    UseService(service);
    // Preferences outlast a round of this loop, so each case sets its own starting state.
    platform::Preferences::S().DeleteKey("save_location");
    if (c.saved) platform::Preferences::S().SetString("save_location", kGoodAnswer);
    base::ScopedLogCapture capture;
    Start();
    RunInit();
    // The retries run on their own routine after Init has ended.
    FramesUntil([&] { return service.RequestCount() >= c.requests; });
    // The wait above ends once the expected count is reached; these extra frames give one request
    // too many the chance to show up.
    Frames(30);
    EXPECT_EQ(service.RequestCount(), c.requests);
    // A failure neither saves anything nor removes the answer that was there.
    EXPECT_EQ(platform::Preferences::S().HasKey("save_location"), c.saved);
    EXPECT_FALSE(capture.Contains("Tk3yFixture9"));  // the key stays out of every line
  }
}

TEST_F(LocationMgrTest, WithoutSettingsOrWithRefusedOnesNoOneIsAsked) {
  testsupport::LoopbackServer service;
  Start();
  RunInit();
  EXPECT_EQ(service.RequestCount(), 0u);
  EXPECT_EQ(LocationSettings::QueryUrl(), "");

  const std::pair<const char*, const char*> refused[] = {
      {"http://example.com", "key"},     // plain http beyond the loopback address
      {"ftp://127.0.0.1", "key"},        // not http(s)
      {"https://geo.example", "a&b=c"},  // a key that would change the query
      {"https://geo.example", ""},       // an empty key is no key
  };
  for (const auto& [url, key] : refused) {
    // QueryUrl reads the settings at each call, so the pairs need no new Start. An empty result
    // means that no query may be sent.
    platform::Settings::SetOverride(LocationSettings::kUrl, url);
    platform::Settings::SetOverride(LocationSettings::kKey, key);
    EXPECT_EQ(LocationSettings::QueryUrl(), "") << url << " " << key;
  }
  platform::Settings::SetOverride(LocationSettings::kUrl, "https://geo.example/");
  platform::Settings::SetOverride(LocationSettings::kKey, "abc-12");
  // The trailing slash of the setting is not doubled before the path.
  EXPECT_EQ(LocationSettings::QueryUrl(), "https://geo.example/json/?key=abc-12");
}

}  // namespace
}  // namespace presentationtest
