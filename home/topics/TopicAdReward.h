#pragma once
// The topic lists' video for coins, the same on both lists: "special_topic_click_reward", a
// rewarded ad through the game manager ("special_topic_reward_show" when one shows at once), and
// when it was watched to the end RewardCoins.GetAdRewardCoins() coins fly into the top bar (also
// when the list has closed meanwhile; the coins are the player's). Main thread only.
#include <string>

namespace MainGame {

void ShowTopicRewardAd();
// The ad's end: the coins when rewarded, nothing otherwise.
void GrantTopicAdCoins(bool rewarded);

}  // namespace MainGame
