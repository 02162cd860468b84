#include "base/CryptoLibrary.h"

#include <openssl/opensslv.h>

#include "base/SharedLibrary.h"

#define WORDGAME_CRYPTO_STRING(version) #version
#define WORDGAME_CRYPTO_LIBRARY(version) "libcrypto.so." WORDGAME_CRYPTO_STRING(version)

namespace base {

const CryptoApi* CryptoLibrary(std::string* why) {
  // Kept for the whole run: cipher contexts and the library's own tables live until it ends.
  static const LibraryApi<CryptoApi> library(
      WORDGAME_CRYPTO_LIBRARY(OPENSSL_VERSION_MAJOR), [](SharedLibrary& s, CryptoApi& a) {
        return s.Bind("EVP_CIPHER_CTX_new", a.cipherContextNew) &
               s.Bind("EVP_CIPHER_CTX_free", a.cipherContextFree) &
               s.Bind("EVP_CIPHER_CTX_set_padding", a.cipherContextSetPadding) &
               s.Bind("EVP_CIPHER_get_block_size", a.cipherBlockSize) &
               s.Bind("EVP_CIPHER_fetch", a.cipherFetch) & s.Bind("EVP_CIPHER_free", a.cipherFree) &
               s.Bind("EVP_CipherInit_ex", a.cipherInit) &
               s.Bind("EVP_CipherUpdate", a.cipherUpdate) &
               s.Bind("EVP_CipherFinal_ex", a.cipherFinal) &
               s.Bind("EVP_aes_128_cbc", a.aes128Cbc) & s.Bind("EVP_aes_128_ecb", a.aes128Ecb) &
               s.Bind("EVP_aes_192_cbc", a.aes192Cbc) & s.Bind("EVP_aes_192_ecb", a.aes192Ecb) &
               s.Bind("EVP_aes_256_cbc", a.aes256Cbc) & s.Bind("EVP_aes_256_ecb", a.aes256Ecb) &
               s.Bind("EVP_des_cbc", a.desCbc) & s.Bind("EVP_des_ecb", a.desEcb) &
               s.Bind("OSSL_PROVIDER_load", a.providerLoad) & s.Bind("EVP_Digest", a.digest) &
               s.Bind("HMAC", a.hmac) & s.Bind("EVP_md5", a.md5) & s.Bind("EVP_sha1", a.sha1) &
               s.Bind("EVP_sha256", a.sha256) & s.Bind("EVP_sha384", a.sha384) &
               s.Bind("EVP_sha512", a.sha512) & s.Bind("RAND_bytes", a.randomBytes);
      });
  return library.get(why);
}

void PrepareCryptoLibrary() {
  const CryptoApi* crypto = CryptoLibrary();
  if (crypto == nullptr) return;  // the first real use reports it
  // The first fetch initialises the library and builds its table of ciphers; later uses of any
  // cipher, explicit or not, find them there.
  if (EVP_CIPHER* cipher = crypto->cipherFetch(nullptr, "AES-128-CBC", nullptr)) {
    crypto->cipherFree(cipher);
  }
}

}  // namespace base
