#pragma once
// The presentation framework's set-up, in one place.
//
// RegisterPresentationTypes() registers the engine's types (engine::RegisterEngineTypes) and then
// the component types of the presentation folders that templates can name. Call it once at the
// start of the program, before the first template loads; later calls do nothing. A fault of
// registration is a programming error: it throws, naming the place.
namespace TesselFramework {

void RegisterPresentationTypes();

}  // namespace TesselFramework
