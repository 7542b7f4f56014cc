#pragma once
// An opaque byte payload (mail and notice bodies). In a table it is a cell of
// standard base64 text; in a message it is the field key `id_data` followed
// by a MessagePack binary.

#include <cstdint>
#include <vector>

class BinaryData {
 public:
  static constexpr bool kBytePayload = true;
  // 31-hash of "data".
  static const int32_t id_data;

  std::vector<uint8_t> data;
};
