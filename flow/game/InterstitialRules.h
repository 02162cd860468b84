#pragma once
// When an interstitial may follow a finished level: the rule lists per country and A/B group,
// their remote replacement, the spacing in seconds and the level test. Pure logic; the game
// manager's gate (GameMgr::ShowInterstitial) asks it with the player's country, group and count
// of finished main levels.
//
//   InterstitialRules rules;                          // the built-in tables
//   rules.ApplyCloudConfig(remoteText);               // "8_16_50,...|...|..." (may change nothing)
//   const auto list = rules.ChooseList(group);        // by the interstitial A/B group
//   rules.IsInterLevel(country, list, playCount, interAdTestLevel);
//
// A rule (start, end, caps): from `start` finished levels an interstitial may follow every
// second level up to `end`, then every level; `caps` is the least time between two. Each list
// holds one rule per country, in the order Brazil, Mexico, Indonesia, United States.
//
// The remote text is three groups joined by "|" (default, group 1, group 2), each four entries
// joined by "," (one per country), each "start_end_caps" in decimal. A text without exactly three
// groups changes nothing; a group without exactly four entries is skipped; an empty entry keeps its
// rule, and so does an entry that is not three decimal integers (the text comes from outside).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace MainGame {

struct InterRule {
  int32_t start = 0;  // first finished-level count at which interstitials may show
  int32_t end = 0;    // last count of the alternating stretch
  int32_t caps = 0;   // least seconds between two interstitials
  bool operator==(const InterRule&) const = default;
};

class InterstitialRules {
 public:
  // The rule index of a country; the other countries have no rule.
  enum class Country : int32_t { Brazil = 0, Mexico = 1, Indonesia = 2, America = 3 };
  // Which list applies (the player's interstitial A/B group).
  enum class ListKind : int32_t { Default = 0, Rules1 = 1, Rules2 = 2 };
  using RuleList = std::array<InterRule, 4>;

  // The spacing for a player outside the four countries (GameUtility::GetInterAdCap).
  static constexpr int32_t kOtherCountryCaps = 50;

  // ApplyCloudConfig's answer: how many groups replaced a list (0 when the text was refused).
  int32_t ApplyCloudConfig(std::string_view text);

  const RuleList& list(ListKind kind) const;

  // The seconds between two interstitials.
  int32_t GetInterCaps(std::optional<Country> country, ListKind kind) const;
  // Whether an interstitial may follow when `finishLevel` main levels are finished.
  // `interAdTestLevel` is the player record's threshold for the other countries.
  bool IsInterLevel(std::optional<Country> country, ListKind kind, int32_t finishLevel,
                    int32_t interAdTestLevel) const;

  RuleList m_DefaultRules{{{8, 16, 50}, {8, 16, 50}, {6, 6, 50}, {6, 6, 50}}};
  RuleList m_InterRules1{{{8, 16, 50}, {8, 16, 50}, {6, 6, 50}, {11, 20, 50}}};
  RuleList m_InterRules2{{{8, 16, 50}, {8, 16, 50}, {11, 20, 50}, {11, 50, 50}}};

 private:
  RuleList& mutableList(ListKind kind);
  // One entry "start_end_caps"; none when it is not three decimal integers.
  static std::optional<InterRule> ParseRule(std::string_view entry);
};

}  // namespace MainGame
