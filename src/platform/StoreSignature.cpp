/*
 * Makes Ed25519 keys as PEM text, signs data with the private half and checks signatures with the
 * public half, all through OpenSSL. No state is shared: each call parses its key from the PEM
 * again. MakeKey and Sign throw when OpenSSL fails, while Verify reports an unusable key or a
 * signature that does not match as false.
 */
#include "platform/StoreSignature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// These deleters let unique_ptr release the OpenSSL objects on early returns and throws too.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct MdFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

// Bounds a signature's text: an Ed25519 signature is 64 bytes, 88 in Base64.
constexpr size_t kSignatureBytes = 64;

std::string Pem(EVP_PKEY* key, bool private_half) {
  std::unique_ptr<BIO, BioFree> out(BIO_new(BIO_s_mem()));
  const int written = private_half ? PEM_write_bio_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                                   : PEM_write_bio_PUBKEY(out.get(), key);
  if (out == nullptr || written != 1) throw std::runtime_error("store key: cannot write the key as PEM");
  char* data = nullptr;
  // data points into the BIO's own memory, so the text is copied out before the BIO is freed.
  const long size = BIO_get_mem_data(out.get(), &data);
  return std::string(data, static_cast<size_t>(size));
}

Key Read(const std::string& pem, bool private_half) {
  std::unique_ptr<BIO, BioFree> in(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  if (in == nullptr) return nullptr;
  Key key(private_half ? PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr)
                       : PEM_read_bio_PUBKEY(in.get(), nullptr, nullptr, nullptr));
  // A well-formed key of another algorithm also comes back as null, so callers need one check for
  // both cases.
  if (key != nullptr && EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
  return key;
}

std::optional<std::vector<unsigned char>> FromBase64(std::string_view text) {
  // The upper limit is 4 * ((64 + 2) / 3) = 88 characters, checked before anything is allocated.
  if (text.empty() || text.size() % 4 != 0 || text.size() > 4 * ((kSignatureBytes + 2) / 3)) return std::nullopt;
  // Room for the padding as well: 88 characters ending in "==" decode to 66 bytes, and the loop
  // below takes off two, leaving 64.
  std::vector<unsigned char> bytes(text.size() / 4 * 3);
  const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
  if (decoded < 0) return std::nullopt;
  size_t size = static_cast<size_t>(decoded);
  // EVP_DecodeBlock counts the padding's bytes as data.
  for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --size;
  bytes.resize(size);
  return bytes;
}

}  // namespace

StoreKeyPair StoreSignature::MakeKey() {
  Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  if (key == nullptr) throw std::runtime_error("store key: OpenSSL cannot make an Ed25519 key");
  return {Pem(key.get(), true), Pem(key.get(), false)};
}

std::string StoreSignature::Sign(const std::string& private_pem, std::string_view data) {
  Key key = Read(private_pem, true);
  if (key == nullptr) throw std::runtime_error("store key: not an Ed25519 private key in PEM");
  std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
  unsigned char signature[kSignatureBytes];
  size_t size = sizeof(signature);
  // The digest argument is null because Ed25519 does its own hashing, and the data goes in with
  // one call because OpenSSL offers no piecewise update for it.
  if (ctx == nullptr || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(ctx.get(), signature, &size, reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1) {
    throw std::runtime_error("store key: OpenSSL cannot sign");
  }
  // 64 bytes make 88 characters. EVP_EncodeBlock also writes a closing NUL, which lands on the
  // string's own terminator.
  std::string text(4 * ((size + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), signature, static_cast<int>(size));
  return text;
}

bool StoreSignature::Verify(const std::string& public_pem, std::string_view data, std::string_view signature) {
  Key key = Read(public_pem, false);
  std::optional<std::vector<unsigned char>> bytes = FromBase64(signature);
  // The exact length is required here, since FromBase64 also accepts shorter texts.
  if (key == nullptr || !bytes || bytes->size() != kSignatureBytes) return false;
  std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
  // OpenSSL returns 0 for a mismatch and may return a negative value for an error, so only 1
  // counts as success.
  return ctx != nullptr && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(ctx.get(), bytes->data(), bytes->size(), reinterpret_cast<const unsigned char*>(data.data()),
                          data.size()) == 1;
}

}  // namespace platform
