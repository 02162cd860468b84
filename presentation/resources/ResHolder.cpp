/*
 * Keeps shaders by name for the whole run, fed by one loader that is never handed back here.
 * LoadAllShader queues names with a listener, and each successful load passes through
 * OnShaderLoadFinish into the map that FindShader reads.
 */
#include "presentation/resources/ResHolder.h"

#include "engine/ui/Shader.h"
#include "framework/logging/Log.h"
#include "presentation/resources/ResLoader.h"

namespace TesselFramework {

void ResHolder::OnSingletonInit() {
  m_Loader = ResLoader::Allocate("ResHolder");
}

void ResHolder::AddRes(const std::string& name) {
  m_Loader->Add2Load(name);
}

std::shared_ptr<engine::Shader> ResHolder::FindShader(const std::string& name) const {
  if (auto it = m_ShaderMap.find(name); it != m_ShaderMap.end()) return it->second;
  return engine::Shader::Find(name);
}

void ResHolder::LoadAllShader(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    m_Loader->Add2Load(name, ResListener(this, &ResHolder::OnShaderLoadFinish), true);
  }
  m_Loader->LoadAsync();
}

void ResHolder::OnShaderLoadFinish(bool result, IRes* res) {
  if (!result || res == nullptr) return;
  // A loaded asset of another kind gives null here and is passed over, though the loader still
  // holds it.
  if (auto shader = res->asset().As<engine::Shader>()) AddShader(std::move(shader));
}

void ResHolder::AddShader(std::shared_ptr<engine::Shader> shader) {
  if (!shader) return;
  if (m_ShaderMap.count(shader->name())) {
    Log::w("Already all Shader:" + shader->name());
    return;
  }
  // std::move is only a cast, so the name is still readable for the key.
  m_ShaderMap[shader->name()] = std::move(shader);
}

}  // namespace TesselFramework
