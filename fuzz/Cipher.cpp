// Deciphering cipher texts of any length and padding with AES and DES in both modes.
#include "base/Cipher.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte picks the combination and the rest is the body: 5 sets bits 0 and 2, giving DES
  // in CBC mode without padding.
  const uint8_t choice = data[0];
  base::CipherSpec spec;
  spec.algorithm = (choice & 1) ? base::CipherAlgorithm::Des : base::CipherAlgorithm::Aes;
  spec.mode = (choice & 2) ? base::CipherMode::Ecb : base::CipherMode::Cbc;
  spec.padding = (choice & 4) ? base::CipherPadding::None : base::CipherPadding::Pkcs7;
  // Key and IV lengths follow the algorithm: 8 bytes each for DES, 16 for AES.
  const std::string key =
      spec.algorithm == base::CipherAlgorithm::Des ? "8bytekey" : "0123456789abcdef";
  const std::string iv =
      spec.algorithm == base::CipherAlgorithm::Des ? "initvect" : "fedcba9876543210";
  const base::ByteView body(std::span<const uint8_t>(data + 1, size - 1));
  std::string error;
  // The result is ignored, since arbitrary cipher text only has to be survived.
  base::Decrypt(spec, key, iv, body, &error);
  // Whatever is enciphered deciphers back.
  std::optional<base::Bytes> sealed = base::Encrypt(spec, key, iv, body, &error);
  // A refusal to encipher is accepted; a wrong round trip is not.
  if (sealed) FUZZ_CHECK(base::Decrypt(spec, key, iv, *sealed) == base::ToBytes(body));
  return 0;
}
