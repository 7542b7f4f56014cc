#pragma once
// The signature a store puts on its receipts: Ed25519 over the purchase
// data's exact bytes, in standard Base64. The sample store signs with a key
// made for the run; the game server verifies with its public half, so a
// receipt that was not written by the store, or was changed after, fails.

#include <string>
#include <string_view>

namespace platform {

struct StoreKeyPair {
  std::string private_pem;  // PKCS#8
  std::string public_pem;   // SubjectPublicKeyInfo
};

class StoreSignature {
 public:
  // A fresh key; throws std::runtime_error when OpenSSL cannot make one.
  static StoreKeyPair MakeKey();
  // The Base64 signature of `data`; throws std::runtime_error for a key
  // that is not an Ed25519 private key in PEM.
  static std::string Sign(const std::string& private_pem, std::string_view data);
  // Whether `signature` (Base64) is the key's signature of `data`; false for
  // anything malformed, the key included.
  static bool Verify(const std::string& public_pem, std::string_view data, std::string_view signature);
};

}  // namespace platform
