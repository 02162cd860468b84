#pragma once
// I18NMgr: the player's language and every localised text.
//
//   I18NMgr::S().GetCurrentLanguageStr("level_num", {std::string("12")});   // "Level 12"
//   I18NMgr::S().ChangeLanguage(AllLanguage::Spanish);   // every translated text refreshes
//
// Choosing the language (Init, once; the first access runs it): the member name saved under
// "save_lan" in the preference store, else the device language (the `--lang` option or the
// locale, through AndroidNativeHelper), which is then saved; a device language the game does not
// know gives English. The fallback (English) table and the current one are loaded at once.
//
// Tables: "Localization/<member name>/strings" among the built-in texts (LoadBuiltInText), a
// JSON array of {"key", "data"}, loaded when a language is first asked for and kept. A missing
// table logs "no <member> config!!!" (unfiltered) on each attempt; an unreadable or empty one
// logs its parse error (without its text) and "i18n table <path> cannot be read; <member> texts
// come from English instead" once, and is not read again; either way the language has no table
// and its lookups use English. A
// repeated key keeps its first text and the table logs it once (the shipped tables are checked
// for repeats when the game is built).
//
// Lookup (GetFormatLanguageStr):
//  1. the language's table (loaded on demand), else English's when the language has none; a key
//     missing from an existing table is NOT looked up in English;
//  2. with at least one argument the text is formatted: "{n}" becomes the text of argument n
//     (base::Format, our own composite formatting, never printf); a text whose placeholders do
//     not fit the arguments logs "i18n error key=<key>:<why>" (Error) and gives no result;
//  3. a downloaded language pack (LocationMgr::cacheAllLanguageDic) holding the key replaces the
//     result, formatted the same way; a pack text that does not fit logs "i18n cache error
//     key=<key>:<why>" (Framework_ERROR) and the built-in text stands;
//  4. no (or an empty) result logs "no language key:<key>" (Error) and gives "no_" + key.
// So a player never sees a crash or an empty text, only "no_" + key for a fault.
//
// ChangeLanguage(lan) stores and saves the new language, loads its table, sends
// EngineEventID::OnLanguageChange (the translated texts and images refresh in that call, so the
// whole screen changes in the same frame) and logs "change language:<member>". The same language
// again does nothing. Writing `language` directly saves without loading or an event.
//
// Main thread only.
#include <any>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/TSingleton.h"
#include "presentation/localisation/AllLanguage.h"
#include "presentation/localisation/LocalizationString.h"

namespace TesselFramework {

using MainGame::AllLanguage;

class I18NMgr : public TSingleton<I18NMgr> {
 public:
  using Args = std::vector<std::any>;

  static constexpr const char* m_StringsFileName = "strings.json";
  static constexpr const char* m_LanSaveKey = "save_lan";
  static constexpr const char* m_TestStringsFileName = "strings_new.json";

  void OnSingletonInit() override;

  AllLanguage language() const { return m_Language; }
  void set_language(AllLanguage value);

  void Init();
  // The device language: its code lower-cased, mapped by GetLanguageByCode; the fallback for an
  // empty or unknown code. Logs "[language]=android:<code>".
  AllLanguage GetAndroidLanguage();
  AllLanguage GetDeviceLanguage() { return GetAndroidLanguage(); }
  void InitGameLanguage();
  void SetFallBackLanguage(AllLanguage lan) { m_FallBackLanguage = lan; }

  // "en" -> English ...; "id" and "in" -> Indonesian; anything else (also "EN") -> Unknown.
  static AllLanguage GetLanguageByCode(std::string_view code);
  // "en" ... "it" for English .. Italian (Indonesian is "in"); empty for any other value.
  static std::string GetLanCode(AllLanguage lan);
  // "Localization/<member>/<fileName without its last extension>".
  static std::string GetLocalizationResourcesFilePath(AllLanguage lan, std::string_view fileName);
  // "<data folder>/Localization/<member>/<fileName>"; the folder is made when `create` is set.
  static std::string GetLocalizationPersistFilePath(AllLanguage lan, std::string_view fileName,
                                                    bool create);

  void LoadLanguageConfig(AllLanguage lan);
  // Forgets the language's table; the next lookup reads it again.
  void ResetConfig(AllLanguage lan);
  void ChangeLanguage(AllLanguage lan);

  std::string GetFormatLanguageStr(AllLanguage lan, const std::string& key, const Args& args = {});
  std::string GetCurrentLanguageStr(const std::string& key, const Args& args = {});

  // The alternative table "strings_new.json" of a language (for translators' checks); nothing
  // in the game reads it.
  void LoadTestLanFile(AllLanguage lan);

  bool HasTable(AllLanguage lan) const { return m_AllLanguageDic.count(lan) > 0; }
  bool HasTestTable(AllLanguage lan) const { return m_TestLanDic.count(lan) > 0; }

 private:
  // Reads and parses one table into `into` (unless already there); `missingFormat` names the
  // "no {0} config!!!" line.
  void LoadTable(std::map<AllLanguage, LocalizationTable>& into, AllLanguage lan,
                 std::string_view fileName, std::string_view missingFormat);
  const LocalizationTable* Find(AllLanguage lan) const;

  AllLanguage m_FallBackLanguage = AllLanguage::English;
  AllLanguage m_Language = AllLanguage::English;
  std::map<AllLanguage, LocalizationTable> m_AllLanguageDic;
  bool m_Inited = false;
  std::map<AllLanguage, LocalizationTable> m_TestLanDic;
  std::set<std::string> m_DamagedTables;  // reported once, never read again
};

}  // namespace TesselFramework
