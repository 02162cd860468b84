#pragma once
// RegionAtlas: copies pictures from several textures into one, so that a mesh of them draws with
// one texture (a UI graphic draws one texture).
//
// Pictures are packed in shelves with a one-pixel border repeated from their edges, so that
// filtering at the edges never picks up a neighbour. Packing the same set of pictures again
// returns the texture made the first time while it is in use.
#include <memory>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class RegionAtlas {
 public:
  // The regions remapped onto one texture (in the same order); regions without a texture stay
  // as they are. When every region already shares one texture, they come back unchanged. Empty
  // (with an error line) when the pictures do not fit into maxSize x maxSize.
  static std::vector<TextureRegion> Pack(const std::vector<TextureRegion>& regions,
                                         int maxSize = 4096);
};

}  // namespace engine
