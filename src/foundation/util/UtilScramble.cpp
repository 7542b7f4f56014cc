#include "foundation/util/Util.h"

namespace Util {

namespace {

uint8_t KeyByte(uint8_t scramble, std::span<const uint8_t> key, size_t i) {
  return static_cast<uint8_t>(scramble + key[i % key.size()]);
}

}  // namespace

// Layout: [scramble byte ^ key[0]] [scramble % 5 filler bytes] [payload, each
// byte XOR (scramble + key[i % key length]) mod 256].
std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes, std::span<const uint8_t> key) {
  if (key.empty()) throw ScrambleError("scrambling key is empty");
  auto scramble = static_cast<uint8_t>(IntRandom(1, 255));
  size_t filler = scramble % 5;
  std::vector<uint8_t> out;
  out.reserve(1 + filler + bytes.size());
  out.push_back(static_cast<uint8_t>(scramble ^ key[0]));
  for (size_t i = 0; i < filler; ++i) out.push_back(static_cast<uint8_t>(IntRandom(0, 255)));
  for (size_t i = 0; i < bytes.size(); ++i) {
    out.push_back(static_cast<uint8_t>(bytes[i] ^ KeyByte(scramble, key, i)));
  }
  return out;
}

std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes, std::span<const uint8_t> key) {
  if (key.empty()) throw ScrambleError("scrambling key is empty");
  if (bytes.empty()) throw ScrambleError("scrambled data is empty");
  // Any scramble byte is accepted, 0 included (no filler, a plain XOR).
  auto scramble = static_cast<uint8_t>(bytes[0] ^ key[0]);
  size_t header = 1 + scramble % 5;
  if (bytes.size() < header) throw ScrambleError("scrambled data is shorter than its header");
  std::vector<uint8_t> out(bytes.size() - header);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<uint8_t>(bytes[header + i] ^ KeyByte(scramble, key, i));
  }
  return out;
}

}  // namespace Util
