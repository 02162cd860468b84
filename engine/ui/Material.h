#pragma once
// Material: a shader and a named set of float, int, colour, vector and texture properties.
//
// Materials are shared by the graphics that use them (std::shared_ptr). To change one graphic
// only, give it a copy: img->set_material(std::make_shared<Material>(*img->material())).
// Ints are stored as floats (GetInt truncates); colours and vectors share one store.
// Properties read by the drawing are listed in MaterialEffects.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/ui/Vector4.h"

namespace engine {

class Shader;
class Texture;

class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader = nullptr);
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  const std::string& name() const { return name_; }
  void set_name(std::string value) { name_ = std::move(value); }
  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void set_shader(std::shared_ptr<Shader> value);

  bool HasProperty(const std::string& name) const;
  bool HasProperty(int id) const;

  void SetFloat(const std::string& name, float value);
  void SetFloat(int id, float value);
  float GetFloat(const std::string& name) const;
  float GetFloat(int id) const;
  void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
  int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
  int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
  void SetColor(const std::string& name, Color value);
  void SetColor(int id, Color value);
  Color GetColor(const std::string& name) const;
  Color GetColor(int id) const;
  void SetVector(const std::string& name, Vector4 value);
  void SetVector(int id, Vector4 value);
  Vector4 GetVector(const std::string& name) const;
  Vector4 GetVector(int id) const;
  void SetTexture(const std::string& name, std::shared_ptr<Texture> value);
  void SetTexture(int id, std::shared_ptr<Texture> value);
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;
  std::shared_ptr<Texture> GetTexture(int id) const;

  // "_Color" (white when unset) and "_MainTex".
  Color color() const;
  void set_color(Color value) { SetColor("_Color", value); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void set_mainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }

  // Changes with every property write; drawing caches compare it.
  uint64_t version() const { return version_; }

 private:
  enum class Kind : int { Number = 0, Vector = 1, Texture = 2 };
  struct Property {
    int id;
    Kind kind;
    Vector4 value;  // a number in x
    std::shared_ptr<engine::Texture> texture;
  };
  const Property* Find(int id, Kind kind) const;
  Property& Slot(int id, Kind kind);

  std::string name_;
  std::shared_ptr<Shader> shader_;
  std::vector<Property> properties_;
  uint64_t version_ = 1;
};

}  // namespace engine
