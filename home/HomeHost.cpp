#include "home/HomeHost.h"

#include "framework/logging/Log.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DailyTaskData.h"

namespace MainGame {

namespace {
std::shared_ptr<HomeHost>& Installed() {
  static std::shared_ptr<HomeHost> host;
  return host;
}
}  // namespace

HomeHost& HomeHost::Current() {
  static HomeHost standIn;
  return Installed() ? *Installed() : standIn;
}

void HomeHost::Install(std::shared_ptr<HomeHost> host) {
  Installed() = std::move(host);
}

void HomeHost::StartGameLevel() {
  TesselFramework::Log::w("home: no game manager to start the level", TesselFramework::Log::Game);
}

bool HomeHost::ShowReward(std::function<void(const std::string&, bool)> callback) {
  return PlayerDataHost::Current().ShowRewardVideo([callback = std::move(callback)](bool earned) {
    if (callback) callback("", earned);
  });
}

std::vector<int32_t> HomeHost::GetTaskBoxState() const {
  std::vector<int32_t> states = SaveDataMgr::Data<DailyTaskData>()
                                    ? SaveDataMgr::Data<DailyTaskData>()->TaskStarBoxStates
                                    : std::vector<int32_t>{};
  states.resize(DailyTaskData::kBoxCount, 0);
  return states;
}

bool HomeHost::IsCanClaimBox(int32_t index) const {
  const std::vector<int32_t> states = GetTaskBoxState();
  if (index < 0 || static_cast<size_t>(index) >= states.size() ||
      states[static_cast<size_t>(index)] != 0)
    return false;
  return PropMgr::S().GetPropCount(PropEnum::Star) >= GetBoxNeedStar(index);
}

void HomeHost::CreditWordPass() {
  const int32_t points = WordPassDelta();
  if (points <= 0) return;
  PropMgr::S().AddProp(PropEnum::WordPass, points, false);
  SetWordPassDelta(0);
}

}  // namespace MainGame
