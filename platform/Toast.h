#pragma once
// Short on-screen notices. The game's floating-message panel takes them by installing a handler;
// until one is installed each notice is a log line.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Toast {
 public:
  // `longDuration`: the long display time rather than the short one.
  using Handler = std::function<void(const std::string& text, bool longDuration)>;

  static void Show(std::string_view text, bool longDuration = false);
  // Installs the handler (an empty one goes back to logging); returns the previous one.
  static Handler SetHandler(Handler handler);
};

}  // namespace platform
