/*
 * Puts a TCP packet or an HTTP reply behind one keyed lookup, which the typed readers share. A
 * failed read returns 0 or an empty text and notes its key, so a handler must check ok() before it
 * uses the values. The source is held by reference and must outlive the reader.
 */
#include "match/online/PacketFields.h"

#include <limits>

#include "foundation/msgpack/MsgPackValue.h"
#include "net/http/MsgPackMessage.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMapPacket.h"

PacketFields::PacketFields(const TcpMapPacket& packet)
    : find_([&packet](std::string_view key) -> const MsgPackValue* {
        // Packets key their fields by the hash of the name; without a map, every key reads as
        // missing.
        const int32_t hash = NetUtil::MakeHashCode(key);
        if (packet.param_map() == nullptr) return nullptr;
        auto it = packet.param_map()->find(hash);
        return it == packet.param_map()->end() ? nullptr : &it->second;
      }) {}

PacketFields::PacketFields(const MsgPackMessage& reply)
    : find_([&reply](std::string_view key) { return reply.get(key); }) {}

const MsgPackValue* PacketFields::Find(std::string_view key) {
  const MsgPackValue* v = find_(key);
  if (v == nullptr || v->IsNull()) Fail(key);
  return v != nullptr && !v->IsNull() ? v : nullptr;
}

void PacketFields::Fail(std::string_view key) {
  if (bad_key_.empty()) bad_key_ = std::string(key);
}

int64_t PacketFields::Long(std::string_view key) {
  const MsgPackValue* v = Find(key);
  if (v == nullptr) return 0;
  if (const auto* i = v->Get<int32_t>()) return *i;
  if (const auto* l = v->Get<int64_t>()) return *l;
  if (const auto* u = v->Get<uint32_t>()) return *u;
  Fail(key);
  return 0;
}

int64_t PacketFields::LongOr(std::string_view key, int64_t fallback) {
  const MsgPackValue* v = find_(key);
  // Absent or nil gives the fallback and leaves ok() as it was.
  if (v == nullptr || v->IsNull()) return fallback;
  return Long(key);
}

int32_t PacketFields::Int(std::string_view key) {
  const int64_t v = Long(key);
  // 3000000000 sent as a uint32 passes Long() but fails here, rather than wrapping to a negative
  // number.
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    Fail(key);
    return 0;
  }
  return static_cast<int32_t>(v);
}

std::string PacketFields::Text(std::string_view key) {
  const MsgPackValue* v = Find(key);
  if (v == nullptr) return {};
  if (const auto* s = v->Get<std::string>()) return *s;
  Fail(key);
  return {};
}
