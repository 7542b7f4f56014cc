#pragma once
// Certificates made at run time for tests of TLS: a certificate authority
// and server certificates it signs, all on fresh P-256 keys, valid for a
// day. Nothing is kept on disk but what a test writes itself.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace testing_support {

struct X509Deleter {
  void operator()(X509* x) const { X509_free(x); }
};
struct KeyDeleter {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using X509Ptr = std::unique_ptr<X509, X509Deleter>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyDeleter>;

struct TestCertificate {
  X509Ptr cert;
  KeyPtr key;
};

namespace detail {

inline void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

inline void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Check(ext != nullptr, value);
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A certificate for `common_name` on a new key; self-signed when `issuer`
// is null.
inline TestCertificate Make(const std::string& common_name, const TestCertificate* issuer, long serial) {
  TestCertificate out{X509Ptr(X509_new()), KeyPtr(EVP_EC_gen("P-256"))};
  Check(out.cert && out.key, "no memory or no key");
  X509* cert = out.cert.get();
  X509_set_version(cert, 2);  // version 3, for the extensions
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, out.key.get());
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name.c_str()),
                             -1, -1, 0);
  X509* signer = issuer ? issuer->cert.get() : cert;
  X509_set_issuer_name(cert, X509_get_subject_name(signer));
  return out;
}

inline void Sign(TestCertificate& cert, const TestCertificate& signer) {
  Check(X509_sign(cert.cert.get(), signer.key.get(), EVP_sha256()) > 0, "cannot sign");
}

}  // namespace detail

inline TestCertificate MakeTestAuthority(const std::string& name) {
  TestCertificate ca = detail::Make(name, nullptr, 1);
  X509* cert = ca.cert.get();
  detail::AddExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE");
  detail::AddExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
  detail::AddExtension(cert, cert, NID_subject_key_identifier, "hash");
  detail::Sign(ca, ca);
  return ca;
}

// `alt_names` in the form of the subjectAltName extension, e.g.
// "IP:127.0.0.1" or "DNS:example.test".
inline TestCertificate MakeTestServerCertificate(const TestCertificate& ca, const std::string& alt_names) {
  TestCertificate server = detail::Make("test server", &ca, 2);
  X509* cert = server.cert.get();
  detail::AddExtension(cert, ca.cert.get(), NID_basic_constraints, "critical,CA:FALSE");
  detail::AddExtension(cert, ca.cert.get(), NID_key_usage, "critical,digitalSignature");
  detail::AddExtension(cert, ca.cert.get(), NID_ext_key_usage, "serverAuth");
  detail::AddExtension(cert, ca.cert.get(), NID_authority_key_identifier, "keyid:always");
  detail::AddExtension(cert, ca.cert.get(), NID_subject_alt_name, alt_names.c_str());
  detail::Sign(server, ca);
  return server;
}

inline void WritePem(const X509* cert, const std::string& path) {
  BIO* bio = BIO_new_file(path.c_str(), "w");
  detail::Check(bio != nullptr, "cannot write the PEM file");
  bool ok = PEM_write_bio_X509(bio, cert) == 1;
  BIO_free(bio);
  detail::Check(ok, "cannot write the PEM file");
}

}  // namespace testing_support
