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
  void WriteFile(const std::string& text) {
    std::ofstream(dir_ / Settings::kFileName) << text;
    Settings::Reset();
  }

  testsupport::TempDir dir_;
};

TEST_F(SettingsTest, VariableNamesFollowTheKeys) {
  EXPECT_EQ(Settings::EnvironmentName("backend.url"), "WORDGAME_BACKEND_URL");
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
  EXPECT_EQ(Settings::Get("backend.port"), "8080");
  EXPECT_EQ(Settings::Get("backend.debug"), "true");
  EXPECT_EQ(Settings::Get("top"), "level");
  EXPECT_EQ(Settings::Get("backend.missing"), std::nullopt);
  Settings::SetOverride("backend.url", "http://127.0.0.1:9000");
  Settings::SetOverride("backend.urlKey", "from-command-line");
  EXPECT_EQ(Settings::Get("backend.url"), "http://127.0.0.1:9000");
  EXPECT_EQ(Settings::Get("backend.urlKey"), "from-command-line");
}

TEST_F(SettingsTest, ABrokenFileIsIgnoredWithoutQuotingIt) {
  base::ScopedLogCapture capture;
  WriteFile(R"({"backend": {"urlKey": "SECRET-KEY-123" oops}})");
  EXPECT_EQ(Settings::Get("backend.urlKey"), std::nullopt);
  EXPECT_TRUE(capture.Contains("not valid JSON at byte"));
  EXPECT_FALSE(capture.Contains("SECRET"));
  WriteFile(R"(["not", "an", "object"])");
  EXPECT_EQ(Settings::Get("backend.urlKey"), std::nullopt);
  EXPECT_TRUE(capture.Contains("not a JSON object"));
  // No file at all is no error.
  std::filesystem::remove(dir_ / Settings::kFileName);
  Settings::Reset();
  capture.Clear();
  EXPECT_EQ(Settings::Get("backend.urlKey"), std::nullopt);
  EXPECT_EQ(capture.Text(), "");
}

TEST(ServiceUrlTest, HttpsOrTheLoopbackOnly) {
  struct Case {
    const char* url;
    bool ok;
  };
  for (const Case& c :
       {Case{"https://game.example", true}, Case{"https://game.example:8443/api", true},
        Case{"http://127.0.0.1:8080", true}, Case{"http://localhost", true},
        Case{"http://[::1]:99", true}, Case{"http://game.example", false},
        Case{"ftp://game.example", false}, Case{"game.example", false}, Case{"", false},
        Case{"https://game.example/a b", false}, Case{"https://user:pw@game.example", false},
        Case{"https://game.example/?x=1", false}, Case{"https://game.example/#top", false}}) {
    std::string why;
    EXPECT_EQ(ServiceUrl::Check(c.url, &why), c.ok) << c.url << ": " << why;
    if (!c.ok) {
      EXPECT_FALSE(why.empty()) << c.url;
      if (*c.url) {
        EXPECT_EQ(why.find(c.url), std::string::npos) << "the reason quotes the address";
      }
    }
  }
}

}  // namespace
}  // namespace platform
