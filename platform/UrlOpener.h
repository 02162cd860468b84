#pragma once
// Opens a web address in the desktop's browser.
//
// Only http and https addresses are opened, and never through a shell: the address is one
// argument of "xdg-open". Anything else (other schemes, spaces or control characters, text that
// does not parse as an address) is refused with a log line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UrlOpener {
 public:
  // False when the address is refused or the browser could not be started.
  static bool Open(std::string_view url);
  static bool IsOpenableUrl(std::string_view url);

  // Replaces how the program is started (argv[0] is the program); tests and headless runs record
  // the call instead. An empty launcher goes back to starting the program.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
  static Launcher SetLauncher(Launcher launcher);
};

}  // namespace platform
