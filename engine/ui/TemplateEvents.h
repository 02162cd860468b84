#pragma once
// Persistent event bindings of templates: an event of one component calls a named method of a
// component in the same template file.
//
//   {"component": "Button", "on": {"click": {"target": "", "method": "OnClose"}}}
//   {"component": "Slider", "on": {"valueChanged": [{"target": "+Volume", "method": "OnVolume"},
//                                                   {"target": "", "method": "OnAnyChange"}]}}
//
// Both sides are declared where their component type registers (ComponentRegistry.h), which
// makes that registry the one registry of named methods:
//   registry.Register<ShopPanel>().Method("OnClose", &ShopPanel::OnClose);    // void()
//   registry.Register<Volume>().Method("OnVolume", &Volume::OnVolume);         // void(float)
//   registry.Register<Slider>().Event("valueChanged", &Slider::onValueChanged); // UIEvent<float>
// A method takes nothing or exactly the event's value. "target" is a path from the root of the
// file the binding is written in ("" is that root), like a reference. Loading checks the event
// name, the target path, that a component there has the method, and that the method takes what
// the event gives; each fault is a load error naming the file and the path.
//
// A binding lives as long as its source component (the listener is the component's own) and
// calls nothing once its target is destroyed. A copy made by Instantiate of a live object has no
// bindings (they belong to the template); building the template again makes new ones.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/ui/TemplateValue.h"

namespace engine {

class ComponentType;

// Sets one field on one component while a template builds.
using TemplateFieldApplier = std::function<void(Component&, const TemplateBuildContext&)>;

// A method that bindings can call. arg: the value type it takes (none: it takes nothing).
struct TemplateMethod {
  std::optional<std::type_index> arg;
  std::string argName;  // for messages
  // Whether component is of the method's type.
  std::function<bool(const Component&)> accepts;
  std::function<void(Component&, const std::any& value)> call;
};

// An event that bindings can subscribe to. subscribe adds handler to the event of source; key is
// the event's name as the template wrote it (events registered as "*" take any name and use it,
// for example to pick clip events by name).
struct TemplateEvent {
  std::optional<std::type_index> arg;
  std::string argName;
  std::function<void(Component& source, const std::string& key,
                     std::function<void(const std::any& value)> handler)>
      subscribe;
};

// Compiles the "on" entry of a component of type source; throws TemplateError.
TemplateFieldApplier CompileTemplateBindings(const TemplateJson& on, const ComponentType& source,
                                             TemplateParseContext& ctx);

}  // namespace engine
