#include "playerdata/SaveDataMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/DebugLog.h"
#include "framework/storage/PathHelper.h"
#include "platform/Paths.h"
#include "playerdata/NetSaveDataMgr.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/TempDir.h"

namespace MainGame {
namespace {

namespace fs = std::filesystem;
using TesselFramework::DataClassHandler;

struct LevelData : TesselFramework::IDataClass {
  static constexpr const char* kClassFullName = "MainGame.SaveProgressData";
  int levelNum = 1;
  int refreshed = 0;
  size_t handlersSeenAtInit = 0;
  void InitWithDefaultData() override {
    // The registry is reachable, with this record's handler in it, while the record loads.
    handlersSeenAtInit = SaveDataMgr::S().handlers().size();
  }
  void RefreshDataByDay() override { ++refreshed; }
  void Advance() {
    ++levelNum;
    SetDataDirty();
  }
  static void DescribeJson(base::JsonFields<LevelData>& f) {
    f.Field("levelNum", &LevelData::levelNum);
  }
};

struct RobotData : TesselFramework::IDataClass {
  static constexpr const char* kClassFullName = "MainGame.TournamentRobotSaveData";
  int seed = 3;
  static void DescribeJson(base::JsonFields<RobotData>& f) { f.Field("seed", &RobotData::seed); }
};

class SaveDataMgrTest : public TesselFramework::testing::FrameworkFixture {
 protected:
  SaveDataMgrTest() {
    platform::Paths::SetDataDir(data_.path());
    TesselFramework::PathHelper::Reset();
    mgr_ = &SaveDataMgr::ResetInstance();
    net_ = &NetSaveDataMgr::ResetInstance();
  }
  ~SaveDataMgrTest() override {
    TesselFramework::DataUploadHook::Install(nullptr);
    platform::Paths::Reset();
    TesselFramework::PathHelper::Reset();
  }
  testsupport::TempDir data_;
  SaveDataMgr* mgr_ = nullptr;
  NetSaveDataMgr* net_ = nullptr;
};

TEST_F(SaveDataMgrTest, DrivesEachHandlerInOrderAndKeepsThem) {
  auto& english = mgr_->AddHandler<LevelData>(
      {.fileName = "en_level", .netDataKey = "m_SaveProgressData_English_Handler"});
  auto& robots = mgr_->AddHandler<RobotData>(
      {.fileName = "tournament_robots", .encry = false, .netDataKey = {}});
  auto& spanish = mgr_->AddHandler<LevelData>(
      {.fileName = "es_level", .netDataKey = "m_SaveProgressData_Spanish_Handler"});

  EXPECT_EQ(english.data()->handlersSeenAtInit, 1u);
  EXPECT_EQ(spanish.data()->handlersSeenAtInit, 3u);
  EXPECT_TRUE(english.autoSave());
  EXPECT_FALSE(robots.ENCRY);
  EXPECT_EQ(mgr_->handlers().size(), 3u);
  EXPECT_EQ(mgr_->GetHandler<LevelData>("es_level"), &spanish);
  EXPECT_EQ(mgr_->GetHandler<LevelData>(), &english);
  EXPECT_EQ(mgr_->GetHandler<RobotData>("en_level"), nullptr);
  EXPECT_EQ(mgr_->GetHandlerByNetKey("m_SaveProgressData_Spanish_Handler"), &spanish);
  EXPECT_EQ(mgr_->GetHandlerByNetKey(""), nullptr);

  Frame();
  EXPECT_TRUE(fs::exists(data_ / "cache" / "en_level"));
  EXPECT_TRUE(fs::exists(data_ / "cache" / "es_level"));
  std::ifstream robotsFile(data_ / "cache" / "tournament_robots");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(robotsFile), {}),
            R"({"seed":3,"isDirty":true})");

  mgr_->RefreshDataByDay();
  EXPECT_EQ(english.data()->refreshed, 1);
  EXPECT_EQ(spanish.data()->refreshed, 1);
}

TEST_F(SaveDataMgrTest, WrittenRecordsReachTheUploadQueueOnlyWhenUploadsAreAllowed) {
  auto& english = mgr_->AddHandler<LevelData>(
      {.fileName = "en_level", .netDataKey = "m_SaveProgressData_English_Handler"});
  Frame();
  EXPECT_TRUE(net_->ToUploadSnapshot().empty());  // uploads not allowed yet

  net_->SetCanUpLoad(true);
  english.data()->Advance();
  Frame();
  auto queue = net_->ToUploadSnapshot();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.at("m_SaveProgressData_English_Handler"), english.data());

  // A later record of the same key replaces the earlier one.
  english.set_data(std::make_shared<LevelData>());
  english.data()->Advance();
  Frame();
  queue = net_->ToUploadSnapshot();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.at("m_SaveProgressData_English_Handler"), english.data());

  net_->isDeleted = true;
  net_->ClearUploadQueue();
  english.data()->Advance();
  Frame();
  EXPECT_TRUE(net_->ToUploadSnapshot().empty());
}

TEST_F(SaveDataMgrTest, LevelRecordsOfAnotherLanguageStayHome) {
  net_->SetCanUpLoad(true);
  net_->SetDeviceLanguage("Spanish");
  auto record = std::make_shared<LevelData>();
  base::ScopedLogCapture capture;
  net_->TryUploadSaveData("m_SaveProgressData_English_Handler", record);
  net_->TryUploadSaveData("m_DCData_English_Handler", record);
  EXPECT_TRUE(capture.Contains("[NetData]: upload level data language English not match"));
  EXPECT_TRUE(net_->ToUploadSnapshot().empty());

  net_->TryUploadSaveData("m_SaveProgressData_Spanish_Handler", record);
  net_->TryUploadSaveData("m_GameData_Handler", record);
  net_->TryUploadSaveData("m_DCData_Spanish_Handler", record);
  EXPECT_EQ(net_->ToUploadSnapshot().size(), 3u);
  EXPECT_EQ(NetSaveDataMgr::GetDataTypeNameByKey("m_DCData_Polish_Handler"), "DCData");
  EXPECT_EQ(NetSaveDataMgr::GetDataLan("m_DCData_Polish_Handler"), "Polish");
  EXPECT_EQ(NetSaveDataMgr::GetDataLan("m_GameData_Handler"), "Handler");
  EXPECT_EQ(NetSaveDataMgr::GetDataLan("plain"), "");
}

}  // namespace
}  // namespace MainGame
