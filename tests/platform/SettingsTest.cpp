/*
 * Checks where a setting's value comes from and which service addresses are accepted. An override
 * from the command line comes first, then a non-empty environment variable, then the JSON file in
 * the data folder. Settings holds process-wide state, so the fixture resets it around each test. A
 * faulty file has to show up as a log line and an absent value, not as an exception. The address
 * test needs no fixture, as it only passes text to ServiceUrl.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/DebugLog.h"
#include "platform/Paths.h"
#include "platform/ServiceUrl.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

using testsupport::ScopedEnv;

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    Paths::SetDataDir(dir_.path());
    Settings::Reset();
  }
  ~SettingsTest() override {
    Settings::Reset();
    Paths::Reset();
  }
  // Reset follows the write so that the next Get works from the new text. It also drops overrides,
  // so a test has to set those after calling this.
  void WriteFile(const std::string& text) {
    std::ofstream(dir_ / Settings::kFileName) << text;
    Settings::Reset();
  }

  testsupport::TempDir dir_;
};

TEST_F(SettingsTest, VariableNamesFollowTheKeys) {
  EXPECT_EQ(Settings::EnvironmentName("backend.url"), "WORDGAME_BACKEND_URL");
  // The dot becomes an underscore and a capital starts a new word: testUrlKey gives TEST_URL_KEY.
  // A digit does not start one, so v2Key gives V2_KEY.
  EXPECT_EQ(Settings::EnvironmentName("backend.testUrlKey"), "WORDGAME_BACKEND_TEST_URL_KEY");
  EXPECT_EQ(Settings::EnvironmentName("backend.payloadIv"), "WORDGAME_BACKEND_PAYLOAD_IV");
  EXPECT_EQ(Settings::EnvironmentName("geo.v2Key"), "WORDGAME_GEO_V2_KEY");
}

TEST_F(SettingsTest, TheCommandLineBeatsTheEnvironmentWhichBeatsTheFile) {
  WriteFile(R"({"backend": {"url": "https://file.example", "urlKey": "from-file", "port": 8080,
                "debug": true}, "top": "level"})");
  ScopedEnv env("WORDGAME_BACKEND_URL_KEY", "from-env");
  ScopedEnv empty("WORDGAME_BACKEND_URL", "");  // empty: the file's value stays
  EXPECT_EQ(Settings::Get("backend.url"), "https://file.example");
  EXPECT_EQ(Settings::Get("backend.urlKey"), "from-env");
  // Numbers and booleans in the file are handed out as text.
  EXPECT_EQ(Settings::Get("backend.port"), "8080");
  EXPECT_EQ(Settings::Get("backend.debug"), "true");
  EXPECT_EQ(Settings::Get("top"), "level");
  // An absent setting is nullopt, which callers can tell from an empty text.
  EXPECT_EQ(Settings::Get("backend.missing"), std::nullopt);
  Settings::SetOverride("backend.url", "http://127.0.0.1:9000");
  Settings::SetOverride("backend.urlKey", "from-command-line");
  EXPECT_EQ(Settings::Get("backend.url"), "http://127.0.0.1:9000");
  EXPECT_EQ(Settings::Get("backend.urlKey"), "from-command-line");
}

// Hostile files: each is logged with the file's name and without its text, the faulty part is
// ignored (a fault of the whole text ignores the file), and nothing escapes Get.
TEST_F(SettingsTest, AFaultyFileIsLoggedWithItsNameAndIgnoredWithoutQuotingIt) {
  // Well-formed JSON, as is deepObjects below, so only the depth can be the reason for refusing
  // it. Without a limit, a parser that recurses once per level could run out of stack.
  const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
  std::string deepObjects;
  for (int i = 0; i < 50'000; ++i)
    deepObjects += "{\"a\":";
  deepObjects += "1" + std::string(50'000, '}');
  struct Case {
    std::string text;
    const char* logged;
    std::optional<std::string> url;  // what backend.url reads afterwards
  };
  // Only the last case keeps its url, because there the fault lies in single settings. The number
  // 1e400 spoils the whole file, as a double ends near 1.8e308, so the valid url beside it is lost
  // too.
  const Case cases[] = {
      {R"({"backend": {"url": "SECRET-KEY-123" oops}})", "not valid JSON at byte", std::nullopt},
      {R"(["not", "an", "object"])", "not a JSON object", std::nullopt},
      {R"({"backend": {"url": "https://a.example", "urlKey": 1e400}})",
       "a number beyond the range of a double", std::nullopt},
      {deep, "nested deeper than 128 levels", std::nullopt},
      {deepObjects, "nested deeper than 128 levels", std::nullopt},
      {R"({"backend": {"url": "https://a.example", "urlKey": ["SECRET"], "payloadIv": null}})",
       "the setting \"backend.urlKey\" is neither", "https://a.example"},
  };
  for (const Case& c : cases) {
    // Starts before the file is written, so the message is caught whether the file is read at the
    // reset or at the first Get.
    base::ScopedLogCapture capture;
    WriteFile(c.text);
    std::optional<std::string> url;
    EXPECT_NO_THROW(url = Settings::Get("backend.url")) << c.logged;
    EXPECT_EQ(url, c.url) << c.logged;
    EXPECT_EQ(Settings::Get("backend.urlKey"), std::nullopt) << c.logged;
    EXPECT_TRUE(capture.Contains((dir_ / Settings::kFileName).string() + ": ")) << capture.Text();
    EXPECT_TRUE(capture.Contains(c.logged)) << capture.Text();
    // The word stands in the files at or near the fault, so a message that quoted the text there
    // would be noticed.
    EXPECT_FALSE(capture.Contains("SECRET")) << capture.Text();
  }
  base::ScopedLogCapture capture;
  WriteFile(R"({"backend": {"url": "https://a.example", "payloadIv": null}})");
  EXPECT_EQ(Settings::Get("backend.url"), "https://a.example");
  EXPECT_TRUE(capture.Contains("\"backend.payloadIv\" is neither")) << capture.Text();
  // No file at all is no error.
  std::filesystem::remove(dir_ / Settings::kFileName);
  Settings::Reset();
  // Drops the message about payloadIv, so the check for an empty log concerns the absent file
  // alone.
  capture.Clear();
  EXPECT_EQ(Settings::Get("backend.urlKey"), std::nullopt);
  EXPECT_EQ(capture.Text(), "");
}

TEST(ServiceUrlTest, HttpsOrTheLoopbackOnly) {
  // Host names of up to 253 characters, as the name system carries them.
  const std::string longest = "https://" + std::string(249, 'a') + ".com";
  const std::string tooLong = "https://" + std::string(250, 'a') + ".com";
  const std::string huge = "https://" + std::string(70'000, 'a') + ".com";
  struct Case {
    const char* url;
    bool ok;
  };
  // Plain http passes only for the loopback, given as a number, as a name or in IPv6 form. An
  // https address is still refused when it has a space, a user name, a query or a fragment.
  for (const Case& c :
       {Case{"https://game.example", true}, Case{"https://game.example:8443/api", true},
        Case{"http://127.0.0.1:8080", true}, Case{"http://localhost", true},
        Case{"http://[::1]:99", true}, Case{"http://game.example", false},
        Case{"ftp://game.example", false}, Case{"game.example", false}, Case{"", false},
        Case{"https://game.example/a b", false}, Case{"https://user:pw@game.example", false},
        Case{"https://game.example/?x=1", false}, Case{"https://game.example/#top", false},
        Case{longest.c_str(), true}, Case{tooLong.c_str(), false}, Case{huge.c_str(), false}}) {
    std::string why;
    EXPECT_EQ(ServiceUrl::Check(c.url, &why), c.ok) << c.url << ": " << why;
    if (!c.ok) {
      EXPECT_FALSE(why.empty()) << c.url;
      // An empty text is found in every string at position 0, so the check below would fail for
      // the empty address whatever the reason says.
      if (*c.url) {
        EXPECT_EQ(why.find(c.url), std::string::npos) << "the reason quotes the address";
      }
    }
  }
}

}  // namespace
}  // namespace platform
