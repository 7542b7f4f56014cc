// The wire form of a message: the object mapping's class map with the
// class-name pair first and one field, `param_map`, written as
// ["Int32", "Object", [keys...], [values...]].
#include <limits>

#include <fmt/format.h>
#include <msgpack.hpp>

#include "net/MsgPackMessage.h"

namespace {

// The two field names of the class map travel as hashes, as entry keys do. Writer and reader share
// these constants.
const int32_t kClassNameKey = Util::MakeHashCode("custom_class_name");
const int32_t kParamMapKey = Util::MakeHashCode("param_map");

using Packer = msgpack::packer<msgpack::sbuffer>;

// MessagePack length headers hold at most 32 bits, so a longer size throws rather than being cut
// to a wrong count.
uint32_t Length(size_t n) {
  if (n > std::numeric_limits<uint32_t>::max()) throw std::length_error("MessagePack length over 32 bits");
  return static_cast<uint32_t>(n);
}

// Integers in the smallest signed form, as the object mapping writes them.
void PackInt(Packer& p, int64_t v) {
  // 0 to 127 and -32 to -1 take a single byte with no separate type byte. Everything else gets the
  // narrowest signed width: 200 is above 127, so it goes out as an int16 in three bytes.
  if (v >= 0 && v <= 127) {
    p.pack_uint8(static_cast<uint8_t>(v));
  } else if (v >= -32 && v < 0) {
    p.pack_int8(static_cast<int8_t>(v));
  } else if (v >= INT8_MIN && v <= INT8_MAX) {
    // The pack_fix calls write exactly the width they name. The plain pack_int calls choose a form
    // themselves and would write 200 as an unsigned 8-bit integer.
    p.pack_fix_int8(static_cast<int8_t>(v));
  } else if (v >= INT16_MIN && v <= INT16_MAX) {
    p.pack_fix_int16(static_cast<int16_t>(v));
  } else if (v >= INT32_MIN && v <= INT32_MAX) {
    p.pack_fix_int32(static_cast<int32_t>(v));
  } else {
    p.pack_fix_int64(v);
  }
}

// Strings never take the 8-bit header.
void PackString(Packer& p, std::string_view s) {
  // The v4 header goes from the short form, up to 31 bytes, straight to a 16-bit length, so a
  // 40-byte string gets a three-byte header.
  p.pack_v4raw(Length(s.size()));
  p.pack_v4raw_body(s.data(), Length(s.size()));
}

// Declared ahead because values and messages nest: PackValue calls it for a message held as a
// value, and it calls PackValue for its entries.
void PackMessage(Packer& p, const MsgPackMessage& message);

void PackValue(Packer& p, const MsgPackValue& value) {
  std::visit(
      [&p](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
          p.pack_nil();
        } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) {
          PackInt(p, v);
        } else if constexpr (std::is_same_v<V, uint32_t>) {
          // Unlike the signed types this takes an unsigned form. The reader has no uint32 result,
          // so the value comes back as an int32.
          p.pack_uint32(v);
        } else if constexpr (std::is_same_v<V, bool>) {
          v ? p.pack_true() : p.pack_false();
        } else if constexpr (std::is_same_v<V, float>) {
          p.pack_float(v);
        } else if constexpr (std::is_same_v<V, double>) {
          p.pack_double(v);
        } else if constexpr (std::is_same_v<V, std::string>) {
          PackString(p, v);
        } else if constexpr (std::is_same_v<V, Util::DateTime>) {
          PackInt(p, Util::UnixTimestampFromDateTime(v));
        } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
          p.pack_array(Length(v.size()));
          for (int32_t i : v) PackInt(p, i);
        } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
          p.pack_array(Length(v.size()));
          for (const auto& s : v) PackString(p, s);
        } else if constexpr (std::is_same_v<V, std::shared_ptr<MsgPackList>>) {
          // A null pointer still writes one nil, which keeps the number of items equal to the
          // count already written for the enclosing array. The void() keeps the lambda's return
          // type void in every branch.
          if (!v) return p.pack_nil(), void();
          p.pack_array(Length(v->size()));
          for (const auto& item : *v) PackValue(p, item);
        } else if constexpr (std::is_same_v<V, std::shared_ptr<MsgPackMessage>>) {
          if (!v) return p.pack_nil(), void();
          PackMessage(p, *v);
        }
      },
      value.storage());
}

void PackMessage(Packer& p, const MsgPackMessage& message) {
  // The class-name pair has to come first, because ReadMessage looks for it at index 0 and for the
  // parameters at index 1.
  p.pack_map(2);
  PackInt(p, kClassNameKey);
  PackInt(p, MsgPackMessage::class_name_hash);
  PackInt(p, kParamMapKey);
  const auto* map = message.param_map();
  // A map never created and one emptied by remove are written alike, as nil; both read back as a
  // message without a map.
  if (map == nullptr || map->empty()) {
    p.pack_nil();
    return;
  }
  p.pack_array(4);
  PackString(p, "Int32");
  PackString(p, "Object");
  // Keys and values go into two parallel arrays, matched by position, so both loops must walk the
  // map in the same order. Entries 5 = true and 9 = "a" become [5, 9] and [true, "a"].
  p.pack_array(Length(map->size()));
  for (const auto& entry : *map) PackInt(p, entry.first);
  p.pack_array(Length(map->size()));
  for (const auto& entry : *map) PackValue(p, entry.second);
}

[[noreturn]] void Fail(const std::string& what) { throw MsgPackMessageFormatError(what); }

// Accepts a 32-bit key in signed or unsigned form, since a negative hash may arrive as its
// unsigned bit pattern: 0xffffffff becomes -1. Anything wider is refused rather than cut.
int32_t AsKey(const msgpack::object& o) {
  if (o.type == msgpack::type::POSITIVE_INTEGER && o.via.u64 <= 0xffffffffu) {
    return static_cast<int32_t>(static_cast<uint32_t>(o.via.u64));
  }
  if (o.type == msgpack::type::NEGATIVE_INTEGER && o.via.i64 >= INT32_MIN) return static_cast<int32_t>(o.via.i64);
  Fail("invalid key format");
}

std::shared_ptr<MsgPackMessage> ReadMessage(const msgpack::object& o);

// Values by their wire form: integers of 32 bits or fewer are int32 (an
// unsigned one above the int32 range wraps), wider ones int64.
MsgPackValue ReadValue(const msgpack::object& o) {
  switch (o.type) {
    case msgpack::type::NIL: return MsgPackValue();
    case msgpack::type::BOOLEAN: return MsgPackValue(o.via.boolean);
    case msgpack::type::POSITIVE_INTEGER:
      // The value decides, not the width it was sent in: 5 in a 64-bit integer is still an int32.
      // 3000000000 fits 32 bits unsigned and becomes -1294967296.
      if (o.via.u64 <= 0xffffffffu) return MsgPackValue(static_cast<int32_t>(static_cast<uint32_t>(o.via.u64)));
      return MsgPackValue(static_cast<int64_t>(o.via.u64));
    case msgpack::type::NEGATIVE_INTEGER:
      if (o.via.i64 >= INT32_MIN) return MsgPackValue(static_cast<int32_t>(o.via.i64));
      return MsgPackValue(o.via.i64);
    case msgpack::type::FLOAT32: return MsgPackValue(static_cast<float>(o.via.f64));
    case msgpack::type::FLOAT64: return MsgPackValue(o.via.f64);
    case msgpack::type::STR: return MsgPackValue(std::string(o.via.str.ptr, o.via.str.size));
    case msgpack::type::ARRAY: {
      auto list = std::make_shared<MsgPackList>();
      list->reserve(o.via.array.size);
      for (uint32_t i = 0; i < o.via.array.size; ++i) list->push_back(ReadValue(o.via.array.ptr[i]));
      return MsgPackValue(std::move(list));
    }
    // A nested map has to be a complete message with the same class header; a plain map is
    // refused.
    case msgpack::type::MAP: return MsgPackValue(ReadMessage(o));
    default: Fail(fmt::format("unsupport format type : {}", static_cast<int>(o.type)));
  }
}

// Checks the layout PackMessage writes, step by step, then fills a new message through put, so
// entries keep their wire order. Any mismatch throws and no partly filled message gets out.
std::shared_ptr<MsgPackMessage> ReadMessage(const msgpack::object& o) {
  if (o.type != msgpack::type::MAP) Fail("message is not a map");
  const auto& map = o.via.map;
  // The size is tested before the first pair is touched, and the count of 2 below before the
  // second, so no index runs past the map.
  if (map.size == 0 || AsKey(map.ptr[0].key) != kClassNameKey) Fail("unsupport map format");
  if (AsKey(map.ptr[0].val) != MsgPackMessage::class_name_hash) Fail("unsupport map format");
  if (map.size != 2) Fail(fmt::format("invalid field count : {}", map.size));
  if (AsKey(map.ptr[1].key) != kParamMapKey) Fail("unknown field of MsgPackMessage");
  auto message = std::make_shared<MsgPackMessage>();
  const msgpack::object& params = map.ptr[1].val;
  if (params.type == msgpack::type::NIL) return message;
  if (params.type != msgpack::type::ARRAY || params.via.array.size != 4) Fail("invalid dictionary format");
  const msgpack::object* parts = params.via.array.ptr;
  // Both parts must be arrays of equal length, because the loop below uses one index for the two.
  if (parts[2].type != msgpack::type::ARRAY || parts[3].type != msgpack::type::ARRAY ||
      parts[2].via.array.size != parts[3].via.array.size) {
    Fail("invalid dictionary format");
  }
  for (uint32_t i = 0; i < parts[2].via.array.size; ++i) {
    // put reports a repeated key as std::invalid_argument; it is turned into the format error that
    // callers of Read expect. A Fail from a nested value is a runtime_error and passes through
    // unchanged.
    try {
      message->put(AsKey(parts[2].via.array.ptr[i]), ReadValue(parts[3].via.array.ptr[i]));
    } catch (const std::invalid_argument& e) {
      Fail(e.what());
    }
  }
  return message;
}

}  // namespace

std::vector<uint8_t> MsgPackMessage::Write() const {
  msgpack::sbuffer buffer;
  Packer packer(buffer);
  PackMessage(packer, *this);
  return std::vector<uint8_t>(buffer.data(), buffer.data() + buffer.size());
}

std::shared_ptr<MsgPackMessage> MsgPackMessage::Read(std::span<const uint8_t> bytes) {
  // No count from the input may claim more than the bytes there are, so
  // nothing is sized from a forged header.
  size_t n = bytes.size();
  // The limits cover array, map, string, binary and extension sizes in that order, then nesting
  // depth. The depth of 128 also bounds the recursion between ReadValue and ReadMessage.
  msgpack::unpack_limit limit(n, n, n, n, n, 128);
  msgpack::object_handle handle;
  try {
    handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), n, nullptr, nullptr, limit);
  } catch (const std::exception& e) {
    Fail(fmt::format("unreadable message : {}", e.what()));
  }
  // The parsed objects belong to the handle, so it must outlive this call. ReadMessage copies
  // strings and numbers out, and the returned message does not depend on it.
  return ReadMessage(handle.get());
}
