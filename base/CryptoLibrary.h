#pragma once
// The cryptography library, loaded when a cipher, digest or secure random number is first needed
// rather than at exec: opening and relocating it is a large share of what the dynamic loader
// would otherwise do before main. Its first cipher use costs a few milliseconds more (the library
// reads its configuration and builds its table of algorithms), so the program prepares it on a
// start-up thread while the first frame is set up (PrepareCryptoLibrary).
//
// Without the library (not installed) every cipher fails with the loader's reason, and digests
// and secure GUIDs throw it.
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <string>

namespace base {

struct CryptoApi {
  // Ciphers.
  decltype(&::EVP_CIPHER_CTX_new) cipherContextNew;
  decltype(&::EVP_CIPHER_CTX_free) cipherContextFree;
  decltype(&::EVP_CIPHER_CTX_set_padding) cipherContextSetPadding;
  decltype(&::EVP_CIPHER_get_block_size) cipherBlockSize;
  decltype(&::EVP_CIPHER_fetch) cipherFetch;
  decltype(&::EVP_CIPHER_free) cipherFree;
  decltype(&::EVP_CipherInit_ex) cipherInit;
  decltype(&::EVP_CipherUpdate) cipherUpdate;
  decltype(&::EVP_CipherFinal_ex) cipherFinal;
  decltype(&::EVP_aes_128_cbc) aes128Cbc;
  decltype(&::EVP_aes_128_ecb) aes128Ecb;
  decltype(&::EVP_aes_192_cbc) aes192Cbc;
  decltype(&::EVP_aes_192_ecb) aes192Ecb;
  decltype(&::EVP_aes_256_cbc) aes256Cbc;
  decltype(&::EVP_aes_256_ecb) aes256Ecb;
  decltype(&::EVP_des_cbc) desCbc;
  decltype(&::EVP_des_ecb) desEcb;
  decltype(&::OSSL_PROVIDER_load) providerLoad;
  // Digests.
  decltype(&::EVP_Digest) digest;
  decltype(&::HMAC) hmac;
  decltype(&::EVP_md5) md5;
  decltype(&::EVP_sha1) sha1;
  decltype(&::EVP_sha256) sha256;
  decltype(&::EVP_sha384) sha384;
  decltype(&::EVP_sha512) sha512;
  // Secure random bytes.
  decltype(&::RAND_bytes) randomBytes;
};

// The loaded library; null (the reason in *why) when it cannot be loaded. Safe on any thread.
const CryptoApi* CryptoLibrary(std::string* why = nullptr);

// Loads the library and readies the cipher the saved records use (AES-128-CBC), so that the
// first decryption finds it done. For a start-up thread; safe beside any other use.
void PrepareCryptoLibrary();

}  // namespace base
