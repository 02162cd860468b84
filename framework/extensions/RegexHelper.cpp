/*
 * Finds bracketed keys in a text and swaps each for its callback's result, looked up through
 * Key2Value in a map created on the first registration.
 */
#include "framework/extensions/RegexHelper.h"

#include <utility>

#include "base/Text.h"
#include "framework/logging/Log.h"

namespace TesselFramework {

// The class excludes only "<", so the greedy match may run over a ">" and "<>" matches too.
RegexHelper::RegexHelper() : m_Regex("<([^<]*)>") {}

void RegexHelper::RegisterKeyProcess(const std::string& key, KeyProcess process) {
  if (!m_KeyProcess) m_KeyProcess = std::make_unique<std::map<std::string, KeyProcess>>();
  if (m_KeyProcess->count(key) > 0) {
    Log::w("Already Register Key Process:" + key);
    return;
  }
  m_KeyProcess->emplace(key, std::move(process));
}

void RegexHelper::UnRegisterKeyProcess(const std::string& key) {
  if (m_KeyProcess) m_KeyProcess->erase(key);
}

void RegexHelper::RemoveAllKeyProcess() {
  if (m_KeyProcess) m_KeyProcess->clear();
}

std::string RegexHelper::ProcessString(std::string_view rawValue) {
  m_Builder.assign(rawValue);
  // Matches come from the raw text, so placeholders that a callback introduces are not looked up
  // themselves.
  for (const base::RegexMatch& match : m_Regex.Matches(rawValue)) {
    const std::string value = Key2Value(match.value);
    m_Builder = base::Replace(m_Builder, match.value, value);
  }
  return m_Builder;
}

std::string RegexHelper::Key2Value(const std::string& key) const {
  if (m_KeyProcess) {
    auto found = m_KeyProcess->find(key);
    // An empty function counts as unregistered, since calling it would throw.
    if (found != m_KeyProcess->end() && found->second) return found->second();
  }
  return key;
}

}  // namespace TesselFramework
