// Feeds arbitrary bytes to the unscrambler of downloaded AI files. The first
// byte gives the key length (0 to 15), the key follows, the rest is the
// scrambled data. Malformed data must end in ScrambleError, never a crash or
// a read past the end; what decodes must round-trip through Encrypt.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "foundation/util/Util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  size_t key_length = data[0] % 16;
  if (size < 1 + key_length) return 0;
  std::span<const uint8_t> key(data + 1, key_length);
  std::span<const uint8_t> scrambled(data + 1 + key_length, size - 1 - key_length);
  try {
    auto plain = Util::Decrypt(scrambled, key);
    if (plain.size() + 1 + (scrambled[0] ^ key[0]) % 5 != scrambled.size()) std::abort();
    if (Util::Decrypt(Util::Encrypt(plain, key), key) != plain) std::abort();
  } catch (const Util::ScrambleError&) {
  }
  return 0;
}
