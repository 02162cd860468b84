#include "framework/storage/CryptoUtility.h"

#include <stdexcept>

#include "base/Base64.h"
#include "base/Cipher.h"
#include "base/DebugLog.h"
#include "base/Utf16.h"
#include "framework/storage/CipherSettings.h"

namespace Utility {
namespace {

const base::CipherSpec kEcb{base::CipherAlgorithm::Aes, base::CipherMode::Ecb,
                            base::CipherPadding::Pkcs7};

bool IsAesKeySize(size_t size) {
  return size == 16 || size == 24 || size == 32;
}

}  // namespace

const std::string& CryptoUtility::cryptoKey() {
  return TesselFramework::CipherSettings::preferenceKey();
}

std::optional<std::string> CryptoUtility::EncryptString(std::string_view data,
                                                        std::string_view key) {
  if (data.empty()) return std::nullopt;
  if (!IsAesKeySize(key.size())) throw std::invalid_argument("AES key of a wrong length");
  std::string error;
  auto cipher = base::Encrypt(kEcb, key, {}, data, &error);
  if (!cipher) throw std::runtime_error(error);
  return base::Base64Encode(*cipher);
}

std::optional<std::string> CryptoUtility::DecryptString(std::string_view data,
                                                        std::string_view key) {
  if (data.empty()) return std::nullopt;
  std::string error;
  std::optional<base::Bytes> plain;
  if (auto cipher = base::Base64Decode(data)) {
    plain = base::Decrypt(kEcb, key, {}, *cipher, &error);
  } else {
    error = "the text is not Base64";
  }
  if (!plain) {
    base::DebugLogError("DecryptString error:" + error);
    return std::nullopt;
  }
  std::string text = base::ToText(*plain);
  return base::IsValidUtf8(text) ? text : base::ToUtf8(base::ToUtf16(text));
}

}  // namespace Utility
