#pragma once
// The immediate-mode GUI: labels that code draws every frame, on top of everything else.
//
//   struct Readout : Behaviour {
//     HookHandle gui_;  // the pass dies with the component
//     void OnEnable() override { gui_ = GUI::AddPass([this] { GUI::Label(rect, text, style); }); }
//   };
//
// Each frame, after the UI toolkit has filled the draw list, the passes run in the order they
// were added; a GUI::Label called inside a pass appends to the frame's draw list, outside one it
// draws nothing. Rectangles are screen pixels with the origin at the top-left and y down. A label
// fills its rectangle with the style's background (nothing when its alpha is 0), then writes the
// text from the top-left corner in the style's colour and size, wrapping at the rectangle's
// width, with the rich-text colour tags ("<color=red>...</color>") of Text. The font is the
// style's, else Text's default font, else the content folder's "Fonts/DejaVuSans.ttf"; without
// any only the background draws.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/DrawList.h"
#include "engine/EngineSystem.h"
#include "engine/HookHandle.h"
#include "engine/MathTypes.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Engine;
class Font;

struct GUIStyle {
  Color background{0.25f, 0.25f, 0.25f, 0.6f};  // the flat neutral box behind the text
  Color textColor = Color::white();
  int fontSize = 14;
  std::shared_ptr<Font> font;  // none: Text's default font, else the content's DejaVuSans
};

class GUI {
 public:
  static void Label(const Rect& rect, const std::string& text, const GUIStyle& style);
  // Runs pass inside every frame's GUI step until the handle is dropped.
  static HookHandle AddPass(std::function<void()> pass);
};

// The engine system behind GUI: the passes and the frame's draw list while they run.
class ImmediateGui : public EngineSystem {
 public:
  explicit ImmediateGui(Engine& engine);
  ~ImmediateGui() override;
  static ImmediateGui* Current();

  HookHandle AddPass(std::function<void()> pass);
  void Label(const Rect& rect, const std::string& text, const GUIStyle& style);
  // Passes registered now.
  size_t passCount() const { return passes_->size(); }

  // Draws after the UI toolkit (order 10) and the scene.
  static constexpr int kRenderOrder = 1000;

 private:
  struct Pass {
    int id;
    std::function<void()> run;
  };
  void Run(DrawList& list);

  std::shared_ptr<std::vector<Pass>> passes_ = std::make_shared<std::vector<Pass>>();
  int nextId_ = 1;
  DrawList* current_ = nullptr;
  TextGenerator generator_;
  std::vector<Vertex> scratch_;
  std::vector<int> indices_;
  std::shared_ptr<Font> fallbackFont_;
  bool fallbackTried_ = false;
  HookHandle renderHook_;
};

}  // namespace engine
