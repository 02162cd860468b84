/*
 * Builds an X.509 certificate in memory with OpenSSL, its issuer equal to its subject, and signs
 * it with the key whose public half it carries. Signing has to be the last step because the
 * signature covers every field and extension set before it. Check turns a failed step into an
 * exception.
 */
#include "tests/support/SelfSignedCertificate.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace testsupport {
namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("self-signed certificate: ") + what + " failed");
}

// The certificate is passed as both issuer and subject, as it signs itself. The value is text in
// OpenSSL's configuration syntax, where "critical," marks an extension that a client must not
// ignore.
void AddExtension(X509* certificate, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  Check(extension != nullptr, "an extension");
  // X509_add_ext stores a copy, so the extension is freed here either way, before Check can throw.
  const bool added = X509_add_ext(certificate, extension, -1) == 1;
  X509_EXTENSION_free(extension);
  Check(added, "adding an extension");
}

}  // namespace

SelfSignedCertificate::SelfSignedCertificate() {
  key_ = EVP_EC_gen("P-256");
  Check(key_ != nullptr, "the key");
  certificate_ = X509_new();
  Check(certificate_ != nullptr, "the certificate");
  Check(X509_set_version(certificate_, X509_VERSION_3) == 1, "the version");
  Check(ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1) == 1, "the serial number");
  // In seconds, 86,400, because X509_gmtime_adj takes an offset in seconds from now.
  constexpr long kDay = 24 * 60 * 60;
  Check(X509_gmtime_adj(X509_getm_notBefore(certificate_), -kDay) != nullptr, "the start");
  Check(X509_gmtime_adj(X509_getm_notAfter(certificate_), 365 * kDay) != nullptr, "the end");
  Check(X509_set_pubkey(certificate_, key_) == 1, "the public key");
  // Points into the certificate, so the entry added below changes the subject in place and the
  // name must not be freed.
  X509_NAME* name = X509_get_subject_name(certificate_);
  Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                                   0) == 1,
        "the name");
  Check(X509_set_issuer_name(certificate_, name) == 1, "the issuer");
  AddExtension(certificate_, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  AddExtension(certificate_, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(certificate_, NID_ext_key_usage, "serverAuth");
  // X509_sign returns the signature's size, hence the test for more than 0 rather than for 1.
  Check(X509_sign(certificate_, key_, EVP_sha256()) > 0, "signing");
}

SelfSignedCertificate::~SelfSignedCertificate() {
  X509_free(certificate_);
  EVP_PKEY_free(key_);
}

std::string SelfSignedCertificate::Pem() const {
  BIO* bio = BIO_new(BIO_s_mem());
  Check(bio != nullptr, "a buffer");
  PEM_write_bio_X509(bio, certificate_);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  // data belongs to the buffer, so the text is copied before BIO_free.
  std::string pem(data, static_cast<size_t>(size));
  BIO_free(bio);
  return pem;
}

}  // namespace testsupport
