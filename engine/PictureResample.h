#pragma once
// A copy of a picture at another size, each pixel the texel under its centre, as the off-screen
// surface picks texels when it stretches a picture (SurfaceBlit): a copy made at the size a
// picture is shown at draws the same pixels there as the picture itself, from a fraction of its
// memory. For full-screen pictures shown in small frames (a theme's thumbnail).
#include <memory>

namespace engine {

class Texture;

// The picture resampled to width x height; null when either is not above 0 (or there is no
// memory, logged).
std::shared_ptr<Texture> ResamplePicture(const Texture& picture, int width, int height);

}  // namespace engine
