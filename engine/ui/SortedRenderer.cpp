/*
 * Tracks live renderers in one process-wide list, joined by both constructors and left in the
 * destructor, so creating or destroying one during a walk over all() invalidates the iterators.
 */
#include "engine/ui/SortedRenderer.h"

#include <algorithm>

#include "engine/ui/Material.h"

namespace engine {
namespace {
std::vector<SortedRenderer*>& Renderers() {
  static std::vector<SortedRenderer*> renderers;
  return renderers;
}
}  // namespace

SortedRenderer::SortedRenderer() {
  Renderers().push_back(this);
}

// The material is duplicated rather than shared, so changing a copy's properties through
// EnsureMaterial leaves the source's look alone.
SortedRenderer::SortedRenderer(const SortedRenderer& other)
    : Behaviour(other),
      sortingOrder_(other.sortingOrder_),
      sortingLayerName_(other.sortingLayerName_),
      blendMode_(other.blendMode_),
      material_(other.material_ ? std::make_shared<Material>(*other.material_) : nullptr) {
  Renderers().push_back(this);
}

SortedRenderer::~SortedRenderer() {
  auto& r = Renderers();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Material& SortedRenderer::EnsureMaterial() {
  if (!material_) material_ = std::make_shared<Material>();
  return *material_;
}

const std::vector<SortedRenderer*>& SortedRenderer::all() {
  return Renderers();
}

}  // namespace engine
