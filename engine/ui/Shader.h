#pragma once
// Shader: a named drawing program that materials refer to.
//
// Drawing goes through textured, coloured triangles, so a shader here is a name; what a material
// draws differently comes from its properties (see MaterialEffects.h). Resource loaders register
// the shader names that their data uses; Find answers null for a name nobody registered.
//
// Property ids: PropertyToID gives every property name one stable int for the run, so hot code
// can keep ids instead of strings.
#include <memory>
#include <string>

namespace engine {

class Shader {
 public:
  explicit Shader(std::string name) : name_(std::move(name)) {}

  // The registered shader of that name, or null. "UI/Default" always exists.
  static std::shared_ptr<Shader> Find(const std::string& name);
  // Registers (or returns the already registered) shader of that name.
  static std::shared_ptr<Shader> Register(const std::string& name);

  static int PropertyToID(const std::string& name);
  // The name of an id from PropertyToID; empty for an unknown id.
  static const std::string& PropertyName(int id);

  const std::string& name() const { return name_; }
  // Every shader is drawn by every back end.
  bool isSupported() const { return true; }

 private:
  std::string name_;
};

}  // namespace engine
