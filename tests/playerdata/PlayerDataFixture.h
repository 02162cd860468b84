#pragma once
// A headless engine on the manual clock (2026-03-10 12:00 UTC) with a fresh data folder, fresh
// player-data singletons and a host that records what the player data asks and reports. The
// registry is made by StartRegistry, so that a test can put files in the save folder first.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/storage/PathHelper.h"
#include "framework/storage/SerializeHelper.h"
#include "platform/Paths.h"
#include "playerdata/NetSaveDataMgr.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "tests/fixtures/playerdata/PlayerDataStandIns.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/TempDir.h"

namespace MainGame::testing {

// The game events sent while it listens, in order, with their arguments.
class EventRecorder {
 public:
  void Listen(std::initializer_list<EventID> ids) {
    for (EventID id : ids)
      TesselFramework::EnumEventSystem::S().Register(
          id, TesselFramework::OnEvent(this, &EventRecorder::OnEvent));
  }
  const std::vector<EventID>& ids() const { return m_Ids; }
  const std::vector<TesselFramework::EventArgs>& args() const { return m_Args; }
  void Clear() {
    m_Ids.clear();
    m_Args.clear();
  }

 private:
  void OnEvent(int32_t key, TesselFramework::EventArgs& args) {
    m_Ids.push_back(static_cast<EventID>(key));
    m_Args.push_back(args);
  }
  std::vector<EventID> m_Ids;
  std::vector<TesselFramework::EventArgs> m_Args;
};

// A host that records what the player data asks of the subsystems around it.
class RecordingHost : public PlayerDataStandIns {
 public:
  AllLanguage language = AllLanguage::English;
  bool serverTimeValid = false;
  std::vector<std::string> reports;  // "event" or "event arg=value"
  std::vector<std::string> calls;    // the daily-task and notification calls
  std::vector<int32_t> gems;

  bool IsServerTimeValid() const override { return serverTimeValid; }
  AllLanguage CurrentLanguage() const override { return language; }
  void CheckAchieve(int32_t type) override { calls.push_back("achieve " + std::to_string(type)); }
  void CompleteTask(int32_t type, int32_t errorTimes, int32_t continues) override {
    calls.push_back("task " + std::to_string(type) + " " + std::to_string(errorTimes) + " " +
                    std::to_string(continues));
  }
  void AddTournamentGems(int32_t count) override { gems.push_back(count); }
  void SetDcOpenState(bool open) override { calls.push_back(open ? "dc open" : "dc closed"); }
  void Report(const std::string& name) override { reports.push_back(name); }
  void Report(const std::string& name, const std::string& arg, int32_t value) override {
    reports.push_back(name + " " + arg + "=" + std::to_string(value));
  }
};

class PlayerDataFixture : public TesselFramework::testing::FrameworkFixture {
 protected:
  PlayerDataFixture() {
    platform::Paths::SetDataDir(data_.path());
    TesselFramework::PathHelper::Reset();
    TesselFramework::EnumEventSystem::ResetInstance();
    NetSaveDataMgr::ResetInstance();
    PropMgr::ResetInstance();
    UseHost(host_);
  }
  ~PlayerDataFixture() override {
    TesselFramework::DataUploadHook::Install(nullptr);
    wired_.reset();
    platform::Paths::Reset();
    TesselFramework::PathHelper::Reset();
  }

  // Wires another host (a subclass of the recording host) in place of host_.
  void UseHost(std::shared_ptr<PlayerDataStandIns> host) {
    wired_.reset();
    wired_ = std::make_unique<WiredPlayerDataStandIns>(std::move(host));
  }

  SaveDataMgr& StartRegistry() { return *(registry_ = &SaveDataMgr::ResetInstance()); }
  GameData& gameData() { return registry_->GetGameData(); }
  PropMgr& props() { return PropMgr::S(); }

  std::filesystem::path SaveFolder() const { return data_.path() / "cache"; }
  // Writes a record file the way the game stores it.
  void WriteSaveFile(const std::string& name, const std::string& json, bool encry = true) {
    std::filesystem::create_directories(SaveFolder());
    std::ofstream(SaveFolder() / name, std::ios::binary)
        << TesselFramework::SerializeHelper::EncodeBody(json, encry);
  }
  std::string ReadSaveFile(const std::string& name, bool encry = true) const {
    std::ifstream in(SaveFolder() / name, std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(in)), {});
    return TesselFramework::SerializeHelper::DecodeBody(body, encry).value_or("");
  }

  testsupport::TempDir data_;
  SaveDataMgr* registry_ = nullptr;
  std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
  std::unique_ptr<WiredPlayerDataStandIns> wired_;
};

}  // namespace MainGame::testing
