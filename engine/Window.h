#pragma once
// Window: the desktop window, its event pump and its render device.
//
// The scene always sees a logical screen at least 1080 x 1920 (portrait): the window shows it
// scaled to fit, and a window of another shape widens (or heightens) the logical screen instead
// of leaving bars. Events become engine input (pointer y flipped to point up), pause and focus
// changes, and Application::Quit() when the window is closed.
#include <memory>
#include <string>

#include "engine/HookHandle.h"
#include "engine/Input.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
class SdlRenderDevice;

class Window {
 public:
  // Opens the window (not yet attached to an engine). Null (logged) when there is no display.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
  ~Window();

  // Renders the engine's frames here and pumps events in its input phase; sets Screen.
  void Attach(Engine& engine);

  SdlRenderDevice& device() { return *device_; }
  SDL_Window* native() const { return window_; }

  // The logical size that fits a window of this many pixels (see the top of this file).
  static void LogicalSizeFor(int windowWidth, int windowHeight, int& logicalWidth,
                             int& logicalHeight);
  // The engine key of an SDL key code (SDL_Keycode); None for keys the engine does not report.
  static KeyCode KeyCodeFor(int sdlKey);

 private:
  Window() = default;
  void PumpEvents();
  void Handle(const SDL_Event& event);
  void UpdateLogicalSize();

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderDevice> device_;
  Engine* engine_ = nullptr;
  HookHandle pump_;
  int logicalWidth_ = 1080, logicalHeight_ = 1920;
  bool minimised_ = false;
  bool focused_ = true;
  bool touchDown_ = false;
  long long touchFinger_ = 0;
};

}  // namespace engine
