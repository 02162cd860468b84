#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  (void)rect;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  (void)rect;
}

void LayoutRebuilder::RebuildAll() {}

}  // namespace engine
