/*
 * Turns material properties into a DrawEffect and bakes that effect into cached copies of texture
 * regions. From reads and quantises the values, NeedsTexturePass decides whether pixels must
 * change, and Apply finds or makes the copy through BoxOf and Process. All copies sit in one
 * process-wide list without a lock, bounded by a byte limit in Apply and by age in Trim. Callers
 * get raw pointers, while the list owns the copies.
 */
#include "engine/ui/MaterialEffects.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/ui/Material.h"
#include "engine/ui/Shader.h"

namespace engine {
namespace {

// A rectangle of texture pixels, rows top-down.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelBox&) const = default;
};

// One processed copy. Source, effect, alphaMask and box form the key, while version only tells
// whether the result is stale. The weak pointer keeps the cache from holding the source alive and
// exposes a new texture that landed on a freed one's address.
struct Entry {
  const Texture* source;
  std::weak_ptr<Texture> sourceAlive;
  uint64_t version;
  DrawEffect effect;
  bool alphaMask;
  PixelBox box;
  std::shared_ptr<Texture> result;
  int64_t lastFrame;
  uint64_t lastUse;  // order of use, for dropping the oldest first
};

// Never destroyed: copies may outlive the render devices at exit, and a texture going away
// tells the devices.
std::vector<Entry>& Cache() {
  static auto* cache = new std::vector<Entry>();
  return *cache;
}

size_t g_limitBytes = size_t{32} << 20;
uint64_t g_useCounter = 0;

// Four bytes per pixel, counted from the box, so an entry whose result is null counts too.
size_t BytesOf(const Entry& e) {
  return static_cast<size_t>(e.box.w) * static_cast<size_t>(e.box.h) * 4;
}

size_t TotalBytes() {
  size_t total = 0;
  for (const Entry& e : Cache())
    total += BytesOf(e);
  return total;
}

// Values that tweens move land on a grid: a sweep or a wipe then makes a bounded set of copies.
float Quantise(float v, float step) {
  // With step 4, a value of 10 gives 2.5, which rounds to 3 and lands on 12.
  return std::round(v / step) * step;
}

// The pixels of source under a uv region (y up), grown by pad pixels, within the texture.
PixelBox BoxOf(const Texture& source, const Rect& region, int pad) {
  int w = source.width(), h = source.height();
  auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The small tolerance keeps float error on a whole-pixel edge from pulling in an extra column or
  // row.
  int x0 = static_cast<int>(std::floor(region.xMin() * fw + 1e-3f)) - pad;
  int x1 = static_cast<int>(std::ceil(region.xMax() * fw - 1e-3f)) + pad;
  // The uv y axis points up and rows run down, so yMax gives the first row. In a texture 50 high,
  // y from 0.5 to 1 covers rows 0 to 24.
  int y0 = static_cast<int>(std::floor((1 - region.yMax()) * fh + 1e-3f)) - pad;
  int y1 = static_cast<int>(std::ceil((1 - region.yMin()) * fh - 1e-3f)) + pad;
  // The far edge is clamped from the near one, so width and height cannot become negative.
  x0 = std::clamp(x0, 0, w);
  x1 = std::clamp(x1, x0, w);
  y0 = std::clamp(y0, 0, h);
  y1 = std::clamp(y1, y0, h);
  if (x1 == x0 || y1 == y0) return {0, 0, w, h};  // a degenerate region: the whole texture
  return {x0, y0, x1 - x0, y1 - y0};
}

// The inverse of BoxOf: a box of 25 rows at the top of a 50-row texture gives y 0.5 and height
// 0.5.
Rect RegionOf(const Texture& source, const PixelBox& b) {
  auto fw = static_cast<float>(source.width()), fh = static_cast<float>(source.height());
  return Rect(b.x / fw, 1 - (b.y + b.h) / fh, b.w / fw, b.h / fh);
}

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// A fixed per-pixel noise in [0, 1).
float Noise(int x, int y) {
  // Unsigned arithmetic wraps by definition, so a pixel gets the same value on every run. Keeping
  // 24 bits and dividing by 2 to the 24th keeps the result below 1.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

// Blurs rows into a temporary buffer, then columns back into px, so the work per pixel grows with
// the radius and not with its square.
void BoxBlur(std::vector<uint8_t>& px, int w, int h, int radius) {
  std::vector<uint8_t> tmp(px.size());
  auto pass = [&](const std::vector<uint8_t>& in, std::vector<uint8_t>& out, bool horizontal) {
    int len = horizontal ? w : h, lines = horizontal ? h : w;
    for (int line = 0; line < lines; ++line) {
      for (int i = 0; i < len; ++i) {
        int sum[4] = {0, 0, 0, 0}, n = 0;
        // At the borders the window shrinks and n counts only the pixels really read, so edges do
        // not fade toward nothing.
        for (int k = std::max(0, i - radius); k <= std::min(len - 1, i + radius); ++k) {
          int x = horizontal ? k : line, y = horizontal ? line : k;
          const uint8_t* p = &in[(static_cast<size_t>(y) * w + x) * 4];
          // Weight colour by alpha so transparent pixels do not darken the edges.
          sum[0] += p[0] * p[3];
          sum[1] += p[1] * p[3];
          sum[2] += p[2] * p[3];
          sum[3] += p[3];
          ++n;
        }
        int x = horizontal ? i : line, y = horizontal ? line : i;
        uint8_t* q = &out[(static_cast<size_t>(y) * w + x) * 4];
        for (int c = 0; c < 3; ++c)
          q[c] = static_cast<uint8_t>(sum[3] > 0 ? sum[c] / sum[3] : 0);
        q[3] = static_cast<uint8_t>(sum[3] / n);
      }
    }
  };
  pass(px, tmp, true);
  pass(tmp, px, false);
}

std::shared_ptr<Texture> Process(const Texture& source, const DrawEffect& e, bool alphaMask,
                                 const PixelBox& box) {
  SDL_Surface* s = source.surface();
  const int w = box.w, h = box.h;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, which may exceed width times four, whereas px is tightly packed.
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) +
                         static_cast<size_t>(box.y + y) * s->pitch + static_cast<size_t>(box.x) * 4;
    std::copy(row, row + static_cast<size_t>(w) * 4, px.begin() + static_cast<size_t>(y) * w * 4);
  }
  // Blur runs first, so the cuts made below by clip, dissolve and wipe keep sharp edges.
  if (e.blurRadius >= 1) BoxBlur(px, w, h, static_cast<int>(e.blurRadius + 0.5f));
  // Centred on the sprite, whatever atlas it sits in.
  const float cx = (w - 1) / 2.0f, cy = (h - 1) / 2.0f;
  // At least 1, because the falloff below divides by it.
  const float halfBand = std::max(1.0f, e.sweepWidth / 2);
  constexpr float kSweepSlope = 0.5f;  // the band leans right going up
  auto gray = [&](uint8_t* p) {
    float g = p[0] * e.grayWeights.r + p[1] * e.grayWeights.g + p[2] * e.grayWeights.b;
    p[0] = p[1] = p[2] = static_cast<uint8_t>(std::clamp(g + 0.5f, 0.0f, 255.0f));
  };
  // Adds light to the colour and saturates at 255; alpha stays as it is, so transparent pixels
  // remain invisible.
  auto lighten = [&](uint8_t* p, float share) {
    const float light[3] = {e.lightColor.r, e.lightColor.g, e.lightColor.b};
    for (int c = 0; c < 3; ++c)
      p[c] =
          static_cast<uint8_t>(std::clamp(p[c] + light[c] * 255.0f * share + 0.5f, 0.0f, 255.0f));
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      if (e.gray && !alphaMask) gray(p);
      // Compares pixel centres: at width 100 and progress 0.25, column 24 (0.245) keeps its colour
      // and column 25 (0.255) turns grey.
      if (e.grayProgress && !alphaMask && (x + 0.5f) / static_cast<float>(w) > e.progress) gray(p);
      if (e.sweep) {
        // In a box 41 rows high cy is 20, so the band sits 10 pixels right of its middle position
        // in the top row and 10 left in the bottom row.
        float band = cx + e.sweepOffset + (cy - y) * kSweepSlope;
        float d = std::fabs(static_cast<float>(x) - band);
        // Fades linearly from the band's middle: with width 80 and light alpha 0.6, a pixel 20
        // away gets a share of 0.3.
        if (d < halfBand) lighten(p, e.lightColor.a * (1 - d / halfBand));
      }
      // The top row gets the full intensity and the bottom row half of it; the max avoids dividing
      // by zero for a single row.
      if (e.fillLight) lighten(p, e.intensity * (1 - 0.5f * y / std::max(1, h - 1)));
      // Must come before dissolve and wipe: with a cutoff of 0 this sets every alpha to 255 and
      // would bring back pixels they removed.
      if (e.alphaClip) p[3] = p[3] < e.cutoff * 255.0f ? 0 : 255;
      // Uses texture coordinates rather than box ones, so the pattern stays put when the box
      // changes. Noise is below 1, so a dissolve of 1 removes everything.
      if (e.dissolve > 0 && Noise(box.x + x, box.y + y) < e.dissolve) p[3] = 0;
      if (e.wipeRadius >= 0) {
        // Distances are fractions of width and height, so the wipe is an ellipse on a box that is
        // not square; 0.5 reaches about to the sides.
        float dx = (x - cx) / std::max(1, w), dy = (y - cy) / std::max(1, h);
        if (std::sqrt(dx * dx + dy * dy) > e.wipeRadius) p[3] = 0;
      }
    }
  }
  return Texture::FromPixels(w, h, px.data());
}

}  // namespace

// A null material gives the defaults, which need no pass. Unset numbers read as 0, so switches
// stay off, while values with another default are read only if HasProperty says they are set.
DrawEffect DrawEffect::From(const Material* m) {
  DrawEffect e;
  if (!m) return e;
  static const int gray = Shader::PropertyToID("_UseUIGrayScale");
  static const int grayColor = Shader::PropertyToID("_GrayColor");
  static const int clip = Shader::PropertyToID("_UseUIAlphaClip");
  static const int cutoff = Shader::PropertyToID("_Cutoff");
  static const int degree = Shader::PropertyToID("_Degree");
  static const int blur = Shader::PropertyToID("_BlurRadius");
  static const int radium = Shader::PropertyToID("_Radium");
  e.gray = m->GetInt(gray) != 0;
  if (e.gray && m->HasProperty(grayColor)) e.grayWeights = m->GetColor(grayColor);
  e.alphaClip = m->GetInt(clip) != 0;
  if (m->HasProperty(cutoff)) e.cutoff = Clamp01(m->GetFloat(cutoff));
  e.dissolve = Clamp01(m->GetFloat(degree));
  e.blurRadius = std::max(0.0f, m->GetFloat(blur));
  // Being set is what turns the wipe on: a negative value becomes 0 and so cannot be mistaken for
  // the "no wipe" marker.
  if (m->HasProperty(radium)) e.wipeRadius = std::max(0.0f, m->GetFloat(radium));
  const std::string& shader = m->shader() ? m->shader()->name() : std::string();
  static const int value = Shader::PropertyToID("_Value");
  static const int width = Shader::PropertyToID("_LightWidth");
  static const int light = Shader::PropertyToID("_LightColor");
  static const int progress = Shader::PropertyToID("_Progress");
  static const int intensity = Shader::PropertyToID("_Intensity");
  if (shader == "UI/FlowLight") {
    e.sweep = true;
    e.sweepOffset = m->GetFloat(value);
    if (m->HasProperty(width)) e.sweepWidth = std::max(1.0f, m->GetFloat(width));
  } else if (shader == "UI/GrayProgress") {
    e.grayProgress = true;
    e.progress = m->HasProperty(progress) ? Clamp01(m->GetFloat(progress)) : 1.0f;
    if (m->HasProperty(grayColor)) e.grayWeights = m->GetColor(grayColor);
  } else if (shader == "UI/FillLight") {
    e.fillLight = true;
    if (m->HasProperty(intensity)) e.intensity = Clamp01(m->GetFloat(intensity));
  }
  if ((e.sweep || e.fillLight) && m->HasProperty(light)) e.lightColor = m->GetColor(light);
  // The grid of the animated values (see the top of the header).
  e.dissolve = Quantise(e.dissolve, 1.0f / 128);
  if (e.wipeRadius >= 0) e.wipeRadius = Quantise(e.wipeRadius, 1.0f / 256);
  e.blurRadius = std::round(e.blurRadius);
  // A sweep from -600 to 600 thus has at most 301 positions.
  e.sweepOffset = Quantise(e.sweepOffset, 4);
  e.progress = Quantise(e.progress, 1.0f / 256);
  e.intensity = Quantise(e.intensity, 1.0f / 64);
  return e;
}

// An alpha mask holds no colour to turn grey, so grey alone needs no copy there. Progress 1 leaves
// nothing grey, while wipe radius 0 still counts.
bool DrawEffect::NeedsTexturePass(bool textureIsAlphaMask) const {
  return (gray && !textureIsAlphaMask) || (grayProgress && !textureIsAlphaMask && progress < 1) ||
         alphaClip || dissolve > 0 || blurRadius >= 1 || wipeRadius >= 0 || sweep || fillLight;
}

// The returned pointer is borrowed: a copy may be freed by a later Apply that replaces or evicts
// it, or by Trim, so callers should not keep it. If processing gave no texture, the unprocessed
// source is returned with the full region.
MaterialEffects::Result MaterialEffects::Apply(const std::shared_ptr<Texture>& source,
                                               const DrawEffect& effect, bool textureIsAlphaMask,
                                               const Rect& region) {
  if (!source) return {};
  if (!effect.NeedsTexturePass(textureIsAlphaMask)) return {source.get(), Rect(0, 0, 1, 1)};
  // Rounded as in Process, so the box includes the neighbours the blur reads: radius 3 adds 3
  // pixels per side, less at the texture's border.
  int pad = effect.blurRadius >= 1 ? static_cast<int>(effect.blurRadius + 0.5f) : 0;
  PixelBox box = BoxOf(*source, region, pad);
  int64_t frame = Time::frameCount();
  auto& cache = Cache();
  for (Entry& e : cache) {
    if (e.source != source.get() || !(e.box == box) || !(e.effect == effect) ||
        e.alphaMask != textureIsAlphaMask || e.sourceAlive.lock() != source) {
      continue;
    }
    // The source's pixels changed under the same key, so the entry is redone in place instead of
    // adding a second one.
    if (e.version != source->version()) {
      e.result = Process(*source, effect, textureIsAlphaMask, box);
      e.version = source->version();
    }
    // The frame serves Trim; the counter orders uses within one frame for eviction.
    e.lastFrame = frame;
    e.lastUse = ++g_useCounter;
    if (!e.result) return {source.get(), Rect(0, 0, 1, 1)};
    return {e.result.get(), RegionOf(*source, box)};
  }
  cache.push_back({source.get(), source, source->version(), effect, textureIsAlphaMask, box,
                   Process(*source, effect, textureIsAlphaMask, box), frame, ++g_useCounter});
  // Over the limit: the copies used longest ago go first (never the one just made).
  size_t total = TotalBytes();
  // The search leaves out the last entry, the new one, and the size test keeps its range from
  // being empty. One copy above the limit therefore stays.
  while (total > g_limitBytes && cache.size() > 1) {
    auto oldest =
        std::min_element(cache.begin(), cache.end() - 1,
                         [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    total -= BytesOf(*oldest);
    cache.erase(oldest);
  }
  const Entry& made = cache.back();
  if (!made.result) return {source.get(), Rect(0, 0, 1, 1)};
  return {made.result.get(), RegionOf(*source, box)};
}

std::shared_ptr<Texture> MaterialEffects::SecondTexture(const Material* material) {
  static const int emoji = Shader::PropertyToID("_EmojiTex");
  return material ? material->GetTexture(emoji) : nullptr;
}

// Uses the same grey formula as Process and keeps alpha: pure red with the default weights becomes
// 76.
Color32 MaterialEffects::ApplyToColor(Color32 c, const DrawEffect& e) {
  if (!e.gray) return c;
  float g = c.r * e.grayWeights.r + c.g * e.grayWeights.g + c.b * e.grayWeights.b;
  auto v = static_cast<uint8_t>(std::clamp(g + 0.5f, 0.0f, 255.0f));
  return {v, v, v, c.a};
}

void MaterialEffects::Trim() {
  int64_t frame = Time::frameCount();
  auto& cache = Cache();
  cache.erase(std::remove_if(cache.begin(), cache.end(),
                             [frame](const Entry& e) {
                               // A copy last used in frame 100 survives through frame 220 and goes
                               // in frame 221.
                               return e.sourceAlive.expired() || frame - e.lastFrame > 120;
                             }),
              cache.end());
}

size_t MaterialEffects::cachedCount() {
  return Cache().size();
}

size_t MaterialEffects::cachedBytes() {
  return TotalBytes();
}

size_t MaterialEffects::cacheLimitBytes() {
  return g_limitBytes;
}

// Evicts nothing by itself; the new limit takes effect when Apply next adds a copy.
void MaterialEffects::set_cacheLimitBytes(size_t value) {
  g_limitBytes = value;
}

}  // namespace engine
