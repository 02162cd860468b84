// The payload cipher: space padding by UTF-16 length, zero fill, AES-128-CBC, hex.
#include "base/Cipher.h"
#include "base/Hex.h"
#include "base/Utf16.h"
#include "flow/backend/WordNetHelper.h"
#include "framework/logging/Log.h"

namespace MainGame {
namespace {

// Turns payload text into AES hex and back, doing the padding by hand because the cipher itself
// adds none. Enciphering runs from text through spaces, UTF-8 bytes and zero fill to AES and hex.
// Deciphering undoes the hex, the AES and the zero fill, and leaves the spaces to its caller.
// Failures differ by direction: enciphering returns none, while deciphering throws CipherError for
// anything but an empty input.
constexpr size_t kBlock = 16;
constexpr base::CipherSpec kSpec{base::CipherAlgorithm::Aes, base::CipherMode::Cbc,
                                 base::CipherPadding::None};

}  // namespace

std::string WordNetHelper::AddTo16(std::string_view text) {
  const size_t units = base::Utf16Length(text);
  std::string padded(text);
  // The count runs from 1 to 16 and is never 0: "CAT" gets 13 spaces, a text of 16 units gets 16.
  padded.append(kBlock - units % kBlock, ' ');
  return padded;
}

base::Bytes WordNetHelper::HexStrToBytes(std::string_view hex) {
  base::Bytes bytes;
  bytes.reserve(hex.size() / 2);
  // Holds the first digit of a pair, or -1 when none is waiting. A skipped space leaves it as it
  // is, so "4 1" still reads as the byte 0x41.
  int high = -1;
  for (size_t i = 0; i < hex.size(); ++i) {
    if (hex[i] == ' ') continue;
    const int value = base::HexDigitValue(hex[i]);
    if (value < 0) throw CipherError("not a hex digit at " + std::to_string(i));
    if (high < 0) {
      high = value;
    } else {
      bytes.push_back(static_cast<uint8_t>(high << 4 | value));
      high = -1;
    }
  }
  if (high >= 0) throw CipherError("an odd number of hex digits");
  return bytes;
}

std::string WordNetHelper::BytesToHexStr(base::ByteView bytes) {
  return base::ToHex(bytes, true);
}

base::Bytes WordNetHelper::TrimNullByte(base::ByteView bytes) {
  size_t end = bytes.size();
  // AddTo16 puts at least one space after the text, so zero bytes at the end of a payload
  // enciphered here are fill and not part of the text. Input of nothing but zeros gives an empty
  // result.
  while (end > 0 && bytes.data()[end - 1] == 0)
    --end;
  return base::Bytes(bytes.begin(), bytes.begin() + end);
}

std::optional<std::string> WordNetHelper::EncryptSeverString(std::string_view text,
                                                             std::string_view key,
                                                             std::string_view iv) {
  if (text.empty()) return std::nullopt;
  if (key.size() != kBlock || iv.size() != kBlock) {
    TesselFramework::Log::e("payload cipher: the key and the IV must be 16 bytes each");
    return std::nullopt;
  }
  base::Bytes data = base::ToBytes(AddTo16(text));
  // Letters beyond ASCII take more bytes than code units: zero bytes fill the last block.
  data.resize((data.size() + kBlock - 1) / kBlock * kBlock, 0);
  std::optional<base::Bytes> sealed = base::Encrypt(kSpec, key, iv, data);
  if (!sealed) return std::nullopt;
  return BytesToHexStr(*sealed);
}

std::optional<std::string> WordNetHelper::DecryptServerString(std::string_view hex,
                                                              std::string_view key,
                                                              std::string_view iv) {
  if (hex.empty()) return std::nullopt;
  const base::Bytes data = HexStrToBytes(hex);
  // Checked before the cipher runs, since without padding it works on whole blocks: 34 hex digits
  // make 17 bytes and are refused.
  if (data.size() % kBlock != 0) {
    throw CipherError(std::to_string(data.size()) + " bytes are not whole 16-byte blocks");
  }
  if (key.size() != kBlock || iv.size() != kBlock) {
    throw CipherError("the key and the IV must be 16 bytes each");
  }
  std::string error;
  std::optional<base::Bytes> plain = base::Decrypt(kSpec, key, iv, data, &error);
  if (!plain) throw CipherError(error);
  std::string text = base::ToText(TrimNullByte(*plain));
  // A wrong key gives bytes that are no UTF-8; keep the result a well-formed text.
  if (!base::IsValidUtf8(text)) text = base::ToUtf8(base::ToUtf16(text));
  return text;
}

}  // namespace MainGame
