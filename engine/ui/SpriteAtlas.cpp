#include "engine/ui/SpriteAtlas.h"

#include "engine/ui/TemplateJson.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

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

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  TemplateJson doc = TemplateJson::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("texture") ||
      !doc["texture"].is_string()) {
    if (error) *error = path + ": not an atlas (needs an object with a \"texture\" name)";
    return nullptr;
  }
  std::filesystem::path picture =
      std::filesystem::path(path).parent_path() / doc["texture"].get<std::string>();
  std::shared_ptr<Texture> texture = Texture::Load(picture.string());
  if (!texture) {
    if (error) *error = path + ": its picture " + picture.string() + " cannot be read";
    return nullptr;
  }
  return Parse(text.str(), std::move(texture), path, error);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& json,
                                                std::shared_ptr<Texture> texture,
                                                const std::string& sourceName, std::string* error) {
  auto fail = [&](const std::string& message) -> std::shared_ptr<SpriteAtlas> {
    if (error) *error = sourceName + ": " + message;
    return nullptr;
  };
  // Every access is checked; the catch is for whatever the JSON library raises all the same.
  try {
    if (!texture) return fail("no picture");
    TemplateJson doc = TemplateJson::parse(json, nullptr, false);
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
    atlas->texture_ = texture;
    float th = static_cast<float>(texture->height());
    for (size_t i = 0; i < doc["sprites"].size(); ++i) {
      const TemplateJson& s = doc["sprites"][i];
      std::string where = "sprite " + std::to_string(i);
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
        return fail(where + ": needs a \"name\"");
      }
      std::string name = s["name"].get<std::string>();
      where = "sprite \"" + name + "\"";
      float rect[4], pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
      if (!s.contains("rect") || !Numbers(s["rect"], 4, rect)) {
        return fail(where + ": \"rect\" must be [x, y, width, height]");
      }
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
  for (const auto& [name, sprite] : sprites_)
    out.push_back(sprite);
  return out;
}

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  sprites_[sprite->name()] = std::move(sprite);
}

}  // namespace engine
