/*
 * Filters and checks word lists without changing the caller's list: the results are new lists, a
 * count or a text. FindDuplicates does the comparing and yields ascending positions, which
 * DropDuplicates uses both for its log line and for leaving words out.
 */
#include "puzzle/model/LevelWords.h"

#include <algorithm>
#include <unordered_set>

#include "base/CaseMap.h"
#include "framework/logging/Log.h"

namespace Model {

using TesselFramework::Log;

std::vector<std::string> LevelWords::WithoutEmpty(const std::vector<std::string>& words) {
  std::vector<std::string> kept;
  kept.reserve(words.size());
  for (const std::string& word : words) {
    if (!word.empty()) kept.push_back(word);
  }
  return kept;
}

size_t LevelWords::CountEmpty(const std::vector<std::string>& words) {
  return static_cast<size_t>(
      std::count_if(words.begin(), words.end(), [](const std::string& w) { return w.empty(); }));
}

std::vector<size_t> LevelWords::FindDuplicates(const std::vector<std::string>& words,
                                               std::string_view culture) {
  std::vector<size_t> duplicates;
  std::unordered_set<std::string> seen;
  seen.reserve(words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    // insert gives false in second when the upper-case form was seen before: cat, dog, CAT, cat
    // yields positions 2 and 3.
    if (!seen.insert(base::ToUpper(words[i], culture)).second) duplicates.push_back(i);
  }
  return duplicates;
}

std::string LevelWords::DuplicateList(const std::vector<std::string>& words,
                                      const std::vector<size_t>& duplicates) {
  std::string list;
  for (size_t index : duplicates) {
    if (!list.empty()) list += ", ";
    // The word is listed in its own spelling, not in the upper case used for comparing.
    list += words[index];
  }
  return list;
}

std::vector<std::string> LevelWords::DropDuplicates(const std::vector<std::string>& words,
                                                    std::string_view culture) {
  const std::vector<size_t> duplicates = FindDuplicates(words, culture);
  if (duplicates.empty()) return words;
  Log::w("[LevelWords] duplicate words dropped: " + DuplicateList(words, duplicates),
         Log::Warning | Log::Game_ERROR);
  std::vector<std::string> kept;
  kept.reserve(words.size() - duplicates.size());
  size_t next = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    // One pass is enough because the positions ascend: with 2 and 3 out of four words, next moves
    // on at each of them and words 0 and 1 are kept.
    if (next < duplicates.size() && duplicates[next] == i) {
      ++next;
      continue;
    }
    kept.push_back(words[i]);
  }
  return kept;
}

}  // namespace Model
