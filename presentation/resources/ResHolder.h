#pragma once
// ResHolder: a process-wide loader ("ResHolder") for what must stay loaded for the whole run,
// and the shaders found among it. FindShader answers from its own map first, else from the
// engine's registered shaders.
//
// Log line: "Already all Shader:" + name (warning, a second shader of a name).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/TSingleton.h"
#include "presentation/resources/IRes.h"

namespace engine {
class Shader;
}

namespace TesselFramework {

class ResLoader;

class ResHolder : public TSingleton<ResHolder> {
 public:
  void OnSingletonInit() override;

  ResLoader& loader() { return *m_Loader; }
  void AddRes(const std::string& name);
  std::shared_ptr<engine::Shader> FindShader(const std::string& name) const;
  // Adds each name and loads them step-wise, keeping the shaders among them.
  void LoadAllShader(const std::vector<std::string>& names);
  void AddShader(std::shared_ptr<engine::Shader> shader);

 private:
  void OnShaderLoadFinish(bool result, IRes* res);

  std::shared_ptr<ResLoader> m_Loader;
  std::map<std::string, std::shared_ptr<engine::Shader>> m_ShaderMap;
};

}  // namespace TesselFramework
