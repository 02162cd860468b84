#pragma once
// The dictionary dialog's words and texts, apart from the dialog: the list of words the player
// can page through, the position shown, and the word and definition texts.
//
//   DictionaryPages pages;
//   pages.Open(1, "DOG", progress.words, progress.findWords, progress.findExtraWords);
//   pages.CountText();   // "2/2"
//   pages.Page(-1);      // CAT
//
// Scene 1 pages through the level's listed words that were found (in the list's order), scene 2
// through the bonus words found in the level (in finding order); any other scene keeps the list
// it had.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MainGame {

// One definition of a word: its part of speech and the text.
struct WordDefinition {
  std::string partOfSpeech;
  std::string definition;
};

// The definitions of one word, as the back end gives them.
struct WordDefinitions {
  std::string word;
  int32_t existGender = -1;  // 1 masculine, 0 feminine, any other value none
  std::vector<WordDefinition> content;
};

class DictionaryPages {
 public:
  static constexpr int32_t kListedWords = 1;
  static constexpr int32_t kBonusWords = 2;

  void Open(int32_t scene, const std::string& word, const std::vector<std::string>& levelWords,
            const std::vector<std::string>& findWords,
            const std::vector<std::string>& findExtraWords);
  // Moves by delta (-1 or +1) in scenes 1 and 2; a step before the first word changes nothing.
  void Page(int32_t delta);

  const std::string& word() const { return m_ShowWord; }
  int32_t scene() const { return m_WordScene; }
  const std::vector<std::string>& list() const { return m_TempLineList; }
  // 1-based position of the word in the list; 0 when it is not there.
  int32_t ShowWordNum() const;
  int32_t AllWordCount() const { return static_cast<int32_t>(m_TempLineList.size()); }
  std::string CountText() const;
  // The position shows only for a word of the list: "0/0" or "0/3" tells the player nothing.
  bool CountShown() const { return ShowWordNum() > 0; }
  bool LeftShown() const { return ShowWordNum() != 1 && AllWordCount() > 1; }
  bool RightShown() const { return ShowWordNum() != AllWordCount() && AllWordCount() > 1; }

  // The word, with "(m.)" for gender 1 and "(f.)" for gender 0; without definitions the word.
  static std::string WordTitle(const std::string& word, const WordDefinitions* info);
  // "{0}.({1}) {2}\r\n\r\n" for each entry with a definition, numbered from 1; empty when none.
  static std::string DefinitionText(const WordDefinitions& info);

 private:
  int32_t m_WordScene = 0;
  std::string m_ShowWord;
  std::vector<std::string> m_TempLineList;
};

}  // namespace MainGame
