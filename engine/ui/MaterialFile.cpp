/*
 * Builds a Material from parsed JSON, checking each value's type before using it. FromJson wraps
 * Read, which picks the shader, then applies the property sections in a fixed order and stops at
 * the first bad value. Failure gives null and a message if the caller passed an error string; on
 * success that string is left untouched.
 */
#include "engine/ui/MaterialFile.h"

#include "engine/ui/TemplateJson.h"

#include "engine/ui/Material.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Shader.h"

namespace engine {

namespace {

std::shared_ptr<Material> Read(const TemplateJson& d, std::string* error) {
  auto fail = [&](const std::string& m) -> std::shared_ptr<Material> {
    if (error) *error = m;
    return nullptr;
  };
  if (!d.is_object()) return fail("a material must be an object");
  std::shared_ptr<Shader> shader = Shader::Find("UI/Default");
  if (d.contains("shader")) {
    if (!d["shader"].is_string()) return fail("\"shader\" must be a name");
    shader = Shader::Register(d["shader"].get<std::string>());
  }
  auto material = std::make_shared<Material>(shader);
  // A name of another type is ignored rather than rejected, leaving the shader's name in place.
  if (d.contains("name") && d["name"].is_string()) material->set_name(d["name"].get<std::string>());
  // Runs apply on each entry of an optional section. A missing section counts as success; a wrong
  // type or a refused value records the message and returns false.
  auto section = [&](const char* key, auto&& apply) -> bool {
    if (!d.contains(key)) return true;
    if (!d[key].is_object()) {
      fail(std::string("\"") + key + "\" must be an object");
      return false;
    }
    for (auto it = d[key].begin(); it != d[key].end(); ++it) {
      if (!apply(it.key(), it.value())) {
        fail(std::string("\"") + key + "\": bad value for \"" + it.key() + "\"");
        return false;
      }
    }
    return true;
  };
  // The && chain stops at the first failing section, so its message is not overwritten. Order
  // matters for repeated names: ints replace floats and vectors replace colours, as each pair
  // shares a store.
  bool ok =
      section("floats",
              [&](const std::string& k, const TemplateJson& v) {
                std::optional<float> f = FloatOf(v);
                if (!f) return false;
                material->SetFloat(k, *f);
                return true;
              }) &&
      section("ints",
              [&](const std::string& k, const TemplateJson& v) {
                std::optional<int> n = IntOf(v);
                if (!n) return false;
                material->SetInt(k, *n);
                return true;
              }) &&
      section("colors",
              [&](const std::string& k, const TemplateJson& v) {
                Color32 c;
                if (!v.is_string() || !RichText::ParseColor(v.get<std::string>(), c)) {
                  return false;
                }
                // Bytes become fractions: "#4D961D" has red 77, which gives about 0.302.
                material->SetColor(k, {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
                return true;
              }) &&
      section("vectors", [&](const std::string& k, const TemplateJson& v) {
        // One to four numbers are accepted and the rest stay 0, so [0.5, 2] becomes (0.5, 2, 0,
        // 0).
        if (!v.is_array() || v.empty() || v.size() > 4) return false;
        float f[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < v.size(); ++i) {
          std::optional<float> value = FloatOf(v[i]);
          if (!value) return false;
          f[i] = *value;
        }
        material->SetVector(k, {f[0], f[1], f[2], f[3]});
        return true;
      });
  // The partly filled material is dropped, so callers never see half a file.
  if (!ok) return nullptr;
  return material;
}

}  // namespace

std::shared_ptr<Material> MaterialFile::FromJson(const TemplateJson& d, std::string* error) {
  // Every access is checked; the catch is for whatever the JSON library raises all the same.
  try {
    return Read(d, error);
  } catch (const TemplateJson::exception& e) {
    if (error) *error = std::string("not a valid material (") + e.what() + ")";
    return nullptr;
  }
}

}  // namespace engine
