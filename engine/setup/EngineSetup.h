#pragma once
// The engine's set-up, in one place above every engine folder.
//
// RegisterEngineTypes() registers the component types that templates can name (the UI toolkit,
// motion, effects and sound). Call it once at the start of the program, before loading a
// template; the runner and the test fixtures do. Later calls do nothing. A registration fault
// (a name given to two types, an unknown base) is a programming error: it throws, naming the
// place of the registration.
namespace engine {

void RegisterEngineTypes();

}  // namespace engine
