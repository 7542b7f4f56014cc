#pragma once
// A game-server message as the server decodes it: its entries in wire order,
// each key's hash with a short text of the value's wire form ("i:5" a 32-bit
// or smaller signed form, "u:..." a uint 32 above the int32 range, "l:..." a
// 64-bit form, "s:text", "b:true", "f:"/"d:" floats, "n" nil, "a[...]" an
// array, "m" a map or record).

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundation/msgpack/MsgPackReader.h"
#include "net/http/MsgPackMessage.h"
#include "net/NetUtil.h"

namespace net_client_test {

inline std::string RenderValue(MsgPackReader& r) {
  MsgPackToken t = r.Read();
  switch (t.kind) {
    case MsgPackTokenKind::Nil: return "n";
    case MsgPackTokenKind::Bool: return t.b ? "b:true" : "b:false";
    case MsgPackTokenKind::UnsignedInteger:
    case MsgPackTokenKind::SignedInteger:
      if (t.width == 64) return "l:" + std::to_string(t.AsInt64());
      if (t.kind == MsgPackTokenKind::UnsignedInteger && t.u > uint64_t{std::numeric_limits<int32_t>::max()}) {
        return "u:" + std::to_string(t.u);
      }
      return "i:" + std::to_string(t.AsInt32());
    case MsgPackTokenKind::Float32: return "f:" + std::to_string(t.f32);
    case MsgPackTokenKind::Float64: return "d:" + std::to_string(t.f64);
    case MsgPackTokenKind::String: return "s:" + std::string(t.Text());
    case MsgPackTokenKind::ArrayHeader: {
      std::string out = "a[";
      for (uint32_t i = 0; i < t.size; ++i) out += (i > 0 ? "," : "") + RenderValue(r);
      return out + "]";
    }
    case MsgPackTokenKind::MapHeader:
      for (uint32_t i = 0; i < 2 * t.size; ++i) RenderValue(r);
      return "m";
    default: return "?";
  }
}

using WireEntries = std::vector<std::pair<std::string, std::string>>;

// Entries by key name where `names` knows the hash, else by the hash.
inline WireEntries DecodeWire(const std::vector<uint8_t>& bytes, const std::vector<std::string>& names) {
  MsgPackReader r(bytes);
  r.Read();                  // map of 2
  r.Read(), r.Read();        // the class-name pair
  r.Read();                  // "param_map"
  MsgPackToken list = r.Read();  // [ "Int32", "Object", keys, values ] or nil
  WireEntries out;
  if (list.kind != MsgPackTokenKind::ArrayHeader) return out;
  r.Read(), r.Read();
  uint32_t count = r.Read().size;
  std::vector<int32_t> keys;
  for (uint32_t i = 0; i < count; ++i) keys.push_back(r.Read().AsInt32());
  r.Read();
  for (int32_t key : keys) {
    std::string name = std::to_string(key);
    for (const std::string& n : names) {
      if (NetUtil::MakeHashCode(n) == key) name = n;
    }
    out.emplace_back(name, RenderValue(r));
  }
  return out;
}

// The five head entries every request but login, consent and ping starts
// with, for a client with session (client_id, session_id).
inline WireEntries Head(int32_t message_id, int32_t client_id, int32_t session_id, int32_t revision,
                        int32_t protocol_date) {
  return {{"message_id", "i:" + std::to_string(message_id)},
          {"client_id", "i:" + std::to_string(client_id)},
          {"session_id", "i:" + std::to_string(session_id)},
          {"refdata_revision", "i:" + std::to_string(revision)},
          {"protocol_date", "i:" + std::to_string(protocol_date)}};
}

}  // namespace net_client_test
