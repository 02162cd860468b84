#pragma once
// AES in ECB mode with PKCS#7 padding, text in and Base64 out: the preference cipher.
// No state: safe on any thread.
#include <optional>
#include <string>
#include <string_view>

namespace Utility {

class CryptoUtility {
 public:
  // The preference cipher's key (see TesselFramework::CipherSettings); never logged.
  static const std::string& cryptoKey();

  // Nothing for an empty text; otherwise Base64 of AES-ECB of its UTF-8 bytes with the key's
  // UTF-8 bytes as the AES key. A key of a length AES does not take (not 16, 24 or 32 bytes)
  // throws std::invalid_argument.
  static std::optional<std::string> EncryptString(std::string_view data, std::string_view key);
  // Nothing for an empty text; otherwise the reverse. Any failure (not Base64, not whole blocks,
  // bad padding) writes "DecryptString error:" + the reason to the low-level log and gives
  // nothing.
  static std::optional<std::string> DecryptString(std::string_view data, std::string_view key);
};

}  // namespace Utility
