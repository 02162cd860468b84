/*
 * Fetches word definitions in batches and keeps them in a map keyed by LowerWord. FindLevelWords
 * and FindBonusWords gather words and hand them to FindWords, which leaves out those known or
 * already asked for and posts the rest. The reply is parsed on the worker, and the map and the
 * list of asked words change only after the hop back to the main thread. Listeners learn of the
 * result through the event sent last.
 */
#include "flow/features/WordDictionaryMgr.h"

#include <algorithm>

#include "base/CaseMap.h"
#include "flow/backend/ThreadDownLoader.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/features/WordFeatureHost.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/extensions/CultureText.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"

namespace MainGame {

using TesselFramework::Log;

std::string WordDictionaryMgr::LowerWord(std::string_view word) {
  return base::ToLower(word, TesselFramework::CultureText::CurrentCulture());
}

void WordDictionaryMgr::FindWords(std::vector<std::string>& words) {
  WordFeatureHost& host = WordFeatureHost::Current();
  if (!host.IsTestDictionary()) return;
  m_FindTempWords.clear();
  for (std::string& word : words) {
    word = LowerWord(word);
    const bool asked =
        std::find(m_FindingWords.begin(), m_FindingWords.end(), word) != m_FindingWords.end();
    if (!wordsExplainDic.contains(word) && !asked) m_FindTempWords.push_back(word);
  }
  if (m_FindTempWords.empty()) return;
  // Marked as asked before the request starts, so another call made while it runs does not ask for
  // the same words again.
  m_FindingWords.insert(m_FindingWords.end(), m_FindTempWords.begin(), m_FindTempWords.end());
  m_Args = base::Json::object();
  m_Args["words"] = m_FindTempWords;
  m_Args["language"] = host.LanCode();
  const std::string url =
      WordNetHelper::GetRequestUrl(WordNetHelper::dictionaryApi, nullptr, WordNetHelper::urlKey());
  // The manager lives for the whole run, so the callbacks may hold it.
  ThreadDownLoader::StartPost(
      url, base::DumpJson(m_Args),
      [this](const std::vector<uint8_t>& bytes) {
        const std::string text(bytes.begin(), bytes.end());
        Log::Log_Net(std::string(m_Tag) + "success:" + text);
        OnReply(text);
      },
      [this] { TesselFramework::ThreadMgr::RunOnHalvarThread([this] { OnFailed(); }); })
      ->StartThread();
}

// On the worker: parse, then store on the main thread.
void WordDictionaryMgr::OnReply(const std::string& text) {
  // The shared pointer keeps the parsed reply alive until the posted task has run.
  auto reply = std::make_shared<std::optional<Respond<std::vector<WordsDicNetInfo>>>>(
      ParseRespond<std::vector<WordsDicNetInfo>>(text, WordNetHelper::dictionaryApi));
  TesselFramework::ThreadMgr::RunOnHalvarThread([this, reply] {
    // Cleared ahead of the early returns, so that an unreadable or refused reply does not block
    // its words from being asked for again.
    m_FindingWords.clear();
    if (!*reply) return;
    const Respond<std::vector<WordsDicNetInfo>>& respond = **reply;
    if (respond.code != 0) {
      Log::ErrorLog_Net(std::string(m_Tag) + std::to_string(respond.code));
      return;
    }
    if (!respond.results) return;
    for (const WordsDicNetInfo& info : *respond.results) {
      // Words whose exist is 0 or below are not kept, so a later FindWords asks for them again.
      if (info.exist <= 0) continue;
      wordsExplainDic.try_emplace(LowerWord(info.word), info);
    }
    TesselFramework::EnumEventSystem::S().Send(MainGame::EventID::OnWordDicInfoDownSuccess);
  });
}

void WordDictionaryMgr::OnFailed() {
  m_FindingWords.clear();
  Log::ErrorLog_Net(std::string(m_Tag) + "failed");
}

void WordDictionaryMgr::FindLevelWords() {
  WordFeatureHost& host = WordFeatureHost::Current();
  if (!host.IsTestDictionary()) return;
  // Held in a local because FindWords lower-cases its argument in place.
  std::vector<std::string> words = host.LevelWords();
  if (!words.empty()) FindWords(words);
}

void WordDictionaryMgr::FindBonusWords() {
  WordFeatureHost& host = WordFeatureHost::Current();
  if (!host.IsTestDictionary()) return;
  std::vector<std::string> words = host.SavedBonusWords();
  if (!words.empty()) FindWords(words);
}

// erase needs the exact key, so a word matches only in the form LowerWord gives; words without an
// entry are passed over.
void WordDictionaryMgr::CleanLevelWordInfo(const std::vector<std::string>& words) {
  if (!WordFeatureHost::Current().IsTestDictionary()) return;
  for (const std::string& word : words)
    wordsExplainDic.erase(word);
}

}  // namespace MainGame
