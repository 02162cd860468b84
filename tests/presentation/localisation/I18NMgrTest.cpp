// The language choice, the tables, lookups with their failure paths, language packs over the
// built-in texts, and the language switch.
#include "presentation/localisation/I18NMgr.h"

#include <gtest/gtest.h>

#include <string>

#include "base/DebugLog.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/logging/Log.h"
#include "platform/Preferences.h"
#include "tests/presentation/localisation/LocalisationFixture.h"

namespace presentationtest {
namespace {

using TesselFramework::EngineEventID;
using TesselFramework::EnumEventSystem;
using TesselFramework::EventArgs;
using TesselFramework::LocalizationString;
using TesselFramework::OnEvent;

// The tables are written before any manager exists. Each test sets its preferences first and then
// calls Start(), because the language is chosen at the start. English has one key more than
// Spanish, which lets the tests tell a fallback to English from a missing key.
class I18NMgrTest : public LocalisationFixture {
 protected:
  I18NMgrTest() {
    WriteTable(AllLanguage::English,
               {{"play", "Play"}, {"level_num", "Level {0}"}, {"only_en", "English only"}});
    WriteTable(AllLanguage::Spanish, {{"play", "Jugar"}, {"level_num", "Nivel {0}"}});
  }

  // Read from the preferences and not from the manager, so it shows what the next start will find.
  std::string SavedLanguage() { return platform::Preferences::S().GetString("save_lan"); }

  // As a member it listens for the whole test, so messages logged during Start() are caught too.
  base::ScopedLogCapture capture;
};

// The region is ignored, both codes for Indonesian are taken, and a device language the game does
// not have becomes English. The choice is saved at once, by name and not by code.
TEST_F(I18NMgrTest, TheFirstStartTakesTheDeviceLanguage) {
  struct Case {
    const char* locale;
    AllLanguage language;
    const char* saved;
  };
  const Case cases[] = {
      {"id", AllLanguage::Indonesian, "Indonesian"},
      {"in-ID", AllLanguage::Indonesian, "Indonesian"},
      {"ja-JP", AllLanguage::English, "English"},
      {"pt-BR", AllLanguage::Portuguese, "Portuguese"},
      {"tr", AllLanguage::Turkish, "Turkish"},
      {"th", AllLanguage::Thai, "Thai"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // The row before has saved its language, and a saved choice would win over the device's.
    platform::Preferences::S().DeleteKey("save_lan");
    ASSERT_TRUE(platform::Device::SetLanguageOverride(c.locale));
    I18NMgr& mgr = Start();
    EXPECT_EQ(mgr.language(), c.language);
    EXPECT_EQ(SavedLanguage(), c.saved);
  }
  // Both "id" and "in" are read, but "in" is the one given back.
  EXPECT_EQ(I18NMgr::GetLanCode(AllLanguage::Indonesian), "in");
}

// An unknown saved name is treated as no choice: the device decides, and its language overwrites
// the bad value.
TEST_F(I18NMgrTest, ASavedChoiceWinsOverTheDeviceUnlessItNamesNoLanguage) {
  platform::Device::SetLanguageOverride("es");
  platform::Preferences::S().SetString("save_lan", "French");
  EXPECT_EQ(Start().language(), AllLanguage::French);
  EXPECT_EQ(SavedLanguage(), "French");

  platform::Preferences::S().SetString("save_lan", "Klingon");
  EXPECT_EQ(Start().language(), AllLanguage::Spanish);
  EXPECT_EQ(SavedLanguage(), "Spanish");
}

TEST_F(I18NMgrTest, CodesMapBothWaysAndAreCaseSensitive) {
  const std::pair<const char*, AllLanguage> codes[] = {
      {"en", AllLanguage::English},    {"id", AllLanguage::Indonesian},
      {"in", AllLanguage::Indonesian}, {"vi", AllLanguage::Vietnamese},
      {"it", AllLanguage::Italian},    {"EN", AllLanguage::Unknown},
      {"", AllLanguage::Unknown},      {"xx", AllLanguage::Unknown},
  };
  for (const auto& [code, lan] : codes)
    EXPECT_EQ(I18NMgr::GetLanguageByCode(code), lan) << code;
  // Values 1 to 16 must each survive the way to a code and back. Indonesian does so because "in"
  // is also read. Unknown and 17, just past the end, give an empty code.
  for (int value = 1; value <= 16; ++value) {
    const auto lan = static_cast<AllLanguage>(value);
    const std::string code = I18NMgr::GetLanCode(lan);
    EXPECT_EQ(code.size(), 2u);
    EXPECT_EQ(I18NMgr::GetLanguageByCode(code), lan) << code;
  }
  EXPECT_EQ(I18NMgr::GetLanCode(AllLanguage::Unknown), "");
  EXPECT_EQ(I18NMgr::GetLanCode(static_cast<AllLanguage>(17)), "");
}

// At the start the current language is loaded; Spanish is read at its first lookup and then kept.
// That is why the rewritten file goes unseen until ResetConfig drops the table.
TEST_F(I18NMgrTest, TablesLoadWhenFirstNeeded) {
  I18NMgr& mgr = Start();
  EXPECT_TRUE(mgr.HasTable(AllLanguage::English));
  EXPECT_FALSE(mgr.HasTable(AllLanguage::Spanish));
  EXPECT_EQ(mgr.GetFormatLanguageStr(AllLanguage::Spanish, "play"), "Jugar");
  EXPECT_TRUE(mgr.HasTable(AllLanguage::Spanish));

  // A dropped table is read again from the resource.
  WriteTable(AllLanguage::Spanish, {{"play", "Juega"}});
  EXPECT_EQ(mgr.GetFormatLanguageStr(AllLanguage::Spanish, "play"), "Jugar");
  mgr.ResetConfig(AllLanguage::Spanish);
  EXPECT_EQ(mgr.GetFormatLanguageStr(AllLanguage::Spanish, "play"), "Juega");
}

// A key missing from a table that exists gives "no_" and the key, even when English has it.
// English steps in when the whole table is missing.
TEST_F(I18NMgrTest, LookupsFormatAndFailToNoKeyNeverToEnglishForAnExistingTable) {
  platform::Preferences::S().SetString("save_lan", "Spanish");
  I18NMgr& mgr = Start();
  const std::string twelve = "12";
  EXPECT_EQ(mgr.GetCurrentLanguageStr("level_num", {twelve}), "Nivel 12");
  EXPECT_EQ(mgr.GetCurrentLanguageStr("level_num", {12}), "Nivel 12");
  EXPECT_EQ(mgr.GetCurrentLanguageStr("level_num"), "Nivel {0}");  // no arguments: as stored
  EXPECT_EQ(mgr.GetCurrentLanguageStr("only_en"), "no_only_en");
  EXPECT_TRUE(capture.Contains("no language key:only_en"));

  // German has no table: English answers, and each attempt says the table is missing.
  EXPECT_EQ(mgr.GetFormatLanguageStr(AllLanguage::German, "only_en"), "English only");
  EXPECT_TRUE(capture.Contains("no German config!!!"));
}

// Three ways to fail: a second argument that was not given, a placeholder that is no number, and
// an index too large for 32 bits. Each gives the no-key text and a log line in place of an
// exception. An empty text counts as missing as well.
TEST_F(I18NMgrTest, AFormatThatDoesNotFitItsArgumentsShowsNoKey) {
  WriteTable(
      AllLanguage::English,
      {{"two", "{0} and {1}"}, {"brace", "{name}"}, {"empty", ""}, {"big", "{99999999999}"}});
  I18NMgr& mgr = Start();
  const std::string one = "x";
  for (const char* key : {"two", "brace", "big"}) {
    // Cleared for each key, so the message found must belong to this one.
    capture.Clear();
    EXPECT_EQ(mgr.GetCurrentLanguageStr(key, {one}), std::string("no_") + key);
    EXPECT_TRUE(capture.Contains(std::string("i18n error key=") + key + ":")) << key;
  }
  EXPECT_EQ(mgr.GetCurrentLanguageStr("empty"), "no_empty");
}

// A table that is cut off and one without entries both end in the English text. A repeated key
// does less harm: the first text stays, the repeat is logged, and the entries after it still load.
TEST_F(I18NMgrTest, BrokenAndRepeatingTablesNeverCrash) {
  WriteRaw(AllLanguage::Spanish, "[{\"key\":");  // cut off
  WriteRaw(AllLanguage::French, "[]");
  WriteTable(AllLanguage::German, {{"play", "Spielen"}, {"play", "Los"}, {"next", "Weiter"}});
  I18NMgr& mgr = Start();
  EXPECT_EQ(mgr.GetFormatLanguageStr(AllLanguage::Spanish, "play"), "Play");
  EXPECT_FALSE(mgr.HasTable(AllLanguage::Spanish));
  EXPECT_EQ(mgr.GetFormatLanguageStr(AllLanguage::French, "play"), "Play");
  EXPECT_EQ(mgr.GetFormatLanguageStr(AllLanguage::German, "play"), "Spielen");
  EXPECT_EQ(mgr.GetFormatLanguageStr(AllLanguage::German, "next"), "Weiter");
  EXPECT_TRUE(capture.Contains("first key=play"));
}

// A damaged table is named once, without its bytes, however often its language is asked for.
TEST_F(I18NMgrTest, ADamagedTableIsLoggedOnceWithItsName) {
  // The escape character and the word are there to be searched for: neither may reach the log.
  WriteRaw(AllLanguage::Spanish, "[{\"key\": \x1b[2J secret");
  I18NMgr& mgr = Start();
  // Every lookup must still answer in English; just the message is not repeated.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(mgr.GetFormatLanguageStr(AllLanguage::Spanish, "play"), "Play");
  const std::string text = capture.Text();
  const std::string named = "i18n table Localization/Spanish/strings cannot be read";
  EXPECT_NE(text.find(named), std::string::npos) << text;
  // The first and the last match are at the same place, so the message is there exactly once.
  EXPECT_EQ(text.find(named), text.rfind(named)) << text;
  EXPECT_EQ(text.find("json to obj error"), text.rfind("json to obj error")) << text;
  EXPECT_EQ(text.find("secret"), std::string::npos) << text;
  EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
}

// A pack text goes before the built-in one, may add new keys, and touches its own language alone,
// so English still says "Play". When a key is repeated within the pack, the first text counts.
TEST_F(I18NMgrTest, PackTextsOverrideTheBuiltInOnesUnlessTheyDoNotFit) {
  platform::Preferences::S().SetString("save_lan", "Spanish");
  I18NMgr& mgr = Start();
  // The pack's code is in capitals and still finds Spanish, unlike the case-sensitive
  // GetLanguageByCode.
  LocationMgr::S().AddNetLanStrings(
      "ES", std::vector<LocalizationString>{{"play", "¡Juega!"},
                                            {"pack_only", "Nuevo"},
                                            {"level_num", "Nivel {0} de {1}"},
                                            {"play", "repeated, not used"}});
  EXPECT_EQ(mgr.GetCurrentLanguageStr("play"), "¡Juega!");
  EXPECT_EQ(mgr.GetCurrentLanguageStr("pack_only"), "Nuevo");
  EXPECT_EQ(mgr.GetFormatLanguageStr(AllLanguage::English, "play"), "Play");

  // The pack's text wants two arguments: the built-in text stands.
  TesselFramework::Log::set_CurLogFlag(TesselFramework::Log::ALL);
  EXPECT_EQ(mgr.GetCurrentLanguageStr("level_num", {std::string("3")}), "Nivel 3");
  // The failure is logged even though the player sees a good text, so a bad pack can be noticed.
  EXPECT_TRUE(capture.Contains("i18n cache error key=level_num:"));
}

// Choosing the current language again sends nothing. A real change sends one event, saves the name
// and loads the table, so listeners can look up texts in the new language.
TEST_F(I18NMgrTest, SwitchingSendsOneEventSavesAndLoads) {
  I18NMgr& mgr = Start();
  int events = 0;
  auto count = [&events](int32_t, EventArgs&) { ++events; };
  // Kept in a variable because the same listener is needed again to unregister it.
  OnEvent listener(count);
  EnumEventSystem::S().Register(EngineEventID::OnLanguageChange, listener);

  mgr.ChangeLanguage(AllLanguage::English);
  EXPECT_EQ(events, 0);
  mgr.ChangeLanguage(AllLanguage::Spanish);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(SavedLanguage(), "Spanish");
  EXPECT_TRUE(mgr.HasTable(AllLanguage::Spanish));
  EXPECT_TRUE(capture.Contains("change language:Spanish"));
  EXPECT_EQ(Start().language(), AllLanguage::Spanish);  // the next run keeps it

  // The setter saves without an event.
  I18NMgr::S().set_language(AllLanguage::French);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(SavedLanguage(), "French");
  // The listener refers to a local counter, so it must be taken off before the test returns.
  EnumEventSystem::S().UnRegister(EngineEventID::OnLanguageChange, listener);
}

// A resource path loses its extension, as resources are looked up without one. A path in the data
// folder keeps it, and the last argument has the language's folder created as well.
TEST_F(I18NMgrTest, PathsAndTestTables) {
  EXPECT_EQ(I18NMgr::GetLocalizationResourcesFilePath(AllLanguage::Spanish, "level_info.json"),
            "Localization/Spanish/level_info");
  const std::string persist =
      I18NMgr::GetLocalizationPersistFilePath(AllLanguage::Malaysia, "dc.json", true);
  EXPECT_EQ(persist, (dataDir() / "Localization" / "Malaysia" / "dc.json").string());
  EXPECT_TRUE(std::filesystem::is_directory(dataDir() / "Localization" / "Malaysia"));

  I18NMgr& mgr = Start();
  // Without a file the load leaves a log line and no table, and it can simply be tried again once
  // strings_new.json exists.
  mgr.LoadTestLanFile(AllLanguage::English);
  EXPECT_FALSE(mgr.HasTestTable(AllLanguage::English));
  EXPECT_TRUE(capture.Contains("no English test config!!!"));
  WriteTable(AllLanguage::English, {{"play", "Play now"}}, "strings_new.json");
  mgr.LoadTestLanFile(AllLanguage::English);
  EXPECT_TRUE(mgr.HasTestTable(AllLanguage::English));
  EXPECT_EQ(mgr.GetCurrentLanguageStr("play"), "Play");  // nothing reads the test tables
}

}  // namespace
}  // namespace presentationtest
