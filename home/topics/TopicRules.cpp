/*
 * Pure calculations from a topic's configuration and the player's record. The functions are
 * static, keep no state and change nothing, so acting on the result of Tap is the caller's work.
 * Both lists' card levels start from StoredLevel and differ only in their cap.
 */
#include "home/topics/TopicRules.h"

#include <algorithm>

#include "base/Format.h"
#include "playerdata/records/ThemeSaveData.h"

namespace MainGame {

int32_t TopicRules::StoredLevel(const ThemeSaveData* record, int32_t topicId) {
  const auto entry = record ? record->GetThemeLevelData(topicId) : nullptr;
  return entry ? entry->level : 1;
}

TopicRules::Card TopicRules::NewCard(const LevelThemeConfig& config, const ThemeSaveData* record) {
  Card card;
  card.unlocked = record && record->IsThemeUnlocked(config.id);
  card.finished = record && record->IsThemeFinished(config.id);
  // With 20 levels and a stored level of 21 the card stays at 21 and the progress reads 20/20; the
  // cap stops a larger stored level from counting past the total.
  card.level = std::min(StoredLevel(record, config.id), config.levelNums + 1);
  card.progress = base::Format("{0}/{1}", card.level - 1, config.levelNums);
  return card;
}

int32_t TopicRules::OldCardLevel(const LevelThemeConfig& config, const ThemeSaveData* record) {
  return std::min(StoredLevel(record, config.id), config.levelNums);
}

std::string TopicRules::OldCardProgress(const LevelThemeConfig& config,
                                        const ThemeSaveData* record) {
  return base::Format("({0}/{1})", OldCardLevel(config, record) - 1, config.levelNums);
}

TopicRules::TapAction TopicRules::Tap(const LevelThemeConfig& config, const ThemeSaveData* record,
                                      int32_t coins) {
  const bool unlocked = record && record->IsThemeUnlocked(config.id);
  if (unlocked) {
    // Being unlocked implies a record, so it needs no null check here.
    return record->IsThemeFinished(config.id) ? TapAction::Nothing : TapAction::Play;
  }
  if (config.needCoin <= 0) return TapAction::UnlockFree;
  return coins >= config.needCoin ? TapAction::UnlockPaid : TapAction::TooFewCoins;
}

float TopicRules::BarFill(int32_t finished, int32_t rows) {
  return rows > 0 ? static_cast<float>(finished) / static_cast<float>(rows) : 0.0f;
}

std::string TopicRules::BarText(int32_t finished, int32_t rows) {
  return base::Format("{0}/{1}", finished, rows);
}

// With 3 of 20 won the bar starts at 2 / 20 = 0.1 and PassTo ends it at 0.15; won = 0 would start
// below zero, hence the clamp.
float TopicRules::PassFrom(int32_t won, int32_t total) {
  if (total <= 0) return 0.0f;
  return std::max(0.0f, static_cast<float>(won - 1) / static_cast<float>(total));
}

float TopicRules::PassTo(int32_t won, int32_t total) {
  return total > 0 ? static_cast<float>(won) / static_cast<float>(total) : 0.0f;
}

}  // namespace MainGame
