#pragma once
// What bonus words (ExtraWordMgr), the dictionary (WordDictionaryMgr) and word reports need of
// the subsystems around them: the current language, built-in text resources, the dictionary
// group, the bonus-word target, the level-progress record's counters, the daily tasks and the
// level in play. The game connects its own host at start-up (Install); until then this base
// class answers with stand-ins, so the managers work offline and on their own:
//
//   language          the device's language, its code as its name
//   text resources    "<content folder>/<name>.txt"
//   dictionary group  on (every new player is in it)
//   bonus-word target 10
//   counters          kept in memory for the run
//   daily tasks       nothing is counted
//   the level         no words, no level number, word-list tag "0"
//
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MainGame {

class WordFeatureHost {
 public:
  virtual ~WordFeatureHost() = default;

  // The host in use: the installed one, else the stand-in.
  static WordFeatureHost& Current();
  // Replaces the host (null puts the stand-in back).
  static void Install(std::shared_ptr<WordFeatureHost> host);

  // I18NMgr: the current language's two-letter code (empty for an unknown language) and name.
  virtual std::string LanCode() const;
  virtual std::string LanName() const;
  // A built-in text resource by name, through the "extra_word" loader; none when missing.
  virtual std::optional<std::string> LoadText(const std::string& name) const;
  // GameUtility.IsTestDictionary and GetNeedBonusWords.
  virtual bool IsTestDictionary() const { return true; }
  virtual int GetNeedBonusWords() const { return 10; }
  // The current language's level-progress record (SaveProgressData): bonus words found and
  // spent, ever; the updates add to them and mark the record for saving.
  virtual int findExtraWordCount() const { return m_FindExtraWordCount; }
  virtual int useExtraWordCount() const { return m_UseExtraWordCount; }
  virtual void UpdateFindExtraWordCount(int delta) { m_FindExtraWordCount += delta; }
  virtual void UpdateUseExtraWordCount(int delta) { m_UseExtraWordCount += delta; }
  // DailyTaskMgr: one bonus word for the achievement CollectXBonusWords (206) and star task 301.
  virtual void OnBonusWordCounted() {}
  // GameProgressMgr: the words of the level in play, the saved level's found bonus words, the
  // level number and the board group of the level's word source (as text).
  virtual std::vector<std::string> LevelWords() const { return {}; }
  virtual std::vector<std::string> SavedBonusWords() const { return {}; }
  virtual int CurrentLevelNum() const { return 0; }
  virtual std::string WordListTag() const { return "0"; }

 private:
  int m_FindExtraWordCount = 0;
  int m_UseExtraWordCount = 0;
};

}  // namespace MainGame
