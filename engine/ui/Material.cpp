/*
 * Stores shader properties in a flat list keyed by id and kind. The overloads taking a name turn
 * it into an id and forward to the id versions; setters write through Slot, getters read through
 * Find and fall back to a default. Each property write or shader change draws a fresh number from
 * one shared counter, so a cache can compare versions instead of contents.
 */
#include "engine/ui/Material.h"

#include <atomic>

#include "engine/ui/Shader.h"

namespace engine {
namespace {
// Versions are unique across materials so a cache never confuses two of them.
std::atomic<uint64_t> g_nextVersion{1};
}  // namespace

// A null shader falls back to "UI/Default", and the material starts out with its shader's name.
Material::Material(std::shared_ptr<Shader> shader)
    : shader_(shader ? std::move(shader) : Shader::Find("UI/Default")), version_(g_nextVersion++) {
  if (shader_) name_ = shader_->name();
}

void Material::set_shader(std::shared_ptr<Shader> value) {
  shader_ = std::move(value);
  version_ = g_nextVersion++;
}

const Material::Property* Material::Find(int id, Kind kind) const {
  for (const Property& p : properties_) {
    if (p.id == id && p.kind == kind) return &p;
  }
  return nullptr;
}

// Finds or adds the property for writing. The version moves before the caller writes, even if the
// value ends up the same. The reference is good only until the next Slot call, since push_back may
// move the list.
Material::Property& Material::Slot(int id, Kind kind) {
  version_ = g_nextVersion++;
  for (Property& p : properties_) {
    if (p.id == id && p.kind == kind) return p;
  }
  properties_.push_back({id, kind, {}, nullptr});
  return properties_.back();
}

bool Material::HasProperty(const std::string& name) const {
  return HasProperty(Shader::PropertyToID(name));
}

// Ignores the kind, so this can be true while a getter of another kind still returns its default.
bool Material::HasProperty(int id) const {
  for (const Property& p : properties_) {
    if (p.id == id) return true;
  }
  return false;
}

void Material::SetFloat(const std::string& name, float value) {
  SetFloat(Shader::PropertyToID(name), value);
}
void Material::SetFloat(int id, float value) {
  Slot(id, Kind::Number).value.x = value;
}
float Material::GetFloat(const std::string& name) const {
  return GetFloat(Shader::PropertyToID(name));
}
float Material::GetFloat(int id) const {
  const Property* p = Find(id, Kind::Number);
  return p ? p->value.x : 0.0f;
}

void Material::SetColor(const std::string& name, Color value) {
  SetColor(Shader::PropertyToID(name), value);
}
void Material::SetColor(int id, Color value) {
  // Stored as a vector, so SetColor and SetVector on one id overwrite each other.
  Slot(id, Kind::Vector).value = {value.r, value.g, value.b, value.a};
}
Color Material::GetColor(const std::string& name) const {
  return GetColor(Shader::PropertyToID(name));
}
Color Material::GetColor(int id) const {
  const Property* p = Find(id, Kind::Vector);
  return p ? Color(p->value.x, p->value.y, p->value.z, p->value.w) : Color::clear();
}

void Material::SetVector(const std::string& name, Vector4 value) {
  SetVector(Shader::PropertyToID(name), value);
}
void Material::SetVector(int id, Vector4 value) {
  Slot(id, Kind::Vector).value = value;
}
Vector4 Material::GetVector(const std::string& name) const {
  return GetVector(Shader::PropertyToID(name));
}
Vector4 Material::GetVector(int id) const {
  const Property* p = Find(id, Kind::Vector);
  return p ? p->value : Vector4();
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
  SetTexture(Shader::PropertyToID(name), std::move(value));
}
void Material::SetTexture(int id, std::shared_ptr<Texture> value) {
  Slot(id, Kind::Texture).texture = std::move(value);
}
std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
  return GetTexture(Shader::PropertyToID(name));
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
  const Property* p = Find(id, Kind::Texture);
  return p ? p->texture : nullptr;
}

// Unlike GetColor, which gives clear for an unset property, this gives white, so a tint multiplied
// by it stays unchanged.
Color Material::color() const {
  static const int id = Shader::PropertyToID("_Color");
  const Property* p = Find(id, Kind::Vector);
  return p ? Color(p->value.x, p->value.y, p->value.z, p->value.w) : Color::white();
}

}  // namespace engine
