// The home screen's and the player data's preview answers: the local clock, English, a text key
// as "no_" + key (as for a key the tables lack), every test off, no reward video, reports and
// level starts as log lines. The features that have no subsystem yet answer as their
// placeholders do in the game.
#include <memory>
#include <string>

#include "app/preview/Preview.h"
#include "app/services/placeholders/HomePlaceholders.h"
#include "base/DebugLog.h"
#include "base/Service.h"
#include "home/HomeFeatureEntries.h"
#include "home/HomeHost.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/economy/GameStore.h"
#include "playerdata/records/DailyTaskData.h"
#include "tasks/DailyTaskMgr.h"

namespace app {
namespace {

class PreviewPlayerDataHost final : public MainGame::PlayerDataHost {
 public:
  base::DateTime ServerTime() const override { return base::DateTime::Now(); }
  bool IsServerTimeValid() const override { return false; }
  MainGame::AllLanguage CurrentLanguage() const override { return MainGame::AllLanguage::English; }
  std::string Localise(const std::string& key) const override { return "no_" + key; }
  bool IsTestNewThemeTopic() const override { return false; }
  void PlayAddCoinsAnim(int32_t /*count*/, std::function<void()> finished) override {
    if (finished) finished();
  }
  bool IsFlashEventUnlocked() const override { return false; }
  bool ShowRewardVideo(std::function<void(bool earned)> /*callback*/) override { return false; }
  void Report(const std::string& eventName) override {
    base::DebugLogInfo("preview: report " + eventName);
  }
  void Report(const std::string& eventName, const std::string& argName, int32_t value) override {
    base::DebugLogInfo("preview: report " + eventName + " " + argName + "=" +
                       std::to_string(value));
  }
};

class PreviewHomeHost final : public MainGame::HomeHost {
 public:
  bool isHomePanelShow() const override { return m_IsHomePanelShow; }
  void set_isHomePanelShow(bool value) override { m_IsHomePanelShow = value; }
  void StartGameLevel() override { base::DebugLogInfo("preview: no level to start"); }
  void PlayBgm() override {}
  void ShowBanner() override {}
  bool ShowReward(std::function<void(const std::string&, bool)> /*callback*/) override {
    return false;
  }
  int32_t WordPassDelta() const override { return 0; }
  void SetWordPassDelta(int32_t /*value*/) override {}

 private:
  bool m_IsHomePanelShow = false;
};

// The star box of a day just begun: the boxes' stars and rewards as the daily tasks have them,
// none opened, none claimable without stars, nothing counted.
class PreviewDailyTasks final : public MainGame::DailyTasks {
 public:
  int32_t GetBoxNeedStar(int32_t index) const override {
    return MainGame::DailyTaskMgr::GetBoxNeedStar(index);
  }
  std::vector<int32_t> GetTaskBoxState() const override {
    return std::vector<int32_t>(MainGame::DailyTaskData::kBoxCount, 0);
  }
  std::vector<MainGame::PropItem> GetBoxRewards(int32_t index) const override {
    return MainGame::DailyTaskMgr::GetBoxReward(index);
  }
  bool IsCanClaimBox(int32_t /*index*/) const override { return false; }
  int32_t GetStarNums() const override { return 0; }
  void SetStarNums(int32_t /*value*/) override {}
  void CollectStarTaskBox(int32_t /*index*/) override {}
  void CheckAchieve(int32_t /*achieveType*/) override {}
  void CompleteTask(int32_t /*taskType*/, int32_t /*errorTimes*/, int32_t /*continues*/) override {}
};

template <class Interface, class Implementation>
void WireOne() {
  base::Service<Interface>::Wire(std::make_shared<Implementation>());
}

}  // namespace

void WireHomePreview() {
  using namespace MainGame;
  WireOne<PlayerDataHost, PreviewPlayerDataHost>();
  WireOne<HomeHost, PreviewHomeHost>();
  placeholders::WireHomeFeaturePlaceholders();
  WireOne<DailyTasks, PreviewDailyTasks>();
  WireOne<StoreEntry, GameStore>();
}

}  // namespace app
