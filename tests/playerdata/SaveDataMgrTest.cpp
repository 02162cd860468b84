/*
 * Checks the registry of save records as a whole: the catalogue of file names and cloud keys,
 * loading and writing, lookup by language, type or key, the day refresh and the hand-over to the
 * cloud save. Most tests follow one path, in which StartRegistry loads the records, the test
 * changes some, and Frame writes the changed ones. Restart followed by another StartRegistry then
 * reads the files back. The order matters, since a change that no frame has written is neither on
 * disk nor offered for upload.
 */
#include "playerdata/SaveDataMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "base/DebugLog.h"
#include "base/Json.h"
#include "presentation/tweens/VibrationMgr.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame {
namespace {

namespace fs = std::filesystem;
using testing::PlayerDataFixture;

// The directory is walked in no particular order, so a sorted set makes the result comparable. The
// folder has to exist, as the iterator throws otherwise.
std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(SaveRecordCatalogueTest, NamesEveryRecordFileAndCloudKey) {
  const auto& rows = SaveRecordCatalogue::Records();
  ASSERT_EQ(rows.size(), 55u);
  // Some files are named by the hash of their class name, as the analysis record in row 3 is. A
  // different hash would make players' existing files impossible to find.
  EXPECT_EQ(TesselFramework::SerializeHelper::GetNameHash("MainGame.ForAnalyseData"), 2102946013);

  struct Row {
    int row;
    const char* recordClass;
    const char* savedName;
    bool encry;
    const char* netDataKey;
  };
  // A sample of the catalogue; the loop further down covers the remaining rows with general rules.
  // An empty last field marks a record without a cloud key.
  const Row expected[] = {
      {1, "GameData", "350535429", true, "m_GameData_Handler"},
      {2, "AdData", "-2011277444", true, "m_AdData_Handler"},
      {3, "ForAnalyseData", "2102946013", true, ""},
      {4, "SaveProgressData", "en_level", true, "m_SaveProgressData_English_Handler"},
      {5, "SaveProgressData", "es_level", true, "m_SaveProgressData_Spanish_Handler"},
      {12, "SaveProgressData", "pl_level", true, "m_SaveProgressData_Polish_Handler"},
      {17, "SaveProgressData", "it_level", true, "m_SaveProgressData_Italian_Handler"},
      {23, "DCData", "ms_dc", true, "m_DCData_Malaysia_Handler"},
      {26, "DCData", "pl_dc", true, "m_DCData_Polish_Handler"},
      {32, "ThemeSaveData", "en_theme", true, ""},
      {34, "ThemeSaveData", "pt_theme", true, ""},
      {36, "RankData", "usr_rk", true, "m_RankData_Handler"},
      {40, "TournamentRobotSaveData", "tournament_robots", false, ""},
      {45, "IAPData", "iap_data", true, "m_IAPData_Handler"},
      {50, "SunLightBTData", "sunlightBT_data", true, ""},
      {51, "HiddenTempleData", "MainGame.HiddenTempleData", true, ""},
      {55, "SearchGameData", "MainGame.SearchGameData", true, ""},
  };
  for (const Row& row : expected) {
    // Row numbers count from 1 and the vector from 0.
    const SaveRecordInfo& info = rows[static_cast<size_t>(row.row - 1)];
    SCOPED_TRACE(row.row);
    EXPECT_EQ(info.row, row.row);
    EXPECT_EQ(info.recordClass, row.recordClass);
    EXPECT_EQ(info.savedName, row.savedName);
    EXPECT_EQ(info.encry, row.encry);
    EXPECT_EQ(info.netDataKey, row.netDataKey);
    // Compares addresses: the lookup must return the catalogue's own row and not a copy.
    EXPECT_EQ(SaveRecordCatalogue::FindBySavedName(row.savedName), &info);
  }

  // Every key splits at "_" into the record class and, per language, the language.
  std::set<std::string> names;
  int enciphered = 0;
  for (const SaveRecordInfo& info : rows) {
    // The insertion fails for a name already seen. Two records sharing a file name would overwrite
    // each other.
    EXPECT_TRUE(names.insert(info.savedName).second) << info.savedName;
    enciphered += info.encry ? 1 : 0;
    if (info.netDataKey.empty()) continue;
    // For example, "m_DCData_Polish_Handler" gives the class DCData and the language Polish.
    // Records that are not per language carry Unknown and have only the class checked.
    EXPECT_EQ(NetSaveDataMgr::GetDataTypeNameByKey(info.netDataKey), info.recordClass);
    if (info.language != AllLanguage::Unknown) {
      EXPECT_EQ(NetSaveDataMgr::GetDataLan(info.netDataKey), EnumMemberName(info.language));
    }
  }
  // All 55 but one, the tournament robots.
  EXPECT_EQ(enciphered, 54);
  // A damaged file is set aside under this kind of name and must not be taken for a record.
  EXPECT_EQ(SaveRecordCatalogue::FindBySavedName("350535429.bad"), nullptr);
}

class SaveDataMgrTest : public PlayerDataFixture {};

TEST_F(SaveDataMgrTest, AFirstRunWritesEveryRecordAndASecondReadsThemBack) {
  SaveDataMgr& registry = StartRegistry();
  // The 50 records with their own accessors and the 5 found by type together make up the 55
  // catalogue rows.
  EXPECT_EQ(registry.namedHandlers().size(), 50u);
  EXPECT_EQ(registry.handlerTable().size(), 5u);
  Frame();

  std::set<std::string> expected;
  for (const SaveRecordInfo& info : SaveRecordCatalogue::Records())
    expected.insert(info.savedName);
  // Compares whole sets, so an extra file fails the test just as a missing one does.
  EXPECT_EQ(FilesIn(SaveFolder()), expected);
  // The plain record is JSON as it stands; the others are enciphered.
  auto raw = [&](const char* name) {
    // Reads the bytes as they are on disk, in binary mode and without deciphering, which
    // ReadSaveFile would do.
    std::ifstream in(SaveFolder() / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  EXPECT_EQ(raw("tournament_robots").front(), '{');
  EXPECT_NE(raw("350535429").front(), '{');
  EXPECT_NE(ReadSaveFile("350535429").find("\"propsData\""), std::string::npos);

  std::map<std::string, std::string> firstRun;
  for (const std::string& name : expected)
    firstRun[name] = ReadSaveFile(name, name != "tournament_robots");

  // Nothing changes on a second run: every file reads back into the same text.
  Restart();
  StartRegistry();
  // The records as loaded hold what the files hold (the dirty mark aside).
  auto members = [](const std::string& text) {
    // The dirty mark is taken out on both sides, because it tells whether a record waits to be
    // written and is no part of its contents.
    base::Json json = base::ParseJson(text).value_or(base::Json());
    json.erase("isDirty");
    return json;
  };
  // Compares the records in memory before a frame can write them. The five records of the handler
  // table are covered by the file comparison that follows.
  for (const SaveDataMgr::Entry& entry : registry_->namedHandlers()) {
    SCOPED_TRACE(entry.info->savedName);
    EXPECT_EQ(members(entry.json.write(*entry.handler->GetDataObject())),
              members(firstRun[entry.info->savedName]));
  }
  Frame();
  for (const std::string& name : expected)
    EXPECT_EQ(ReadSaveFile(name, name != "tournament_robots"), firstRun[name]) << name;
  // The ticket for a new player is given once; a second start that took the player for new again
  // would make it 2.
  EXPECT_EQ(gameData().propsData.at(static_cast<int32_t>(PropEnum::Ticket)).count, 1);
}

TEST_F(SaveDataMgrTest, ADamagedRecordIsSetAsideAndTheOthersLoad) {
  StartRegistry();
  gameData().SetAppVersion(7);
  registry_->GetLevelDataByLan(AllLanguage::Spanish).levelNum = 12;
  // A field changed directly does not mark the record, so without this call the 12 would not be
  // written and the test would prove nothing.
  registry_->GetLevelDataByLan(AllLanguage::Spanish).SetDataDirty();
  Frame();
  // The temporary stream closes at the end of the statement, so the damaged text is on disk before
  // the restart.
  std::ofstream(SaveFolder() / "es_level", std::ios::binary) << "not a record";

  Restart();
  base::ScopedLogCapture capture;
  StartRegistry();
  EXPECT_TRUE(fs::exists(SaveFolder() / "es_level.bad"));
  // The level is back at its first value and not the 12 saved earlier, while the player's record
  // beside it keeps version 7.
  EXPECT_EQ(registry_->GetLevelDataByLan(AllLanguage::Spanish).levelNum, 1);
  EXPECT_EQ(gameData().appVersion, 7);
  Frame();
  // The next frame writes a new record under the old name, next to the one set aside.
  EXPECT_NE(ReadSaveFile("es_level").find("\"levelNum\":1"), std::string::npos);
}

TEST_F(SaveDataMgrTest, LanguagesWithoutRecordsUseTheEnglishOnes) {
  SaveDataMgr& registry = StartRegistry();
  // A reference to the host's language, so each assignment below changes what the registry takes
  // as the current one.
  AllLanguage& current = host_->language;

  SaveProgressData& english = registry.GetLevelDataByLan(AllLanguage::English);
  EXPECT_NE(&registry.GetLevelDataByLan(AllLanguage::Polish), &english);
  EXPECT_NE(&registry.GetDcDataByLan(AllLanguage::Polish),
            &registry.GetDcDataByLan(AllLanguage::English));
  // Two languages without records, the unknown one and a number outside the enumeration all take
  // the same way out.
  for (AllLanguage lan : {AllLanguage::Vietnamese, AllLanguage::Thai, AllLanguage::Unknown,
                          static_cast<AllLanguage>(99)}) {
    current = lan;
    EXPECT_EQ(&registry.GetLevelData(), &english);
    EXPECT_EQ(&registry.GetDcData(), &registry.GetDcDataByLan(AllLanguage::English));
    // Themes have no such fallback: the result is null although an English theme record exists, so
    // callers must check it.
    EXPECT_EQ(registry.GetThemeLevelData(), nullptr);
  }
  current = AllLanguage::Portuguese;
  EXPECT_EQ(registry.GetThemeLevelData(), registry.GetThemeLevelDataByLan(AllLanguage::Portuguese));
  EXPECT_NE(registry.GetThemeLevelData(), nullptr);
  EXPECT_EQ(registry.GetThemeLevelDataByLan(AllLanguage::French), nullptr);

  // The records behind the keys: "pl_level" is the Polish level record.
  TesselFramework::IDataClassHandler* polish =
      registry.GetHandlerByNetKey("m_SaveProgressData_Polish_Handler");
  ASSERT_NE(polish, nullptr);
  EXPECT_EQ(polish->GetFileName(), "pl_level");
  // The key must lead to the very object that the language lookup returns, as a restored record
  // would otherwise go unseen by the game.
  EXPECT_EQ(polish->GetData<SaveProgressData>().get(),
            &registry.GetLevelDataByLan(AllLanguage::Polish));
  EXPECT_EQ(registry.GetHandlerByNetKey("m_DCData_Polish_Handler")->GetFileName(), "pl_dc");
  // Several records have an empty key. A plain comparison would match the first of them, so an
  // empty key has to be refused.
  EXPECT_EQ(registry.GetHandlerByNetKey(""), nullptr);
  EXPECT_EQ(registry.GetHandlerByNetKey("m_Nothing_Handler"), nullptr);
}

TEST_F(SaveDataMgrTest, TheHandlerTableServesRecordsByType) {
  SaveDataMgr& registry = StartRegistry();
  std::vector<std::string> order;
  for (const SaveDataMgr::Entry& entry : registry.handlerTable())
    order.push_back(entry.info->recordClass);
  EXPECT_EQ(order, (std::vector<std::string>{"HiddenTempleData", "HangManData", "ThxSaveData",
                                             "HangManLevelProgress", "SearchGameData"}));
  ASSERT_NE(SaveDataMgr::Data<HangManData>(), nullptr);
  // The static form and the member form must give the same object, not two copies that drift
  // apart.
  EXPECT_EQ(SaveDataMgr::Data<HangManData>(), registry.GetData<HangManData>());
  EXPECT_EQ(SaveDataMgr::Data<HiddenTempleData>()->adCount, 0);
  // Records of the named handlers are not in the table.
  EXPECT_EQ(registry.GetData<GameData>(), nullptr);
  EXPECT_EQ(registry.GetData<PetData>(), nullptr);
}

TEST_F(SaveDataMgrTest, TheDayRefreshSkipsTheTopicHalloweenAndRevenueRecords) {
  SaveDataMgr& registry = StartRegistry();
  // The frame writes the new records and clears their dirty marks, which the loop at the end
  // depends on.
  Frame();
  // Each value is set away from what a new day gives, so an unchanged value would show that a
  // record was passed over.
  gameData().dailyPlayCount = 4;
  registry.GetPetData().freeCount = 0;
  registry.GetAnalyseData().dailyAdRevenue = 2.5;
  SaveDataMgr::Data<ThxSaveData>()->adCount = 0;
  SaveDataMgr::Data<HiddenTempleData>()->adCount = 3;
  registry.GetIAPData().coinBuyLeftCount = 0;
  registry.GetDailySignData().isClaim = true;

  registry.RefreshDataByDay();
  EXPECT_EQ(gameData().dailyPlayCount, 0);
  EXPECT_EQ(registry.GetPetData().freeCount, 3);
  EXPECT_EQ(registry.GetAnalyseData().dailyAdRevenue, 0);
  EXPECT_EQ(SaveDataMgr::Data<ThxSaveData>()->adCount, 2);
  EXPECT_EQ(SaveDataMgr::Data<HiddenTempleData>()->adCount, 0);
  EXPECT_EQ(registry.GetIAPData().coinBuyLeftCount, 3);
  EXPECT_FALSE(registry.GetDailySignData().isClaim);
  for (const SaveDataMgr::Entry& entry : registry.namedHandlers()) {
    // A refresh marks its record dirty, so a mark still clear shows that the three classes below
    // were skipped.
    const bool refreshed = entry.handler->GetDataObject()->isDirty();
    const std::string& name = entry.info->recordClass;
    if (name == "ThemeSaveData" || name == "HalloweenData" || name == "BidAdData") {
      EXPECT_FALSE(refreshed) << entry.info->savedName;
    }
  }
}

TEST_F(SaveDataMgrTest, RecordsWithACloudKeyAreOfferedToTheCloudSaveAfterAWrite) {
  SaveDataMgr& registry = StartRegistry();
  NetSaveDataMgr& net = NetSaveDataMgr::S();
  Frame();
  // A first run has just written every record, so an empty queue shows that the permission is
  // checked and that there was plenty to offer.
  EXPECT_TRUE(net.ToUploadSnapshot().empty());  // uploads are not allowed yet

  net.SetCanUpLoad(true);
  Frame();
  EXPECT_TRUE(net.ToUploadSnapshot().empty());  // nor before a sign-in
  gameData().SetFbUserId("10001");
  gameData().SetFbNetId("session");
  gameData().SetAppVersion(3);
  // Of the three records changed here only the player's meets all the conditions: it has a cloud
  // key and belongs to no other language. That is why one entry is expected in the queue.
  registry.GetPetData().AddGingerBread(1);                          // no cloud key
  registry.GetLevelDataByLan(AllLanguage::Spanish).SetDataDirty();  // not the device language
  Frame();
  auto queue = net.ToUploadSnapshot();
  ASSERT_EQ(queue.size(), 1u);
  // A snapshot of the record as it was written, without the back-end id.
  std::optional<base::Json> queued = base::ParseJson(queue.at("m_GameData_Handler"));
  ASSERT_TRUE(queued);
  EXPECT_EQ((*queued)["appVersion"], 3);
  EXPECT_EQ((*queued)["fbUserId"], "10001");
  EXPECT_FALSE(queued->contains("fbNetId"));
  // No frame follows this change, so the queued text must still say 3.
  gameData().SetAppVersion(4);
  EXPECT_EQ(base::ParseJson(net.ToUploadSnapshot().at("m_GameData_Handler")).value()["appVersion"],
            3)
      << "the queue keeps the text, not the live record";
}

TEST_F(SaveDataMgrTest, TheHapticsSwitchIsThePlayerRecords) {
  StartRegistry();
  auto& haptics = TesselFramework::VibrationMgr::S();
  EXPECT_TRUE(haptics.vibrationEnable());  // a new record
  // Clears the mark so that the check below can only be met by the switch itself.
  gameData().ResetDataDirty();
  haptics.set_vibrationEnable(false);
  EXPECT_FALSE(gameData().vibrationEnable);
  EXPECT_TRUE(gameData().isDirty());
  EXPECT_FALSE(haptics.vibrationEnable());
  // The haptics object is shared and outlives the test. Empty functions cut its link to this
  // test's player record, which the fixture will take down.
  TesselFramework::VibrationMgr::ConnectSwitch({}, {});
}

}  // namespace
}  // namespace MainGame
