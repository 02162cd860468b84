/*
 * Checks how WordNetHelper turns back-end settings, the app mode and request parameters into
 * signed URLs and prepared requests, and which upload path belongs to which saved record. A URL is
 * built from the base address, the API path, the common pairs timestamp and app_ver, the caller's
 * pairs and a signature over all those pairs. Settings, app mode, clock and data folder are
 * process-wide, so the tests change them through scoped helpers or put them back by hand. With the
 * clock held still, the expected URLs and signatures can be written out in full.
 */
#include "flow/backend/WordNetHelper.h"

#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "framework/app/AppConfig.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Paths.h"
#include "tests/support/BackendTestSettings.h"
#include "tests/support/TempDir.h"

namespace MainGame {
namespace {

using TesselFramework::AppConfig;
using testsupport::BackendTestKeys;

// Appears in the expected URLs as timestamp=1700000000000. The signature covers the timestamp, so
// a running clock would change both from call to call.
constexpr int64_t kNowMs = 1'700'000'000'000;

// Switches the app mode for one scope.
class ScopedAppMode {
 public:
  // The old mode is saved in the initializer list, before the body overwrites it. Nested or
  // successive scopes therefore each return to the mode they found.
  explicit ScopedAppMode(AppConfig::APP_MODE mode) : saved_(AppConfig::S()->appMode) {
    AppConfig::S()->appMode = mode;
  }
  ~ScopedAppMode() { AppConfig::S()->appMode = saved_; }

 private:
  AppConfig::APP_MODE saved_;
};

class WordNetHelperTest : public ::testing::Test {
 protected:
  WordNetHelperTest() {
    platform::Paths::SetDataDir(data_.path());
    platform::Clock::SetManual(kNowMs);
  }
  // This body runs before data_ is destroyed, so Paths has let go of the temporary folder by the
  // time the folder's owner goes away.
  ~WordNetHelperTest() override {
    platform::Clock::UseRealTime();
    platform::Paths::Reset();
  }

  testsupport::TempDir data_;
};

// The text to sign is the pairs sorted by name, written as name=value and joined with &, with the
// key added straight after the last value and no separator. The timestamp pair goes in first here
// and comes out last, because the order of insertion has no effect on the signature.
TEST_F(WordNetHelperTest, SigningTextSortsThePairsAndAppendsTheKey) {
  const std::vector<RequestParams::Pair> pairs{{"timestamp", "1700000000000"},
                                               {"app_ver", "1.0.0"},
                                               {"language", "en"},
                                               {"tag", "TEST_WordList_9"},
                                               {"deviceType", "1"}};
  EXPECT_EQ(WordNetHelper::SigningText(pairs, BackendTestKeys::kUrlKey),
            std::string("app_ver=1.0.0&deviceType=1&language=en&tag=TEST_WordList_9&timestamp="
                        "1700000000000") +
                BackendTestKeys::kUrlKey);
  // The digest, computed apart from this code.
  EXPECT_EQ(WordNetHelper::Sign(pairs, BackendTestKeys::kUrlKey),
            "55543b4b0fc5af8c763badc65081b605");
}

// Unlike the signing text, the URL isn't sorted: timestamp and app_ver come first, then the
// caller's pairs in the order they were added, and sign last. The base address ends in a slash
// here and the result still has a single slash before the path; the next test gives the base
// without one.
TEST_F(WordNetHelperTest, UrlKeepsTheInsertionOrderAndSignsEveryPair) {
  testsupport::ScopedBackendSettings settings("https://game.example/");
  const std::string version = platform::Device::versionName();
  RequestParams params;
  params.Add("language", "en").Add("tag", "TEST_WordList_9").Add("deviceType", 1);
  const std::string url =
      WordNetHelper::GetRequestUrl(WordNetHelper::levelInfoApi, &params, WordNetHelper::urlKey());
  // The order of this list doesn't matter, since Sign sorts its pairs. The number added as
  // deviceType is signed as the text "1".
  const std::vector<RequestParams::Pair> signed_{{"timestamp", std::to_string(kNowMs)},
                                                 {"app_ver", version},
                                                 {"language", "en"},
                                                 {"tag", "TEST_WordList_9"},
                                                 {"deviceType", "1"}};
  EXPECT_EQ(url, "https://game.example/stage/chapters/?timestamp=1700000000000&app_ver=" + version +
                     "&language=en&tag=TEST_WordList_9&deviceType=1&sign=" +
                     WordNetHelper::Sign(signed_, BackendTestKeys::kUrlKey));

  // Without parameters: the common pairs and the signature only.
  const std::string bare =
      WordNetHelper::GetRequestUrl(WordNetHelper::serverTimeApi, nullptr, WordNetHelper::urlKey());
  EXPECT_EQ(bare, "https://game.example/user/start/?timestamp=1700000000000&app_ver=" + version +
                      "&sign=" +
                      WordNetHelper::Sign({{"timestamp", "1700000000000"}, {"app_ver", version}},
                                          BackendTestKeys::kUrlKey));
}

// The signature is made from the raw value and only the URL carries the encoded one; signing after
// encoding would give another digest.
TEST_F(WordNetHelperTest, ValuesAreEncodedInTheUrlAndSignedRaw) {
  testsupport::ScopedBackendSettings settings("https://game.example");
  RequestParams params;
  params.Add("uuid", "a&b=c#d é+~");
  const std::string url =
      WordNetHelper::GetRequestUrl(WordNetHelper::lanConfigApi, &params, WordNetHelper::urlKey());
  const std::string version = platform::Device::versionName();
  // The value is encoded byte by byte in UTF-8: & becomes %26, = becomes %3D, a space becomes %20
  // and not +, a real + becomes %2B, and é becomes the two bytes %C3%A9. Left raw, the & would end
  // the value early and the # would cut off the rest of the query, sign included.
  EXPECT_NE(url.find("&uuid=a%26b%3Dc%23d%20%C3%A9%2B~&sign="), std::string::npos) << url;
  EXPECT_NE(url.find("&sign=" + WordNetHelper::Sign({{"timestamp", "1700000000000"},
                                                     {"app_ver", version},
                                                     {"uuid", "a&b=c#d é+~"}},
                                                    BackendTestKeys::kUrlKey)),
            std::string::npos);
  // Letters, digits and the four marks - . _ ~ pass through unchanged.
  EXPECT_EQ(WordNetHelper::PercentEncode("AZaz09-._~"), "AZaz09-._~");
}

TEST_F(WordNetHelperTest, TheAppModeChoosesTheBackEndAndItsKeys) {
  testsupport::ScopedBackendSettings settings("https://release.example", "http://127.0.0.1:9");
  {
    // The inner block ends this scope before the debug one starts, so the second helper saves the
    // mode the test began with.
    ScopedAppMode mode(AppConfig::APP_MODE::ReleaseMode);
    EXPECT_EQ(WordNetHelper::remoteUrl(), "https://release.example");
    EXPECT_EQ(WordNetHelper::urlKey(), BackendTestKeys::kUrlKey);
    EXPECT_EQ(WordNetHelper::encryptKey(), BackendTestKeys::kPayloadKey);
  }
  ScopedAppMode mode(AppConfig::APP_MODE::DebugMode);
  EXPECT_EQ(WordNetHelper::remoteUrl(), "http://127.0.0.1:9");
  EXPECT_EQ(WordNetHelper::urlKey(), BackendTestKeys::kTestUrlKey);
  EXPECT_EQ(WordNetHelper::encryptKey(), BackendTestKeys::kTestPayloadKey);
  EXPECT_EQ(WordNetHelper::payloadIv(), BackendTestKeys::kPayloadIv);
  // GetRequestUrl takes its base address from the current mode but its key from the caller, so a
  // caller passes urlKey() to keep the two in step.
  const std::string url =
      WordNetHelper::GetRequestUrl(WordNetHelper::abDataApi, nullptr, WordNetHelper::urlKey());
  // A reverse search limited to position 0 can only match at the start, so this is a test for a
  // prefix.
  EXPECT_EQ(url.rfind("http://127.0.0.1:9/user/test-group/?", 0), 0u);
  EXPECT_NE(url.find(WordNetHelper::Sign(
                {{"timestamp", "1700000000000"}, {"app_ver", platform::Device::versionName()}},
                BackendTestKeys::kTestUrlKey)),
            std::string::npos);
}

TEST_F(WordNetHelperTest, WithoutSettingsTheClientIsOffAndSaysSoWithoutValues) {
  // Each row after the first has one thing wrong and the rest usable, so the expected line can
  // only come from that one setting. A null field means the setting isn't overridden at all.
  struct Case {
    const char* url;
    const char* urlKey;
    const char* payloadKey;
    const char* expectedLine;
  };
  for (const Case& c : {
           Case{nullptr, nullptr, nullptr, "no settings for the production back-end"},
           Case{"http://game.example", "k", "rPudvrbO2DPZkfWL",
                "backend.url refused: plain http is allowed only to the loopback address"},
           Case{"https://game.example", nullptr, "rPudvrbO2DPZkfWL", "backend.urlKey is not set"},
           Case{"https://game.example", "k", "short", "backend.payloadKey must be 16 characters"},
       }) {
    // Without this reset a row would inherit the overrides of the row before: the third row leaves
    // the URL key null and would otherwise still find the second row's key.
    platform::Settings::Reset();
    if (c.url) platform::Settings::SetOverride(BackendSettings::kUrl, c.url);
    if (c.urlKey) platform::Settings::SetOverride(BackendSettings::kUrlKey, c.urlKey);
    if (c.payloadKey) platform::Settings::SetOverride(BackendSettings::kPayloadKey, c.payloadKey);
    platform::Settings::SetOverride(BackendSettings::kPayloadIv, BackendTestKeys::kPayloadIv);
    // The capture has to be open before Reload, so that what is logged while the settings are read
    // is caught.
    base::ScopedLogCapture capture;
    BackendSettings::Reload();
    ScopedAppMode mode(AppConfig::APP_MODE::ReleaseMode);
    EXPECT_FALSE(WordNetHelper::isOn()) << c.expectedLine;
    EXPECT_EQ(WordNetHelper::GetRequestUrl(WordNetHelper::serverTimeApi, nullptr,
                                           WordNetHelper::urlKey()),
              "");
    EXPECT_TRUE(capture.Contains(c.expectedLine)) << capture.Text();
    EXPECT_TRUE(capture.Contains("the production back-end is off"));
    // The log names the setting that was refused but shows neither the address nor the payload
    // key. A new log line for these settings must keep to that.
    EXPECT_FALSE(capture.Contains("game.example"));
    EXPECT_FALSE(capture.Contains("rPudvrbO2DPZkfWL"));
  }
  // Clears the last row's overrides and reads the settings again, as the loop uses no scoped
  // helper that would do it for later tests.
  platform::Settings::Reset();
  BackendSettings::Reload();
}

TEST_F(WordNetHelperTest, TheContentKeyShipsWithTheGame) {
  const ContentKey& key = WordNetHelper::contentKey();
  EXPECT_EQ(key.key.size(), 16u);
  EXPECT_EQ(key.iv.size(), 16u);
  // It is the same in both modes and needs no settings.
  ScopedAppMode mode(AppConfig::APP_MODE::DebugMode);
  EXPECT_EQ(WordNetHelper::contentKey().key, key.key);
}

TEST_F(WordNetHelperTest, RequestBuildersSignTheirPathsWithTheirTimeOuts) {
  testsupport::ScopedBackendSettings settings("https://game.example");
  struct Case {
    std::shared_ptr<TesselFramework::HalvarWebRequest> web;
    const char* prefix;
    int64_t timeoutMs;
  };
  RequestParams group;
  group.Add("group", 3);
  auto theme = WordNetHelper::GetThemeInfoRequest(nullptr, nullptr, &group);
  // The checks after the loop pick rows 0 and 4 by index, so a new row belongs at the end.
  const Case cases[] = {
      {WordNetHelper::GetDcVersionRequest("2026-03", "en"),
       "https://game.example/dc/thesaurus/version/?timestamp=", 3000},
      {WordNetHelper::GetDcConfigRequest("2026-03", "en", nullptr, nullptr),
       "https://game.example/dc/thesaurus/?timestamp=", 3000},
      {WordNetHelper::GetStampConfigRequest("en"), "https://game.example/stamp/list/?", 10000},
      {WordNetHelper::GetLanListRequest(), "https://game.example/config/list/?", 10000},
      {WordNetHelper::GetLanConfigRequest("u-1"), "https://game.example/config/get/?", 10000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.web->url().rfind(c.prefix, 0), 0u) << c.web->url();
    EXPECT_EQ(c.web->request().timeoutMs, c.timeoutMs) << c.prefix;
    EXPECT_EQ(c.web->request().method, "GET");
  }
  // The builder turns its plain arguments into named pairs, "2026-03" into yearMonth and "en" into
  // language, placed in that order between the common pairs and sign.
  EXPECT_NE(cases[0].web->url().find("&yearMonth=2026-03&language=en&sign="), std::string::npos);
  EXPECT_NE(cases[4].web->url().find("&uuid=u-1&sign="), std::string::npos);
  // The theme request wraps its web request, so it is checked through web() and not as a row of
  // the table. Its time-out is 20 seconds, against 3 and 10 for the others.
  EXPECT_EQ(theme->web()->url().rfind("https://game.example/filestatic/levelimage/?", 0), 0u);
  EXPECT_NE(theme->web()->url().find("&group=3&sign="), std::string::npos);
  EXPECT_EQ(theme->web()->request().timeoutMs, 20000);
}

struct ArchivedGameData {
  // GetDataApi finds the upload path of a record pointer through this name, taken from the
  // record's type.
  static constexpr const char* kClassFullName = "MainGame.GameData";
};
struct LegacyGameData : ArchivedGameData {};  // names no class of its own: its base's path
// Names a class that has no upload path.
struct OtherData {
  static constexpr const char* kClassFullName = "MainGame.OtherData";
};

TEST_F(WordNetHelperTest, RecordsUploadToTheirOwnPath) {
  const std::pair<const char*, const char*> table[] = {
      {"MainGame.GameData", "/user/archive/update/game-data/"},
      {"MainGame.AccountData", "/user/archive/update/account/"},
      {"MainGame.AdData", "/user/archive/update/ad-data/"},
      {"MainGame.DailyTaskData", "/user/archive/update/daily-task/"},
      {"MainGame.StampSaveData", "/user/archive/update/stamp/"},
      {"MainGame.NewAchieveSaveData", "/user/archive/update/achieve/"},
      {"MainGame.FunctionData", "/user/archive/update/function/"},
      {"MainGame.IAPData", "/user/archive/update/iap/"},
      {"MainGame.SaveProgressData", "/user/archive/update/progress/"},
      {"MainGame.DCData", "/user/archive/update/daily-challenge/"},
      {"MainGame.TournamentSaveData", "/user/archive/update/tournament/"},
  };
  for (const auto& [record, path] : table) {
    // The cast selects the look-up by class name. A bare const char* is itself a pointer, as are
    // the records passed further down.
    EXPECT_EQ(WordNetHelper::GetDataApi(std::string_view(record)), path);
  }
  const LegacyGameData legacy;
  const OtherData other;
  EXPECT_EQ(WordNetHelper::GetDataApi(&legacy), "/user/archive/update/game-data/");
  EXPECT_EQ(WordNetHelper::GetDataApi(&other), std::nullopt);
  // A null record gives no path although its type has one, so there is nothing to upload to.
  EXPECT_EQ(WordNetHelper::GetDataApi(static_cast<const ArchivedGameData*>(nullptr)), std::nullopt);
  // No path means no URL, whatever the settings are.
  EXPECT_EQ(WordNetHelper::GetDataRequestUrl(&other, nullptr), std::nullopt);

  testsupport::ScopedBackendSettings settings("https://game.example");
  RequestParams params;
  params.Add("deviceType", 1);
  std::optional<std::string> url = WordNetHelper::GetDataRequestUrl(&legacy, &params);
  ASSERT_TRUE(url);
  EXPECT_EQ(url->rfind("https://game.example/user/archive/update/game-data/?timestamp=", 0), 0u);
  EXPECT_NE(url->find("&deviceType=1&sign="), std::string::npos);
}

}  // namespace
}  // namespace MainGame
