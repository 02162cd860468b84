#pragma once
// SpriteCatalog: the loaded atlases, and their sprites by bare name ("btn_green"), the way game
// code and templates ask for them.
//
// A sprite name belongs to one atlas only: adding an atlas that holds a name another one holds
// is refused, naming both atlases and the sprite, and changes nothing (so a lookup never depends
// on which atlas came first).
//
// Atlases are added two ways:
//   Add(atlas)        an atlas already in memory; the catalog holds it until removed.
//   AddFolder(dir)    the atlas files of a folder (tools/atlaspack writes them), by their names
//                     only: an atlas's pictures load when one of its sprites is asked for, and
//                     stay while any of its sprites is held (a sprite returned by Find keeps its
//                     atlas); once none is held they go, and the next request reads them again.
// Called on the main thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;
class SpriteAtlas;

class SpriteCatalog {
 public:
  // Adds an atlas in memory (by its name(); adding the same atlas object again changes
  // nothing). False with *error when a sprite name is already taken or another atlas has that
  // name.
  bool Add(std::shared_ptr<SpriteAtlas> atlas, std::string* error);
  // Every "<name>.atlas.json" directly in folder, in name order, as atlas <name>; stops at the
  // first failure (the atlases before it stay added).
  bool AddFolder(const std::string& folder, std::string* error);
  void Remove(const std::string& atlasName);
  void Clear();

  // The sprite of that bare name, or null (with *error when its atlas cannot be read).
  std::shared_ptr<Sprite> Find(const std::string& spriteName, std::string* error = nullptr) const;
  // The name of the atlas holding a sprite, or empty.
  std::string AtlasOf(const std::string& spriteName) const;
  std::vector<std::string> atlasNames() const;
  int spriteCount() const { return static_cast<int>(bySprite_.size()); }
  // Whether the atlas's pictures are in memory now.
  bool IsLoaded(const std::string& atlasName) const;

 private:
  struct Entry {
    std::string file;                           // of an atlas added by folder
    std::shared_ptr<SpriteAtlas> held;          // of an atlas added in memory
    mutable std::weak_ptr<SpriteAtlas> loaded;  // of an atlas added by folder, while in use
  };
  bool AddNames(const std::string& atlasName, Entry entry, const std::vector<std::string>& names,
                std::string* error);

  std::map<std::string, Entry> atlases_;
  std::map<std::string, std::string> bySprite_;  // sprite name -> atlas name
};

}  // namespace engine
