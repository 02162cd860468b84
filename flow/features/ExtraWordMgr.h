#pragma once
// Bonus words: every valid word of the current language, so that a real word outside the
// level's list counts as a bonus word, and the player's bonus-word counters, whose total pays a
// reward every TargetCount words.
//
//   ExtraWordMgr::S().Init();                           // at the preload: loads the list
//   if (ExtraWordMgr::S().IsExtraWord("ÇAY")) ExtraWordMgr::S().AddExtra("ÇAY");
//   if (ExtraWordMgr::S().IsFull()) { ...grant the reward...; ExtraWordMgr::S().GetReward(); }
//
// The list is the built-in text resource "<code>_all_words" (en_all_words): a compressed text
// (ZipHelper) of {"wordsarray": [...]}. A language without a code logs "has no all word:" + its
// name (Error); a missing or empty resource keeps the list loaded before; a resource that does
// not decode or parse leaves no list, with a log line. Words compare exactly: case and accents
// count.
//
// The counters live in the current language's level-progress record, reached through the
// WordFeatureHost: NowCount = found - spent, TargetCount = the host's bonus-word target.
// AddExtra always counts (callers check the level's found list first) and asks for the word's
// definition.
//
// Main thread only. InitInBackground reads the resource on the main thread and leaves its
// decoding (the larger part of a start) to the framework's worker thread; the list is taken on
// the main thread a few frames later, and until then no word counts as a bonus word. A load
// asked for meanwhile (a language change) wins over the one still decoding.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/Json.h"
#include "framework/app/TSingleton.h"

namespace MainGame {

// {"wordsarray": [...]}: the valid words of one language.
struct AllWordList {
  std::vector<std::string> wordsarray;

  static void DescribeJson(base::JsonFields<AllWordList>& f) {
    f.Field("wordsarray", &AllWordList::wordsarray);
  }
};

class ExtraWordMgr : public TesselFramework::TSingleton<ExtraWordMgr> {
 public:
  static constexpr const char* kResourceSuffix = "_all_words";

  void Init();
  // Init with the list decoded on the worker thread (at once when there is no worker).
  void InitInBackground();
  // Loads the current language's list (again after a language change).
  void LoadExtraWords();
  bool inited() const { return m_Inited; }

  bool IsExtraWord(std::string_view word) const;
  void AddExtra(const std::string& word);
  void GetReward();

  int AllFindCount() const;
  int AllUseCount() const;
  int NowCount() const;
  int TargetCount() const;
  bool IsFull() const;

  // The loaded list, or null before the first successful load.
  static const AllWordList* allWords();

 private:
  struct LoadedList {
    AllWordList list;
    std::unordered_set<std::string> lookup;  // the same words, for the bonus-word test
  };

  static std::shared_ptr<const LoadedList>& Loaded();
  // The resource's list, or null with the reason in *error. Touches nothing shared.
  static std::shared_ptr<const LoadedList> Decode(const std::string& name, const std::string& text,
                                                  std::string* error);
  void Load(bool background);
  // The result of the load numbered `generation`, unless a later load was asked for.
  void Take(int generation, std::shared_ptr<const LoadedList> loaded, const std::string& error);

  int m_Generation = 0;

  bool m_Inited = false;
  std::vector<std::string> m_TempWords = std::vector<std::string>(1);
};

}  // namespace MainGame
