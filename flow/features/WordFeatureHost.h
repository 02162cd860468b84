#pragma once
// What bonus words (ExtraWordMgr), the dictionary (WordDictionaryMgr) and word reports need of
// the subsystems around them: the game's language, built-in text resources, the dictionary
// group, the bonus-word target, the level-progress record's counters, the daily tasks and the
// level in play. An interface: the program wires the game's implementation in its composition
// root, a test its stand-in.
//
//   WordFeatureHost::Current().GetNeedBonusWords();
//
// Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "base/Service.h"

namespace MainGame {

class WordFeatureHost {
 public:
  virtual ~WordFeatureHost() = default;

  // The wired host; throws base::ServiceNotWired when there is none.
  static WordFeatureHost& Current() { return base::Service<WordFeatureHost>::Get(); }

  // I18NMgr: the game's language's two-letter code (empty for an unknown language) and name.
  virtual std::string LanCode() const = 0;
  virtual std::string LanName() const = 0;
  // A built-in text resource by name, through the "extra_word" loader; none when missing.
  virtual std::optional<std::string> LoadText(const std::string& name) const = 0;
  // GameUtility.IsTestDictionary and GetNeedBonusWords (10, or 20 once the bonus bee is had).
  virtual bool IsTestDictionary() const = 0;
  virtual int GetNeedBonusWords() const = 0;
  // The current language's level-progress record (SaveProgressData): bonus words found and
  // spent, ever; the updates add to them and mark the record for saving.
  virtual int findExtraWordCount() const = 0;
  virtual int useExtraWordCount() const = 0;
  virtual void UpdateFindExtraWordCount(int delta) = 0;
  virtual void UpdateUseExtraWordCount(int delta) = 0;
  // DailyTaskMgr: one bonus word for the achievement CollectXBonusWords (206) and star task 301.
  virtual void OnBonusWordCounted() = 0;
  // GameProgressMgr: the words of the level in play, the saved level's found bonus words, the
  // level number and the board group of the level's word source (as text).
  virtual std::vector<std::string> LevelWords() const = 0;
  virtual std::vector<std::string> SavedBonusWords() const = 0;
  virtual int CurrentLevelNum() const = 0;
  virtual std::string WordListTag() const = 0;
};

}  // namespace MainGame
