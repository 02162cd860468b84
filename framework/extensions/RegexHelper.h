#pragma once
// Replaces placeholders written in angle brackets ("<coin>") by the text of a callback
// registered for each, keyed by the whole placeholder including its brackets:
//
//   RegexHelper helper;
//   helper.RegisterKeyProcess("<coin>", [] { return std::to_string(coins); });
//   helper.ProcessString("you have <coin> coins");
//
// A placeholder runs from a "<" to the last ">" before the next "<", so "a<b>c>d" holds one,
// "<b>c>". One instance is used by one thread at a time, and a callback must not call
// ProcessString on the instance that calls it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Regex.h"

namespace TesselFramework {

class RegexHelper {
 public:
  using KeyProcess = std::function<std::string()>;

  RegexHelper();

  // A key already registered keeps its first callback and logs a warning.
  void RegisterKeyProcess(const std::string& key, KeyProcess process);
  void UnRegisterKeyProcess(const std::string& key);
  void RemoveAllKeyProcess();

  // Each placeholder found in the raw text, in order, is replaced everywhere in the text built so
  // far by its callback's text (so a callback runs once per occurrence, and text it returns is
  // subject to later replacements). A placeholder without a callback stays as written.
  std::string ProcessString(std::string_view rawValue);

  // The callback's text, or the key itself without a callback.
  std::string Key2Value(const std::string& key) const;

 private:
  base::Regex m_Regex;
  std::string m_Builder;
  std::unique_ptr<std::map<std::string, KeyProcess>> m_KeyProcess;
};

}  // namespace TesselFramework
