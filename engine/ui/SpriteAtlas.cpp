/*
 * Turns atlas text and its pictures into named sprites. Load and ReadNames both start from
 * ReadAtlasFile; ReadNames stops at the names, while Load also loads the pictures and passes the
 * same text on to Parse. The one-texture Parse wraps its texture as a single page and calls the
 * page-list Parse, which checks each sprite entry before creating the sprite. A failure gives null
 * or an empty list, with the reason in *error when the caller passed one, and no half-filled atlas
 * is returned.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/ui/TemplateJson.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/JsonNesting.h"
#include "engine/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// Reads exactly n numbers into out. On failure out may already hold the first few, so a caller
// must not go on with it; Parse refuses the atlas in that case.
bool Numbers(const TemplateJson& v, size_t n, float* out) {
  if (!v.is_array() || v.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    std::optional<float> f = FloatOf(v[i]);
    if (!f) return false;
    out[i] = *f;
  }
  return true;
}

}  // namespace

namespace {

// The atlas file's text and document; nullopt with *error when it is not an object.
std::optional<std::pair<std::string, TemplateJson>> ReadAtlasFile(const std::string& path,
                                                                  std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  TemplateJson doc = base::ParseJsonText<TemplateJson>(text.view());
  if (doc.is_discarded() || !doc.is_object()) {
    if (error) *error = path + ": not an atlas (needs a JSON object)";
    return std::nullopt;
  }
  // The text goes along with the document because Parse takes text and parses it again, while Load
  // needs the document only to find the picture names.
  return std::make_pair(text.str(), std::move(doc));
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path, std::string* error) {
  auto file = ReadAtlasFile(path, error);
  if (!file) return nullptr;
  const TemplateJson& doc = file->second;
  std::vector<std::string> pictures;
  // "texture" wins when both forms are given, but the size check below then still compares the one
  // picture with the length of "pages".
  if (doc.contains("texture") && doc["texture"].is_string()) {
    pictures.push_back(doc["texture"].get<std::string>());
  } else if (doc.contains("pages") && doc["pages"].is_array() && !doc["pages"].empty()) {
    for (const auto& page : doc["pages"]) {
      // Stopping early leaves fewer pictures than entries, which the check after the loop turns
      // into an error: ["a.png", 5, "b.png"] gives 1 picture for 3 entries and is refused.
      if (!page.is_string()) break;
      pictures.push_back(page.get<std::string>());
    }
  }
  if (pictures.empty() || (doc.contains("pages") && pictures.size() != doc["pages"].size())) {
    if (error) *error = path + ": not an atlas (needs a \"texture\" name or a \"pages\" list)";
    return nullptr;
  }
  std::vector<std::shared_ptr<Texture>> pages;
  for (const std::string& name : pictures) {
    // Picture names are relative to the atlas file's folder, not to the working directory.
    std::filesystem::path picture = std::filesystem::path(path).parent_path() / name;
    std::shared_ptr<Texture> texture = Texture::Load(picture.string());
    if (!texture) {
      if (error) *error = path + ": its picture " + picture.string() + " cannot be read";
      return nullptr;
    }
    pages.push_back(std::move(texture));
  }
  return Parse(file->first, std::move(pages), path, error);
}

// Checks names only: rectangles, pages and pictures are not looked at, so an atlas listed here can
// still fail in Load. An empty "sprites" list also gives an empty result, so only *error tells
// that from a failure.
std::vector<std::string> SpriteAtlas::ReadNames(const std::string& path, std::string* error) {
  auto file = ReadAtlasFile(path, error);
  if (!file) return {};
  const TemplateJson& doc = file->second;
  std::vector<std::string> names;
  if (!doc.contains("sprites") || !doc["sprites"].is_array()) {
    if (error) *error = path + ": needs a \"sprites\" list";
    return {};
  }
  for (const auto& s : doc["sprites"]) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
      if (error) *error = path + ": sprite " + std::to_string(names.size()) + ": needs a \"name\"";
      return {};
    }
    names.push_back(s["name"].get<std::string>());
  }
  return names;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& json,
                                                std::shared_ptr<Texture> texture,
                                                const std::string& sourceName, std::string* error) {
  std::vector<std::shared_ptr<Texture>> pages;
  pages.push_back(std::move(texture));
  return Parse(json, std::move(pages), sourceName, error);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& json,
                                                std::vector<std::shared_ptr<Texture>> pages,
                                                const std::string& sourceName, std::string* error) {
  auto fail = [&](const std::string& message) -> std::shared_ptr<SpriteAtlas> {
    if (error) *error = sourceName + ": " + message;
    return nullptr;
  };
  // Every access is checked; the catch is for whatever the JSON library raises all the same.
  try {
    if (pages.empty()) return fail("no picture");
    for (const auto& page : pages) {
      if (!page) return fail("no picture");
    }
    TemplateJson doc = base::ParseJsonText<TemplateJson>(json);
    if (doc.is_discarded() || !doc.is_object()) return fail("not valid JSON");
    float ppu = 100;
    if (doc.contains("pixelsPerUnit")) {
      std::optional<float> given = FloatOf(doc["pixelsPerUnit"]);
      if (!given) return fail("\"pixelsPerUnit\" must be a number");
      ppu = *given;
    }
    if (!doc.contains("sprites") || !doc["sprites"].is_array())
      return fail("needs a \"sprites\" list");
    auto atlas = std::make_shared<SpriteAtlas>();
    // Copied rather than moved, since the loop below still picks each sprite's texture from pages.
    atlas->pages_ = pages;
    for (size_t i = 0; i < doc["sprites"].size(); ++i) {
      const TemplateJson& s = doc["sprites"][i];
      std::string where = "sprite " + std::to_string(i);
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
        return fail(where + ": needs a \"name\"");
      }
      std::string name = s["name"].get<std::string>();
      where = "sprite \"" + name + "\"";
      size_t page = 0;
      if (s.contains("page")) {
        std::optional<int> given = IntOf(s["page"]);
        // The sign is tested before the cast, because a negative int cast to size_t would become a
        // huge index. With 2 pages, 0 and 1 pass.
        if (!given || *given < 0 || static_cast<size_t>(*given) >= pages.size()) {
          return fail(where + ": \"page\" must be 0 to " + std::to_string(pages.size() - 1));
        }
        page = static_cast<size_t>(*given);
      }
      const std::shared_ptr<Texture>& texture = pages[page];
      // Needed to turn y over for the sprite: in a picture 256 high, a rect with y 10 and height
      // 60 starts at 256 - 10 - 60 = 186 from the bottom.
      float th = static_cast<float>(texture->height());
      float rect[4], pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
      if (!s.contains("rect") || !Numbers(s["rect"], 4, rect)) {
        return fail(where + ": \"rect\" must be [x, y, width, height]");
      }
      // Touching the edge is allowed: x 136 with width 120 ends at 256 and fits a picture 256
      // wide. Width and height must be above zero.
      if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 ||
          rect[0] + rect[2] > static_cast<float>(texture->width()) || rect[1] + rect[3] > th) {
        return fail(where + ": \"rect\" lies outside the picture");
      }
      if (s.contains("pivot") && !Numbers(s["pivot"], 2, pivot)) {
        return fail(where + ": \"pivot\" must be [x, y]");
      }
      if (s.contains("border") && !Numbers(s["border"], 4, border)) {
        return fail(where + ": \"border\" must be [left, bottom, right, top]");
      }
      // Image rows count from the top; sprite rectangles from the bottom.
      Rect r(rect[0], th - rect[1] - rect[3], rect[2], rect[3]);
      auto sprite =
          Sprite::Create(texture, r, {pivot[0], pivot[1]}, ppu, 0, SpriteMeshType::FullRect,
                         Vector4(border[0], border[1], border[2], border[3]));
      sprite->set_name(name);
      // The name is set before this call because Add files the sprite under the name it has at
      // that moment.
      atlas->Add(std::move(sprite));
    }
    return atlas;
  } catch (const TemplateJson::exception& e) {
    return fail(std::string("not a valid atlas (") + e.what() + ")");
  }
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
  std::vector<std::shared_ptr<Sprite>> out;
  // The map is sorted by name, so the sprites come in name order, not in the order of the file.
  for (const auto& [name, sprite] : sprites_)
    out.push_back(sprite);
  return out;
}

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  // A second sprite of the same name replaces the first, so spriteCount counts distinct names.
  sprites_[sprite->name()] = std::move(sprite);
}

}  // namespace engine
