#pragma once
// Reading field values of templates: one parser per C++ type, and the contexts that template
// loading and building pass to fields.
//
// Value forms in template files:
//   bool true / false          int, float   numbers          string  "text"
//   Vector2/3/4, Rect          [x, y, ...] (a Rect is [x, y, width, height])
//   RectOffset                 [left, right, top, bottom]
//   Color                      "#RRGGBB", "#RRGGBBAA", a colour name, or [r, g, b, a] in 0..1
//   enumerations               the value's name ("Sliced") or its number
//   Sprite, Texture, Font, Material, UITemplate, and the kinds of AssetKind<T> (skeletons,
//                              clips, particle settings, sounds: engine/setup/AssetKinds.h)
//                              an asset name (see AssetSource.h), or null for none; a sprite
//                              may be a bare name; a material may also be given inline as an
//                              object (see MaterialFile.h)
//   objects and components     {"ref": "Path/To/Child"} relative to the template's root ("" is
//                              the root itself), or null for none
//   lists                      [ ... ] of any of these
// A value of the wrong form is a TemplateError naming what was expected.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "base/EnumNames.h"
#include "engine/ui/TemplateJson.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Vector4.h"

namespace engine {

class ComponentType;
class Font;
class Material;
class Sprite;
class Texture;
class TemplateNode;
class UITemplate;

class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a field sees while its template file loads.
class TemplateParseContext {
 public:
  TemplateParseContext(AssetSource& assets, const TemplateNode* root)
      : assets_(assets), root_(root) {}
  AssetSource& assets() const { return assets_; }
  // Checks that path names an object of the template (through included templates too) and,
  // when requireComponent is given, that the object has a component it accepts; throws
  // TemplateError otherwise.
  void CheckRef(const std::string& path,
                const std::function<bool(const Component&)>& requireComponent) const;
  // The component types the object at path will have (its own, its included tree's and those
  // that overrides add); throws TemplateError when there is no such object.
  std::vector<const ComponentType*> ComponentTypesAt(const std::string& path) const;

 private:
  AssetSource& assets_;
  const TemplateNode* root_;
};

// What a field sees while a template builds: the objects made so far.
class TemplateBuildContext {
 public:
  explicit TemplateBuildContext(GameObject* fileRoot) : fileRoot_(fileRoot) {}
  // The object at path below the root of the template file the field came from.
  GameObject* Find(const std::string& path) const;

  template <class T>
  T* Resolve(const std::string& path) const {
    GameObject* go = Find(path);
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return go;
    } else if constexpr (std::is_same_v<T, Transform>) {
      return go->transform();
    } else if constexpr (std::is_same_v<T, RectTransform>) {
      return go->rectTransform();
    } else {
      return go->GetComponent<T>();
    }
  }

 private:
  GameObject* fileRoot_;
};

namespace detail {
// Throws "expected <what>, found <the kind of value v is>".
[[noreturn]] void ThrowTemplateExpected(const std::string& what, const TemplateJson& v);
}  // namespace detail

// Parsers of plain values.
template <class T, class Enable = void>
struct TemplateValue;

template <>
struct TemplateValue<bool> {
  static bool Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<int> {
  static int Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<float> {
  static float Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<double> {
  static double Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<char32_t> {
  static char32_t Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<std::string> {
  static std::string Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<Vector2> {
  static Vector2 Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<Vector3> {
  static Vector3 Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<Vector4> {
  static Vector4 Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<Rect> {
  static Rect Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<RectOffset> {
  static RectOffset Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<Color> {
  static Color Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<std::shared_ptr<Sprite>> {
  static std::shared_ptr<Sprite> Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<std::shared_ptr<Texture>> {
  static std::shared_ptr<Texture> Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<std::shared_ptr<Font>> {
  static std::shared_ptr<Font> Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<std::shared_ptr<Material>> {
  static std::shared_ptr<Material> Parse(const TemplateJson& v, TemplateParseContext& ctx);
};

template <>
struct TemplateValue<std::shared_ptr<UITemplate>> {
  static std::shared_ptr<UITemplate> Parse(const TemplateJson& v, TemplateParseContext& ctx);
};
template <>
struct TemplateValue<std::shared_ptr<const UITemplate>> {
  static std::shared_ptr<const UITemplate> Parse(const TemplateJson& v, TemplateParseContext& ctx) {
    return TemplateValue<std::shared_ptr<UITemplate>>::Parse(v, ctx);
  }
};

namespace detail {
// The asset name of v (nullopt for null); what names the kind in messages.
std::optional<std::string> TemplateAssetName(const TemplateJson& v, const char* what);
}  // namespace detail

// An asset of a higher layer's kind (AssetKind<T>, see AssetSource.h).
template <AssetKindType T>
struct TemplateValue<std::shared_ptr<T>> {
  static std::shared_ptr<T> Parse(const TemplateJson& v, TemplateParseContext& ctx) {
    std::optional<std::string> name = detail::TemplateAssetName(v, AssetKind<T>::kWhat);
    if (!name) return nullptr;
    std::string error;
    std::shared_ptr<T> asset = ctx.assets().template Load<T>(*name, &error);
    if (!asset) throw TemplateError(error);
    return asset;
  }
};

// An enumeration: a name from its table (base/EnumNames.h), or the number of a named value.
template <class E>
struct TemplateValue<E, std::enable_if_t<std::is_enum_v<E>>> {
  static_assert(base::NamedEnum<E>,
                "an enumeration that templates set needs an EnumNames table next to it");
  static E Parse(const TemplateJson& v, TemplateParseContext&) {
    if (v.is_number_integer()) {
      bool fits = !v.is_number_unsigned() ||
                  v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
      for (const base::EnumEntry<E>& e : base::EnumEntries<E>()) {
        if (fits && static_cast<int64_t>(e.value) == v.get<int64_t>()) return e.value;
      }
      throw TemplateError("no such value: " + v.dump());
    }
    if (!v.is_string()) detail::ThrowTemplateExpected("the name of a value", v);
    const std::string& name = v.get_ref<const std::string&>();
    if (std::optional<E> value = base::EnumFromName<E>(name)) return *value;
    throw TemplateError("\"" + name + "\" is not one of " + base::EnumNameList<E>());
  }
};

template <class V>
struct TemplateValue<std::vector<V>> {
  static std::vector<V> Parse(const TemplateJson& v, TemplateParseContext& ctx) {
    if (!v.is_array()) throw TemplateError("expected a list");
    std::vector<V> out;
    for (size_t i = 0; i < v.size(); ++i) {
      try {
        out.push_back(TemplateValue<V>::Parse(v[i], ctx));
      } catch (const TemplateError& e) {
        throw TemplateError("item " + std::to_string(i) + ": " + e.what());
      }
    }
    return out;
  }
};

// Object and component references: pointers and Ref handles to GameObject, Transform,
// RectTransform or any component type.
template <class T>
struct TemplateRefTraits {
  static constexpr bool isRef = false;
};
template <class T>
struct TemplateRefTraits<T*> {
  static constexpr bool isRef = std::is_base_of_v<Object, T>;
  using Target = T;
};
template <class T>
struct TemplateRefTraits<Ref<T>> {
  static constexpr bool isRef = true;
  using Target = T;
};

// The path of {"ref": "..."} (nullopt for null), checked against the template.
template <class Target>
std::optional<std::string> ParseTemplateRef(const TemplateJson& v, TemplateParseContext& ctx) {
  if (v.is_null()) return std::nullopt;
  if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
    throw TemplateError("expected {\"ref\": \"path\"} or null");
  }
  std::string path = v["ref"].get<std::string>();
  if constexpr (std::is_same_v<Target, GameObject> || std::is_same_v<Target, Transform> ||
                std::is_same_v<Target, RectTransform>) {
    ctx.CheckRef(path, nullptr);
  } else {
    ctx.CheckRef(path,
                 [](const Component& c) { return dynamic_cast<const Target*>(&c) != nullptr; });
  }
  return path;
}

}  // namespace engine
