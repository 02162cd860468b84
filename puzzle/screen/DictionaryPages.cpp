/*
 * Keeps one list of words and the word shown, and finds the position by searching the list each
 * time instead of storing an index. Open must come first, as it supplies both; Page then replaces
 * only the word.
 */
#include "puzzle/screen/DictionaryPages.h"

#include <algorithm>

namespace MainGame {

void DictionaryPages::Open(int32_t scene, const std::string& word,
                           const std::vector<std::string>& levelWords,
                           const std::vector<std::string>& findWords,
                           const std::vector<std::string>& findExtraWords) {
  m_WordScene = scene;
  m_ShowWord = word;
  if (scene == kListedWords) {
    m_TempLineList.clear();
    for (const std::string& w : levelWords) {
      // Walking the level's words fixes the order: level words CAT, DOG, SUN with DOG and then CAT
      // found give CAT, DOG.
      if (std::find(findWords.begin(), findWords.end(), w) != findWords.end())
        m_TempLineList.push_back(w);
    }
  } else if (scene == kBonusWords) {
    m_TempLineList = findExtraWords;
  }
}

int32_t DictionaryPages::ShowWordNum() const {
  auto it = std::find(m_TempLineList.begin(), m_TempLineList.end(), m_ShowWord);
  return it == m_TempLineList.end() ? 0 : static_cast<int32_t>(it - m_TempLineList.begin()) + 1;
}

void DictionaryPages::Page(int32_t delta) {
  if (m_WordScene != kListedWords && m_WordScene != kBonusWords) return;
  // Zero-based target index: from word 2 of 2, a delta of -1 gives 2 - 1 - 1 = 0, the first word.
  // Results outside the list are ignored.
  const int32_t i = ShowWordNum() - 1 + delta;
  if (i >= 0 && i < AllWordCount()) m_ShowWord = m_TempLineList[static_cast<size_t>(i)];
}

std::string DictionaryPages::CountText() const {
  return std::to_string(ShowWordNum()) + "/" + std::to_string(AllWordCount());
}

std::string DictionaryPages::WordTitle(const std::string& word, const WordDefinitions* info) {
  if (!info) return word;
  if (info->existGender == 1) return word + "(m.)";
  if (info->existGender == 0) return word + "(f.)";
  return word;
}

std::string DictionaryPages::DefinitionText(const WordDefinitions& info) {
  std::string out;
  int32_t n = 0;
  for (const WordDefinition& d : info.content) {
    if (d.definition.empty()) continue;
    // n rises only for entries that are kept, so skipped ones leave no gap in the numbers.
    out += std::to_string(++n) + ".(" + d.partOfSpeech + ") " + d.definition + "\r\n\r\n";
  }
  return out;
}

}  // namespace MainGame
