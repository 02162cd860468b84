#include "flow/features/ExtraWordMgr.h"

#include "flow/features/WordDictionaryMgr.h"
#include "flow/features/WordFeatureHost.h"
#include "flow/levels/ZipHelper.h"
#include "framework/logging/Log.h"

namespace MainGame {

using TesselFramework::Log;

std::shared_ptr<const ExtraWordMgr::LoadedList>& ExtraWordMgr::Loaded() {
  static std::shared_ptr<const LoadedList> loaded;
  return loaded;
}

const AllWordList* ExtraWordMgr::allWords() {
  return Loaded() ? &Loaded()->list : nullptr;
}

void ExtraWordMgr::Init() {
  m_Inited = true;
  LoadExtraWords();
}

void ExtraWordMgr::LoadExtraWords() {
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
  std::string json;
  try {
    json = ZipHelper::DeZipStr(*text);
  } catch (const ZipHelper::FormatError& e) {
    Log::e(name + ": " + e.what());
    Loaded().reset();
    return;
  }
  std::string error;
  std::optional<AllWordList> list = base::FromJson<AllWordList>(json, &error);
  if (!list) {
    Log::e(name + ": not a word list: " + error);
    Loaded().reset();
    return;
  }
  auto loaded = std::make_shared<LoadedList>();
  loaded->lookup.insert(list->wordsarray.begin(), list->wordsarray.end());
  loaded->list = std::move(*list);
  Loaded() = std::move(loaded);
}

bool ExtraWordMgr::IsExtraWord(std::string_view word) const {
  if (word.empty() || !Loaded()) return false;
  return Loaded()->lookup.contains(std::string(word));
}

void ExtraWordMgr::AddExtra(const std::string& word) {
  m_TempWords[0] = word;
  WordDictionaryMgr::S().FindWords(m_TempWords);
  WordFeatureHost& host = WordFeatureHost::Current();
  host.UpdateFindExtraWordCount(1);
  host.OnBonusWordCounted();
}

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

bool ExtraWordMgr::IsFull() const {
  return NowCount() >= TargetCount();
}

}  // namespace MainGame
