#pragma once
// SpriteCatalog: the loaded atlases, and their sprites by bare name ("btn_green"), the way game
// code and templates ask for them.
//
// A sprite name belongs to one loaded atlas only: adding an atlas that holds a name another
// loaded atlas holds is refused, naming both atlases and the sprite, and changes nothing (so a
// lookup never depends on which atlas came first). Atlases are added and removed explicitly;
// the catalog holds them until removed.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;
class SpriteAtlas;

class SpriteCatalog {
 public:
  // Adds a loaded atlas (by its name(); adding the same atlas object again changes nothing).
  // False with *error when a sprite name is already taken or another atlas has that name.
  bool Add(std::shared_ptr<SpriteAtlas> atlas, std::string* error);
  // Every "*.atlas.json" directly in folder, in name order; stops at the first failure (the
  // atlases before it stay added).
  bool AddFolder(const std::string& folder, std::string* error);
  void Remove(const std::string& atlasName);
  void Clear();

  // The sprite of that bare name, or null.
  std::shared_ptr<Sprite> Find(const std::string& spriteName) const;
  // The name of the atlas holding a sprite, or empty.
  std::string AtlasOf(const std::string& spriteName) const;
  std::vector<std::string> atlasNames() const;
  int spriteCount() const { return static_cast<int>(bySprite_.size()); }

 private:
  std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases_;
  std::map<std::string, std::string> bySprite_;  // sprite name -> atlas name
};

}  // namespace engine
