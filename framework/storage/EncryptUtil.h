#pragma once
// Text-in, text-out wrappers around the hash and cipher primitives of base/.
//
// Upper hex is two upper-case digits per byte, no separators. Texts become bytes as UTF-8 and
// deciphered bytes become text as UTF-8 (malformed sequences turn into U+FFFD). Each operation
// says how it fails: by throwing std::runtime_error (or std::invalid_argument), by giving
// nothing, or by a fixed text.
//
// Two of these carry real load: Md532 signs the back-end's request addresses, and AesStr /
// UnAesStr encipher the save files. No state: safe on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TesselFramework {

class EncryptUtil {
 public:
  // --- Digests (upper hex) ---
  static std::string Md532(std::string_view value);
  // Md532 of value + "『" + salt + "』".
  static std::string Md532(std::string_view value, std::string_view salt);
  static std::string Sha1(std::string_view value);
  static std::string Sha256(std::string_view value);
  static std::string Sha512(std::string_view value);
  // The UTF-8 bytes of keyVal are the key.
  static std::string HmacSha1(std::string_view value, std::string_view keyVal);
  static std::string HmacSha256(std::string_view value, std::string_view keyVal);
  static std::string HmacSha384(std::string_view value, std::string_view keyVal);
  static std::string HmacSha512(std::string_view value, std::string_view keyVal);
  static std::string HmacMd5(std::string_view value, std::string_view keyVal);

  // --- AES-128-CBC-PKCS#7 with key and IV built from texts (FormatByte), Base64 out ---
  // Both texts must give at least 16 Base64 characters (10 or more bytes); otherwise
  // std::invalid_argument.
  static std::string AesStr(std::string_view value, std::string_view keyVal,
                            std::string_view ivVal);
  // The reverse; any failure (not Base64, not whole blocks, bad padding) throws
  // std::runtime_error.
  static std::string UnAesStr(std::string_view value, std::string_view keyVal,
                              std::string_view ivVal);
  // The 16 key or IV bytes of a text: the first 16 characters of the Base64 of its UTF-8
  // bytes, with ASCII letters upper-cased.
  static std::vector<uint8_t> FormatByte(std::string_view strVal);

  // --- AES-256-CBC-PKCS#7 of bytes; key: keyVal's UTF-8 padded with spaces (or cut) to 32
  // bytes, IV likewise to 16. Nothing on any failure. ---
  static std::optional<std::vector<uint8_t>> AesByte(const std::vector<uint8_t>& data,
                                                     std::string_view keyVal,
                                                     std::string_view ivVal);
  static std::optional<std::vector<uint8_t>> UnAesByte(const std::vector<uint8_t>& data,
                                                       std::string_view keyVal,
                                                       std::string_view ivVal);

  // --- AES-128-ECB-PKCS#7, upper hex out; key: the UTF-8 of `key` cut or zero-filled to 16
  // bytes. The IV has no effect in this mode. ---
  static std::string AesStr_EPHU(std::string_view text, std::string_view key, std::string_view iv);
  // The reverse; spaces in the hex text are ignored. Failures throw std::runtime_error.
  static std::string UnAesStr_EPHU(std::string_view data, std::string_view keyVal,
                                   std::string_view iv);

  // --- DES-CBC-PKCS#7; key and IV: the first 8 characters of each text (ASCII). ---
  // Upper hex pairs joined by "-"; "转换出错！" on any failure (a text shorter than 8, ...).
  static std::string Des(std::string_view value, std::string_view keyVal, std::string_view ivVal);
  // The reverse (pairs may carry spaces around them); "解密出错！" on any failure.
  static std::string UnDes(std::string_view value, std::string_view keyVal, std::string_view ivVal);

  // --- Conversions ---
  static std::string ToHexString(const std::vector<uint8_t>& bytes);
  // Spaces removed, then each pair of characters one byte; an odd count of digits or a
  // character that is not a hex digit throws std::invalid_argument.
  static std::vector<uint8_t> StrToHexByte(std::string_view hexString);
  static std::string Base64(std::string_view value);
  // Throws std::runtime_error for text that is not Base64.
  static std::string UnBase64(std::string_view value);
  // The same as Base64 / UnBase64 (the platform's default text encoding is UTF-8).
  static std::string Base64Encrypt(std::string_view value);
  static std::string Base64Decrypt(std::string_view ciphervalue);
};

}  // namespace TesselFramework
