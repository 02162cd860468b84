/*
 * Keeps one list of system makers shared by every Engine; a type's index in that list is the place
 * its slot remembers.
 */
#include "engine/EngineSystem.h"

#include <stdexcept>
#include <string>

#include "base/TypeName.h"
#include "engine/Engine.h"

namespace engine::detail {
namespace {

// Built on first use, so a registration made during another file's static initialisation still
// finds a constructed list.
std::vector<EngineSystemMaker>& Makers() {
  static std::vector<EngineSystemMaker> makers;
  return makers;
}

}  // namespace

int AddEngineSystemMaker(const std::type_info& type, int existing, EngineSystemMaker maker) {
  std::string name = base::TypeName(type);
  if (existing >= 0) throw std::logic_error("engine system " + name + " is registered twice");
  if (Engine::Current()) {
    throw std::logic_error("engine system " + name +
                           " is registered while an Engine exists (register at start-up)");
  }
  Makers().push_back(maker);
  return static_cast<int>(Makers().size()) - 1;
}

const std::vector<EngineSystemMaker>& EngineSystemMakers() {
  return Makers();
}

}  // namespace engine::detail
