#pragma once
// A private key and a certificate signed by that key alone, made in memory for a TLS test
// server. The certificate names 127.0.0.1 and localhost and is valid from a day ago for a year,
// so a client that checks certificates has exactly one reason to refuse it: no authority it
// trusts has signed it.
//
// Made afresh for each object (nothing is committed, and no file is written).
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace testsupport {

class SelfSignedCertificate {
 public:
  // Throws std::runtime_error when OpenSSL fails.
  SelfSignedCertificate();
  ~SelfSignedCertificate();
  SelfSignedCertificate(const SelfSignedCertificate&) = delete;
  SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

  // Owned by this object; a server that uses them takes its own references.
  X509* certificate() const { return certificate_; }
  EVP_PKEY* key() const { return key_; }
  // The certificate in PEM form.
  std::string Pem() const;

 private:
  EVP_PKEY* key_ = nullptr;
  X509* certificate_ = nullptr;
};

}  // namespace testsupport
