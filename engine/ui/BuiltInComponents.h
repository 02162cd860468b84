#pragma once
// The toolkit's component types and enumerations as templates name them. The registry calls
// this once; the field names are the property names of the classes.
namespace engine {

class ComponentRegistry;

void RegisterBuiltInComponents(ComponentRegistry& registry);

}  // namespace engine
