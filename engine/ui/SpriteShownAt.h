#pragma once
// A sprite shown at a known size (a thumbnail of a full-screen picture): a picture larger than
// the frame either way comes as a copy resampled to the frame (ResamplePicture), which draws
// there as the picture would, and the full-size picture is let go at once instead of staying in
// memory for as long as the frame shows it. A sprite of an atlas (which shares its texture), or
// one no larger than the frame, comes as AssetSource::LoadSprite gives it.
#include <memory>
#include <string>

namespace engine {

class AssetSource;
class Sprite;

// width x height: the frame's size in pixels; null with *error when the sprite does not load.
std::shared_ptr<Sprite> LoadSpriteShownAt(AssetSource& assets, const std::string& name, int width,
                                          int height, std::string* error);
// The same for a sprite already loaded (null stays null). The full-size picture is let go only
// when nothing else holds it.
std::shared_ptr<Sprite> SpriteShownAt(std::shared_ptr<Sprite> sprite, int width, int height);

}  // namespace engine
