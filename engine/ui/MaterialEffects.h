#pragma once
// MaterialEffects: the material properties that change how a graphic is drawn, and the cached
// texture copies that show them.
//
// Drawing is plain textured triangles, so effects are applied to a copy of the part of the
// texture that the graphic shows (its sprite's rectangle, not the whole atlas page), redone only
// when the texture or the values change, and to vertex colours:
//   "_UseUIGrayScale" != 0   grey: each colour becomes its dot product with "_GrayColor"
//                            (default weights 0.299, 0.587, 0.114)
//   "_UseUIAlphaClip" != 0   cut-out: alpha below "_Cutoff" (default 0.5) is removed, the rest
//                            is opaque
//   "_Degree" in (0, 1]      dissolve: that share of the pixels vanishes, in a fixed noise order
//   "_BlurRadius" >= 1       blur: a box blur of that radius in texture pixels
//   "_Radium" set            circular wipe: pixels farther than that from the sprite's centre
//                            (in fractions of its size) vanish
// and, by shader name:
//   "UI/FlowLight"           light sweep: a slanted band of "_LightColor" (white at 0.6 by
//                            default) "_LightWidth" pixels wide (80) brightens the picture where
//                            it is opaque; "_Value" is the band's offset from the sprite's centre
//                            in its pixels (a sweep tweens it from -600 to 600)
//   "UI/GrayProgress"        grey progress: the picture right of "_Progress" (0..1 across the
//                            sprite) is grey, the rest keeps its colour
//   "UI/FillLight"           fill highlight: the picture brightens toward "_LightColor" (white)
//                            by "_Intensity" (0.35), most at the top (a bar while it grows)
// A text's material may name a second texture, "_EmojiTex": quads of the text whose second
// texture coordinate (uv1) is set draw from it at uv1 (emoji cells of a sheet).
//
// Values that animate (dissolve, wipe, sweep, progress, intensity) are quantised before they
// reach the cache, so a tween makes a bounded number of copies; the cache keeps at most
// cacheLimitBytes() of copies, dropping the ones used longest ago first, and drops copies not
// drawn for 120 frames.
#include <cstddef>
#include <memory>

#include "engine/Color.h"
#include "engine/MathTypes.h"

namespace engine {

class Material;
class Texture;

struct DrawEffect {
  bool gray = false;
  Color grayWeights{0.299f, 0.587f, 0.114f, 1};
  bool alphaClip = false;
  float cutoff = 0.5f;
  float dissolve = 0;
  float blurRadius = 0;
  float wipeRadius = -1;  // < 0: no wipe
  bool sweep = false;
  float sweepOffset = 0;  // sprite pixels from its centre
  float sweepWidth = 80;
  Color lightColor{1, 1, 1, 0.6f};
  bool grayProgress = false;
  float progress = 1;
  bool fillLight = false;
  float intensity = 0.35f;

  // The material's effect, with animated values already quantised.
  static DrawEffect From(const Material* material);
  // True when the texture needs a processed copy (grey only when the texture holds colour).
  bool NeedsTexturePass(bool textureIsAlphaMask) const;
  bool operator==(const DrawEffect&) const = default;
};

class MaterialEffects {
 public:
  struct Result {
    const Texture* texture = nullptr;
    // The part of the source (uv, y up) that the texture holds: uv u of the source is
    // (u - region.x) / region.width in it.
    Rect region{0, 0, 1, 1};
  };
  // The texture to draw the region (uv, y up) of source with: source itself when no pass is
  // needed, else a cached processed copy of that region (grown by what a blur reaches).
  static Result Apply(const std::shared_ptr<Texture>& source, const DrawEffect& effect,
                      bool textureIsAlphaMask, const Rect& region);
  // The whole texture.
  static const Texture* Apply(const std::shared_ptr<Texture>& source, const DrawEffect& effect,
                              bool textureIsAlphaMask) {
    return Apply(source, effect, textureIsAlphaMask, Rect(0, 0, 1, 1)).texture;
  }
  // A colour as the effect draws it (grey).
  static Color32 ApplyToColor(Color32 color, const DrawEffect& effect);
  // The material's second texture (emoji cells), or null.
  static std::shared_ptr<Texture> SecondTexture(const Material* material);
  // Drops copies that were not drawn for a while; called once a frame.
  static void Trim();
  static size_t cachedCount();
  static size_t cachedBytes();
  static size_t cacheLimitBytes();
  static void set_cacheLimitBytes(size_t value);
};

}  // namespace engine
