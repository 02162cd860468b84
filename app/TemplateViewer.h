#pragma once
// The template viewer (`wordgame --template NAME`): a scene that shows one UI template on a
// screen-filling canvas, so templates can be checked by eye in the window or, headless, with
// --screenshot. The canvas scales a 1080 x 1920 reference to the screen; there is an event
// system, so buttons, toggles, scroll views and text fields respond. A template whose root has
// a canvas of its own is shown as it is.
//
// Check() loads the template before the run; the scene then builds it. Texts without a font use
// Fonts/DejaVuSans from the content folder. In the state dump, objects with a UI text show it
// as "text", and the section "template" names what is shown.
#include <memory>
#include <string>

namespace engine {
class Engine;
class UITemplate;
}  // namespace engine

namespace app {

class StateDump;

class TemplateViewer {
 public:
  static constexpr const char* kName = "TemplateViewer";
  // Loads the template; null with *error (file, place and problem) when it does not load.
  static std::shared_ptr<engine::UITemplate> Check(const std::string& name, std::string* error);
  // Registers the scene and its dump entries; returns the scene's name.
  static std::string Register(engine::Engine& engine, StateDump& dump, const std::string& name,
                              std::shared_ptr<engine::UITemplate> loaded);
};

}  // namespace app
