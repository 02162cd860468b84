#pragma once
// Material files ("<name>.material.json"):
//   {
//     "shader": "UIGrayShader",
//     "floats": {"_Degree": 0.5}, "ints": {"_UseUIGrayScale": 1},
//     "colors": {"_GrayColor": "#4D961D"}, "vectors": {"_Rect": [0, 0, 1, 1]}
//   }
// Unknown shader names are registered as they appear (drawing looks only at the properties).
#include <memory>
#include <string>

#include "engine/ui/TemplateJson.h"

namespace engine {

class Material;

class MaterialFile {
 public:
  // Null with *error (the problem) when the description is not valid.
  static std::shared_ptr<Material> FromJson(const TemplateJson& description, std::string* error);
};

}  // namespace engine
