#pragma once
// ResAsset: what a resource loaded, whatever its kind: a texture, sprite, atlas, template, audio
// clip, material, font, shader, text or bundle. The engine's assets are shared values, so this
// is a shared pointer that remembers its type; As<T>() gives it back as that type or null.
//
//   ResAsset asset = loader->LoadSync("HomePanel");
//   if (auto panel = asset.As<engine::UITemplate>()) ...
#include <memory>
#include <string>
#include <typeinfo>

namespace TesselFramework {

// A text asset: a file read as UTF-8 text (configuration, tables) or bytes.
struct TextAsset {
  std::string name;
  std::string text;
};

class ResAsset {
 public:
  ResAsset() = default;
  ResAsset(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like "none"
  template <class T>
  ResAsset(std::shared_ptr<T> value)  // NOLINT(google-explicit-constructor)
      : m_Value(std::move(value)), m_Type(m_Value ? &typeid(T) : nullptr) {}

  template <class T>
  std::shared_ptr<T> As() const {
    return Is<T>() ? std::static_pointer_cast<T>(m_Value) : nullptr;
  }
  template <class T>
  bool Is() const {
    return m_Type != nullptr && *m_Type == typeid(T);
  }
  explicit operator bool() const { return m_Value != nullptr; }
  const void* get() const { return m_Value.get(); }
  bool operator==(const ResAsset& other) const { return m_Value == other.m_Value; }
  // The kind's short name for dumps ("Texture", "UITemplate" ...; "" when empty).
  std::string kindName() const;

  // A reference that does not keep the asset alive (caches of assets that others hold).
  class Weak {
   public:
    Weak() = default;
    explicit Weak(const ResAsset& asset) : m_Value(asset.m_Value), m_Type(asset.m_Type) {}
    ResAsset lock() const {
      ResAsset asset;
      asset.m_Value = m_Value.lock();
      asset.m_Type = asset.m_Value ? m_Type : nullptr;
      return asset;
    }

   private:
    std::weak_ptr<void> m_Value;
    const std::type_info* m_Type = nullptr;
  };

 private:
  std::shared_ptr<void> m_Value;
  const std::type_info* m_Type = nullptr;
};

}  // namespace TesselFramework
