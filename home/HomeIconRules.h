#pragma once
// The home screen's icon rules as plain values, without the screen: when each timed icon shows,
// what its countdown counts to, and the label and layout choices that depend on the language or
// on the feature's grace day. HomePanel_Icons.cpp reads the records and feature windows, asks
// these rules, and only shows the answers.
//
//   const auto dc = HomeIconRules::DcAndTopic(GameUtility::IsDcReady(), topicOn);
//   bigDcBtn->SetActive(dc.bigDc);  levelBtnGroup->set_anchoredPosition({0, dc.levelGroupY});
//
// Times are whole seconds; clocks are handed in, so the rules run on any fixed clock.
#include <cstdint>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "presentation/localisation/AllLanguage.h"

namespace MainGame {

class HomeIconRules {
 public:
  // --- Daily challenge and special topics
  struct DcTopicLayout {
    bool bigDc = false;
    bool bigTopic = false;
    bool smallDc = false;
    bool smallTopic = false;
    bool blocksRaycasts = false;  // the button group takes taps
    float levelGroupY = 556;      // the level button group's anchored y
  };
  static DcTopicLayout DcAndTopic(bool dcReady, bool topicOn);

  // --- Tournament: seconds from now to the coming Monday 00:00 (3 days added on Friday, 2 on
  // Saturday, 1 on Sunday, none on other days, to today's 00:00).
  static int32_t TournamentEndSeconds(const base::DateTime& now);

  // --- Word pass
  // Shown while the feature is unlocked with a real end (neither the minimum nor the maximum
  // date) and the end plus one day is still ahead of the feature clock.
  static bool WordPassShown(bool abOn, bool unlocked, const base::DateTime& end,
                            const base::DateTime& featureNow);
  struct WordPassLabel {
    std::string text;  // empty where the icon stands in for the word
    bool iconEnabled = false;
  };
  static WordPassLabel WordPassLabelFor(AllLanguage language);

  // --- Hidden temple: unlocked, and active or its activity end (plus one day unless it is the
  // maximum date) still ahead of the device clock.
  static bool HiddenTempleShown(bool unlocked, bool active, const base::DateTime& activityEnd,
                                const base::DateTime& now);

  // --- Hangman: active and the language's upper-case two-letter code listed.
  static bool HangmanShown(bool active, AllLanguage language,
                           const std::vector<std::string>& languages);
  // The languages the hangman mode plays in.
  static const std::vector<std::string>& HangmanLanguages();
  // The "guide" parameter of the icon's tap report: 0 right after the guide, else 1.
  static int32_t HangmanGuideParam(bool guideShownThisOpening) {
    return guideShownThisOpening ? 0 : 1;
  }

  // --- Christmas pet: hidden when the feature is not active, or when the reindeer reached
  // level 5 and at least 5 of its rewards are claimed.
  static bool XmasIconShown(bool active, int32_t reindeerLevel, int32_t claimedRewards);
  // Red dot: 50 gingerbread, the guide not done, all three free claims left, or an unclaimed
  // level reward (levels 1..5 reached and not in claimed).
  static bool XmasIconRed(int32_t gingerBread, int32_t guideStep, int32_t freeCount,
                          int32_t reindeerLevel, const std::vector<int32_t>& claimed);

  // --- Theme progress toward the next theme: "{done}/{need}" and the bar's fill.
  struct ThemeProgress {
    std::string text;
    float fill = 0;
    bool shown = false;
  };
  // need 0 or no next theme (hasNext false): empty text, no fill, hidden.
  static ThemeProgress ThemeProgressFor(bool hasNext, int32_t need, int32_t themeUnlock,
                                        int32_t currentLevel);

  // --- Countdown of an event icon: whole seconds from the feature clock to end; negative
  // gives 0.
  static int32_t SecondsLeft(const base::DateTime& from, const base::DateTime& end);

  // "Lv.{0}": the lock label of the daily-task and stamp buttons.
  static std::string LockLevelText(int32_t level) { return "Lv." + std::to_string(level); }
};

}  // namespace MainGame
