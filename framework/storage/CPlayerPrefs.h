#pragma once
// Typed values in the platform's preference store, kept as enciphered text.
//
// Every value is stored as text (never in the store's integer or float slots). The empty text is
// stored as it is; any other text is stored as the Base64 of its AES-ECB cipher with the
// preference key (CryptoUtility) while enciphering is on (from the start of the run), and as
// plain text otherwise.
//
// Text forms, in every locale: int and long in decimal; float in its general form (7
// significant digits); double in its shortest round-trip form; bool as the int 1 or 0.
//
// Reading: an absent key gives the caller's default without touching the store. A stored value
// that cannot be deciphered, or whose text does not parse as the asked type, also gives the
// default, with a log line; the stored value stays until the next Set replaces it. A stored
// empty text reads as the empty text, as 0 for double, and as the default (with a log line)
// for the other numbers.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace Utility {

class CPlayerPrefs {
 public:
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static void SetInt(std::string_view key, int32_t value);
  static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
  static void SetLong(std::string_view key, int64_t value);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static double GetDouble(std::string_view key, double defaultValue = 0);
  static void SetDouble(std::string_view key, double value);
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetBool(std::string_view key, bool value);

  // Writes the store's pending changes to the disk.
  static void Save();
  static void SetEncryptEnable(bool open);
  static bool encryptEnable();
};

}  // namespace Utility
