/*
 * Loads a named UI template and registers a scene that builds it with a camera, an event system
 * and, where needed, a canvas. Check comes first, and its shared pointer goes to Register, whose
 * scene callback keeps a copy and so holds the template alive. Register creates no objects itself;
 * it hands callbacks to the engine and the dump.
 */
#include "app/TemplateViewer.h"

#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Instantiate.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITemplate.h"
#include "platform/Paths.h"

namespace app {

std::shared_ptr<engine::UITemplate> TemplateViewer::Check(const std::string& name,
                                                          std::string* error) {
  // The name is tested before it reaches the asset source; a null error just drops this message.
  if (!platform::Paths::IsSafeRelativeName(name)) {
    if (error) *error = "'" + name + "' is not a template name such as UI/Samples/Gallery";
    return nullptr;
  }
  return engine::AssetSource::current().LoadTemplate(name, error);
}

std::string TemplateViewer::Register(engine::Engine& engine, StateDump& dump,
                                     const std::string& name,
                                     std::shared_ptr<engine::UITemplate> loaded) {
  engine.RegisterScene(kName, [loaded] {
    if (!engine::Text::defaultFont()) {
      engine::Text::set_defaultFont(engine::Font::Load(
          (platform::Paths::ContentDir() / "Fonts" / "DejaVuSans.ttf").string(), 32));
    }
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* camera = engine::GameObject::Create("UICamera");
    camera->set_tag("MainCamera");
    camera->AddComponent<engine::Camera>()->MakeScreenCamera();
    engine::Transform* parent = nullptr;
    // The cast also accepts classes derived from Canvas; on a match, parent stays null and no
    // second canvas is made.
    if (!loaded->root().HasComponent(
            [](const engine::Component& c) { return dynamic_cast<const engine::Canvas*>(&c); })) {
      engine::GameObject* root = engine::GameObject::CreateUI("Canvas");
      root->set_layer(5);
      root->AddComponent<engine::Canvas>();
      root->AddComponent<engine::CanvasScaler>();
      root->AddComponent<engine::GraphicRaycaster>();
      parent = root->transform();
    }
    engine::Instantiate(*loaded, parent);
  });
  // The name is captured by value because the section can run after Register has returned.
  dump.AddSection("template", [name] { return nlohmann::json{{"name", name}}; });
  dump.AddObjectField([](const engine::GameObject& go, nlohmann::json& out) {
    if (auto* text = go.GetComponent<engine::Text>()) out["text"] = text->text();
  });
  return kName;
}

}  // namespace app
