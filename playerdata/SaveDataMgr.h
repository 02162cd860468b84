#pragma once
// The registry of save records. The first SaveDataMgr::S() makes one file handler per record of
// SaveRecordCatalogue, loads every record and runs its load fix-ups, and returns only then; the
// handlers live for the whole run. Every feature reaches its record through a getter here, each
// time it needs it: a restore, a reset or a failed load replaces the record object.
//
//   SaveDataMgr::S().GetGameData().AddPlayCount(1);
//   SaveProgressData& level = SaveDataMgr::S().GetLevelDataByLan(AllLanguage::Polish);  //
//   "pl_level" HangManData* hangman = SaveDataMgr::Data<HangManData>();  // the handler table, by
//   type
//
// Set-up, per handler in catalogue order: enciphering off for the plain record, the file name,
// automatic saving, the handler stored in the registry, the load, the cloud key. The registry is
// reachable (S() returns it) while records load, so a record's set-up may read records loaded
// before it: the player record's defaults add props through PropMgr, which reads the player
// record back from here.
//
// Levels and daily challenges are kept per language: Vietnamese, Thai, Unknown and any other
// value use the English records. Special topics exist for English, Spanish and Portuguese only;
// their getters give nullptr for the other languages.
//
// Each handler is written when its record is dirty (end of frame, pause, quit) and then offered
// to the cloud save (NetSaveDataMgr) when it has a cloud key. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/app/TSingleton.h"
#include "framework/storage/DataClassHandler.h"
#include "framework/storage/JsonHelper.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveRecordCatalogue.h"
#include "playerdata/records/AccountData.h"
#include "playerdata/records/AdData.h"
#include "playerdata/records/BidAdData.h"
#include "playerdata/records/ChristmasData.h"
#include "playerdata/records/DCData.h"
#include "playerdata/records/DailySignData.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/records/ForAnalyseData.h"
#include "playerdata/records/FunctionData.h"
#include "playerdata/records/GardenData.h"
#include "playerdata/records/HalloweenData.h"
#include "playerdata/records/HangManData.h"
#include "playerdata/records/HiddenTempleData.h"
#include "playerdata/records/IAPData.h"
#include "playerdata/records/NewAchieveSaveData.h"
#include "playerdata/records/PetData.h"
#include "playerdata/records/RankData.h"
#include "playerdata/records/SaveProgressData.h"
#include "playerdata/records/SearchGameData.h"
#include "playerdata/records/StampSaveData.h"
#include "playerdata/records/SunLightBTData.h"
#include "playerdata/records/ThemeSaveData.h"
#include "playerdata/records/ThxSaveData.h"
#include "playerdata/records/TournamentSaveData.h"
#include "presentation/localisation/AllLanguage.h"

namespace MainGame {

// The record classes kept in the handler table because they are marked for registration by
// type, in their declaration order (the hidden temple comes before them, by name).
template <class... T>
struct RecordList {};
using BindDataRecords = RecordList<HangManData, ThxSaveData, HangManLevelProgress, SearchGameData>;

class SaveDataMgr : public TesselFramework::TSingleton<SaveDataMgr> {
 public:
  // A record class's JSON form, for code that sees records without their class (the cloud save,
  // the conformance test).
  struct RecordJson {
    std::shared_ptr<TesselFramework::IDataClass> (*makeDefault)();  // the constructor's values
    std::string (*write)(const TesselFramework::IDataClass& record);
    // A new record from the text; none (and the reason in `error`) when it does not read.
    std::shared_ptr<TesselFramework::IDataClass> (*read)(std::string_view text, std::string* error);
  };
  struct Entry {
    const SaveRecordInfo* info = nullptr;
    TesselFramework::IDataClassHandler* handler = nullptr;
    RecordJson json{};
  };

  // Builds and loads every record (see the file comment).
  void OnSingletonInit() override;

  // --- Getters: the record of that catalogue row, owned by its handler ---
  GameData& GetGameData() const { return Record(m_GameData_Handler); }
  AdData& GetAdData() const { return Record(m_AdData_Handler); }
  ForAnalyseData& GetAnalyseData() const { return Record(m_ForAnalyseData_Handler); }
  AccountData& GetAccountData() const { return Record(m_AccountData_Handler); }
  RankData& GetRankData() const { return Record(m_RankData_Handler); }
  DailyTaskData& GetDailyTaskData() const { return Record(m_DailyTaskData_Handler); }
  StampSaveData& GetStampSaveData() const { return Record(m_StampSaveData_Handler); }
  TournamentSaveData& GetTournamentSaveData() const { return Record(m_TournamentSaveData_Handler); }
  TournamentRobotSaveData& GetTournamentRobotSaveData() const {
    return Record(m_TournamentRobotSaveData_Handler);
  }
  NewAchieveSaveData& GetNewAchieveData() const { return Record(m_NewAchieveSaveData_Handler); }
  HalloweenData& GetHalloweenData() const { return Record(m_HalloweenData_Handler); }
  ChristmasData& GetChristmasData() const { return Record(m_ChristmasData_Handler); }
  FunctionData& GetFunctionData() const { return Record(m_FunctionData_Handler); }
  IAPData& GetIAPData() const { return Record(m_IAPData_Handler); }
  DailySignData& GetDailySignData() const { return Record(m_DailySignData_Handler); }
  BidAdData& GetBidAdData() const { return Record(m_BidAdData_Handler); }
  GardenData& GetGardenData() const { return Record(m_GardenData_Handler); }
  PetData& GetPetData() const { return Record(m_PetData_Handler); }
  SunLightBTData& GetSunLightBTData() const { return Record(m_SunLightBTData_Handler); }

  // The level record of `lan`, or the English one for a language without records.
  SaveProgressData& GetLevelDataByLan(AllLanguage lan) const;
  // ... of the current game language.
  SaveProgressData& GetLevelData() const;
  DCData& GetDcDataByLan(AllLanguage lan) const;
  DCData& GetDcData() const;
  // The special-topic record of English, Spanish or Portuguese; nullptr for other languages.
  ThemeSaveData* GetThemeLevelDataByLan(AllLanguage lan) const;
  ThemeSaveData* GetThemeLevelData() const;

  // The record of class T from the handler table; nullptr when T has no entry there.
  template <class T>
  T* GetData() const {
    for (const HandlerTableEntry& entry : m_DataDic) {
      if (entry.type == std::type_index(typeid(T))) return entry.handler->GetData<T>().get();
    }
    return nullptr;
  }
  template <class T>
  static T* Data() {
    return S().GetData<T>();
  }

  // The day refresh of the records, in the order of the registry (the special topics, the
  // Halloween and the ad revenue records are left as they are). The start-up calls it once on
  // the first open of a new day.
  void RefreshDataByDay();

  // A new handler of a record class, seen without its type.
  template <TesselFramework::DataClassRecord T>
  static std::unique_ptr<TesselFramework::IDataClassHandler> CreateHandler() {
    return std::make_unique<TesselFramework::DataClassHandler<T>>();
  }
  // Steps of the set-up: the handlers of the classes marked for registration by type; then
  // automatic saving, file name and load of every handler-table record.
  void AddDataAuto();
  void InitData();

  // --- For the cloud save and tools ---
  // Rows 1 .. 50 in catalogue order.
  const std::vector<Entry>& namedHandlers() const { return m_Named; }
  // Rows 51 .. 55 in insertion order.
  const std::vector<Entry>& handlerTable() const { return m_TableEntries; }
  // The named handler with that cloud key; nullptr for an unknown or empty key.
  TesselFramework::IDataClassHandler* GetHandlerByNetKey(std::string_view key) const;

  template <TesselFramework::DataClassRecord T>
  static RecordJson JsonOf() {
    return {
        [] { return std::shared_ptr<TesselFramework::IDataClass>(std::make_shared<T>()); },
        [](const TesselFramework::IDataClass& record) {
          return TesselFramework::JsonHelper::ToJson(static_cast<const T&>(record));
        },
        [](std::string_view text, std::string* error) {
          auto record = std::make_shared<T>();
          std::optional<base::Json> tree = base::ParseJson(text, error);
          if (!tree || !base::ReadJson(*tree, *record, error)) {
            return std::shared_ptr<TesselFramework::IDataClass>();
          }
          return std::shared_ptr<TesselFramework::IDataClass>(record);
        },
    };
  }

 private:
  struct HandlerTableEntry {
    std::type_index type;
    TesselFramework::IDataClassHandler* handler;
  };

  template <class T>
  static T& Record(TesselFramework::DataClassHandler<T>* handler) {
    return *handler->data();
  }

  // Makes, drives and keeps the handler of the next catalogue row, which must be of class T;
  // `slot` holds the handler before its record loads.
  template <TesselFramework::DataClassRecord T>
  void AddNamed(TesselFramework::DataClassHandler<T>*& slot);
  template <TesselFramework::DataClassRecord T>
  void AddToTable();
  template <class... T>
  void AddToTable(RecordList<T...>) {
    (AddToTable<T>(), ...);
  }
  const SaveRecordInfo& NextRow(std::string_view classFullName);

  size_t m_NextRow = 0;
  std::vector<std::unique_ptr<TesselFramework::IDataClassHandler>> m_Owned;
  std::vector<Entry> m_Named;
  std::vector<Entry> m_TableEntries;
  std::vector<HandlerTableEntry> m_DataDic;  // the handler table, in insertion order

  TesselFramework::DataClassHandler<GameData>* m_GameData_Handler = nullptr;
  TesselFramework::DataClassHandler<AdData>* m_AdData_Handler = nullptr;
  TesselFramework::DataClassHandler<ForAnalyseData>* m_ForAnalyseData_Handler = nullptr;
  std::vector<TesselFramework::DataClassHandler<SaveProgressData>*> m_LevelHandlers;
  std::vector<TesselFramework::DataClassHandler<DCData>*> m_DcHandlers;
  std::vector<TesselFramework::DataClassHandler<ThemeSaveData>*> m_ThemeHandlers;
  TesselFramework::DataClassHandler<AccountData>* m_AccountData_Handler = nullptr;
  TesselFramework::DataClassHandler<RankData>* m_RankData_Handler = nullptr;
  TesselFramework::DataClassHandler<DailyTaskData>* m_DailyTaskData_Handler = nullptr;
  TesselFramework::DataClassHandler<StampSaveData>* m_StampSaveData_Handler = nullptr;
  TesselFramework::DataClassHandler<TournamentSaveData>* m_TournamentSaveData_Handler = nullptr;
  TesselFramework::DataClassHandler<TournamentRobotSaveData>* m_TournamentRobotSaveData_Handler =
      nullptr;
  TesselFramework::DataClassHandler<NewAchieveSaveData>* m_NewAchieveSaveData_Handler = nullptr;
  TesselFramework::DataClassHandler<HalloweenData>* m_HalloweenData_Handler = nullptr;
  TesselFramework::DataClassHandler<ChristmasData>* m_ChristmasData_Handler = nullptr;
  TesselFramework::DataClassHandler<FunctionData>* m_FunctionData_Handler = nullptr;
  TesselFramework::DataClassHandler<IAPData>* m_IAPData_Handler = nullptr;
  TesselFramework::DataClassHandler<DailySignData>* m_DailySignData_Handler = nullptr;
  TesselFramework::DataClassHandler<BidAdData>* m_BidAdData_Handler = nullptr;
  TesselFramework::DataClassHandler<GardenData>* m_GardenData_Handler = nullptr;
  TesselFramework::DataClassHandler<PetData>* m_PetData_Handler = nullptr;
  TesselFramework::DataClassHandler<SunLightBTData>* m_SunLightBTData_Handler = nullptr;
};

}  // namespace MainGame
