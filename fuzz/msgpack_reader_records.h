/*
 * Gives the reader fuzz target a typed reply that nests items, self-reading bodies, dictionaries
 * and further replies. Each record passes its wire names and member pointers to the visitor given
 * to MsgPackFields. The target calls Register once, before its first read, then compares two
 * packings of each accepted reply.
 */
#pragma once
// Record classes for the MessagePack reader fuzz target: every kind of field
// the mapping reads, nested records, a record that reads its own body and a
// record that holds arrays of itself.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/msgpack/MsgPackUtil.h"

namespace msgpack_fuzz {

struct FuzzItem {
  int32_t id = 0;
  std::string name;
  // The target compares packed bytes, not values, so a NaN here does not count as a mismatch by
  // itself.
  double weight = 0;
  float scale = 0;
  std::vector<int32_t> levels;
  Util::DateTime when{};
  // Narrow on purpose of range: 70000 does not fit here, nor 200 in tiny.
  uint16_t small = 0;
  int8_t tiny = 0;
  uint64_t big = 0;

  static constexpr std::string_view msgpack_name = "FuzzItem";
  static void MsgPackFields(auto& f) {
    f("id", &FuzzItem::id);
    f("name", &FuzzItem::name);
    f("weight", &FuzzItem::weight);
    f("scale", &FuzzItem::scale);
    f("levels", &FuzzItem::levels);
    f("when", &FuzzItem::when);
    f("small", &FuzzItem::small);
    f("tiny", &FuzzItem::tiny);
    f("big", &FuzzItem::big);
  }
};

struct FuzzPacked : CustomSerializer {
  int32_t id = 0;
  std::string text;

  static constexpr std::string_view msgpack_name = "FuzzPacked";
  static void MsgPackFields(auto& f) { f("id", &FuzzPacked::id); }
  // Writes two bare values with no header of its own, so Unpack must read id and then text in this
  // same order.
  void Pack(MsgPackWriter& w) const override {
    w.WriteInt(id);
    w.WriteString(text);
  }
  void Unpack(MsgPackReader& r) override {
    MsgPackUtil::UnpackObject(r, id);
    MsgPackUtil::UnpackObject(r, text);
  }
};

struct FuzzReply {
  int64_t user = 0;
  bool ok = false;
  std::vector<FuzzItem> items;
  std::optional<FuzzItem> best;
  MsgPackDictionary<int32_t, MsgPackValue> param_map;
  MsgPackDictionary<std::string, int32_t> counts;
  std::vector<FuzzPacked> packed;
  // A vector may be declared over the still incomplete FuzzReply; an optional of it could not.
  std::vector<FuzzReply> children;
  std::optional<std::vector<std::string>> tags;

  static constexpr std::string_view msgpack_name = "FuzzReply";
  static void MsgPackFields(auto& f) {
    f("user", &FuzzReply::user);
    f("ok", &FuzzReply::ok);
    f("items", &FuzzReply::items);
    f("best", &FuzzReply::best);
    f("param_map", &FuzzReply::param_map);
    f("counts", &FuzzReply::counts);
    f("packed", &FuzzReply::packed);
    f("children", &FuzzReply::children);
    f("tags", &FuzzReply::tags);
  }
};

inline void Register() {
  MsgPackReflectionCache::Register<FuzzItem>();
  MsgPackReflectionCache::Register<FuzzPacked>();
  MsgPackReflectionCache::Register<FuzzReply>();
  MsgPackReflectionCache::RegisterDictionary<int32_t, MsgPackValue>();
  MsgPackReflectionCache::RegisterDictionary<std::string, int32_t>();
  // No field above has this dictionary type, unlike the two before it.
  MsgPackReflectionCache::RegisterDictionary<std::string, MsgPackValue>();
}

}  // namespace msgpack_fuzz
