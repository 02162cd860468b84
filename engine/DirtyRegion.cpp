#include "engine/DirtyRegion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/RectPair.h"
#include "engine/Texture.h"

namespace engine {
namespace {

// How far ahead in the earlier list a primitive is looked for one by one. Past it, only by its
// key: a burst of new sparks drawn first would otherwise push every primitive after it out of
// reach, and the whole screen would count as changed.
constexpr size_t kLookAhead = 64;
// Rectangles closer than this merge: one larger rectangle draws cheaper than many passes.
constexpr int kMergeGap = 32;
constexpr size_t kMaxRects = 8;
// Past this share of the surface, a whole frame is drawn.
constexpr double kMaxShare = 0.6;

inline uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdULL;
}

int64_t Area(const SDL_Rect& r) {
  return static_cast<int64_t>(r.w) * r.h;
}

SDL_Rect Grow(const SDL_Rect& r, int by) {
  return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

}  // namespace

void DirtyRegion::Split(const Side& side, int width, int height,
                        std::vector<Primitive>* out) const {
  out->clear();
  const DrawList& list = *side.list;
  const auto& commands = list.commands();
  const auto& vertices = list.vertices();
  const int* indices = list.indices().data();
  const float h = static_cast<float>(height);
  const SDL_Rect screen{0, 0, width, height};
  for (size_t ci = 0; ci < commands.size(); ++ci) {
    const DrawCommand& cmd = commands[ci];
    SDL_Rect limit = screen;
    uint64_t base = Mix(reinterpret_cast<uintptr_t>(cmd.texture), (*side.versions)[ci]);
    base = Mix(base, static_cast<uint64_t>(cmd.blend));
    if (cmd.clip) {
      // As the device turns the clip into pixels.
      const Rect& r = *cmd.clip;
      SDL_Rect clip{static_cast<int>(std::floor(r.xMin())),
                    static_cast<int>(std::floor(h - r.yMax())),
                    static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
      if (!SDL_IntersectRect(&clip, &screen, &limit)) limit = {0, 0, 0, 0};
      static_assert(sizeof(Rect) == 16, "a clip hashes as four 32-bit words");
      uint32_t c[4];
      std::memcpy(c, &r, sizeof c);
      base = Mix(Mix(base, (uint64_t{c[0]} << 32) | c[1]), (uint64_t{c[2]} << 32) | c[3]);
    }
    // The grouping the device draws by: a pair that fills a rectangle, or a lone triangle.
    const int* q = indices + cmd.firstIndex;
    const int count = cmd.indexCount;
    auto uvOf = [](const Vertex& p) { return p.uv; };
    RectPairCorners corners;
    for (int k = 0; k + 3 <= count;) {
      const bool quad = k + 6 <= count &&
                        IsRectPair(vertices.data(), q + k, cmd.texture != nullptr, uvOf, &corners);
      const int n = quad ? 6 : 3;
      // Under either blend mode a primitive whose colour has no alpha leaves every pixel as it
      // was: it cannot make the frames differ.
      bool invisible = true;
      for (int i = 0; i < n && invisible; ++i)
        invisible = vertices[static_cast<size_t>(q[k + i])].color.a == 0;
      if (invisible) {
        k += n;
        continue;
      }
      uint64_t key = base;
      float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
      for (int i = 0; i < n; ++i) {
        const Vertex& v = vertices[static_cast<size_t>(q[k + i])];
        uint64_t words[3] = {};
        std::memcpy(words, &v, sizeof v);
        key = Mix(Mix(Mix(key, words[0]), words[1]), words[2]);
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, h - v.position.y);
        y1 = std::max(y1, h - v.position.y);
      }
      // A pixel more on every side: rounding in the rasterisers never reaches further.
      SDL_Rect bounds{0, 0, 0, 0};
      if (std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)) {
        auto clampInt = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
        const int left = clampInt(std::floor(x0)) - 1, top = clampInt(std::floor(y0)) - 1;
        const SDL_Rect box{left, top, clampInt(std::ceil(x1)) + 1 - left,
                           clampInt(std::ceil(y1)) + 1 - top};
        if (!SDL_IntersectRect(&box, &limit, &bounds)) bounds = {0, 0, 0, 0};
      } else {
        bounds = limit;  // not a number: whatever it draws, within its limits
      }
      out->push_back({key, static_cast<int>(ci), cmd.firstIndex + k, n, bounds});
      k += n;
    }
  }
}

bool DirtyRegion::Same(const Side& a, const Primitive& pa, const Side& b, const Primitive& pb) {
  if (pa.key != pb.key || pa.indexCount != pb.indexCount) return false;
  const DrawCommand& ca = a.list->commands()[static_cast<size_t>(pa.command)];
  const DrawCommand& cb = b.list->commands()[static_cast<size_t>(pb.command)];
  if (ca.texture != cb.texture || ca.clip != cb.clip || ca.blend != cb.blend ||
      (*a.versions)[static_cast<size_t>(pa.command)] !=
          (*b.versions)[static_cast<size_t>(pb.command)]) {
    return false;
  }
  const int* ia = a.list->indices().data() + pa.firstIndex;
  const int* ib = b.list->indices().data() + pb.firstIndex;
  for (int i = 0; i < pa.indexCount; ++i) {
    if (std::memcmp(&a.list->vertices()[static_cast<size_t>(ia[i])],
                    &b.list->vertices()[static_cast<size_t>(ib[i])], sizeof(Vertex)) != 0)
      return false;
  }
  return true;
}

void DirtyRegion::Add(const SDL_Rect& rect) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_Rect r = rect;
  // Merge with every rectangle near it, again after each growth.
  for (bool merged = true; merged;) {
    merged = false;
    const SDL_Rect near = Grow(r, kMergeGap);
    for (size_t i = 0; i < rects_.size(); ++i) {
      if (SDL_HasIntersection(&near, &rects_[i])) {
        r = Union(r, rects_[i]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        break;
      }
    }
  }
  rects_.push_back(r);
  // Too many passes: the two whose union adds the least area become one. Lumping them all into
  // one box would cover the screen between two changes far apart (tiles flying to the word list
  // while a label at the top changes) and force a whole frame.
  while (rects_.size() > kMaxRects) {
    size_t bestA = 0, bestB = 1;
    int64_t bestGrowth = INT64_MAX;
    for (size_t i = 0; i < rects_.size(); ++i) {
      for (size_t j = i + 1; j < rects_.size(); ++j) {
        const int64_t growth =
            Area(Union(rects_[i], rects_[j])) - Area(rects_[i]) - Area(rects_[j]);
        if (growth < bestGrowth) {
          bestGrowth = growth;
          bestA = i;
          bestB = j;
        }
      }
    }
    rects_[bestA] = Union(rects_[bestA], rects_[bestB]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
}

bool DirtyRegion::Find(const DrawList& before, const std::vector<uint64_t>& beforeVersions,
                       const DrawList& after, const std::vector<uint64_t>& afterVersions, int width,
                       int height) {
  rects_.clear();
  const Side b{&before, &beforeVersions}, a{&after, &afterVersions};
  Split(b, width, height, &before_);
  Split(a, width, height, &after_);
  byKey_.clear();
  for (size_t i = 0; i < before_.size(); ++i)
    byKey_.push_back({before_[i].key, i});
  std::sort(byKey_.begin(), byKey_.end());
  size_t next = 0;  // the first primitive of `before` not yet matched or given up
  for (const Primitive& p : after_) {
    const size_t end = std::min(before_.size(), next + kLookAhead);
    size_t found = before_.size();
    for (size_t i = next; i < end; ++i) {
      if (Same(b, before_[i], a, p)) {
        found = i;
        break;
      }
    }
    if (found == before_.size() && end < before_.size()) {
      auto it = std::lower_bound(byKey_.begin(), byKey_.end(), std::make_pair(p.key, end));
      for (; it != byKey_.end() && it->first == p.key; ++it) {
        if (Same(b, before_[it->second], a, p)) {
          found = it->second;
          break;
        }
      }
    }
    if (found == before_.size()) {
      Add(p.bounds);  // new, or moved
      continue;
    }
    for (size_t i = next; i < found; ++i)
      Add(before_[i].bounds);  // gone, or moved
    next = found + 1;
  }
  for (size_t i = next; i < before_.size(); ++i)
    Add(before_[i].bounds);
  double area = 0;
  for (const SDL_Rect& r : rects_)
    area += static_cast<double>(r.w) * r.h;
  return area <= kMaxShare * width * height;
}

}  // namespace engine
