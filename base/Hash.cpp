/*
 * Computes plain and keyed digests through a cryptographic library obtained at run time. Both
 * functions write into a buffer of the largest digest size and then cut it to the length the
 * library reports, 32 bytes for SHA-256. A library that cannot be loaded or a failed call ends in
 * an exception.
 */
#include "base/Hash.h"

#include <stdexcept>

#include "base/CryptoLibrary.h"

namespace base {
namespace {

const CryptoApi& Crypto() {
  std::string why;
  const CryptoApi* crypto = CryptoLibrary(&why);
  if (crypto == nullptr) throw std::runtime_error("no digest is available: " + why);
  return *crypto;
}

const EVP_MD* Digest(const CryptoApi& crypto, HashAlgorithm algorithm) {
  switch (algorithm) {
    case HashAlgorithm::Md5:
      return crypto.md5();
    case HashAlgorithm::Sha1:
      return crypto.sha1();
    case HashAlgorithm::Sha256:
      return crypto.sha256();
    case HashAlgorithm::Sha384:
      return crypto.sha384();
    case HashAlgorithm::Sha512:
      return crypto.sha512();
  }
  // Reached only by a value outside the enumerators, which is treated as SHA-256.
  return crypto.sha256();
}

}  // namespace

Bytes Hash(HashAlgorithm algorithm, ByteView data) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  const CryptoApi& crypto = Crypto();
  if (crypto.digest(data.data(), data.size(), out.data(), &length, Digest(crypto, algorithm),
                    nullptr) != 1) {
    throw std::runtime_error("digest failed");
  }
  out.resize(length);
  return out;
}

Bytes Hmac(HashAlgorithm algorithm, ByteView key, ByteView data) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  // An empty view may carry a null pointer, so an empty key points at this byte instead, with
  // length 0.
  static const uint8_t kNoKey = 0;
  const CryptoApi& crypto = Crypto();
  if (crypto.hmac(Digest(crypto, algorithm), key.empty() ? &kNoKey : key.data(),
                  static_cast<int>(key.size()), data.data(), data.size(), out.data(),
                  &length) == nullptr) {
    throw std::runtime_error("HMAC failed");
  }
  out.resize(length);
  return out;
}

}  // namespace base
