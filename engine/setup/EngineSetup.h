#pragma once
// The engine's set-up, in one place above every engine folder.
//
// RegisterEngineTypes() registers
//   - the engine systems (EngineSystem.h) that every Engine makes, in this order: the UI system,
//     the tween runner, audio, effect stepping;
//   - the component types that templates can name (the UI toolkit, motion, effects and sound).
// Call it once at the start of the program, before the first Engine and the first template;
// the runner and the test fixtures do. Later calls do nothing. A fault of registration (a name
// given to two types, an unknown base) is a programming error: it throws, naming the place.
namespace engine {

void RegisterEngineTypes();

}  // namespace engine
