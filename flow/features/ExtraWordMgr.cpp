/*
 * Loads the current language's valid words, tests words against them and moves the bonus-word
 * counters kept by the host. A load goes from Load through Decode to Take, with Decode run either
 * inline or on the worker thread. Take replaces the shared list as a whole, so a reader sees the
 * old list or the new one, not a mixture. Init or InitInBackground has to come first, because Load
 * does nothing before them.
 */
#include "flow/features/ExtraWordMgr.h"

#include "flow/features/WordDictionaryMgr.h"
#include "flow/features/WordFeatureHost.h"
#include "flow/levels/ZipHelper.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadHandler.h"
#include "framework/threading/ThreadMgr.h"

namespace MainGame {

using TesselFramework::Log;

std::shared_ptr<const ExtraWordMgr::LoadedList>& ExtraWordMgr::Loaded() {
  static std::shared_ptr<const LoadedList> loaded;
  return loaded;
}

// The pointer leads into the shared list and is good only until the next Take replaces it, so
// callers should not keep it.
const AllWordList* ExtraWordMgr::allWords() {
  return Loaded() ? &Loaded()->list : nullptr;
}

void ExtraWordMgr::Init() {
  m_Inited = true;
  Load(false);
}

void ExtraWordMgr::InitInBackground() {
  m_Inited = true;
  Load(true);
}

void ExtraWordMgr::LoadExtraWords() {
  Load(false);
}

void ExtraWordMgr::Load(bool background) {
  if (!m_Inited) return;
  WordFeatureHost& host = WordFeatureHost::Current();
  const std::string code = host.LanCode();
  if (code.empty()) {
    Log::e("has no all word:" + host.LanName());
    return;
  }
  const std::string name = code + kResourceSuffix;
  std::optional<std::string> text = host.LoadText(name);
  if (!text || text->empty()) return;
  // Numbers this load. If load 1 is still decoding when load 2 starts, the counter is 2 and Take
  // drops the result of load 1.
  const int generation = ++m_Generation;
  TesselFramework::ThreadHandler* worker = background && TesselFramework::ThreadMgr::S()
                                               ? TesselFramework::ThreadMgr::S()->workThread()
                                               : nullptr;
  // Without a running worker the list is decoded here, before Load returns.
  if (!worker || !worker->isRunning()) {
    std::string error;
    std::shared_ptr<const LoadedList> loaded = Decode(name, *text, &error);
    Take(generation, std::move(loaded), error);
    return;
  }
  // The manager lives for the whole run; the worker only decodes.
  worker->PostAction([generation, name, text = std::move(*text)] {
    // Held by a shared pointer, as the text must outlive this lambda until the main thread reads
    // it.
    auto error = std::make_shared<std::string>();
    std::shared_ptr<const LoadedList> loaded = Decode(name, text, error.get());
    TesselFramework::ThreadMgr::RunOnHalvarThread(
        [generation, loaded, error] { ExtraWordMgr::S().Take(generation, loaded, *error); });
  });
}

std::shared_ptr<const ExtraWordMgr::LoadedList> ExtraWordMgr::Decode(const std::string& name,
                                                                     const std::string& text,
                                                                     std::string* error) {
  std::string json;
  try {
    json = ZipHelper::DeZipStr(text);
  } catch (const ZipHelper::FormatError& e) {
    *error = name + ": " + e.what();
    return nullptr;
  }
  std::string reason;
  std::optional<AllWordList> list = base::FromJson<AllWordList>(json, &reason);
  if (!list) {
    *error = name + ": not a word list: " + reason;
    return nullptr;
  }
  auto loaded = std::make_shared<LoadedList>();
  loaded->lookup.reserve(list->wordsarray.size());
  // Filled before the move below, which takes the words out of the parsed list.
  loaded->lookup.insert(list->wordsarray.begin(), list->wordsarray.end());
  loaded->list = std::move(*list);
  return loaded;
}

void ExtraWordMgr::Take(int generation, std::shared_ptr<const LoadedList> loaded,
                        const std::string& error) {
  // A stale result is dropped together with its error, so neither the list nor the log shows it.
  if (generation != m_Generation) return;
  if (!error.empty()) Log::e(error);
  Loaded() = std::move(loaded);
}

bool ExtraWordMgr::IsExtraWord(std::string_view word) const {
  // With no list loaded every word is refused. The set is keyed by std::string, hence the
  // temporary built from the view.
  if (word.empty() || !Loaded()) return false;
  return Loaded()->lookup.contains(std::string(word));
}

// The word goes into a one-element member vector, reused between calls, because FindWords takes a
// list.
void ExtraWordMgr::AddExtra(const std::string& word) {
  m_TempWords[0] = word;
  WordDictionaryMgr::S().FindWords(m_TempWords);
  WordFeatureHost& host = WordFeatureHost::Current();
  host.UpdateFindExtraWordCount(1);
  host.OnBonusWordCounted();
}

// Reports one target's worth of words as spent, not the whole NowCount. It does not test IsFull,
// so the caller must do that first.
void ExtraWordMgr::GetReward() {
  WordFeatureHost::Current().UpdateUseExtraWordCount(TargetCount());
}

int ExtraWordMgr::AllFindCount() const {
  return WordFeatureHost::Current().findExtraWordCount();
}

int ExtraWordMgr::AllUseCount() const {
  return WordFeatureHost::Current().useExtraWordCount();
}

int ExtraWordMgr::NowCount() const {
  return AllFindCount() - AllUseCount();
}

int ExtraWordMgr::TargetCount() const {
  return WordFeatureHost::Current().GetNeedBonusWords();
}

// With 23 words found, 10 spent and a target of 10, NowCount is 13 and the reward is due.
bool ExtraWordMgr::IsFull() const {
  return NowCount() >= TargetCount();
}

}  // namespace MainGame
