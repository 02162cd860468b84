/*
 * Builds the ordered list of save records once, on first use, and answers lookups in it. Rows are
 * appended in load order, then a last pass numbers them and works out their saved file names.
 * SaveDataMgr takes the rows one by one in the same order, so a row added or moved here needs the
 * same change there. The language table also fixes the index of each per-language handler.
 */
#include "playerdata/SaveRecordCatalogue.h"

#include <algorithm>
#include <iterator>

#include "framework/storage/SerializeHelper.h"

namespace MainGame {
namespace {

// The order carries meaning. English has to stay first because index 0 is the fallback, and the
// first three entries are also the special-topic languages. A new language shifts the numbers of
// all rows after its own.
constexpr RecordLanguage kLevelLanguages[] = {
    {AllLanguage::English, "en"},    {AllLanguage::Spanish, "es"}, {AllLanguage::Portuguese, "pt"},
    {AllLanguage::Indonesian, "in"}, {AllLanguage::French, "fr"},  {AllLanguage::Malaysia, "ms"},
    {AllLanguage::Russian, "ru"},    {AllLanguage::Turkish, "tr"}, {AllLanguage::Polish, "pl"},
    {AllLanguage::Ukrainian, "uk"},  {AllLanguage::German, "de"},  {AllLanguage::Romanian, "ro"},
    {AllLanguage::Bulgarian, "bg"},  {AllLanguage::Italian, "it"},
};
// A view of the first three entries above, not a copy: English, Spanish and Portuguese.
constexpr std::span<const RecordLanguage> kThemeLanguages(kLevelLanguages, 3);

std::vector<SaveRecordInfo> BuildRecords() {
  std::vector<SaveRecordInfo> rows;
  // A record of its own: `fileName` empty for the class's default name; `cloud` true for the
  // key "m_<class>_Handler".
  auto add = [&](std::string recordClass, std::string fileName, bool cloud, bool encry = true) {
    SaveRecordInfo info;
    info.recordClass = std::move(recordClass);
    info.fileName = std::move(fileName);
    info.encry = encry;
    // The key is built from info.recordClass because the parameter was moved from above.
    if (cloud) info.netDataKey = "m_" + info.recordClass + "_Handler";
    rows.push_back(std::move(info));
  };
  auto perLanguage = [&](const std::string& recordClass, std::span<const RecordLanguage> languages,
                         std::string_view suffix, bool cloud) {
    for (const RecordLanguage& language : languages) {
      SaveRecordInfo info;
      info.recordClass = recordClass;
      // The file name uses the short code but the cloud key uses the enum member's name: Spanish
      // levels are stored as "es_level" under the key "m_SaveProgressData_Spanish_Handler".
      // Renaming a member would therefore change its cloud key.
      info.fileName = std::string(language.code) + std::string(suffix);
      info.language = language.language;
      if (cloud) {
        info.netDataKey =
            "m_" + recordClass + "_" + EnumMemberName(language.language) + std::string("_Handler");
      }
      rows.push_back(std::move(info));
    }
  };

  add("GameData", "", true);
  add("AdData", "", true);
  add("ForAnalyseData", "", false);
  // Each call adds all its languages before the next class starts: levels take rows 4 to 17, daily
  // challenges 18 to 31 and special topics 32 to 34.
  perLanguage("SaveProgressData", kLevelLanguages, "_level", true);
  perLanguage("DCData", kLevelLanguages, "_dc", true);
  perLanguage("ThemeSaveData", kThemeLanguages, "_theme", false);
  add("AccountData", "usr_account", true);
  add("RankData", "usr_rk", true);
  add("DailyTaskData", "user_dailytask", true);
  add("StampSaveData", "stamp_sys", true);
  add("TournamentSaveData", "tournament", true);
  // The last argument turns enciphering off, for this record alone.
  add("TournamentRobotSaveData", "tournament_robots", false, false);
  add("NewAchieveSaveData", "new_task", true);
  add("HalloweenData", "halloween_data", false);
  add("ChristmasData", "christmas_data", false);
  add("FunctionData", "function_data", true);
  add("IAPData", "iap_data", true);
  add("DailySignData", "dailySign_data", false);
  add("BidAdData", "bid_ad_data", false);
  add("GardenData", "garden_data", false);
  add("PetData", "pet_data", false);
  add("SunLightBTData", "sunlightBT_data", false);
  // The handler table: the hidden temple first, then the records marked for registration by
  // type, in declaration order; each stored under its class's full name.
  for (const char* byType : {"HiddenTempleData", "HangManData", "ThxSaveData",
                             "HangManLevelProgress", "SearchGameData"}) {
    add(byType, "MainGame." + std::string(byType), false);
    // add has just appended the row, so back() is the one to mark.
    rows.back().byType = true;
  }

  // This pass runs last because the row number needs the final position and the default name needs
  // both class and enciphering. AccountData, at index 34, becomes row 35 and keeps "usr_account";
  // GameData has no given name and gets the default.
  for (size_t i = 0; i < rows.size(); ++i) {
    SaveRecordInfo& info = rows[i];
    info.row = static_cast<int32_t>(i + 1);
    info.savedName = info.fileName.empty() ? TesselFramework::SerializeHelper::GetDefaultFileName(
                                                 info.ClassFullName(), info.encry)
                                           : info.fileName;
  }
  return rows;
}

}  // namespace

std::span<const RecordLanguage> SaveRecordCatalogue::LevelLanguages() {
  return kLevelLanguages;
}

std::span<const RecordLanguage> SaveRecordCatalogue::ThemeLanguages() {
  return kThemeLanguages;
}

size_t SaveRecordCatalogue::LevelLanguageIndex(AllLanguage language) {
  auto found =
      std::find_if(std::begin(kLevelLanguages), std::end(kLevelLanguages),
                   [&](const RecordLanguage& entry) { return entry.language == language; });
  if (found == std::end(kLevelLanguages)) return 0;
  // The distance from the start is the index, for example 8 for Polish.
  return static_cast<size_t>(found - std::begin(kLevelLanguages));
}

const std::vector<SaveRecordInfo>& SaveRecordCatalogue::Records() {
  // A local static is built once, even with several threads calling, and never changes afterwards,
  // so pointers and references to its rows stay valid.
  static const std::vector<SaveRecordInfo> records = BuildRecords();
  return records;
}

const SaveRecordInfo* SaveRecordCatalogue::FindBySavedName(std::string_view savedName) {
  for (const SaveRecordInfo& info : Records()) {
    // The comparison uses savedName, not fileName, so records stored under a default name are
    // found too.
    if (info.savedName == savedName) return &info;
  }
  return nullptr;
}

}  // namespace MainGame
