/*
 * Looks up and replaces the interstitial rules kept in three lists of four, where the kind picks
 * the list and the country's enum value the rule in it. The two queries only read the lists, while
 * ApplyCloudConfig splits the remote text level by level and overwrites single rules in place, so
 * later queries answer with the new numbers.
 */
#include "flow/game/InterstitialRules.h"

#include <string>
#include <vector>

#include "base/NumberText.h"
#include "base/Text.h"

namespace MainGame {

const InterstitialRules::RuleList& InterstitialRules::list(ListKind kind) const {
  switch (kind) {
    case ListKind::Rules1:
      return m_InterRules1;
    case ListKind::Rules2:
      return m_InterRules2;
    case ListKind::Default:
      break;
  }
  return m_DefaultRules;
}

InterstitialRules::RuleList& InterstitialRules::mutableList(ListKind kind) {
  // Dropping const is allowed because this method is itself non-const, so the list belongs to a
  // modifiable object.
  return const_cast<RuleList&>(list(kind));
}

int32_t InterstitialRules::GetInterCaps(std::optional<Country> country, ListKind kind) const {
  if (!country) return kOtherCountryCaps;
  return list(kind)[static_cast<size_t>(*country)].caps;
}

bool InterstitialRules::IsInterLevel(std::optional<Country> country, ListKind kind,
                                     int32_t finishLevel, int32_t interAdTestLevel) const {
  if (!country) return finishLevel >= interAdTestLevel;
  const InterRule& rule = list(kind)[static_cast<size_t>(*country)];
  if (finishLevel > rule.end) return true;
  if (finishLevel < rule.start) return false;
  // With start 8 and end 16 the counts 8, 10, 12, 14 and 16 pass and 9 to 15 odd fail; 17 has
  // already passed above.
  return (finishLevel - rule.start) % 2 == 0;
}

std::optional<InterRule> InterstitialRules::ParseRule(std::string_view entry) {
  const std::vector<std::string> parts = base::Split(entry, '_');
  if (parts.size() != 3) return std::nullopt;
  // Filled as a local, so an entry whose last number fails to parse never leaves a half-changed
  // rule in a list.
  InterRule rule;
  int32_t* fields[] = {&rule.start, &rule.end, &rule.caps};
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::optional<int32_t> value = base::ParseInt32(parts[i]);
    if (!value) return std::nullopt;
    *fields[i] = *value;
  }
  return rule;
}

int32_t InterstitialRules::ApplyCloudConfig(std::string_view text) {
  if (text.empty()) return 0;
  const std::vector<std::string> groups = base::Split(text, '|');
  if (groups.size() != 3) return 0;
  int32_t replaced = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    if (groups[g].empty()) continue;
    const std::vector<std::string> entries = base::Split(groups[g], ',');
    if (entries.size() != 4) continue;
    // The group's position is its ListKind value, so the text's order must match the enum.
    RuleList& target = mutableList(static_cast<ListKind>(g));
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].empty()) continue;
      if (const std::optional<InterRule> rule = ParseRule(entries[i])) target[i] = *rule;
    }
    ++replaced;
  }
  return replaced;
}

}  // namespace MainGame
