#pragma once
// Rules that keep a level's word list playable, shared by the board generator, the level readers
// and the content tools.
//
//  - An empty word can never be spelled on a board: the generator drops it before its search.
//  - A word listed twice makes a level impossible to clear: finding it once marks both copies
//    found, so the other copy's tiles stay on the board. Words are equal when they are equal in
//    the upper case of the level's language (so "cat" and "CAT" are one word, and in Turkish "i"
//    and "İ" are too). Readers keep the first of equal words (DropDuplicates); the generator and
//    the tools only warn (FindDuplicates).
//
//   std::vector<std::string> words = Model::LevelWords::DropDuplicates(info.words, "tr");
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Model {

class LevelWords {
 public:
  // The words in order, without the empty ones.
  static std::vector<std::string> WithoutEmpty(const std::vector<std::string>& words);
  static size_t CountEmpty(const std::vector<std::string>& words);

  // The positions of the words that repeat an earlier word (in the upper case of `culture`, a
  // language tag such as "en" or "tr-TR"), in order.
  static std::vector<size_t> FindDuplicates(const std::vector<std::string>& words,
                                            std::string_view culture);
  // The words of those positions joined by ", ", for log lines.
  static std::string DuplicateList(const std::vector<std::string>& words,
                                   const std::vector<size_t>& duplicates);

  // The words with every repeat of an earlier word left out, the first kept. When any was left
  // out, logs "[LevelWords] duplicate words dropped: <words>" (Warning and Game_ERROR).
  static std::vector<std::string> DropDuplicates(const std::vector<std::string>& words,
                                                 std::string_view culture);
};

}  // namespace Model
