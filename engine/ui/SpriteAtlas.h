#pragma once
// SpriteAtlas: named sprites cut from one texture, looked up by sprite name.
//
// File form ("<name>.atlas.json"), next to its picture:
//   {
//     "texture": "common.png",          // relative to the atlas file
//     "pixelsPerUnit": 100,             // optional, for every sprite
//     "sprites": [
//       {"name": "btn_green", "rect": [0, 0, 120, 60], "pivot": [0.5, 0.5],
//        "border": [20, 20, 20, 20]}
//     ]
//   }
// "rect" is x, y, width, height in pixels measured from the TOP-left of the picture (as image
// editors show it); "pivot" (0..1) and "border" (left, bottom, right, top, pixels) are optional.
// An atlas of several pictures (pages) lists them instead of "texture", and each sprite names
// its page (default 0):
//   {"pages": ["common.png", "common_1.png"], "sprites": [{"name": "x", "page": 1, ...}]}
// tools/atlaspack writes this form.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;
class Texture;

class SpriteAtlas {
 public:
  // Reads an atlas file; null with *error set on failure (the file and what is wrong).
  static std::shared_ptr<SpriteAtlas> Load(const std::string& path, std::string* error);
  // Parses atlas text whose pictures are already loaded; sourceName names it in errors.
  static std::shared_ptr<SpriteAtlas> Parse(const std::string& json,
                                            std::shared_ptr<Texture> texture,
                                            const std::string& sourceName, std::string* error);
  static std::shared_ptr<SpriteAtlas> Parse(const std::string& json,
                                            std::vector<std::shared_ptr<Texture>> pages,
                                            const std::string& sourceName, std::string* error);
  // The sprite names of an atlas file, without loading its pictures (empty with *error).
  static std::vector<std::string> ReadNames(const std::string& path, std::string* error);

  const std::string& name() const { return name_; }
  void set_name(std::string value) { name_ = std::move(value); }
  // The sprite of that name, or null.
  std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
  std::vector<std::shared_ptr<Sprite>> GetSprites() const;
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  // The first page.
  const std::shared_ptr<Texture>& texture() const { return pages_.front(); }
  const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

  void Add(std::shared_ptr<Sprite> sprite);

 private:
  std::string name_;
  std::vector<std::shared_ptr<Texture>> pages_;  // never empty
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
