/*
 * Looks up a transform by path and reports misses; the logging call sits here, so the header's
 * templates need no logging include.
 */
#include "presentation/panels/UIFinder.h"

#include "base/DebugLog.h"

namespace TesselFramework {

engine::Transform* UIFinder::FindTransform(const engine::Transform* parent,
                                           const std::string& name) {
  if (!parent) return nullptr;
  engine::Transform* found = parent->Find(name);
  if (!found) LogMiss("Error Not Find Obj:" + name);
  return found;
}

void UIFinder::LogMiss(const std::string& line) {
  base::DebugLogError(line);
}

}  // namespace TesselFramework
