#pragma once
// A key-value match-server message: one map from the 31-hashes of field
// names to values, in the order they were put (the names never travel).
// Numbers keep the width they came in: a value sent as a 64-bit integer is
// a long and does not read as an int.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/msgpack/MsgPackUtil.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "foundation/util/Util.h"
#include "net/tcp/TcpMessage.h"

// A read the packet cannot answer: a missing key (std::out_of_range) or a
// value of another kind (MsgPackCastError) are the two.
class TcpMapPacket : public TcpMessage {
 public:
  using Map = MsgPackDictionary<int32_t, MsgPackValue>;

  TcpMapPacket() = default;
  explicit TcpMapPacket(int32_t id) : msg_id(id) {}

  // A new packet outside the pools.
  static std::unique_ptr<TcpMapPacket> create(int32_t id) { return std::make_unique<TcpMapPacket>(id); }

  int32_t msg_id = 0;

  int32_t getID() const override { return msg_id; }
  void setID(int32_t id) override { msg_id = id; }
  const char* ClassName() const override { return "TcpMapPacket"; }
  // A map header, then key int and value per entry in put order.
  void Pack(MsgPackWriter& w) const override;
  // Replaces the map. A binary or extension value, a repeated key or an
  // unregistered record class fails the read, which leaves the map empty.
  void Unpack(MsgPackReader& r) override;
  // Empties the map, keeping its storage.
  void Reset() override {
    if (param_map_) param_map_->clear();
  }

  // Adds an entry; a key already present throws std::invalid_argument.
  void put(int32_t key, MsgPackValue value);
  void put(std::string_view name, MsgPackValue value) { put(Util::MakeHashCode(name), std::move(value)); }
  // A list of records, as the mapping's typed array of their class.
  template <MsgPackRecord R>
  void put(int32_t key, const std::vector<R>& list);
  template <MsgPackRecord R>
  void put(std::string_view name, const std::vector<R>& list) {
    put(Util::MakeHashCode(name), list);
  }
  // A list of ints, longs or strings, as a plain array.
  template <class T>
    requires std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, std::string>
  void put(int32_t key, const std::vector<T>& list) {
    auto array = std::make_shared<MsgPackArray>();
    array->kind = MsgPackValue(T{}).storage().index();
    array->items.reserve(list.size());
    for (const T& v : list) array->items.emplace_back(v);
    put(key, MsgPackValue(std::move(array)));
  }
  template <class T>
    requires std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, std::string>
  void put(std::string_view name, const std::vector<T>& list) {
    put(Util::MakeHashCode(name), list);
  }
  template <MsgPackRecord R>
  void put(int32_t key, const R& record) {
    MsgPackReflectionCache::Register<R>();
    put(key, MsgPackValue::Record(std::make_shared<R>(record)));
  }
  template <MsgPackRecord R>
  void put(std::string_view name, const R& record) {
    put(Util::MakeHashCode(name), record);
  }

  bool contains(int32_t key) const { return find(key) != nullptr; }
  bool contains(std::string_view name) const { return contains(Util::MakeHashCode(name)); }

  // The value under the key as a T. Numbers and bools must be exactly T
  // (int32_t, int64_t, float, double, bool); strings, record lists, number
  // and string lists and records are converted (null gives the empty value).
  template <class T>
  T get(int32_t key) const;
  template <class T>
  T get(std::string_view name) const {
    return get<T>(Util::MakeHashCode(name));
  }
  // The raw value; throws when missing.
  const MsgPackValue& value(int32_t key) const;

  // The int under "result".
  int32_t getResult() const { return get<int32_t>("result"); }

  // Logs "[n] TcpMapPacket[id][size] {" then "key : value" per entry and
  // "}"; returns the text. The session id is printed as "***".
  std::string printDebug(int32_t n) const;

  // Entries in put order; null before the first put or read.
  const Map* param_map() const { return param_map_ ? &*param_map_ : nullptr; }

  friend bool operator==(const TcpMapPacket& a, const TcpMapPacket& b);

 private:
  const MsgPackValue* find(int32_t key) const;
  [[noreturn]] static void ThrowKind(int32_t key, const MsgPackValue& v, const char* kind);

  template <class T>
  static T ConvertScalar(int32_t key, const MsgPackValue& v, const char* kind) {
    if (const T* p = v.Get<T>()) return *p;
    ThrowKind(key, v, kind);
  }

  std::optional<Map> param_map_;
};

template <MsgPackRecord R>
void TcpMapPacket::put(int32_t key, const std::vector<R>& list) {
  MsgPackReflectionCache::Register<R>();
  auto array = std::make_shared<MsgPackArray>();
  array->kind = MsgPackValue::Storage(MsgPackRecordRef{}).index();
  array->record_entry = &msgpack_mapping::RequireEntry<R>();
  array->items.reserve(list.size());
  for (const R& r : list) array->items.push_back(MsgPackValue::Record(std::make_shared<R>(r)));
  put(key, MsgPackValue(std::move(array)));
}

namespace tcp_map_packet_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace tcp_map_packet_detail

template <class T>
T TcpMapPacket::get(int32_t key) const {
  const MsgPackValue& v = value(key);
  if constexpr (std::is_same_v<T, int32_t>) {
    return ConvertScalar<int32_t>(key, v, "Int32");
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return ConvertScalar<int64_t>(key, v, "Int64");
  } else if constexpr (std::is_same_v<T, float>) {
    return ConvertScalar<float>(key, v, "Single");
  } else if constexpr (std::is_same_v<T, double>) {
    return ConvertScalar<double>(key, v, "Double");
  } else if constexpr (std::is_same_v<T, bool>) {
    return ConvertScalar<bool>(key, v, "Boolean");
  } else if constexpr (std::is_same_v<T, MsgPackValue>) {
    return v;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (v.IsNull()) return {};
    return ConvertScalar<std::string>(key, v, "String");
  } else if constexpr (tcp_map_packet_detail::IsSharedPtr<T>::value) {
    return v.AsRecord<typename T::element_type>();
  } else if constexpr (tcp_map_packet_detail::IsVector<T>::value) {
    using E = typename T::value_type;
    T out;
    if (v.IsNull()) return out;
    const MsgPackArray* a = v.AsArray();
    if (a == nullptr) ThrowKind(key, v, "Array");
    out.reserve(a->items.size());
    for (const MsgPackValue& item : a->items) {
      if constexpr (MsgPackRecord<E>) {
        std::shared_ptr<E> r = item.AsRecord<E>();
        out.push_back(r ? *r : E{});
      } else if constexpr (std::is_same_v<E, int64_t>) {
        if (const int32_t* i = item.Get<int32_t>()) {
          out.push_back(*i);
        } else {
          out.push_back(ConvertScalar<int64_t>(key, item, "Int64[]"));
        }
      } else {
        out.push_back(ConvertScalar<E>(key, item, "array element"));
      }
    }
    return out;
  } else {
    static_assert(sizeof(T) == 0, "no such kind in a map packet");
  }
}
