#pragma once
// The bonus words', the dictionary's and the word report's host in the running game: the game's
// language (I18NMgr, not the device's), the built-in word lists of the content folder, the
// dictionary group and the bonus-word target (GameUtility), the current language's
// level-progress record (its bonus-word counters), and the level in play (GameProgressMgr). The
// daily tasks are not built yet: OnBonusWordCounted is left to the class the composition root
// completes it with.
#include "flow/features/WordFeatureHost.h"

namespace MainGame {

class WordFeatureGameHost : public WordFeatureHost {
 public:
  std::string LanCode() const override;
  std::string LanName() const override;
  // "<content folder>/<name>.txt".
  std::optional<std::string> LoadText(const std::string& name) const override;
  bool IsTestDictionary() const override;
  int GetNeedBonusWords() const override;
  int findExtraWordCount() const override;
  int useExtraWordCount() const override;
  void UpdateFindExtraWordCount(int delta) override;
  void UpdateUseExtraWordCount(int delta) override;
  std::vector<std::string> LevelWords() const override;
  std::vector<std::string> SavedBonusWords() const override;
  int CurrentLevelNum() const override;
  std::string WordListTag() const override;
};

}  // namespace MainGame
