/*
 * Checks which records enter the cloud save's queue and when an upload pass is asked for. A
 * changed record is written on the next frame and its text is queued under its handler's key,
 * provided that uploads are allowed and a player is signed in. The tests reach the queue either
 * that way or by offering a record directly, and look at it through a snapshot. The manager is a
 * singleton that the fixture makes afresh for each test.
 */
#include "playerdata/NetSaveDataMgr.h"

#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "playerdata/GameData.h"
#include "playerdata/records/DCData.h"
#include "playerdata/records/SaveProgressData.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame {
namespace {

class NetSaveDataMgrTest : public testing::PlayerDataFixture {};

// The text of a record as the cloud save queues it.
std::string QueuedText(const TesselFramework::IDataClass& record) {
  // The writer is the one for SaveProgressData, so the record passed must be of that class behind
  // the interface.
  return SaveDataMgr::JsonOf<SaveProgressData>().write(record);
}

TEST_F(NetSaveDataMgrTest, TheQueueKeepsTheLatestRecordOfEachKey) {
  StartRegistry();
  gameData().SetFbUserId("10001");  // uploads need a signed-in player
  Frame();                          // the new records are written before uploads are allowed
  NetSaveDataMgr& net = NetSaveDataMgr::S();
  net.SetCanUpLoad(true);
  auto& handler = *registry_->GetHandlerByNetKey("m_SaveProgressData_English_Handler");
  // Setting the field does not mark the record, so SetDataDirty must follow for the frame to write
  // and queue it.
  registry_->GetLevelData().levelNum = 9;
  registry_->GetLevelData().SetDataDirty();
  Frame();
  auto queue = net.ToUploadSnapshot();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.at("m_SaveProgressData_English_Handler"), QueuedText(*handler.GetDataObject()));

  // A restored record replaces the one queued under its key.
  auto& typed = static_cast<TesselFramework::DataClassHandler<SaveProgressData>&>(handler);
  // The cast above holds only because this key's handler stores SaveProgressData. The new object
  // has no level 9, so a leftover of the old text would show.
  typed.set_data(std::make_shared<SaveProgressData>());
  typed.data()->SetDataDirty();
  Frame();
  queue = net.ToUploadSnapshot();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.at("m_SaveProgressData_English_Handler"), QueuedText(*typed.data()));
  EXPECT_EQ(queue.at("m_SaveProgressData_English_Handler").find("\"levelNum\":9"),
            std::string::npos);

  // After an account deletion nothing more travels.
  net.delete_ = true;
  // The entry queued above is removed by hand, so the empty snapshot after the next frame shows
  // that the changed record was not queued.
  net.ClearUploadQueue();
  typed.data()->SetDataDirty();
  Frame();
  EXPECT_TRUE(net.ToUploadSnapshot().empty());
  EXPECT_FALSE(net.CheckNeedUpload());
}

TEST_F(NetSaveDataMgrTest, LevelRecordsOfAnotherLanguageStayHome) {
  StartRegistry();
  gameData().SetFbUserId("10001");
  NetSaveDataMgr& net = NetSaveDataMgr::S();
  net.SetCanUpLoad(true);
  net.SetDeviceLanguage("Spanish");
  auto record = std::make_shared<SaveProgressData>();
  auto challenge = std::make_shared<DCData>();
  base::ScopedLogCapture capture;
  net.TryUploadSaveData("m_SaveProgressData_English_Handler", record);
  net.TryUploadSaveData("m_DCData_English_Handler", challenge);
  EXPECT_TRUE(capture.Contains("[NetData]: upload level data language English not match"));
  EXPECT_TRUE(net.ToUploadSnapshot().empty());

  net.TryUploadSaveData("m_SaveProgressData_Spanish_Handler", record);
  // This key names no language, and the record is accepted although GetDataLan reads "Handler"
  // from it, which is not Spanish.
  net.TryUploadSaveData("m_GameData_Handler", std::make_shared<GameData>());
  net.TryUploadSaveData("m_DCData_Spanish_Handler", challenge);
  EXPECT_EQ(net.ToUploadSnapshot().size(), 3u);
  // A record of another class than its key's is refused.
  net.TryUploadSaveData("m_AdData_Handler", record);
  EXPECT_EQ(net.ToUploadSnapshot().size(), 3u);
  // The key is read by its underscores: the second piece is the class and the third the language.
  // A text without underscores has no language.
  EXPECT_EQ(NetSaveDataMgr::GetDataTypeNameByKey("m_DCData_Polish_Handler"), "DCData");
  EXPECT_EQ(NetSaveDataMgr::GetDataLan("m_DCData_Polish_Handler"), "Polish");
  EXPECT_EQ(NetSaveDataMgr::GetDataLan("m_GameData_Handler"), "Handler");
  EXPECT_EQ(NetSaveDataMgr::GetDataLan("plain"), "");
}

TEST_F(NetSaveDataMgrTest, AnUploadPassIsAskedForOnlyWhileUploadsAreAllowed) {
  StartRegistry();
  NetSaveDataMgr& net = NetSaveDataMgr::S();
  net.OnUploadDataState();
  EXPECT_EQ(net.uploadPassRequests(), 0);
  net.SetCanUpLoad(true);
  net.OnUploadDataState();
  EXPECT_EQ(net.uploadPassRequests(), 0) << "not signed in";
  gameData().SetFbUserId("10001");
  net.OnUploadDataState();
  // The two calls refused earlier are not made up for later: the count is 1, not 3.
  EXPECT_EQ(net.uploadPassRequests(), 1);
}

}  // namespace
}  // namespace MainGame
