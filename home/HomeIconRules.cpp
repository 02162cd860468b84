/*
 * Answers the home screen's icon questions from arguments alone: which icons show, which label or
 * layout applies, and how many seconds remain. The functions keep no changing state and do not
 * read the clock, so equal input gives equal output. End dates of MinValue or MaxValue are treated
 * apart from real ones, because a grace day cannot sensibly be added to them.
 */
#include "home/HomeIconRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/TimeSpan.h"
#include "presentation/localisation/I18NMgr.h"

namespace MainGame {

HomeIconRules::DcTopicLayout HomeIconRules::DcAndTopic(bool dcReady, bool topicOn) {
  DcTopicLayout layout;
  layout.bigDc = dcReady && !topicOn;
  layout.bigTopic = topicOn && !dcReady;
  // With both on, each gets its small button: the two big ones are off, as each needs the other to
  // be absent.
  layout.smallDc = layout.smallTopic = dcReady && topicOn;
  layout.blocksRaycasts = dcReady || topicOn;
  layout.levelGroupY = layout.blocksRaycasts ? 770.f : 556.f;
  return layout;
}

int32_t HomeIconRules::TournamentEndSeconds(const base::DateTime& now) {
  int days = 0;
  switch (now.DayOfWeek()) {
    case base::DayOfWeek::Friday:
      days = 3;
      break;
    case base::DayOfWeek::Saturday:
      days = 2;
      break;
    case base::DayOfWeek::Sunday:
      days = 1;
      break;
    default:
      break;
  }
  // Friday 10:00 plus 3 days ends Monday 00:00, 62 hours or 223200 s away. From Monday to Thursday
  // the end is today's 00:00, so Wednesday 10:00 gives -36000.
  const base::DateTime end = now.Date().AddDays(days);
  return static_cast<int32_t>((end - now).TotalSeconds());
}

bool HomeIconRules::WordPassShown(bool abOn, bool unlocked, const base::DateTime& end,
                                  const base::DateTime& featureNow) {
  if (!abOn || !unlocked) return false;
  if (end == base::DateTime::MinValue() || end == base::DateTime::MaxValue()) return false;
  // An end of 10 June 00:00 keeps the icon until 11 June 00:00, when the strict comparison turns
  // false.
  return end.AddDays(1) > featureNow;
}

HomeIconRules::WordPassLabel HomeIconRules::WordPassLabelFor(AllLanguage language) {
  switch (language) {
    case AllLanguage::Spanish:
      return {"Pase", false};
    case AllLanguage::Portuguese:
    case AllLanguage::French:
      return {"Passe", false};
    case AllLanguage::Turkish:
      return {"Bilet", false};
    case AllLanguage::Russian:
    case AllLanguage::Polish:
    case AllLanguage::Ukrainian:
    case AllLanguage::Bulgarian:
      return {"", true};
    default:
      return {"Pass", false};
  }
}

bool HomeIconRules::HiddenTempleShown(bool unlocked, bool active, const base::DateTime& activityEnd,
                                      const base::DateTime& now) {
  if (!unlocked) return false;
  if (active) return true;
  // MaxValue stays as it is, since no later day exists to add.
  const base::DateTime end =
      activityEnd == base::DateTime::MaxValue() ? activityEnd : activityEnd.AddDays(1);
  return end > now;
}

const std::vector<std::string>& HomeIconRules::HangmanLanguages() {
  // Upper case, because HangmanShown upper-cases the language code before it compares.
  static const std::vector<std::string> kLanguages{"EN", "ES", "PT", "IN", "FR",
                                                   "MS", "TR", "PL", "IT"};
  return kLanguages;
}

bool HomeIconRules::HangmanShown(bool active, AllLanguage language,
                                 const std::vector<std::string>& languages) {
  if (!active) return false;
  std::string code = TesselFramework::I18NMgr::GetLanCode(language);
  // toupper is undefined for negative char values, hence the unsigned char.
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return std::find(languages.begin(), languages.end(), code) != languages.end();
}

bool HomeIconRules::XmasIconShown(bool active, int32_t reindeerLevel, int32_t claimedRewards) {
  if (!active) return false;
  return !(reindeerLevel >= 5 && claimedRewards >= 5);
}

bool HomeIconRules::XmasIconRed(int32_t gingerBread, int32_t guideStep, int32_t freeCount,
                                int32_t reindeerLevel, const std::vector<int32_t>& claimed) {
  if (gingerBread >= 50 || guideStep <= 0 || freeCount == 3) return true;
  for (int32_t level = 1; level <= 5; ++level) {
    // Level 3 with {1, 3} claimed lights the dot, as level 2 is reached but missing from the list.
    if (reindeerLevel >= level && std::find(claimed.begin(), claimed.end(), level) == claimed.end())
      return true;
  }
  return false;
}

HomeIconRules::ThemeProgress HomeIconRules::ThemeProgressFor(bool hasNext, int32_t need,
                                                             int32_t themeUnlock,
                                                             int32_t currentLevel) {
  ThemeProgress progress;
  // A theme row without a need would divide by zero: it reads as no next theme.
  if (!hasNext || need <= 0) return progress;
  // With need 20, themeUnlock 100 and currentLevel 85, done is 5: the text reads 5/20 and the bar
  // fills to 0.25.
  const int32_t done = need + currentLevel - themeUnlock;
  progress.text = std::to_string(done) + "/" + std::to_string(need);
  progress.fill = static_cast<float>(done) / static_cast<float>(need);
  progress.shown = true;
  return progress;
}

int32_t HomeIconRules::SecondsLeft(const base::DateTime& from, const base::DateTime& end) {
  const double seconds = std::floor((end - from).TotalSeconds());
  if (seconds < 0) return 0;
  // Capped before the cast, because converting an out-of-range double to int32_t is undefined.
  return seconds > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                       : static_cast<int32_t>(seconds);
}

}  // namespace MainGame
