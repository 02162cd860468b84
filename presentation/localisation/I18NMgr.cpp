/*
 * Turns a text key into the player's text and keeps the language choice behind it. LoadTable reads
 * built-in string tables into one map per file kind, and lookups reach the main map through Find,
 * loading a table on a miss. The chosen language lives both in m_Language and, as a member name,
 * in the preferences; set_language writes the two together. OnSingletonInit runs Init, so language
 * and fallback table are settled before a caller's first lookup. Downloaded packs held by
 * LocationMgr are laid over the built-in text at lookup time.
 */
#include "presentation/localisation/I18NMgr.h"

#include <array>
#include <exception>
#include <optional>

#include "base/CaseMap.h"
#include "base/DebugLog.h"
#include "base/Format.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/logging/Log.h"
#include "framework/net/AndroidNativeHelper.h"
#include "framework/storage/IOHelper.h"
#include "framework/storage/JsonHelper.h"
#include "framework/storage/PathHelper.h"
#include "platform/Preferences.h"
#include "presentation/localisation/BuiltInText.h"
#include "presentation/localisation/LocationMgr.h"

namespace TesselFramework {
namespace {

// By AllLanguage value, 1 .. 16.
constexpr std::array<const char*, 17> kLanCodes = {"",   "en", "es", "in", "pt", "fr",
                                                   "vi", "ms", "tr", "ru", "th", "pl",
                                                   "uk", "de", "ro", "bg", "it"};

// A value without a member name gives its number as text, so paths and log lines built from it are
// never left with a gap: 99 would give "99".
std::string MemberName(AllLanguage lan) {
  const char* name = MainGame::EnumMemberName(lan);
  return name != nullptr ? name : std::to_string(static_cast<int32_t>(lan));
}

// Without arguments the text skips base::Format, so braces in it are shown as written and cannot
// raise a format error.
std::string FormatText(const std::string& text, const I18NMgr::Args& args) {
  return args.empty() ? text : base::Format(text, args);
}

}  // namespace

void I18NMgr::OnSingletonInit() {
  TSingleton::OnSingletonInit();
  Init();
}

// Stores the member name, which Init reads back through AllLanguageFromName; renaming an enum
// member therefore makes choices saved under the old name unreadable.
void I18NMgr::set_language(AllLanguage value) {
  m_Language = value;
  platform::Preferences::S().SetString(m_LanSaveKey, MemberName(value));
}

void I18NMgr::Init() {
  if (m_Inited) return;
  // Set before the work below, so a nested call returns at once instead of loading twice.
  m_Inited = true;
  const std::string saved = platform::Preferences::S().GetString(m_LanSaveKey);
  // An empty preference and a name that no longer parses end the same way: the device language is
  // taken and saved over it.
  const std::optional<AllLanguage> parsed =
      saved.empty() ? std::nullopt : MainGame::AllLanguageFromName(saved);
  if (parsed) {
    // Assigned directly because the store already holds this name.
    m_Language = *parsed;
  } else {
    set_language(GetAndroidLanguage());
  }
  // When both languages are the same, the second call finds the table in the map and returns.
  LoadLanguageConfig(m_FallBackLanguage);
  LoadLanguageConfig(m_Language);
  Log::i("[language]=" + MemberName(m_Language), Log::Framework);
}

AllLanguage I18NMgr::GetAndroidLanguage() {
  const std::string code =
      base::ToLowerInvariant(AndroidNativeHelper::S().GetLanguageFromResources());
  Log::i("[language]=android:" + code, Log::Normal);
  if (!code.empty()) {
    const AllLanguage lan = GetLanguageByCode(code);
    if (lan != AllLanguage::Unknown) return lan;
  }
  return m_FallBackLanguage;
}

// Replaces a saved choice with the device language. No event is sent, and the table is loaded by
// the first lookup that needs it.
void I18NMgr::InitGameLanguage() {
  set_language(GetAndroidLanguage());
}

AllLanguage I18NMgr::GetLanguageByCode(std::string_view code) {
  // kLanCodes knows Indonesian by the older code "in", so the newer "id" is mapped by hand.
  if (code == "id") return AllLanguage::Indonesian;
  // Starts at 1 because slot 0 holds "", which an empty code would match. The index is the enum
  // value: "es" matches at 2, Spanish.
  for (size_t i = 1; i < kLanCodes.size(); ++i) {
    if (code == kLanCodes[i]) return static_cast<AllLanguage>(i);
  }
  return AllLanguage::Unknown;
}

std::string I18NMgr::GetLanCode(AllLanguage lan) {
  // The signed type lets a negative value fail the range check before it is turned into an array
  // index.
  const auto index = static_cast<int32_t>(lan);
  if (index < 1 || index >= static_cast<int32_t>(kLanCodes.size())) return {};
  return kLanCodes[static_cast<size_t>(index)];
}

std::string I18NMgr::GetLocalizationResourcesFilePath(AllLanguage lan, std::string_view fileName) {
  // LoadBuiltInText wants no extension: English with "strings.json" gives
  // "Localization/English/strings".
  return PathHelper::FileNameWithoutSuffix(
      base::Format("Localization/{0}/{1}", MemberName(lan), std::string(fileName)));
}

std::string I18NMgr::GetLocalizationPersistFilePath(AllLanguage lan, std::string_view fileName,
                                                    bool create) {
  std::string data = PathHelper::persistentDataPath();
  // Trailing slashes go first, so "/data/" gives "/data/Localization/English" and not a double
  // slash.
  while (!data.empty() && data.back() == '/')
    data.pop_back();
  const std::string folder = base::Format("{0}/Localization/{1}", data, MemberName(lan));
  IOHelper::CheckDir(folder, create);
  return folder + "/" + std::string(fileName);
}

// The table enters the map only as the last step, so every failure before it leaves no entry and
// Find keeps returning null for that language.
void I18NMgr::LoadTable(std::map<AllLanguage, LocalizationTable>& into, AllLanguage lan,
                        std::string_view fileName, std::string_view missingFormat) {
  if (into.count(lan) > 0) return;
  const std::string path = GetLocalizationResourcesFilePath(lan, fileName);
  // A damaged table is read and reported once; its language's lookups go to English meanwhile.
  if (m_DamagedTables.count(path) > 0) return;
  const std::optional<std::string> text = LoadBuiltInText(path);
  if (!text) {
    base::DebugLogError(base::Format(missingFormat, MemberName(lan)));
    return;
  }
  const std::optional<std::vector<LocalizationString>> records =
      JsonHelper::ToObject<std::vector<LocalizationString>>(*text);
  // An empty list is refused like an unreadable one: stored, it would count as an existing table
  // and stop the lookups from going to the fallback.
  if (!records || records->empty()) {
    m_DamagedTables.insert(path);
    base::DebugLogError("i18n table " + path + (records ? " is empty" : " cannot be read") + "; " +
                        MemberName(lan) + " texts come from " + MemberName(AllLanguage::English) +
                        " instead");
    return;
  }
  LocalizationTable table;
  table.reserve(records->size());
  size_t repeated = 0;
  std::string firstRepeated;
  for (const LocalizationString& record : *records) {
    // emplace leaves an existing key alone and reports false, and only then does the counter move.
    // Keys a, b, a, b give repeated = 2 and firstRepeated = "a".
    if (!table.emplace(record.key, record.data).second && repeated++ == 0) {
      firstRepeated = record.key;
    }
  }
  if (repeated > 0) {
    Log::e(base::Format("i18n {0} table repeats {1} key(s), first key={2}; first texts kept",
                        MemberName(lan), repeated, firstRepeated));
  }
  into.emplace(lan, std::move(table));
}

void I18NMgr::LoadLanguageConfig(AllLanguage lan) {
  LoadTable(m_AllLanguageDic, lan, m_StringsFileName, "no {0} config!!!");
}

void I18NMgr::LoadTestLanFile(AllLanguage lan) {
  LoadTable(m_TestLanDic, lan, m_TestStringsFileName, "no {0} test config!!!");
}

// A path listed in m_DamagedTables stays listed, so that table is not read again after a reset.
void I18NMgr::ResetConfig(AllLanguage lan) {
  m_AllLanguageDic.erase(lan);
}

// The pointer leads into the map: loading other languages leaves it valid, ResetConfig of this
// language does not.
const LocalizationTable* I18NMgr::Find(AllLanguage lan) const {
  auto it = m_AllLanguageDic.find(lan);
  return it == m_AllLanguageDic.end() ? nullptr : &it->second;
}

void I18NMgr::ChangeLanguage(AllLanguage lan) {
  if (lan == m_Language) return;
  set_language(lan);
  LoadLanguageConfig(lan);
  // Sent after the language and its table are in place, since listeners look up their new texts
  // during this call.
  EnumEventSystem::S().Send(EngineEventID::OnLanguageChange);
  Log::i("change language:" + MemberName(lan), Log::Normal);
}

std::string I18NMgr::GetFormatLanguageStr(AllLanguage lan, const std::string& key,
                                          const Args& args) {
  std::optional<std::string> result;
  // Built-in table and pack each have their own try block, so a bad text in one still lets the
  // other supply the result.
  try {
    const LocalizationTable* table = Find(lan);
    if (table == nullptr) {
      LoadLanguageConfig(lan);
      table = Find(lan);
    }
    // The fallback is only looked up here, not loaded; it has a table because Init loaded it.
    if (table == nullptr) table = Find(m_FallBackLanguage);
    if (table != nullptr) {
      auto it = table->find(key);
      if (it != table->end()) result = FormatText(it->second, args);
    }
  } catch (const std::exception& e) {
    Log::e("i18n error key=" + key + ":" + e.what());
    result.reset();
  }
  try {
    const auto& packs = LocationMgr::S().cacheAllLanguageDic();
    // Searched by the requested language even when the text above came from the fallback, so a
    // pack can serve a language that has no built-in table.
    auto pack = packs.find(lan);
    if (pack != packs.end()) {
      auto it = pack->second.find(key);
      // If formatting throws, the assignment does not happen and the earlier result is kept.
      if (it != pack->second.end()) result = FormatText(it->second, args);
    }
  } catch (const std::exception& e) {
    Log::ErrorLog_FrameWork("i18n cache error key=" + key + ":" + e.what());
  }
  if (result && !result->empty()) return *result;
  Log::e("no language key:" + key);
  return "no_" + key;
}

std::string I18NMgr::GetCurrentLanguageStr(const std::string& key, const Args& args) {
  return GetFormatLanguageStr(m_Language, key, args);
}

}  // namespace TesselFramework
