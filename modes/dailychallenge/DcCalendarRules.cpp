/*
 * Pure functions that turn day counts, claims and coins into what the calendar shows and grants.
 * They keep no state and call nothing of the dialog, so the caller must apply a returned grant and
 * record the claimed id itself.
 */
#include "modes/dailychallenge/DcCalendarRules.h"

#include <algorithm>

namespace MainGame {

DcCalendarRules::Track DcCalendarRules::GetFinishCount(int n) {
  if (n >= 15) return {4, 1.0f};
  // Each branch is a straight line that meets the next milestone's value: 5 days give 0.438 + 2 *
  // 0.07475 = 0.5875, and 7 days would give 0.737 there too.
  if (n >= 7) return {3, 0.737f + static_cast<float>(n - 7) * 0.032875f};
  if (n >= 3) return {2, 0.438f + static_cast<float>(n - 3) * 0.07475f};
  if (n >= 1) return {1, 0.135f + static_cast<float>(n - 1) * 0.1515f};
  return {0, 0.0f};
}

DcCalendarRules::Grant DcCalendarRules::CheckReward(int n, const std::vector<DcReward>& rewards,
                                                    const std::vector<int32_t>& claimed) {
  Grant grant;
  if (rewards.empty()) return grant;
  // The empty check above must come first, as back() needs an element. This branch ignores
  // `claimed` and leaves rewardId 0.
  if (n > rewards.back().needFinish) {
    grant.coins = std::max(0, rewards.front().rewardValue);
    return grant;
  }
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (rewards[i].needFinish != n) continue;
    const int id = static_cast<int>(i) + 1;
    if (std::find(claimed.begin(), claimed.end(), id) != claimed.end()) return grant;
    grant.rewardId = id;
    if (rewards[i].rewardType == 1) grant.coins = std::max(0, rewards[i].rewardValue);
    if (rewards[i].rewardType == 0) grant.theme = true;
    return grant;
  }
  return grant;
}

// 4 finished days give 11; 20 give -5, raised to 1.
int DcCalendarRules::DaysNeededForBg(int n) {
  return std::clamp(kBgDays - n, 1, kBgDays);
}

DcCalendarRules::Buttons DcCalendarRules::RefreshBtn(bool finish, bool isToday, bool pastDaysGroup,
                                                     bool coinUnlocked, int64_t coins) {
  Buttons buttons;
  if (!isToday && pastDaysGroup && !coinUnlocked) {
    buttons.unlock = true;
    buttons.coinFace = coins >= kUnlockCoins;
    return buttons;
  }
  buttons.play = !finish;
  buttons.next = finish;
  return buttons;
}

}  // namespace MainGame
