#pragma once
// The toolkit's component types as templates name them; RegisterEngineTypes calls this once.
// The field names are the property names of the classes.
namespace engine {

class ComponentRegistry;

void RegisterUIComponents(ComponentRegistry& registry);

}  // namespace engine
