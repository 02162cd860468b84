/*
 * Reduces the regions to distinct pictures, lays these out on shelves, copies their pixels into
 * one texture and points each region at its new place. The layout is computed even when a cached
 * texture is reused, because the new uvs are derived from it.
 */
#include "engine/skeleton/RegionAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "base/DebugLog.h"
#include "engine/Texture.h"

namespace engine {
namespace {

// The pixel rectangle of a region, rows counted from the top of its texture.
struct PixelRect {
  int x, y, w, h;
};

// uv counts from the bottom but pixel rows from the top: in a texture 100 high, a y of 0.2 with a
// height of 0.3 gives row 50 and 30 rows. The box is at least one pixel each way and is cut to the
// texture.
PixelRect PixelsOf(const TextureRegion& r) {
  float tw = static_cast<float>(r.texture->width());
  float th = static_cast<float>(r.texture->height());
  int x = static_cast<int>(std::lround(r.uv.x * tw));
  int w = std::max(1, static_cast<int>(std::lround(r.uv.width * tw)));
  int top = static_cast<int>(std::lround((1 - r.uv.y - r.uv.height) * th));
  int h = std::max(1, static_cast<int>(std::lround(r.uv.height * th)));
  x = std::clamp(x, 0, r.texture->width() - 1);
  top = std::clamp(top, 0, r.texture->height() - 1);
  w = std::min(w, r.texture->width() - x);
  h = std::min(h, r.texture->height() - top);
  return {x, top, w, h};
}

using Key = std::vector<std::tuple<const Texture*, uint64_t, float, float, float, float>>;

// Weak pointers, so the cache alone keeps no atlas alive. The key lists the pictures in order with
// their texture's version, so another order or version is another entry.
std::map<Key, std::weak_ptr<Texture>>& Cache() {
  static std::map<Key, std::weak_ptr<Texture>> cache;
  return cache;
}

}  // namespace

std::vector<TextureRegion> RegionAtlas::Pack(const std::vector<TextureRegion>& regions,
                                             int maxSize) {
  // Distinct pictures, in order.
  std::vector<size_t> unique;
  const Texture* only = nullptr;
  bool single = true;
  for (size_t i = 0; i < regions.size(); ++i) {
    const Texture* t = regions[i].texture.get();
    if (!t) continue;
    // Comparing with the previous texture is enough, since one change already proves there are
    // two. With no textures at all, single stays true and the input is returned.
    if (only && t != only) single = false;
    only = t;
    bool seen = false;
    for (size_t u : unique) {
      const TextureRegion& o = regions[u];
      if (o.texture.get() == t && o.uv == regions[i].uv) seen = true;
    }
    if (!seen) unique.push_back(i);
  }
  if (single) return regions;

  Key key;
  for (size_t u : unique) {
    const TextureRegion& r = regions[u];
    key.emplace_back(r.texture.get(), r.texture->version(), r.uv.x, r.uv.y, r.uv.width,
                     r.uv.height);
  }

  // Shelves, tallest pictures first.
  std::vector<PixelRect> src(unique.size());
  for (size_t k = 0; k < unique.size(); ++k)
    src[k] = PixelsOf(regions[unique[k]]);
  std::vector<size_t> order(unique.size());
  for (size_t k = 0; k < order.size(); ++k)
    order[k] = k;
  // Sorting by height wastes little space above the later pictures of a shelf, and the stable sort
  // keeps equal heights in input order.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return src[a].h > src[b].h; });
  int area = 0;
  for (const PixelRect& p : src)
    area += (p.w + 2) * (p.h + 2);
  int width = 64;
  // A bordered area of 10000 pixels gives a width of 128, since 64 x 64 holds only 4096. This is
  // an estimate: gaps on the shelves can still make the atlas taller than wide.
  while (width < maxSize && width * width < area)
    width *= 2;
  std::vector<PixelRect> placed(unique.size());
  int x = 0, y = 0, shelf = 0;
  for (size_t k : order) {
    int w = src[k].w + 2, h = src[k].h + 2;
    if (w > width) width = std::min(maxSize, w);
    if (x + w > width) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    // The picture sits one pixel inside its slot, leaving room for the border: after one 10 wide
    // at x 1, the next on the shelf starts at 13.
    placed[k] = {x + 1, y + 1, src[k].w, src[k].h};
    x += w;
    shelf = std::max(shelf, h);
  }
  int height = y + shelf;
  if (width > maxSize || height > maxSize) {
    base::DebugLogError("RegionAtlas: the pictures do not fit into " + std::to_string(maxSize) +
                        " x " + std::to_string(maxSize));
    return {};
  }

  std::shared_ptr<Texture> atlas;
  auto it = Cache().find(key);
  if (it != Cache().end()) atlas = it->second.lock();
  if (!atlas) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0);
    for (size_t k = 0; k < unique.size(); ++k) {
      SDL_Surface* s = regions[unique[k]].texture->surface();
      const PixelRect& from = src[k];
      const PixelRect& to = placed[k];
      // Each destination pixel of the bordered box reads the nearest source pixel.
      for (int dy = -1; dy <= to.h; ++dy) {
        // Clamping to the picture's own box, not to the whole texture, keeps source neighbours out
        // of the border. The copy relies on four bytes per pixel.
        int sy = std::clamp(dy, 0, from.h - 1) + from.y;
        const auto* row =
            static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(sy) * s->pitch;
        for (int dx = -1; dx <= to.w; ++dx) {
          int sx = std::clamp(dx, 0, from.w - 1) + from.x;
          size_t at = (static_cast<size_t>(to.y + dy) * width + static_cast<size_t>(to.x + dx)) * 4;
          std::memcpy(&pixels[at], row + static_cast<size_t>(sx) * 4, 4);
        }
      }
    }
    atlas = Texture::FromPixels(width, height, pixels.data());
    if (!atlas) return {};
    Cache()[key] = atlas;
    // Forget textures nobody uses any more.
    for (auto c = Cache().begin(); c != Cache().end();) {
      c = c->second.expired() ? Cache().erase(c) : std::next(c);
    }
  }

  std::vector<TextureRegion> out = regions;
  auto fw = static_cast<float>(width), fh = static_cast<float>(height);
  for (TextureRegion& r : out) {
    if (!r.texture) continue;
    for (size_t k = 0; k < unique.size(); ++k) {
      const TextureRegion& u = regions[unique[k]];
      if (u.texture != r.texture || !(u.uv == r.uv)) continue;
      const PixelRect& p = placed[k];
      // Turns top-down rows back into bottom-up uv: in an atlas 64 high, a picture at row 1 with
      // 31 rows gets a y of 1 - 32/64 = 0.5.
      r.uv = Rect(p.x / fw, 1 - (p.y + p.h) / fh, p.w / fw, p.h / fh);
      r.texture = atlas;
      break;
    }
  }
  return out;
}

}  // namespace engine
