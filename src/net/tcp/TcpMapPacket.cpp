#include "net/tcp/TcpMapPacket.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "net/wire/WireRead.h"

namespace {

constexpr int32_t key_session_id = Util::MakeHashCode("session_id");

}  // namespace

void TcpMapPacket::put(int32_t key, MsgPackValue value) {
  if (!param_map_) param_map_.emplace();
  if (!param_map_->emplace(key, std::move(value)).second) {
    throw std::invalid_argument(fmt::format("TcpMapPacket[{}] key is already present : {}", msg_id, key));
  }
}

const MsgPackValue* TcpMapPacket::find(int32_t key) const {
  if (!param_map_) return nullptr;
  auto it = param_map_->find(key);
  return it == param_map_->end() ? nullptr : &it->second;
}

const MsgPackValue& TcpMapPacket::value(int32_t key) const {
  const MsgPackValue* v = find(key);
  if (v == nullptr) throw std::out_of_range(fmt::format("TcpMapPacket[{}] has no key {}", msg_id, key));
  return *v;
}

void TcpMapPacket::ThrowKind(int32_t key, const MsgPackValue& v, const char* kind) {
  throw MsgPackCastError(fmt::format("TcpMapPacket key {} holds {}, not {}", key, v.KindName(), kind));
}

void TcpMapPacket::Pack(MsgPackWriter& w) const {
  if (!param_map_) {
    w.WriteMapHeader(0);
    return;
  }
  w.WriteMapHeader(param_map_->size());
  for (const auto& [key, v] : *param_map_) {
    w.WriteInt(key);
    MsgPackUtil::PackObject(w, v);
  }
}

void TcpMapPacket::Unpack(MsgPackReader& r) {
  const MsgPackToken& header = r.Take();
  if (header.kind != MsgPackTokenKind::MapHeader) wire::ThrowWrongValue(header, "map header");
  uint32_t n = header.size;
  // The map's storage is reused; whoever keeps an answer keeps a copy.
  if (param_map_) {
    param_map_->clear();
  } else {
    param_map_.emplace();
  }
  try {
    for (uint32_t i = 0; i < n; ++i) {
      int32_t key = r.ReadInt32Key();
      // The value is read straight into its entry.
      auto [it, fresh] = param_map_->try_emplace(key);
      if (!fresh) {
        // The repeated value is read first, so a malformed one still fails
        // for what it is.
        MsgPackUtil::UnpackByFormat(r);
        throw MsgPackFormatError(fmt::format("repeated key in map packet : {}", key));
      }
      msgpack_mapping::UnpackByFormatInto(r, it.value());
    }
  } catch (...) {
    // A failed read answers nothing, not the entries before the fault nor
    // the one it left half made.
    param_map_->clear();
    throw;
  }
}

std::string TcpMapPacket::printDebug(int32_t n) const {
  std::string text = fmt::format("[{0}] TcpMapPacket[{1}][{2}] {{\n", n, msg_id, _packet_size);
  if (param_map_) {
    for (const auto& [key, v] : *param_map_) {
      // The session id is a credential: it never goes to a log.
      std::string shown = key == key_session_id ? "***" : ValueText(v);
      fmt::format_to(std::back_inserter(text), "{} : {}\n", key, shown);
    }
  }
  text += "}";
  engine::Log("{}", text);
  return text;
}

bool operator==(const TcpMapPacket& a, const TcpMapPacket& b) {
  if (a.msg_id != b.msg_id) return false;
  // Compared by their bytes: values hold records by reference.
  msgpack::sbuffer ba, bb;
  MsgPackWriter wa(ba), wb(bb);
  a.Pack(wa);
  b.Pack(wb);
  return ba.size() == bb.size() && std::equal(ba.data(), ba.data() + ba.size(), bb.data());
}
