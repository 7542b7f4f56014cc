/*
 * Computes a rolling 32-bit checksum over byte ranges and whole files, and narrows file sizes to
 * 32 bits. The running value stays in the hash object between calls, so how a file is split into
 * reads does not change its checksum. Both file functions log a failure and return -1 instead of
 * throwing.
 */
#include "app/bundles/AssetBundleHash.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"

namespace {
// The product wraps from 31⁷ on, which is past 2³²; the running hash wraps the same way, so the
// table gives the value of single steps.
constexpr uint32_t Pow31(int n) {
  uint32_t value = 1;
  for (int i = 0; i < n; ++i) value *= 31u;
  return value;
}
constexpr std::array<uint32_t, 9> kPow31{Pow31(0), Pow31(1), Pow31(2), Pow31(3), Pow31(4),
                                         Pow31(5), Pow31(6), Pow31(7), Pow31(8)};
}  // namespace

void AssetBundleHash::updateHash(const uint8_t* bytes, size_t offset, size_t length) {
  const uint8_t* p = bytes + offset;
  const uint8_t* end = p + length;
  uint32_t h = hash_;
  // A range of 13 bytes takes one step of eight here and five single steps below.
  for (; end - p >= 8; p += 8) {
    h = h * kPow31[8] + p[0] * kPow31[7] + p[1] * kPow31[6] + p[2] * kPow31[5] + p[3] * kPow31[4] +
        p[4] * kPow31[3] + p[5] * kPow31[2] + p[6] * kPow31[1] + p[7];
  }
  for (; p < end; ++p) h = h * 31u + *p;
  hash_ = h;
}

int32_t AssetBundleUtil::calcChecksum(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    engine::LogError("calcChecksum can't open : {0}", path);
    return -1;
  }
  AssetBundleHash hash;
  std::array<uint8_t, 4096> buffer;
  size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) hash.updateHash(buffer.data(), 0, n);
  // fread returns 0 at the end and on an error alike; ferror tells them apart and must be asked
  // before fclose ends the stream.
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    engine::LogError("calcChecksum read fail : {0}", path);
    return -1;
  }
  return hash.getHash();
}

int32_t AssetBundleUtil::getFileLength(const std::string& path) {
  std::error_code error;
  uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    engine::LogError("getFileLength fail : {0} : {1}", path, error.message());
    return -1;
  }
  if (size > static_cast<uintmax_t>(INT32_MAX)) {
    engine::LogError("getFileLength too large : {0}", path);
    return -1;
  }
  return static_cast<int32_t>(size);
}
