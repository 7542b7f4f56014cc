#pragma once
// The sample server's certificates, made when it starts: an authority and a
// server certificate it signs for 127.0.0.1, on fresh P-256 keys, valid for
// a day. The client trusts the authority through the PEM file written for it.

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

struct SampleCertificates {
  struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
  };
  struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
  };
  std::unique_ptr<X509, X509Free> authority;
  std::unique_ptr<EVP_PKEY, KeyFree> authority_key;
  std::unique_ptr<X509, X509Free> server;
  std::unique_ptr<EVP_PKEY, KeyFree> server_key;

  // Throws std::runtime_error when OpenSSL cannot make them.
  static SampleCertificates Make();
  // The authority as a PEM file; throws when it cannot be written.
  void WriteAuthorityPem(const std::string& path) const;
};
