#pragma once
// The system clipboard's text. With a window it is the desktop's clipboard (SDL); without one
// (headless runs, tests) a clipboard of this process, so copy and paste still work in between.
// Main thread only, like the window.
#include <string>
#include <string_view>

namespace platform {

class Clipboard {
 public:
  static std::string GetText();
  static void SetText(std::string_view text);
};

}  // namespace platform
