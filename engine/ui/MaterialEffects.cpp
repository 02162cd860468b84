#include "engine/ui/MaterialEffects.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/ui/Material.h"
#include "engine/ui/Shader.h"

namespace engine {
namespace {

struct Entry {
  const Texture* source;
  std::weak_ptr<Texture> sourceAlive;
  uint64_t version;
  DrawEffect effect;
  bool alphaMask;
  std::shared_ptr<Texture> result;
  int64_t lastFrame;
};

// Never destroyed: copies may outlive the render devices at exit, and a texture going away
// tells the devices.
std::vector<Entry>& Cache() {
  static auto* cache = new std::vector<Entry>();
  return *cache;
}

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// A fixed per-pixel noise in [0, 1).
float Noise(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

void BoxBlur(std::vector<uint8_t>& px, int w, int h, int radius) {
  std::vector<uint8_t> tmp(px.size());
  auto pass = [&](const std::vector<uint8_t>& in, std::vector<uint8_t>& out, bool horizontal) {
    int len = horizontal ? w : h, lines = horizontal ? h : w;
    for (int line = 0; line < lines; ++line) {
      for (int i = 0; i < len; ++i) {
        int sum[4] = {0, 0, 0, 0}, n = 0;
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

std::shared_ptr<Texture> Process(const Texture& source, const DrawEffect& e, bool alphaMask) {
  SDL_Surface* s = source.surface();
  int w = s->w, h = s->h;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    std::copy(row, row + static_cast<size_t>(w) * 4, px.begin() + static_cast<size_t>(y) * w * 4);
  }
  if (e.blurRadius >= 1) BoxBlur(px, w, h, static_cast<int>(e.blurRadius + 0.5f));
  float cx = (w - 1) / 2.0f, cy = (h - 1) / 2.0f;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      if (e.gray && !alphaMask) {
        float g = p[0] * e.grayWeights.r + p[1] * e.grayWeights.g + p[2] * e.grayWeights.b;
        p[0] = p[1] = p[2] = static_cast<uint8_t>(std::clamp(g + 0.5f, 0.0f, 255.0f));
      }
      if (e.alphaClip) p[3] = p[3] < e.cutoff * 255.0f ? 0 : 255;
      if (e.dissolve > 0 && Noise(x, y) < e.dissolve) p[3] = 0;
      if (e.wipeRadius >= 0) {
        float dx = (x - cx) / std::max(1, w), dy = (y - cy) / std::max(1, h);
        if (std::sqrt(dx * dx + dy * dy) > e.wipeRadius) p[3] = 0;
      }
    }
  }
  return Texture::FromPixels(w, h, px.data());
}

}  // namespace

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
  if (m->HasProperty(radium)) e.wipeRadius = std::max(0.0f, m->GetFloat(radium));
  return e;
}

bool DrawEffect::NeedsTexturePass(bool textureIsAlphaMask) const {
  return (gray && !textureIsAlphaMask) || alphaClip || dissolve > 0 || blurRadius >= 1 ||
         wipeRadius >= 0;
}

const Texture* MaterialEffects::Apply(const std::shared_ptr<Texture>& source,
                                      const DrawEffect& effect, bool textureIsAlphaMask) {
  if (!source) return nullptr;
  if (!effect.NeedsTexturePass(textureIsAlphaMask)) return source.get();
  int64_t frame = Time::frameCount();
  auto& cache = Cache();
  for (Entry& e : cache) {
    if (e.source != source.get() || e.sourceAlive.expired() || e.sourceAlive.lock() != source ||
        !(e.effect == effect) || e.alphaMask != textureIsAlphaMask) {
      continue;
    }
    if (e.version != source->version()) {
      e.result = Process(*source, effect, textureIsAlphaMask);
      e.version = source->version();
    }
    e.lastFrame = frame;
    return e.result ? e.result.get() : source.get();
  }
  Entry entry{source.get(),
              source,
              source->version(),
              effect,
              textureIsAlphaMask,
              Process(*source, effect, textureIsAlphaMask),
              frame};
  cache.push_back(std::move(entry));
  const auto& result = cache.back().result;
  return result ? result.get() : source.get();
}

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
                               return e.sourceAlive.expired() || frame - e.lastFrame > 120;
                             }),
              cache.end());
}

size_t MaterialEffects::cachedCount() {
  return Cache().size();
}

}  // namespace engine
