/*
 * Creates the save-record handlers in step with the catalogue, loads them and hands out their
 * records. Named handlers load one by one as they are added, while the handler table is filled
 * first and loaded in a second pass. m_Owned holds the handlers themselves; the typed members,
 * m_Named, m_TableEntries and m_DataDic only point to them. Getters go through the handler on each
 * call, so they need the set-up to have reached that handler.
 */
#include "playerdata/SaveDataMgr.h"

#include <stdexcept>

#include "playerdata/NetSaveDataMgr.h"
#include "playerdata/PlayerDataHost.h"
#include "presentation/tweens/VibrationMgr.h"

namespace MainGame {

using TesselFramework::DataClassHandler;
using TesselFramework::IDataClassHandler;

void SaveDataMgr::OnSingletonInit() {
  TesselFramework::DataUploadHook::Install(
      [](const std::string& key, std::shared_ptr<TesselFramework::IDataClass> record) {
        NetSaveDataMgr::S().TryUploadSaveData(key, std::move(record));
      });
  // The haptics switch is the player record's.
  TesselFramework::VibrationMgr::ConnectSwitch(
      [] { return S().GetGameData().vibrationEnable; },
      [](bool value) { S().GetGameData().SetVibrationEnable(value); });

  // 1. The named handlers, rows 1 .. 50.
  AddNamed(m_GameData_Handler);
  AddNamed(m_AdData_Handler);
  AddNamed(m_ForAnalyseData_Handler);
  // The list gets its full size before the loop because AddNamed keeps a reference to the slot
  // while the record loads. A slot's index is the language's position in the catalogue, which the
  // getters rely on.
  m_LevelHandlers.resize(SaveRecordCatalogue::LevelLanguages().size());
  for (auto*& handler : m_LevelHandlers)
    AddNamed(handler);
  m_DcHandlers.resize(SaveRecordCatalogue::LevelLanguages().size());
  for (auto*& handler : m_DcHandlers)
    AddNamed(handler);
  m_ThemeHandlers.resize(SaveRecordCatalogue::ThemeLanguages().size());
  for (auto*& handler : m_ThemeHandlers)
    AddNamed(handler);
  AddNamed(m_AccountData_Handler);
  AddNamed(m_RankData_Handler);
  AddNamed(m_DailyTaskData_Handler);
  AddNamed(m_StampSaveData_Handler);
  AddNamed(m_TournamentSaveData_Handler);
  AddNamed(m_TournamentRobotSaveData_Handler);
  AddNamed(m_NewAchieveSaveData_Handler);
  AddNamed(m_HalloweenData_Handler);
  AddNamed(m_ChristmasData_Handler);
  AddNamed(m_FunctionData_Handler);
  AddNamed(m_IAPData_Handler);
  AddNamed(m_DailySignData_Handler);
  AddNamed(m_BidAdData_Handler);
  AddNamed(m_GardenData_Handler);
  AddNamed(m_PetData_Handler);
  AddNamed(m_SunLightBTData_Handler);

  // 2. The hidden temple's handler heads the handler table.
  AddToTable<HiddenTempleData>();
  // 3. The classes marked for registration by type.
  AddDataAuto();
  // 4. Their records load.
  InitData();
}

void SaveDataMgr::AddDataAuto() {
  // The empty list object only carries the types; they are added from left to right, which has to
  // match the catalogue's last rows.
  AddToTable(BindDataRecords{});
}

void SaveDataMgr::InitData() {
  // Every table handler exists before the first of them loads, so a lookup by type during a load
  // finds its entry. Table rows all have a file name, so it is set without the check AddNamed
  // makes.
  for (const Entry& entry : m_TableEntries) {
    entry.handler->EnableAutoSave();
    entry.handler->SetFileName(entry.info->fileName);
    entry.handler->Load();
  }
}

// Hands out the rows one after another and moves on only when the class matches. Neighbouring rows
// of the same class, such as the level records, are not told apart here; their order comes from
// the language list that both sides use. The reference stays valid for the whole run, so entries
// may keep its address.
const SaveRecordInfo& SaveDataMgr::NextRow(std::string_view classFullName) {
  const std::vector<SaveRecordInfo>& rows = SaveRecordCatalogue::Records();
  // The catalogue and the code above list the records in the same order; a mismatch is a
  // programming error that no save folder can cause.
  if (m_NextRow >= rows.size() || rows[m_NextRow].ClassFullName() != classFullName) {
    throw std::logic_error("save record catalogue out of step at " + std::string(classFullName));
  }
  return rows[m_NextRow++];
}

template <TesselFramework::DataClassRecord T>
void SaveDataMgr::AddNamed(DataClassHandler<T>*& slot) {
  const SaveRecordInfo& info = NextRow(T::kClassFullName);
  auto handler = std::make_unique<DataClassHandler<T>>();
  // Enciphering and file name are settled before the load, which depends on both. An empty name
  // leaves the handler with its class's default.
  if (!info.encry) handler->ENCRY = false;
  if (!info.fileName.empty()) handler->SetFileName(info.fileName);
  handler->EnableAutoSave();
  // The slot and the entry are filled before the load, so code that runs during it can already
  // reach this handler through the registry.
  slot = handler.get();
  m_Named.push_back({&info, handler.get(), JsonOf<T>()});
  m_Owned.push_back(std::move(handler));
  // From here on only the slot is usable, as the local pointer was moved into m_Owned. The cloud
  // key follows the load, so the handler does not have it while its record is being read.
  slot->Load();
  slot->netDataKey = info.netDataKey;
}

template <TesselFramework::DataClassRecord T>
void SaveDataMgr::AddToTable() {
  const SaveRecordInfo& info = NextRow(T::kClassFullName);
  // The handler is only created and listed here; InitData gives it its file name and loads it.
  std::unique_ptr<IDataClassHandler> handler = CreateHandler<T>();
  m_DataDic.push_back({std::type_index(typeid(T)), handler.get()});
  m_TableEntries.push_back({&info, handler.get(), JsonOf<T>()});
  m_Owned.push_back(std::move(handler));
}

SaveProgressData& SaveDataMgr::GetLevelDataByLan(AllLanguage lan) const {
  return Record(m_LevelHandlers[SaveRecordCatalogue::LevelLanguageIndex(lan)]);
}

SaveProgressData& SaveDataMgr::GetLevelData() const {
  return GetLevelDataByLan(PlayerDataHost::Current().CurrentLanguage());
}

DCData& SaveDataMgr::GetDcDataByLan(AllLanguage lan) const {
  return Record(m_DcHandlers[SaveRecordCatalogue::LevelLanguageIndex(lan)]);
}

DCData& SaveDataMgr::GetDcData() const {
  return GetDcDataByLan(PlayerDataHost::Current().CurrentLanguage());
}

ThemeSaveData* SaveDataMgr::GetThemeLevelDataByLan(AllLanguage lan) const {
  const auto languages = SaveRecordCatalogue::ThemeLanguages();
  for (size_t i = 0; i < languages.size(); ++i) {
    // m_ThemeHandlers was filled from this same language list, so one index fits both.
    if (languages[i].language == lan) return m_ThemeHandlers[i]->data().get();
  }
  return nullptr;
}

ThemeSaveData* SaveDataMgr::GetThemeLevelData() const {
  return GetThemeLevelDataByLan(PlayerDataHost::Current().CurrentLanguage());
}

IDataClassHandler* SaveDataMgr::GetHandlerByNetKey(std::string_view key) const {
  // Records that stay off the cloud have an empty key, so without this check an empty search would
  // match the first of them.
  if (key.empty()) return nullptr;
  for (const Entry& entry : m_Named) {
    if (entry.handler->GetNetDataKey() == key) return entry.handler;
  }
  return nullptr;
}

// The calls have an order of their own: ForAnalyseData, row 3 of the catalogue, comes after the
// other named records. A new named record needs its own line here, while a new table record is
// covered by the last loop.
void SaveDataMgr::RefreshDataByDay() {
  m_GameData_Handler->RefreshDataByDay();
  m_AdData_Handler->RefreshDataByDay();
  for (auto* handler : m_LevelHandlers)
    handler->RefreshDataByDay();
  for (auto* handler : m_DcHandlers)
    handler->RefreshDataByDay();
  m_AccountData_Handler->RefreshDataByDay();
  m_RankData_Handler->RefreshDataByDay();
  m_DailyTaskData_Handler->RefreshDataByDay();
  m_StampSaveData_Handler->RefreshDataByDay();
  m_TournamentSaveData_Handler->RefreshDataByDay();
  m_TournamentRobotSaveData_Handler->RefreshDataByDay();
  m_NewAchieveSaveData_Handler->RefreshDataByDay();
  m_ChristmasData_Handler->RefreshDataByDay();
  m_GardenData_Handler->RefreshDataByDay();
  m_FunctionData_Handler->RefreshDataByDay();
  m_IAPData_Handler->RefreshDataByDay();
  m_DailySignData_Handler->RefreshDataByDay();
  m_SunLightBTData_Handler->RefreshDataByDay();
  m_PetData_Handler->RefreshDataByDay();
  m_ForAnalyseData_Handler->RefreshDataByDay();
  for (const Entry& entry : m_TableEntries)
    entry.handler->RefreshDataByDay();
}

}  // namespace MainGame
