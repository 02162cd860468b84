/*
 * Passes the player data's requests on to the subsystems that serve them: the coin burst to
 * PropMgr, rewarded videos to AdsMgr and analytics events to EventReportMgr.
 */
#include "playerdata/PlayerDataHost.h"

#include "playerdata/PropMgr.h"
#include "services/AdsMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {
namespace {

std::shared_ptr<PlayerDataHost>& Installed() {
  static std::shared_ptr<PlayerDataHost> host;
  return host;
}

}  // namespace

PlayerDataHost& PlayerDataHost::Current() {
  static PlayerDataHost standIn;
  return Installed() ? *Installed() : standIn;
}

void PlayerDataHost::Install(std::shared_ptr<PlayerDataHost> host) {
  Installed() = std::move(host);
}

void PlayerDataHost::PlayAddCoinsAnim(int32_t count, std::function<void()> finished) {
  PropMgr::S().OldAddCoinsAnim(count, std::move(finished), true, nullptr);
}

bool PlayerDataHost::ShowRewardVideo(std::function<void(bool earned)> callback) {
  // The callback moves into the lambda because the video ends after this call has returned. The
  // string that the ads manager passes first is ignored, and an empty callback is allowed.
  return SdkAdapter::AdsMgr::S().ShowReward(
      "", [callback = std::move(callback)](const std::string&, bool earned) {
        if (callback) callback(earned);
      });
}

void PlayerDataHost::Report(const std::string& eventName) {
  EventReportMgr::S().ReportEvent(eventName, EventPlatform::Firebase, false);
}

void PlayerDataHost::Report(const std::string& eventName, const std::string& argName,
                            int32_t value) {
  EventReportMgr::S().ReportEvent(eventName, argName, value, EventPlatform::Firebase, false);
}

}  // namespace MainGame
