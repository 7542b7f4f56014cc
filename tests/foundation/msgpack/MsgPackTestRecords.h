/*
 * Gives the mapping tests their sample records, the byte helpers and the shared wire fragments. A
 * record names itself through msgpack_name and, unless it has no fields, lists its members by
 * calling a visitor in MsgPackFields. RegisterAll puts the records and their dictionary types into
 * the static MsgPackReflectionCache, and must run before Packed is given a record. A test then
 * compares the bytes from Packed with bytes that Hex builds from readable text.
 */
#pragma once
// Record classes shared by the MessagePack mapping tests.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/msgpack/MsgPackUtil.h"

namespace msgpack_test {

struct Empty {
  static constexpr std::string_view msgpack_name = "Empty";
};

// The request and reply container of the game-server protocol.
struct MsgPackMessage {
  MsgPackDictionary<int32_t, MsgPackValue> param_map;

  static constexpr std::string_view msgpack_name = "MsgPackMessage";
  // The visitor gets a name and a member pointer. The name is hashed into the key on the wire and
  // the call order sets the field order, so renaming or reordering changes the golden bytes.
  static void MsgPackFields(auto& f) { f("param_map", &MsgPackMessage::param_map); }
};

struct CardInfo {
  int32_t card_id = 0;
  std::optional<std::string> name;
  std::vector<int32_t> levels;

  static constexpr std::string_view msgpack_name = "CardInfo";
  static void MsgPackFields(auto& f) {
    f("card_id", &CardInfo::card_id);
    f("name", &CardInfo::name);
    f("levels", &CardInfo::levels);
  }
};

// One field of every scalar kind, and nested records.
struct Kinds {
  int8_t i8 = 0;
  uint8_t u8 = 0;
  int16_t i16 = 0;
  uint16_t u16 = 0;
  // Goes out as an unsigned integer, not as text: 0x263a becomes cd 26 3a.
  char16_t ch = 0;
  int32_t i32 = 0;
  uint32_t u32 = 0;
  int64_t i64 = 0;
  uint64_t u64 = 0;
  bool flag = false;
  float f32 = 0;
  double f64 = 0;
  std::string text;
  Util::DateTime when{};
  std::vector<CardInfo> cards;
  std::optional<CardInfo> best;
  // Written as an array of small integers, unlike SelfPacked::blob, which goes through
  // WriteBinary.
  std::vector<uint8_t> bytes;

  static constexpr std::string_view msgpack_name = "Kinds";
  static void MsgPackFields(auto& f) {
    f("i8", &Kinds::i8);
    f("u8", &Kinds::u8);
    f("i16", &Kinds::i16);
    f("u16", &Kinds::u16);
    f("ch", &Kinds::ch);
    f("i32", &Kinds::i32);
    f("u32", &Kinds::u32);
    f("i64", &Kinds::i64);
    f("u64", &Kinds::u64);
    f("flag", &Kinds::flag);
    f("f32", &Kinds::f32);
    f("f64", &Kinds::f64);
    f("text", &Kinds::text);
    f("when", &Kinds::when);
    f("cards", &Kinds::cards);
    f("best", &Kinds::best);
    f("bytes", &Kinds::bytes);
  }
};

// Read-only kinds: IntFloat cannot be written.
struct Rated {
  IntFloat rate;
  int32_t level = 7;  // a non-zero default, kept by a field the data leaves out

  static constexpr std::string_view msgpack_name = "Rated";
  static void MsgPackFields(auto& f) {
    f("rate", &Rated::rate);
    f("level", &Rated::level);
  }
};

// A derived record lists its base's fields too.
struct CardInfoEx : CardInfo {
  int32_t grade = 0;

  static constexpr std::string_view msgpack_name = "CardInfoEx";
  static void MsgPackFields(auto& f) {
    // Base fields come first, so the order is card_id, name, levels, grade. The visitor therefore
    // also receives pointers to members of CardInfo.
    CardInfo::MsgPackFields(f);
    f("grade", &CardInfoEx::grade);
  }
};

// Writes its own body: its id and a blob.
struct SelfPacked : CustomSerializer {
  int32_t id = 0;
  std::vector<uint8_t> blob;

  static constexpr std::string_view msgpack_name = "SelfPacked";
  static void MsgPackFields(auto& f) {
    // Pack does not use this list, but its length still counts in the header: two fields and the
    // class pair announce 3.
    f("id", &SelfPacked::id);
    f("blob", &SelfPacked::blob);
  }
  // The body has no keys or count, so Unpack must read the same values in the same order: id, then
  // blob.
  void Pack(MsgPackWriter& w) const override {
    w.WriteInt(id);
    w.WriteBinary(blob);
  }
  void Unpack(MsgPackReader& r) override {
    MsgPackUtil::UnpackObject(r, id);
    MsgPackToken t = r.Read();
    // The kind is checked before data and size are used. On a throw, id already holds the value
    // just read.
    if (t.kind != MsgPackTokenKind::Binary) throw MsgPackFormatError("is not binary");
    blob.assign(t.data, t.data + t.size);
  }
};

struct DictHolder {
  MsgPackDictionary<std::string, int32_t> counts;
  MsgPackDictionary<std::string, MsgPackValue> extras;

  static constexpr std::string_view msgpack_name = "DictHolder";
  static void MsgPackFields(auto& f) {
    f("counts", &DictHolder::counts);
    f("extras", &DictHolder::extras);
  }
};

// Dictionary types are registered by key and value type, apart from the records that hold them.
// The three pairs here are those used by MsgPackMessage and DictHolder.
inline void RegisterAll() {
  MsgPackReflectionCache::Register<Empty>();
  MsgPackReflectionCache::Register<MsgPackMessage>();
  MsgPackReflectionCache::Register<CardInfo>();
  MsgPackReflectionCache::Register<Kinds>();
  MsgPackReflectionCache::Register<Rated>();
  MsgPackReflectionCache::Register<CardInfoEx>();
  MsgPackReflectionCache::Register<SelfPacked>();
  MsgPackReflectionCache::Register<DictHolder>();
  MsgPackReflectionCache::RegisterDictionary<std::string, int32_t>();
  MsgPackReflectionCache::RegisterDictionary<int32_t, MsgPackValue>();
  MsgPackReflectionCache::RegisterDictionary<std::string, MsgPackValue>();
}

// Copies the content, so the result outlives the buffer.
inline std::vector<uint8_t> Bytes(const msgpack::sbuffer& b) {
  auto* p = reinterpret_cast<const uint8_t*>(b.data());
  return {p, p + b.size()};
}

template <class T>
std::vector<uint8_t> Packed(const T& value) {
  msgpack::sbuffer out;
  MsgPackUtil::Pack(out, value);
  return Bytes(out);
}

// "d2 e0 6c" -> bytes; spaces are ignored.
inline std::vector<uint8_t> Hex(std::string_view hex) {
  std::vector<uint8_t> out;
  int nibbles = 0;
  uint8_t byte = 0;
  for (char c : hex) {
    // Only lower-case digits count; an upper-case letter is skipped just like a space.
    int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (v < 0) continue;
    // For "d2" this gives 13, then 13 * 16 + 2 = 210.
    byte = static_cast<uint8_t>(byte * 16 + v);
    if (++nibbles % 2 == 0) {
      out.push_back(byte);
      byte = 0;
    }
  }
  return out;
}

inline std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Wire pieces used in several tests.
inline const char* const kClassKey = "d2 e06c9e80";
// The byte d2 opens a big-endian 32-bit signed integer. A sequence of records uses the array,
// fields and data keys in that order, while a single record starts with the class key.
inline const char* const kArrayKey = "d2 e3a1e8e6";
inline const char* const kFieldsKey = "d2 7591c254";
inline const char* const kDataKey = "d2 900e630e";

}  // namespace msgpack_test
