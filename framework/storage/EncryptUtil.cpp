#include "framework/storage/EncryptUtil.h"

#include <algorithm>
#include <stdexcept>

#include "base/Base64.h"
#include "base/Cipher.h"
#include "base/Hash.h"
#include "base/Hex.h"
#include "base/Text.h"
#include "base/Utf16.h"

namespace TesselFramework {
namespace {

std::string Digest(base::HashAlgorithm algorithm, std::string_view value) {
  return base::ToHex(base::Hash(algorithm, value));
}

std::string Keyed(base::HashAlgorithm algorithm, std::string_view value, std::string_view key) {
  return base::ToHex(base::Hmac(algorithm, key, value));
}

// Deciphered bytes as text; malformed UTF-8 becomes U+FFFD, as a UTF-8 decoder does.
std::string DecodeUtf8(const base::Bytes& bytes) {
  std::string text = base::ToText(bytes);
  if (base::IsValidUtf8(text)) return text;
  return base::ToUtf8(base::ToUtf16(text));
}

base::Bytes FitKey(std::string_view text, size_t size, uint8_t fill) {
  base::Bytes key(text.begin(), text.end());
  key.resize(size, fill);
  return key;
}

std::string RemoveSpaces(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

const base::CipherSpec kCbc{};
const base::CipherSpec kEcb{base::CipherAlgorithm::Aes, base::CipherMode::Ecb,
                            base::CipherPadding::Pkcs7};
const base::CipherSpec kDes{base::CipherAlgorithm::Des, base::CipherMode::Cbc,
                            base::CipherPadding::Pkcs7};

}  // namespace

std::string EncryptUtil::Md532(std::string_view value) {
  return Digest(base::HashAlgorithm::Md5, value);
}

std::string EncryptUtil::Md532(std::string_view value, std::string_view salt) {
  return Md532(std::string(value) + "『" + std::string(salt) + "』");
}

std::string EncryptUtil::Sha1(std::string_view value) {
  return Digest(base::HashAlgorithm::Sha1, value);
}

std::string EncryptUtil::Sha256(std::string_view value) {
  return Digest(base::HashAlgorithm::Sha256, value);
}

std::string EncryptUtil::Sha512(std::string_view value) {
  return Digest(base::HashAlgorithm::Sha512, value);
}

std::string EncryptUtil::HmacSha1(std::string_view value, std::string_view keyVal) {
  return Keyed(base::HashAlgorithm::Sha1, value, keyVal);
}

std::string EncryptUtil::HmacSha256(std::string_view value, std::string_view keyVal) {
  return Keyed(base::HashAlgorithm::Sha256, value, keyVal);
}

std::string EncryptUtil::HmacSha384(std::string_view value, std::string_view keyVal) {
  return Keyed(base::HashAlgorithm::Sha384, value, keyVal);
}

std::string EncryptUtil::HmacSha512(std::string_view value, std::string_view keyVal) {
  return Keyed(base::HashAlgorithm::Sha512, value, keyVal);
}

std::string EncryptUtil::HmacMd5(std::string_view value, std::string_view keyVal) {
  return Keyed(base::HashAlgorithm::Md5, value, keyVal);
}

std::vector<uint8_t> EncryptUtil::FormatByte(std::string_view strVal) {
  std::string text = base::Base64Encode(strVal);
  if (text.size() < 16) throw std::invalid_argument("key text too short for a 16-byte key");
  text.resize(16);
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return std::vector<uint8_t>(text.begin(), text.end());
}

std::string EncryptUtil::AesStr(std::string_view value, std::string_view keyVal,
                                std::string_view ivVal) {
  std::string error;
  auto cipher = base::Encrypt(kCbc, FormatByte(keyVal), FormatByte(ivVal), value, &error);
  if (!cipher) throw std::runtime_error(error);
  return base::Base64Encode(*cipher);
}

std::string EncryptUtil::UnAesStr(std::string_view value, std::string_view keyVal,
                                  std::string_view ivVal) {
  auto cipher = base::Base64Decode(value);
  if (!cipher) throw std::runtime_error("the text is not Base64");
  std::string error;
  auto plain = base::Decrypt(kCbc, FormatByte(keyVal), FormatByte(ivVal), *cipher, &error);
  if (!plain) throw std::runtime_error(error);
  return DecodeUtf8(*plain);
}

std::optional<std::vector<uint8_t>> EncryptUtil::AesByte(const std::vector<uint8_t>& data,
                                                         std::string_view keyVal,
                                                         std::string_view ivVal) {
  return base::Encrypt(kCbc, FitKey(keyVal, 32, ' '), FitKey(ivVal, 16, ' '), data);
}

std::optional<std::vector<uint8_t>> EncryptUtil::UnAesByte(const std::vector<uint8_t>& data,
                                                           std::string_view keyVal,
                                                           std::string_view ivVal) {
  return base::Decrypt(kCbc, FitKey(keyVal, 32, ' '), FitKey(ivVal, 16, ' '), data);
}

std::string EncryptUtil::AesStr_EPHU(std::string_view text, std::string_view key,
                                     std::string_view /*iv*/) {
  std::string error;
  auto cipher = base::Encrypt(kEcb, FitKey(key, 16, 0), {}, text, &error);
  if (!cipher) throw std::runtime_error(error);
  return base::ToHex(*cipher);
}

std::string EncryptUtil::UnAesStr_EPHU(std::string_view data, std::string_view keyVal,
                                       std::string_view /*iv*/) {
  auto cipher = base::FromHex(RemoveSpaces(data));
  if (!cipher) throw std::runtime_error("the text is not hexadecimal");
  std::string error;
  auto plain = base::Decrypt(kEcb, FitKey(keyVal, 16, 0), {}, *cipher, &error);
  if (!plain) throw std::runtime_error(error);
  return DecodeUtf8(*plain);
}

std::string EncryptUtil::Des(std::string_view value, std::string_view keyVal,
                             std::string_view ivVal) {
  static const std::string kFailed = "转换出错！";
  if (keyVal.size() < 8 || ivVal.size() < 8) return kFailed;
  auto cipher = base::Encrypt(kDes, keyVal.substr(0, 8), ivVal.substr(0, 8), value);
  if (!cipher) return kFailed;
  std::string text;
  for (uint8_t b : *cipher) {
    if (!text.empty()) text += '-';
    text += base::ToHex(base::Bytes{b});
  }
  return text;
}

std::string EncryptUtil::UnDes(std::string_view value, std::string_view keyVal,
                               std::string_view ivVal) {
  static const std::string kFailed = "解密出错！";
  if (keyVal.size() < 8 || ivVal.size() < 8) return kFailed;
  base::Bytes cipher;
  for (const std::string& pair : base::Split(value, '-')) {
    auto byte = base::FromHex(base::Trim(pair));
    if (!byte || byte->size() != 1) return kFailed;
    cipher.push_back((*byte)[0]);
  }
  auto plain = base::Decrypt(kDes, keyVal.substr(0, 8), ivVal.substr(0, 8), cipher);
  if (!plain) return kFailed;
  return DecodeUtf8(*plain);
}

std::string EncryptUtil::ToHexString(const std::vector<uint8_t>& bytes) {
  return base::ToHex(bytes);
}

std::vector<uint8_t> EncryptUtil::StrToHexByte(std::string_view hexString) {
  auto bytes = base::FromHex(RemoveSpaces(hexString));
  if (!bytes) throw std::invalid_argument("not an even number of hexadecimal digits");
  return *bytes;
}

std::string EncryptUtil::Base64(std::string_view value) {
  return base::Base64Encode(value);
}

std::string EncryptUtil::UnBase64(std::string_view value) {
  auto bytes = base::Base64Decode(value);
  if (!bytes) throw std::runtime_error("the text is not Base64");
  return DecodeUtf8(*bytes);
}

std::string EncryptUtil::Base64Encrypt(std::string_view value) {
  return Base64(value);
}

std::string EncryptUtil::Base64Decrypt(std::string_view ciphervalue) {
  return UnBase64(ciphervalue);
}

}  // namespace TesselFramework
