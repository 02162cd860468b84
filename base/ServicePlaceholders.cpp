/*
 * Keeps two sets of placeholder names, wired and used, in one function-local static that every
 * method reaches through State().
 */
#include "base/ServicePlaceholders.h"

#include <set>

#include "base/DebugLog.h"

namespace base {
namespace {

struct Lists {
  std::set<std::string, std::less<>> wired;
  std::set<std::string, std::less<>> used;
};

Lists& State() {
  static Lists lists;
  return lists;
}

}  // namespace

void ServicePlaceholders::Wired(std::string_view name) {
  State().wired.emplace(name);
}

void ServicePlaceholders::Used(std::string_view name) {
  // `second` is true only for a name not yet in the set, so repeated calls log nothing until Reset
  // clears it.
  if (State().used.emplace(name).second) DebugLogInfo("placeholder in use: " + std::string(name));
}

std::vector<std::string> ServicePlaceholders::WiredNames() {
  return {State().wired.begin(), State().wired.end()};
}

std::vector<std::string> ServicePlaceholders::UsedNames() {
  return {State().used.begin(), State().used.end()};
}

void ServicePlaceholders::Reset() {
  State() = Lists{};
}

}  // namespace base
