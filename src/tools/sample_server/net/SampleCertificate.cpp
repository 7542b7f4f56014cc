/*
 * Builds a two-step certificate chain in memory with OpenSSL. Make creates both keys, completes
 * and signs the authority, then issues the server certificate from it; each failed Check ends the
 * work with an exception.
 */
#include "tools/sample_server/net/SampleCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("sample certificate: ") + what);
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The issuer supplies what "keyid" copies, the certificate itself what "hash" is computed from.
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Check(ext != nullptr, value);
  X509_add_ext(cert, ext, -1);
  // X509_add_ext stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(ext);
}

X509* NewCertificate(const char* common_name, EVP_PKEY* key, X509* issuer, long serial) {
  X509* cert = X509_new();
  Check(cert != nullptr, "no memory");
  // The field counts from zero: 2 means X.509 version 3, which extensions need.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  // Starting a minute in the past tolerates a client clock that runs slightly behind.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name), -1, -1, 0);
  // Without an issuer the certificate names itself, which makes it a self-signed root.
  X509_set_issuer_name(cert, X509_get_subject_name(issuer != nullptr ? issuer : cert));
  return cert;
}

}  // namespace

SampleCertificates SampleCertificates::Make() {
  SampleCertificates out;
  out.authority_key.reset(EVP_EC_gen("P-256"));
  out.server_key.reset(EVP_EC_gen("P-256"));
  Check(out.authority_key && out.server_key, "no key");
  out.authority.reset(NewCertificate("sample game server authority", out.authority_key.get(), nullptr, 1));
  X509* ca = out.authority.get();
  AddExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
  // Must be present before the server certificate is built, whose authority key identifier is
  // copied from it.
  AddExtension(ca, ca, NID_subject_key_identifier, "hash");
  // Signing follows the last extension because the signature covers them all; a later change would
  // invalidate it.
  Check(X509_sign(ca, out.authority_key.get(), EVP_sha256()) > 0, "cannot sign the authority");
  out.server.reset(NewCertificate("sample game server", out.server_key.get(), ca, 2));
  X509* cert = out.server.get();
  AddExtension(cert, ca, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(cert, ca, NID_key_usage, "critical,digitalSignature");
  AddExtension(cert, ca, NID_ext_key_usage, "serverAuth");
  AddExtension(cert, ca, NID_authority_key_identifier, "keyid:always");
  AddExtension(cert, ca, NID_subject_alt_name, "IP:127.0.0.1");
  // Signed with the authority's key, not the server's own, so that trust in the authority extends
  // to it.
  Check(X509_sign(cert, out.authority_key.get(), EVP_sha256()) > 0, "cannot sign the server certificate");
  return out;
}

void SampleCertificates::WriteAuthorityPem(const std::string& path) const {
  BIO* bio = BIO_new_file(path.c_str(), "w");
  Check(bio != nullptr, "cannot write the PEM file");
  const bool ok = PEM_write_bio_X509(bio, authority.get()) == 1;
  // Freed before the check, which may throw.
  BIO_free(bio);
  Check(ok, "cannot write the PEM file");
}
