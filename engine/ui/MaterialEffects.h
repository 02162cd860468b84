#pragma once
// MaterialEffects: the material properties that change how a graphic is drawn, and the cached
// texture copies that show them.
//
// Drawing is plain textured triangles, so effects are applied to a copy of the texture (redone
// only when the texture or the values change) and to vertex colours:
//   "_UseUIGrayScale" != 0   grey: each colour becomes its dot product with "_GrayColor"
//                            (default weights 0.299, 0.587, 0.114)
//   "_UseUIAlphaClip" != 0   cut-out: alpha below "_Cutoff" (default 0.5) is removed, the rest
//                            is opaque
//   "_Degree" in (0, 1]      dissolve: that share of the pixels vanishes, in a fixed noise order
//   "_BlurRadius" >= 1       blur: a box blur of that radius in texture pixels
//   "_Radium" set            circular wipe: pixels farther than that from the centre (in
//                            texture fractions) vanish
#include <memory>

#include "engine/Color.h"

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

  static DrawEffect From(const Material* material);
  // True when the texture needs a processed copy (grey only when the texture holds colour).
  bool NeedsTexturePass(bool textureIsAlphaMask) const;
  bool operator==(const DrawEffect&) const = default;
};

class MaterialEffects {
 public:
  // The texture to draw: source itself when no pass is needed, else a cached processed copy.
  static const Texture* Apply(const std::shared_ptr<Texture>& source, const DrawEffect& effect,
                              bool textureIsAlphaMask);
  // A colour as the effect draws it (grey).
  static Color32 ApplyToColor(Color32 color, const DrawEffect& effect);
  // Drops copies that were not drawn for a while; called once a frame.
  static void Trim();
  static size_t cachedCount();
};

}  // namespace engine
