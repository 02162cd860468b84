#pragma once
// Block ciphers over OpenSSL's EVP interface: AES (the key length picks AES-128, -192 or -256)
// and DES (8-byte key), in CBC or ECB mode, with PKCS#7 padding or none.
//
//   base::Encrypt({}, key16, iv16, text)                                  // AES-128-CBC-PKCS#7
//   base::Decrypt({.mode = base::CipherMode::Ecb}, key16, {}, cipherText)  // AES-ECB
//
// Failures (a key or IV of the wrong length, a cipher text that is not whole blocks, bad
// padding, data that is not whole blocks without padding) give none and a reason in `error`.
#include <optional>
#include <string>

#include "base/Bytes.h"

namespace base {

enum class CipherAlgorithm { Aes, Des };
enum class CipherMode { Cbc, Ecb };  // ECB ignores the IV
enum class CipherPadding { Pkcs7, None };

struct CipherSpec {
  CipherAlgorithm algorithm = CipherAlgorithm::Aes;
  CipherMode mode = CipherMode::Cbc;
  CipherPadding padding = CipherPadding::Pkcs7;
};

std::optional<Bytes> Encrypt(const CipherSpec& spec, ByteView key, ByteView iv, ByteView data,
                             std::string* error = nullptr);
std::optional<Bytes> Decrypt(const CipherSpec& spec, ByteView key, ByteView iv, ByteView data,
                             std::string* error = nullptr);

}  // namespace base
