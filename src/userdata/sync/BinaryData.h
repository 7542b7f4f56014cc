#pragma once
// An opaque byte payload (mail and notice bodies). In a table it is a cell of
// standard base64 text; in a message it is a record whose body is the field
// key `id_data` followed by the bytes as a MessagePack binary.

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/msgpack/CustomSerializer.h"

class BinaryData : public CustomSerializer {
 public:
  static constexpr bool kBytePayload = true;
  static constexpr std::string_view msgpack_name = "BinaryData";
  static void MsgPackFields(auto& f) { f("data", &BinaryData::data); }
  // Registers the class with the object mapping (main thread, at start-up).
  static void RegisterTypes();

  // 31-hash of "data".
  static const int32_t id_data;

  void Pack(MsgPackWriter& writer) const override;
  // Skips the key and reads the binary; nil reads as no bytes.
  void Unpack(MsgPackReader& reader) override;

  std::vector<uint8_t> data;
};
