/*
 * Turns JSON values from template files into the C++ values that component fields hold, and
 * resolves object paths for references. Each TemplateValue parser checks the form of its value
 * first and throws TemplateError on a mismatch, so a caller gets either a usable result or an
 * exception. Numeric parsers share the helpers at the top, while asset parsers go through
 * LoadNamed and the source held by the parse context. References are checked against the
 * template's nodes while it loads, then looked up among real objects by TemplateBuildContext while
 * it builds.
 */
#include "engine/ui/TemplateValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Utf16.h"
#include "engine/Font.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/MaterialFile.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UITemplate.h"

namespace engine {
namespace {

const char* Kind(const TemplateJson& v) {
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "true/false";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "text";
  if (v.is_array()) return "a list";
  return "an object";
}

// Being noreturn, this lets callers test the form and carry straight on to the conversion without
// a return in the failing branch.
[[noreturn]] void Expected(const std::string& what, const TemplateJson& v) {
  throw TemplateError("expected " + what + ", found " + Kind(v));
}

// Fields keep single precision: a number beyond a float's range is refused, not cast.
float Number(const TemplateJson& v, const char* what) {
  if (!v.is_number()) Expected(what, v);
  // Infinity and NaN count as the wrong form of value. A finite number too large for a float, such
  // as 1e39, passes this test and gets the range message below.
  if (!std::isfinite(v.get<double>())) Expected(what, v);
  std::optional<float> f = FloatOf(v);
  if (!f) throw TemplateError("number out of range");
  return *f;
}

// A whole number in the range of int.
int WholeNumber(const TemplateJson& v, const char* what) {
  // The test is on how the number is stored, not its value: 3 passes, but 3.0 is a floating-point
  // number in JSON and is refused.
  if (!v.is_number_integer()) Expected(what, v);
  std::optional<int> n = IntOf(v);
  if (!n) throw TemplateError("number out of range");
  return *n;
}

// The list must have exactly n items. A bad item throws with the whole form in the message, as in
// "expected [x, y], found text", and out may then be partly filled.
void Floats(const TemplateJson& v, size_t n, float* out, const char* what) {
  if (!v.is_array() || v.size() != n) Expected(what, v);
  for (size_t i = 0; i < n; ++i)
    out[i] = Number(v[i], what);
}

}  // namespace

// Gives the parsers defined in the header, such as the one for enumerations, access to the
// file-local Expected.
void detail::ThrowTemplateExpected(const std::string& what, const TemplateJson& v) {
  Expected(what, v);
}

// --- contexts --------------------------------------------------------------------------------

void TemplateParseContext::CheckRef(
    const std::string& path, const std::function<bool(const Component&)>& requireComponent) const {
  std::vector<const TemplateNode*> patches;
  const TemplateNode* node = root_ ? root_->Find(path, &patches) : nullptr;
  if (!node) throw TemplateError("no object at \"" + path + "\"");
  // A component may come from an override instead of the node itself, so the patches collected by
  // Find count too. An empty requireComponent skips both tests, since calling an empty
  // std::function would throw; references to GameObject, Transform and RectTransform pass none.
  bool patched =
      requireComponent && std::any_of(patches.begin(), patches.end(), [&](const TemplateNode* p) {
        return p->HasComponent(requireComponent);
      });
  if (requireComponent && !patched && !node->HasComponent(requireComponent)) {
    throw TemplateError("\"" + (path.empty() ? std::string("(root)") : path) +
                        "\" has no component of the kind this field takes");
  }
}

std::vector<const ComponentType*> TemplateParseContext::ComponentTypesAt(
    const std::string& path) const {
  std::vector<const TemplateNode*> patches;
  const TemplateNode* node = root_ ? root_->Find(path, &patches) : nullptr;
  if (!node) throw TemplateError("no object at \"" + path + "\"");
  std::vector<const ComponentType*> types;
  // Follows the chain of includes: the node's own components, then those of the included
  // template's root, and so on until a node includes nothing. With A on the node, B on the
  // included root and C on a patch, the result is A, B, C. Repeated types are kept.
  for (const TemplateNode* n = node; n; n = n->include ? &n->include->root() : nullptr) {
    for (const TemplateComponent& c : n->components)
      types.push_back(c.type);
  }
  for (const TemplateNode* patch : patches) {
    for (const TemplateComponent& c : patch->components)
      types.push_back(c.type);
  }
  return types;
}

// Unlike CheckRef, this returns null for a path that leads nowhere, and Resolve passes that null
// on.
GameObject* TemplateBuildContext::Find(const std::string& path) const {
  if (!fileRoot_) return nullptr;
  if (path.empty()) return fileRoot_;
  Transform* t = fileRoot_->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

// --- plain values ----------------------------------------------------------------------------

bool TemplateValue<bool>::Parse(const TemplateJson& v, TemplateParseContext&) {
  if (!v.is_boolean()) Expected("true or false", v);
  return v.get<bool>();
}

int TemplateValue<int>::Parse(const TemplateJson& v, TemplateParseContext&) {
  return WholeNumber(v, "a whole number");
}

float TemplateValue<float>::Parse(const TemplateJson& v, TemplateParseContext&) {
  return Number(v, "a number");
}

double TemplateValue<double>::Parse(const TemplateJson& v, TemplateParseContext&) {
  // Goes through float as well, so a double field given 0.1 holds the nearest float widened, about
  // 0.100000001, and 1e39 is refused.
  return Number(v, "a number");
}

char32_t TemplateValue<char32_t>::Parse(const TemplateJson& v, TemplateParseContext&) {
  if (!v.is_string()) Expected("one character", v);
  std::u32string s = base::ToUtf32(v.get<std::string>());
  // Counts code points: an emoji of one code point is accepted, while a letter followed by a
  // separate combining accent counts as two and is refused, as is empty text.
  if (s.size() != 1) throw TemplateError("expected exactly one character");
  return s[0];
}

std::string TemplateValue<std::string>::Parse(const TemplateJson& v, TemplateParseContext&) {
  if (!v.is_string()) Expected("text", v);
  return v.get<std::string>();
}

Vector2 TemplateValue<Vector2>::Parse(const TemplateJson& v, TemplateParseContext&) {
  float f[2];
  Floats(v, 2, f, "[x, y]");
  return {f[0], f[1]};
}

Vector3 TemplateValue<Vector3>::Parse(const TemplateJson& v, TemplateParseContext&) {
  float f[3];
  Floats(v, 3, f, "[x, y, z]");
  return {f[0], f[1], f[2]};
}

Vector4 TemplateValue<Vector4>::Parse(const TemplateJson& v, TemplateParseContext&) {
  float f[4];
  Floats(v, 4, f, "[x, y, z, w]");
  return {f[0], f[1], f[2], f[3]};
}

Rect TemplateValue<Rect>::Parse(const TemplateJson& v, TemplateParseContext&) {
  float f[4];
  Floats(v, 4, f, "[x, y, width, height]");
  return {f[0], f[1], f[2], f[3]};
}

RectOffset TemplateValue<RectOffset>::Parse(const TemplateJson& v, TemplateParseContext&) {
  if (!v.is_array() || v.size() != 4) Expected("[left, right, top, bottom]", v);
  int f[4];
  for (size_t i = 0; i < 4; ++i)
    f[i] = WholeNumber(v[i], "[left, right, top, bottom] in whole numbers");
  return {f[0], f[1], f[2], f[3]};
}

Color TemplateValue<Color>::Parse(const TemplateJson& v, TemplateParseContext&) {
  if (v.is_string()) {
    Color32 c;
    if (!RichText::ParseColor(v.get<std::string>(), c)) {
      throw TemplateError("\"" + v.get<std::string>() + "\" is not a colour");
    }
    // Scales 8-bit channels to 0..1, so 128 becomes about 0.502.
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  }
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
    Expected("a colour (\"#RRGGBB\" or [r, g, b, a])", v);
  }
  // Alpha starts at 1, so a list of three such as [1, 0, 0] gives opaque red. Channels outside
  // 0..1 are not clamped here.
  float f[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < v.size(); ++i)
    f[i] = Number(v[i], "colour channels");
  return {f[0], f[1], f[2], f[3]};
}

// --- assets ----------------------------------------------------------------------------------

namespace detail {

// Only null means "no asset". Empty text is still a name and goes on to the load call.
std::optional<std::string> TemplateAssetName(const TemplateJson& v, const char* what) {
  if (v.is_null()) return std::nullopt;
  if (!v.is_string()) Expected(std::string("the name of ") + what, v);
  return v.get<std::string>();
}

}  // namespace detail

namespace {

// The one shape of every asset field: a name (or null), loaded by one of the source's calls.
template <class T, class Load>
std::shared_ptr<T> LoadNamed(const TemplateJson& v, const char* what, Load load) {
  std::optional<std::string> name = detail::TemplateAssetName(v, what);
  if (!name) return nullptr;
  std::string error;
  std::shared_ptr<T> asset = load(*name, &error);
  // A failed load becomes an exception carrying the source's message, so a null result from here
  // always means the template said null.
  if (!asset) throw TemplateError(error);
  return asset;
}

}  // namespace

std::shared_ptr<Sprite> TemplateValue<std::shared_ptr<Sprite>>::Parse(const TemplateJson& v,
                                                                      TemplateParseContext& ctx) {
  return LoadNamed<Sprite>(v, "a sprite", [&](const std::string& n, std::string* e) {
    return ctx.assets().LoadSprite(n, e);
  });
}

std::shared_ptr<Texture> TemplateValue<std::shared_ptr<Texture>>::Parse(const TemplateJson& v,
                                                                        TemplateParseContext& ctx) {
  return LoadNamed<Texture>(v, "a picture", [&](const std::string& n, std::string* e) {
    return ctx.assets().LoadTexture(n, e);
  });
}

std::shared_ptr<Font> TemplateValue<std::shared_ptr<Font>>::Parse(const TemplateJson& v,
                                                                  TemplateParseContext& ctx) {
  return LoadNamed<Font>(v, "a font", [&](const std::string& n, std::string* e) {
    return ctx.assets().LoadFont(n, e);
  });
}

std::shared_ptr<UITemplate> TemplateValue<std::shared_ptr<UITemplate>>::Parse(
    const TemplateJson& v, TemplateParseContext& ctx) {
  return LoadNamed<UITemplate>(v, "a template", [&](const std::string& n, std::string* e) {
    return ctx.assets().LoadTemplate(n, e);
  });
}

std::shared_ptr<Material> TemplateValue<std::shared_ptr<Material>>::Parse(
    const TemplateJson& v, TemplateParseContext& ctx) {
  // An object is an inline description, built directly without asking the asset source.
  if (v.is_object()) {
    std::string error;
    auto m = MaterialFile::FromJson(v, &error);
    if (!m) throw TemplateError(error);
    return m;
  }
  // Checked ahead of LoadNamed, whose own message would mention only a name and leave out the
  // inline form.
  if (!v.is_null() && !v.is_string()) Expected("a material name or description", v);
  return LoadNamed<Material>(v, "a material", [&](const std::string& n, std::string* e) {
    return ctx.assets().LoadMaterial(n, e);
  });
}

}  // namespace engine
