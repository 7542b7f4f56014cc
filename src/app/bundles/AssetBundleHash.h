#pragma once
// The checksum of bundle files (and of the AI data files): from 0, hash =
// hash × 31 + byte (unsigned), wrapping in 32 bits.

#include <cstddef>
#include <cstdint>
#include <string>

class AssetBundleHash {
 public:
  void clear() { hash_ = 0; }
  void updateHash(int32_t value) { hash_ = hash_ * 31u + static_cast<uint32_t>(value); }
  // Eight bytes a step: h·31⁸ + b0·31⁷ + … + b7 is the same value as eight
  // single steps, with the multiplications independent of each other.
  void updateHash(const uint8_t* bytes, size_t offset, size_t length);
  int32_t getHash() const { return static_cast<int32_t>(hash_); }

 private:
  uint32_t hash_ = 0;
};

class AssetBundleUtil {
 public:
  // The checksum of the file, read 4096 bytes at a time; -1 (logged) when it
  // cannot be read.
  static int32_t calcChecksum(const std::string& path);
  // The length of the file; -1 (logged) when it cannot be read, missing
  // included, or does not fit in 32 bits.
  static int32_t getFileLength(const std::string& path);
};
