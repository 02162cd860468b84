/*
 * Reads and writes text through SDL's clipboard when its video subsystem is up, and otherwise
 * through a mutex-guarded string in this process. The choice is made anew at each call, and text
 * isn't carried from one to the other.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

#include <mutex>

#include "base/DebugLog.h"

namespace platform {
namespace {

struct LocalClipboard {
  std::mutex mutex;
  std::string text;
};

LocalClipboard& Local() {
  static LocalClipboard clipboard;
  return clipboard;
}

bool HasWindowSystem() {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Clipboard::GetText() {
  if (HasWindowSystem()) {
    char* text = SDL_GetClipboardText();
    std::string out = text != nullptr ? text : "";
    // SDL allocated the text, so it is copied first and then released with SDL's own free.
    SDL_free(text);
    return out;
  }
  LocalClipboard& local = Local();
  std::lock_guard lock(local.mutex);
  return local.text;
}

void Clipboard::SetText(std::string_view text) {
  if (HasWindowSystem()) {
    // SDL takes a C string: the text ends at its first NUL, as on the desktop.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
      base::DebugLogError(std::string("clipboard: ") + SDL_GetError());
    }
    return;
  }
  LocalClipboard& local = Local();
  std::lock_guard lock(local.mutex);
  local.text = std::string(text);
}

}  // namespace platform
