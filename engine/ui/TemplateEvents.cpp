/*
 * Compiles the "on" entry of a component into a function that connects events to methods on each
 * build. CompileOne does the checking at load time against the component types at the target path.
 * The returned function then finds the real objects and subscribes, using its own copies of the
 * event and method entries.
 */
#include "engine/ui/TemplateEvents.h"

#include <set>
#include <vector>

#include "engine/ui/ComponentRegistry.h"

namespace engine {
namespace {

// Copies of the registry's entries, so a template never points into the registry.
struct Binding {
  TemplateEvent event;
  std::string key;
  std::string target;
  TemplateMethod method;
};

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names)
    out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

Binding CompileOne(const TemplateJson& b, const std::string& key, const TemplateEvent& event,
                   TemplateParseContext& ctx) {
  if (!b.is_object() || !b.contains("target") || !b["target"].is_string() ||
      !b.contains("method") || !b["method"].is_string()) {
    throw TemplateError("a binding is {\"target\": \"path\", \"method\": \"Name\"}");
  }
  for (auto it = b.begin(); it != b.end(); ++it) {
    if (it.key() != "target" && it.key() != "method")
      throw TemplateError("unknown binding entry \"" + it.key() + "\"");
  }
  std::string target = b["target"].get<std::string>();
  std::string name = b["method"].get<std::string>();
  std::string shown = target.empty() ? std::string("(root)") : target;
  // Types, not components: at load time no object has been built yet, so the target is checked by
  // what the template says will be there.
  std::vector<const ComponentType*> types = ctx.ComponentTypesAt(target);
  std::vector<std::string> typeNames;
  for (const ComponentType* type : types) {
    typeNames.push_back(type->name());
    const TemplateMethod* method = type->FindMethod(name);
    if (!method) continue;
    // A method without an argument fits any event. One that takes a float is refused for an event
    // that gives nothing or another type. The first component that has the method decides; later
    // ones are not tried.
    if (method->arg && method->arg != event.arg) {
      throw TemplateError("method \"" + name + "\" of " + type->name() + " at \"" + shown +
                          "\" takes " + method->argName + ", but the event gives " + event.argName);
    }
    return {event, key, target, *method};
  }
  throw TemplateError("unknown method \"" + name + "\": no component at \"" + shown +
                      "\" has it (components: " + Join(typeNames) + ")");
}

}  // namespace

TemplateFieldApplier CompileTemplateBindings(const TemplateJson& on, const ComponentType& source,
                                             TemplateParseContext& ctx) {
  if (!on.is_object())
    throw TemplateError("expected {\"event\": {\"target\": ..., \"method\": ...}}");
  std::vector<Binding> bindings;
  for (auto it = on.begin(); it != on.end(); ++it) {
    const std::string& key = it.key();
    const TemplateEvent* event = source.FindEvent(key);
    if (!event) {
      throw TemplateError("no event \"" + key + "\" (events of " + source.name() + ": " +
                          Join(source.eventNames()) + ")");
    }
    try {
      // A list binds several methods to one event, in list order; an empty list binds none.
      if (it.value().is_array()) {
        for (const auto& b : it.value())
          bindings.push_back(CompileOne(b, key, *event, ctx));
      } else {
        bindings.push_back(CompileOne(it.value(), key, *event, ctx));
      }
    } catch (const TemplateError& e) {
      // Puts the event's name before the fault, since CompileOne's messages do not mention it.
      throw TemplateError("\"" + key + "\": " + e.what());
    }
  }
  return [bindings](Component& component, const TemplateBuildContext& build) {
    for (const Binding& b : bindings) {
      GameObject* go = build.Find(b.target);
      if (!go) continue;  // checked at load
      Component* target = nullptr;
      for (const auto& c : go->components()) {
        if (b.method.accepts(*c)) {
          target = c.get();
          break;
        }
      }
      if (!target) continue;
      b.event.subscribe(component, b.key,
                        [ref = Ref<Component>(target), call = b.method.call](const std::any& v) {
                          // The listener holds a Ref instead of a bare pointer because the target
                          // may be destroyed before the source fires again.
                          if (Component* t = ref.get()) call(*t, v);
                        });
    }
  };
}

}  // namespace engine
