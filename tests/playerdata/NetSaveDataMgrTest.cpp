#include "playerdata/NetSaveDataMgr.h"

#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame {
namespace {

class NetSaveDataMgrTest : public testing::PlayerDataFixture {};

TEST_F(NetSaveDataMgrTest, TheQueueKeepsTheLatestRecordOfEachKey) {
  StartRegistry();
  Frame();  // the new records are written before uploads are allowed
  NetSaveDataMgr& net = NetSaveDataMgr::S();
  net.SetCanUpLoad(true);
  auto& handler = *registry_->GetHandlerByNetKey("m_SaveProgressData_English_Handler");
  registry_->GetLevelData().SetDataDirty();
  Frame();
  auto queue = net.ToUploadSnapshot();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.at("m_SaveProgressData_English_Handler"), handler.GetDataObject());

  // A restored record replaces the one queued under its key.
  auto& typed = static_cast<TesselFramework::DataClassHandler<SaveProgressData>&>(handler);
  typed.set_data(std::make_shared<SaveProgressData>());
  typed.data()->SetDataDirty();
  Frame();
  queue = net.ToUploadSnapshot();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.at("m_SaveProgressData_English_Handler"), typed.data());

  // After an account deletion nothing more travels.
  net.isDeleted = true;
  net.ClearUploadQueue();
  typed.data()->SetDataDirty();
  Frame();
  EXPECT_TRUE(net.ToUploadSnapshot().empty());
  EXPECT_FALSE(net.CheckNeedUpload());
}

TEST_F(NetSaveDataMgrTest, LevelRecordsOfAnotherLanguageStayHome) {
  NetSaveDataMgr& net = NetSaveDataMgr::S();
  net.SetCanUpLoad(true);
  net.SetDeviceLanguage("Spanish");
  auto record = std::make_shared<SaveProgressData>();
  base::ScopedLogCapture capture;
  net.TryUploadSaveData("m_SaveProgressData_English_Handler", record);
  net.TryUploadSaveData("m_DCData_English_Handler", record);
  EXPECT_TRUE(capture.Contains("[NetData]: upload level data language English not match"));
  EXPECT_TRUE(net.ToUploadSnapshot().empty());

  net.TryUploadSaveData("m_SaveProgressData_Spanish_Handler", record);
  net.TryUploadSaveData("m_GameData_Handler", record);
  net.TryUploadSaveData("m_DCData_Spanish_Handler", record);
  EXPECT_EQ(net.ToUploadSnapshot().size(), 3u);
  EXPECT_EQ(NetSaveDataMgr::GetDataTypeNameByKey("m_DCData_Polish_Handler"), "DCData");
  EXPECT_EQ(NetSaveDataMgr::GetDataLan("m_DCData_Polish_Handler"), "Polish");
  EXPECT_EQ(NetSaveDataMgr::GetDataLan("m_GameData_Handler"), "Handler");
  EXPECT_EQ(NetSaveDataMgr::GetDataLan("plain"), "");
}

TEST_F(NetSaveDataMgrTest, AnUploadPassIsAskedForOnlyWhileUploadsAreAllowed) {
  NetSaveDataMgr& net = NetSaveDataMgr::S();
  net.OnUploadDataState();
  EXPECT_EQ(net.uploadPassRequests(), 0);
  net.SetCanUpLoad(true);
  net.OnUploadDataState();
  EXPECT_EQ(net.uploadPassRequests(), 1);
}

}  // namespace
}  // namespace MainGame
