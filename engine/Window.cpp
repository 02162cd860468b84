/*
 * Opens an SDL window with its render device and turns SDL's events into engine input, pauses and
 * focus changes. Open builds the window; Attach then joins it to an engine and hooks PumpEvents
 * into the input phase, where each waiting event goes through Handle. Handle uses engine_ without
 * a test, so events may only be pumped once Attach has run. The logical size is shared by the
 * device, Screen and the pointer conversion, so a resize has to update them together.
 */
#include "engine/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "base/DebugLog.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/SdlRenderDevice.h"
#include "engine/UIInput.h"

namespace engine {
namespace {

constexpr int kReferenceWidth = 1080;
constexpr int kReferenceHeight = 1920;

// Editing keys go to the UI's text fields, repeats included; true when the key was one.
bool QueueEditKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_BACKSPACE:
      UIInput::QueueEditKey(EditKey::Backspace);
      return true;
    case SDLK_DELETE:
      UIInput::QueueEditKey(EditKey::Delete);
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      UIInput::QueueEditKey(EditKey::Return);
      return true;
    case SDLK_LEFT:
      UIInput::QueueEditKey(EditKey::Left);
      return true;
    case SDLK_RIGHT:
      UIInput::QueueEditKey(EditKey::Right);
      return true;
    case SDLK_HOME:
      UIInput::QueueEditKey(EditKey::Home);
      return true;
    case SDLK_END:
      UIInput::QueueEditKey(EditKey::End);
      return true;
    default:
      return false;
  }
}

}  // namespace

void Window::LogicalSizeFor(int windowWidth, int windowHeight, int& logicalWidth,
                            int& logicalHeight) {
  // A window without area gets the reference size, which also keeps the scale below from being
  // zero.
  if (windowWidth <= 0 || windowHeight <= 0) {
    logicalWidth = kReferenceWidth;
    logicalHeight = kReferenceHeight;
    return;
  }
  // The smaller ratio fits the whole reference area, and the other side grows. A 1920 x 1080
  // window has ratios 1.78 and 0.5625, so 0.5625 is taken and the logical screen becomes 3413 x
  // 1920.
  double scale = std::min(static_cast<double>(windowWidth) / kReferenceWidth,
                          static_cast<double>(windowHeight) / kReferenceHeight);
  logicalWidth = std::max(kReferenceWidth, static_cast<int>(std::lround(windowWidth / scale)));
  logicalHeight = std::max(kReferenceHeight, static_cast<int>(std::lround(windowHeight / scale)));
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    base::DebugLogError(std::string("No display: ") + SDL_GetError());
    return nullptr;
  }
  // From here on the destructor undoes the SDL initialisation on each early return, with or
  // without a window or device.
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    base::DebugLogError(std::string("Cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  LogicalSizeFor(width, height, w->logicalWidth_, w->logicalHeight_);
  w->device_ = SdlRenderDevice::CreateForWindow(w->window_, w->logicalWidth_, w->logicalHeight_);
  if (!w->device_) return nullptr;
  // One pointer: touches must not also arrive as mouse events, nor the mouse as touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  return w;
}

// The order matters: the hook goes first because it calls into this object, the engine lets go of
// the device before it is destroyed, the device goes before the window it draws to, and SDL's
// subsystems close last.
Window::~Window() {
  pump_.Reset();
  // A device that someone else has given the engine since Attach is left in place.
  if (engine_ && engine_->renderDevice() == device_.get()) engine_->SetRenderDevice(nullptr);
  device_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Attach(Engine& engine) {
  engine_ = &engine;
  engine.SetRenderDevice(device_.get());
  Screen::SetSize(logicalWidth_, logicalHeight_);
  // The hook captures this, so pump_ must not outlive the window; the destructor resets it.
  pump_ = engine.AddHook(FramePhase::Input, [this] { PumpEvents(); });
}

// Handle flips pointer heights with logicalHeight_, so the members, the device and Screen must
// change in the same step or touches and clicks would land off what is drawn.
void Window::UpdateLogicalSize() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  LogicalSizeFor(w, h, logicalWidth_, logicalHeight_);
  device_->SetLogicalSize(logicalWidth_, logicalHeight_);
  Screen::SetSize(logicalWidth_, logicalHeight_);
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    Handle(event);
}

void Window::Handle(const SDL_Event& e) {
  // Mouse coordinates arrive in logical pixels (y down); touches as fractions of the window.
  auto logical = [this](float x, float y) {
    // SDL counts y from the top, the engine from the bottom: on a screen 1920 high, y 100 becomes
    // 1820.
    return Vector2(x, static_cast<float>(logicalHeight_) - y);
  };
  switch (e.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_WINDOWEVENT:
      // Exposed, resized, restored: what the window shows may be gone, so the next frame is
      // presented even when it equals the last one.
      if (device_) device_->Invalidate();
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          UpdateLogicalSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          engine_->SetPaused(true);
          break;
        // Being minimised and being out of focus each hold the pause. Whichever of the restored
        // and focus-gained events comes first finds the other flag still set and keeps the engine
        // paused; the second one lets it run.
        case SDL_WINDOWEVENT_RESTORED:
          minimised_ = false;
          engine_->SetPaused(!focused_);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focused_ = false;
          engine_->SetFocused(false);
          engine_->SetPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          engine_->SetFocused(true);
          engine_->SetPaused(minimised_);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events that SDL makes from touches are skipped here and below, since the finger
      // cases already report them and a tap would otherwise count twice.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        Input::QueuePointerDown(
            logical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        Input::QueuePointerUp(
            logical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        Input::QueuePointerMove(
            logical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vector2 p = logical(e.tfinger.x * static_cast<float>(logicalWidth_),
                          e.tfinger.y * static_cast<float>(logicalHeight_));
      // The first finger down is the pointer until it lifts; other fingers are ignored.
      if (e.type == SDL_FINGERDOWN) {
        if (touchDown_) break;
        touchDown_ = true;
        touchFinger_ = e.tfinger.fingerId;
        Input::QueuePointerDown(p);
      } else if (touchDown_ && e.tfinger.fingerId == touchFinger_) {
        if (e.type == SDL_FINGERUP) {
          // Now the next finger to go down becomes the pointer. One that was already resting on
          // the screen stays ignored until it is lifted and put down again, because only a
          // finger-down event sets touchDown_.
          touchDown_ = false;
          Input::QueuePointerUp(p);
        } else {
          Input::QueuePointerMove(p);
        }
      }
      break;
    }
    case SDL_TEXTINPUT:
      UIInput::QueueText(e.text.text);
      break;
    case SDL_MOUSEWHEEL:
      UIInput::QueueScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      break;
    case SDL_KEYDOWN: {
      // Tested before the repeat check, so a held Backspace goes on deleting, while other keys are
      // reported for their first press only. An editing key ends here and does not reach Input.
      if (QueueEditKey(e.key.keysym.sym)) break;
      if (e.key.repeat) break;
      KeyCode key = KeyCodeFor(e.key.keysym.sym);
      if (key != KeyCode::None) Input::QueueKeyDown(key);
      break;
    }
    default:
      break;
  }
}

KeyCode Window::KeyCodeFor(int sdlKey) {
  SDL_Keycode k = sdlKey;
  // The back key of Android devices counts as Escape.
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return KeyCode::Escape;
  // The casts here and for the digits need KeyCode to give these keys the same values as SDL,
  // whose codes for them are the ASCII characters.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(k);
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(k);
  // The keypad runs 1..9, then 0.
  if (k == SDLK_KP_0) return KeyCode::Alpha0;
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) {
    // Keypad codes are not ASCII, so they are mapped by their distance from keypad 1: keypad 3 is
    // 2 further on and gives Alpha1 + 2. This needs the Alpha values to be consecutive.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (k - SDLK_KP_1));
  }
  return KeyCode::None;
}

}  // namespace engine
