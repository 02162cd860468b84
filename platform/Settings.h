#pragma once
// Settings of the outside services the game talks to (addresses, keys), which belong to whoever
// runs the game and never to the source: read from "settings.json" in the data folder, with
// environment variables over it and the command line over both.
//
//   settings.json:   {"backend": {"url": "https://game.example", "urlKey": "..."}}
//   environment:     WORDGAME_BACKEND_URL=https://game.example
//   command line:    Settings::SetOverride("backend.url", url)   (--backend)
//   std::optional<std::string> url = Settings::Get("backend.url");
//
// Keys are dotted paths into the file's objects. A key's variable is "WORDGAME_" followed by the
// key in upper case, with "." and each step from a small letter or digit to a capital turned
// into "_" ("backend.testUrlKey" -> WORDGAME_BACKEND_TEST_URL_KEY). Values are texts; in the file
// a number or a bool counts as its JSON text. An empty value counts as unset: an empty variable
// leaves the file's value in force.
//
// Values may be secrets: nothing here logs or shows one. A file that is not a JSON object (text
// that does not parse, a number beyond a double, nesting deeper than base::kMaxJsonDepth) is
// ignored with one log line that names the file and the fault (the byte where reading stopped),
// never its text; a value that is no setting (a list, null) is ignored with a line naming the file
// and its key. Either way the game starts, with what the rest of the settings give (a back-end
// without its settings is off: the game plays offline). A missing file is no error: the game then
// runs with what the environment gives.
//
// The file is read once, on first use, after the data folder is set (platform::Paths); Reset
// forgets it and every override (tests). Safe on any thread.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Settings {
 public:
  static constexpr const char* kFileName = "settings.json";
  static constexpr const char* kEnvironmentPrefix = "WORDGAME_";

  // The value of the key: the override, else the environment, else the file.
  static std::optional<std::string> Get(std::string_view key);
  // Sets a value above the environment and the file, for this run (the command line's options).
  static void SetOverride(std::string_view key, std::string value);
  // Forgets the file's values and every override; the next Get reads the file again.
  static void Reset();

  // "backend.urlKey" -> "WORDGAME_BACKEND_URL_KEY".
  static std::string EnvironmentName(std::string_view key);
};

}  // namespace platform
