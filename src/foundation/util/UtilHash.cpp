#include <openssl/evp.h>

#include <stdexcept>

#include "foundation/util/Util.h"

namespace Util {

std::array<uint8_t, 20> ComputeHash(std::span<const uint8_t> bytes) {
  std::array<uint8_t, 20> digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha1(), nullptr) != 1 ||
      size != digest.size()) {
    throw std::runtime_error("SHA-1 digest failed");
  }
  return digest;
}

std::string ComputeHash(std::string_view utf8) {
  auto digest = ComputeHash(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
  // 20 bytes take 28 Base64 characters; EVP_EncodeBlock adds a terminating 0.
  unsigned char text[29];
  int length = EVP_EncodeBlock(text, digest.data(), static_cast<int>(digest.size()));
  std::string key(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
  // None of the replacements yields a character replaced by another, so the
  // order of the three does not matter.
  for (char& c : key) {
    if (c == '/') c = 'a';
    else if (c == '+') c = 'b';
    else if (c == '=') c = 'c';
  }
  return key;
}

}  // namespace Util
