#pragma once
// DirtyRegion: where two frames' draw lists can leave different pixels, so that a surface that
// still holds the first frame needs only those rectangles drawn again to hold the second.
//
// Both lists are split into primitives the way the back end draws them (a quad, or a lone
// triangle) and matched in order: a primitive of one list is matched with an equal one of the
// other (same vertices, texture and texture version, clip and blend mode) only if every match
// keeps the order of both lists. A pixel covered by matched primitives alone is drawn by the
// same primitives in the same order in both frames, so it comes out the same; the bounds of
// every unmatched primitive, from either list, make up the region. That holds for any change,
// so a poor match only costs drawing, never correctness. Primitives of no alpha draw nothing and
// take no part.
#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

class DirtyRegion {
 public:
  // Finds the rectangles (pixels of a width x height surface, y down) outside of which a frame
  // drawn from `after` equals one drawn from `before`; each list comes with the version of each
  // command's texture. False when they would cover so much of the surface that drawing all of
  // it is as cheap.
  bool Find(const DrawList& before, const std::vector<uint64_t>& beforeVersions,
            const DrawList& after, const std::vector<uint64_t>& afterVersions, int width,
            int height);
  const std::vector<SDL_Rect>& rects() const { return rects_; }

 private:
  struct Primitive {
    uint64_t key;     // a hash of what it draws, to rule out most unequal pairs quickly
    int command;      // index of its command
    int firstIndex;   // its indices in the list
    int indexCount;   // 3 or 6
    SDL_Rect bounds;  // the pixels it can touch, within its clip and the surface
  };
  struct Side {
    const DrawList* list;
    const std::vector<uint64_t>* versions;
  };
  void Split(const Side& side, int width, int height, std::vector<Primitive>* out) const;
  static bool Same(const Side& a, const Primitive& pa, const Side& b, const Primitive& pb);
  void Add(const SDL_Rect& rect);

  std::vector<Primitive> before_, after_;
  std::vector<std::pair<uint64_t, size_t>> byKey_;  // before_'s keys and indices, in order
  std::vector<SDL_Rect> rects_;
};

}  // namespace engine
