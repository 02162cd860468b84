// The shipped string tables as the game reads them: every kept language loads through the
// localisation manager with the English keys, and every text formats with the arguments its
// English text takes, so no player meets "no_" + key for a shipped key.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "framework/storage/PathHelper.h"
#include "platform/Device.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/LocationMgr.h"
#include "tests/support/TempDir.h"

namespace contenttest {
namespace {

using TesselFramework::AllLanguage;
using TesselFramework::I18NMgr;

TEST(StringTablesRuntime, EveryKeptLanguageAnswersEveryEnglishKey) {
  testsupport::TempDir data;
  platform::Paths::SetDataDir(data.path());
  platform::Preferences::CloseShared();
  TesselFramework::PathHelper::Reset();
  platform::Device::SetLanguageOverride("en");
  TesselFramework::LocationMgr::ResetInstance();
  I18NMgr& mgr = I18NMgr::ResetInstance();

  // The English keys, each with the number of arguments its text takes.
  std::ifstream in(platform::Paths::ContentDir() / "Localization/English/strings.json");
  const nlohmann::json english = nlohmann::json::parse(in);
  const std::regex placeholder(R"(\{(\d+)[,:}])");
  std::vector<std::pair<std::string, int>> keys;
  for (const nlohmann::json& record : english) {
    const std::string text = record["data"];
    int count = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
      count = std::max(count, std::stoi((*it)[1]) + 1);
    }
    keys.emplace_back(record["key"], count);
  }
  ASSERT_GT(keys.size(), 600u);

  for (int value = 1; value <= 16; ++value) {
    const auto lan = static_cast<AllLanguage>(value);
    if (!TesselFramework::LocationMgr::CheckHasLanguage(lan)) continue;
    SCOPED_TRACE(MainGame::EnumMemberName(lan));
    mgr.LoadLanguageConfig(lan);
    ASSERT_TRUE(mgr.HasTable(lan));
    for (const auto& [key, count] : keys) {
      I18NMgr::Args args;
      for (int i = 0; i < count; ++i)
        args.emplace_back(i + 1);
      const std::string text = mgr.GetFormatLanguageStr(lan, key, args);
      EXPECT_NE(text, "no_" + key);
    }
  }
  platform::Device::ClearLanguageOverride();
  platform::Preferences::CloseShared();
  platform::Paths::Reset();
  TesselFramework::PathHelper::Reset();
}

}  // namespace
}  // namespace contenttest
