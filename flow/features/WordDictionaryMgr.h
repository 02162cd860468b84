#pragma once
// Definitions of words from the game's back-end, kept in memory for the dictionary dialog.
// Works only for players in the dictionary group (WordFeatureHost::IsTestDictionary).
//
//   std::vector<std::string> words{"Apple"};
//   WordDictionaryMgr::S().FindWords(words);   // words is now {"apple"}
//   ... on OnWordDicInfoDownSuccess (32):
//   auto found = WordDictionaryMgr::S().wordsExplainDic.find(WordDictionaryMgr::LowerWord(w));
//
// FindWords lower-cases the given words in place and asks for those neither known nor already
// asked for, in one POST of {"words": [...], "language": code} to "/paraphrase/" through the
// request thread (3000 ms). The reply is parsed on the worker and stored on the main thread:
// every entry with "exist" above 0 under its lower-cased word (the first one wins), then
// OnWordDicInfoDownSuccess. A reply whose code is not 0 logs "[dic]:" + the code (Net_ERROR); a
// failure logs "[dic]:failed" (Net_ERROR). Either way the words asked for may be asked again.
// Nothing is saved; entries live until CleanLevelWordInfo drops them.
//
// Main thread only (the request's callbacks hand their work to it).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "flow/features/WordsDicNetInfo.h"
#include "framework/app/TSingleton.h"

namespace MainGame {

class WordDictionaryMgr : public TesselFramework::TSingleton<WordDictionaryMgr> {
 public:
  // The key of a word: lower case by the device's culture.
  static std::string LowerWord(std::string_view word);

  void FindWords(std::vector<std::string>& words);
  // At a level start: the words of the level in play.
  void FindLevelWords();
  // When the word game is entered: the saved level's found bonus words.
  void FindBonusWords();
  // When the next level is prepared: drops the words' entries.
  void CleanLevelWordInfo(const std::vector<std::string>& words);

  // Lower-cased word -> its definitions.
  std::map<std::string, WordsDicNetInfo> wordsExplainDic;
  const std::vector<std::string>& findingWords() const { return m_FindingWords; }

 private:
  void OnReply(const std::string& text);
  void OnFailed();

  std::vector<std::string> m_FindingWords;
  std::vector<std::string> m_FindTempWords;
  base::Json m_Args;
  static constexpr const char* m_Tag = "[dic]:";
};

}  // namespace MainGame
