/*
 * Runs the topic lists' video for coins: the tap is reported first, whether or not an ad shows,
 * and the ad's callback passes its result to GrantTopicAdCoins. It captures no panel, so it
 * doesn't depend on the list still being open.
 */
#include "home/topics/TopicAdReward.h"

#include "flow/game/GameMgr.h"
#include "flow/shared/RewardCoins.h"
#include "services/EventReportMgr.h"

namespace MainGame {

void ShowTopicRewardAd() {
  EventReportMgr& report = EventReportMgr::S();
  report.ReportEvent("special_topic_click_reward");
  const bool shown = GameMgr::S().ShowReward(
      [](const std::string&, bool rewarded) { GrantTopicAdCoins(rewarded); });
  if (shown) report.ReportEvent("special_topic_reward_show");
}

void GrantTopicAdCoins(bool rewarded) {
  if (!rewarded) return;
  GameMgr::S().PlayAddCoinsAnim(RewardCoins::GetAdRewardCoins(), nullptr, false);
}

}  // namespace MainGame
