/*
 * Keeps one list of living raycasters, in construction order: both constructors add to it and the
 * destructor removes.
 */
#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<BaseRaycaster*>& Raycasters() {
  static std::vector<BaseRaycaster*> raycasters;
  return raycasters;
}
}  // namespace

BaseRaycaster::BaseRaycaster() {
  Raycasters().push_back(this);
}

BaseRaycaster::BaseRaycaster(const BaseRaycaster& other) : UIBehaviour(other) {
  Raycasters().push_back(this);
}

BaseRaycaster::~BaseRaycaster() {
  auto& r = Raycasters();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// This is the live list; creating or destroying a raycaster while iterating invalidates the
// iterators.
const std::vector<BaseRaycaster*>& BaseRaycaster::all() {
  return Raycasters();
}

}  // namespace engine
