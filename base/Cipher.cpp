/*
 * Encrypts or decrypts a whole buffer in one call through OpenSSL functions that are looked up at
 * run time. Both public functions end in Run, which picks the cipher from the spec and key length,
 * checks the sizes, and then drives one context through init, padding, update and final. No state
 * is kept between calls except the providers, which are loaded at the first DES request. Each
 * failure leaves through one helper that fills the caller's error text if there is one; success
 * leaves that text untouched.
 */
#include "base/Cipher.h"

#include <memory>

#include "base/CryptoLibrary.h"

namespace base {
namespace {

// DES lives in OpenSSL's legacy provider; loading a provider switches off the automatic
// default one, so both are loaded.
struct Providers {
  explicit Providers(const CryptoApi& crypto)
      : legacy(crypto.providerLoad(nullptr, "legacy")),
        standard(crypto.providerLoad(nullptr, "default")) {}
  OSSL_PROVIDER* legacy;
  OSSL_PROVIDER* standard;
};

// Reached only for DES, so AES never loads the legacy provider. The static is initialised once,
// even when several threads arrive together, and a failed load is not tried again.
bool LegacyAvailable(const CryptoApi& crypto) {
  static const Providers providers(crypto);  // kept for the whole run
  return providers.legacy != nullptr;
}

const EVP_CIPHER* Select(const CryptoApi& crypto, const CipherSpec& spec, size_t keyLength,
                         std::string& error) {
  const bool cbc = spec.mode == CipherMode::Cbc;
  if (spec.algorithm == CipherAlgorithm::Des) {
    if (keyLength != 8) {
      error = "a DES key has 8 bytes";
      return nullptr;
    }
    if (!LegacyAvailable(crypto)) {
      error = "DES is not available";
      return nullptr;
    }
    const EVP_CIPHER* cipher = cbc ? crypto.desCbc() : crypto.desEcb();
    if (cipher == nullptr) error = "DES is not available";
    return cipher;
  }
  switch (keyLength) {
    case 16:
      return cbc ? crypto.aes128Cbc() : crypto.aes128Ecb();
    case 24:
      return cbc ? crypto.aes192Cbc() : crypto.aes192Ecb();
    case 32:
      return cbc ? crypto.aes256Cbc() : crypto.aes256Ecb();
    default:
      error = "an AES key has 16, 24 or 32 bytes";
      return nullptr;
  }
}

std::optional<Bytes> Run(const CipherSpec& spec, ByteView key, ByteView iv, ByteView data,
                         bool encrypt, std::string* errorOut) {
  std::string error;
  const auto fail = [&](std::string message) -> std::optional<Bytes> {
    if (errorOut != nullptr) *errorOut = std::move(message);
    return std::nullopt;
  };
  const CryptoApi* crypto = CryptoLibrary(&error);
  if (crypto == nullptr) return fail("no cipher is available: " + error);
  const EVP_CIPHER* cipher = Select(*crypto, spec, key.size(), error);
  if (cipher == nullptr) return fail(error);
  const size_t block = static_cast<size_t>(crypto->cipherBlockSize(cipher));
  // OpenSSL gets only a pointer to the IV, so its length has to be checked here. For AES the block
  // is 16 bytes whatever the key length; for DES it is 8.
  if (spec.mode == CipherMode::Cbc && iv.size() != block) {
    return fail("the IV has " + std::to_string(block) + " bytes");
  }
  // Encryption with PKCS#7 is the one case that takes any length, because padding fills the last
  // block.
  if ((!encrypt || spec.padding == CipherPadding::None) && data.size() % block != 0) {
    return fail("the data is not a whole number of blocks");
  }
  // Frees the context on every return path below.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(crypto->cipherContextFree)> context(
      crypto->cipherContextNew(), crypto->cipherContextFree);
  if (!context || crypto->cipherInit(context.get(), cipher, nullptr, key.data(),
                                     spec.mode == CipherMode::Cbc ? iv.data() : nullptr,
                                     encrypt ? 1 : 0) != 1) {
    return fail("the cipher could not be set up");
  }
  // Has to follow cipherInit, which sets up the context that this setting applies to.
  crypto->cipherContextSetPadding(context.get(), spec.padding == CipherPadding::Pkcs7 ? 1 : 0);
  // One spare block covers the padding: 16 bytes of AES input encrypt to 32.
  Bytes out(data.size() + block);
  int written = 0, finished = 0;
  // Gives cipherUpdate a valid pointer for empty input, whose data() may be null.
  static const uint8_t kNothing = 0;
  if (crypto->cipherUpdate(context.get(), out.data(), &written,
                           data.empty() ? &kNothing : data.data(),
                           static_cast<int>(data.size())) != 1) {
    return fail("the cipher failed");
  }
  // When decrypting with padding, the last block is held back until this call. An empty cipher
  // text passes the block check above and fails here as bad padding.
  if (crypto->cipherFinal(context.get(), out.data() + written, &finished) != 1) {
    return fail(encrypt ? "the cipher failed" : "bad padding");
  }
  // Cuts the spare room: 20 bytes under AES with PKCS#7 give 16 from update and 16 from final, so
  // 32 of the 36 bytes stay.
  out.resize(static_cast<size_t>(written + finished));
  return out;
}

}  // namespace

std::optional<Bytes> Encrypt(const CipherSpec& spec, ByteView key, ByteView iv, ByteView data,
                             std::string* error) {
  return Run(spec, key, iv, data, true, error);
}

std::optional<Bytes> Decrypt(const CipherSpec& spec, ByteView key, ByteView iv, ByteView data,
                             std::string* error) {
  return Run(spec, key, iv, data, false, error);
}

}  // namespace base
