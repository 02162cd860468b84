#pragma once
// Facts about the device the game runs on.
//
//  - language and country: from `--lang` (SetLanguageOverride), else from the locale of the
//    environment (LC_ALL, then LC_MESSAGES, then LANG);
//  - a per-install device id: a random UUID kept in the data folder;
//  - the screen: size, density and safe area, which the engine sets from the window or the
//    headless settings;
//  - the app version name and code of the build;
//  - the quitting flag, set once the program has begun to shut down.
//
// The setters belong to start-up and to the engine's main thread; the getters are safe on any
// thread.
#include <string>
#include <string_view>

namespace platform {

class Device {
 public:
  // --- Language and country ---
  // Reads a language tag such as "en", "pt-BR" or "pt_BR": a language of 2 or 3 letters and an
  // optional region of 2 letters or 3 digits. Gives the language in lower case and the region in
  // upper case. False for anything else.
  static bool ParseLanguageTag(std::string_view tag, std::string* language, std::string* country);
  // Replaces the environment's locale; false (and no change) for a tag that does not parse.
  static bool SetLanguageOverride(std::string_view tag);
  static void ClearLanguageOverride();
  // The language code in lower case ("pt"); "en" when the environment names none (the "C" locale).
  static std::string language();
  // The country code in upper case ("BR"), or the empty text when none is known.
  static std::string country();

  // --- Device id ---
  // A random UUID (8-4-4-4-12 lower-case hex) made on first use and kept in the data folder as
  // "device_id", so it stays the same for this install. A file that does not hold one is
  // replaced, with a log line; when the file cannot be written the id lasts for this run.
  static std::string deviceId();
  static constexpr const char* kDeviceIdFileName = "device_id";

  // --- Screen (set by the engine) ---
  struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const Rect&) const = default;
  };
  static void SetScreenSize(int width, int height);  // pixels
  static void SetDpi(float dpi);                     // dots per inch
  // The part of the screen that no notch or rounded corner covers, in pixels. Until it is set it
  // is the whole screen.
  static void SetSafeArea(const Rect& area);
  static int screenWidth();
  static int screenHeight();
  static float dpi();
  static Rect safeArea();

  // --- Build ---
  static std::string versionName();  // "0.1.0"
  static int versionCode();          // 10 for 0.1.0

  // --- Life cycle ---
  // An atomic flag, without the device lock: worker threads poll it to stop early.
  static void SetQuitting(bool quitting);
  static bool isQuitting();

  // Back to the state at program start (tests).
  static void Reset();
};

}  // namespace platform
