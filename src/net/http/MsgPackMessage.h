#pragma once
// One game-server message: a map from 31-hashed key names to values, kept in
// the order the entries were put, which is the order they are written in.
// Requests are built by putting values under names, replies read back under
// the same names; the names themselves never travel.
//
// On the wire it is a record of the object mapping whose one field,
// `param_map`, is an Int32 -> Object dictionary (nil until the first put).

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/msgpack/MsgPackUtil.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "foundation/util/Util.h"

// A read that the message cannot answer: no "result", a value of another
// kind than asked for.
class MsgPackMessageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MsgPackMessage {
 public:
  using Map = MsgPackDictionary<int32_t, MsgPackValue>;

  static constexpr std::string_view msgpack_name = "MsgPackMessage";
  static void MsgPackFields(auto& f) { f("param_map", &MsgPackMessage::param_map_); }
  // Registers the message and the dictionary kinds it carries with the
  // object mapping; main thread, before the first call (repeats are no-ops).
  static void RegisterTypes();

  virtual ~MsgPackMessage() = default;

  // A request of that operation ("message_id").
  static std::shared_ptr<MsgPackMessage> createReq(int32_t message_id);
  // A reply made by the client itself: "result", then "error_message"
  // (null when none is given).
  static std::shared_ptr<MsgPackMessage> createFail(int32_t error_code, std::optional<std::string> error_message);

  // Adds an entry; a key already present throws std::invalid_argument.
  void put(int32_t key, MsgPackValue value);
  void put(std::string_view name, MsgPackValue value) { put(Util::MakeHashCode(name), std::move(value)); }
  // Kinds that travel in another form: a date-time as Unix milliseconds, an
  // unsigned value in the unsigned form, lists as arrays, a message as a record.
  template <class K>
  void put(K key, Util::DateTime value) {
    put(key, MsgPackValue(Util::UnixTimestampFromDateTime(value)));
  }
  template <class K, std::same_as<uint32_t> U>
  void put(K key, U value) {
    put(key, MsgPackValue(value));
  }
  template <class K>
  void put(K key, const std::vector<int32_t>& values) {
    put(key, List(values));
  }
  template <class K>
  void put(K key, const std::vector<std::string>& values) {
    put(key, List(values));
  }
  template <class K>
  void put(K key, std::shared_ptr<MsgPackMessage> message) {
    RegisterTypes();
    put(key, MsgPackValue::Record(std::move(message)));
  }

  // Null when absent.
  const MsgPackValue* get(int32_t key) const;
  const MsgPackValue* get(std::string_view name) const { return get(Util::MakeHashCode(name)); }
  bool contains(int32_t key) const { return get(key) != nullptr; }
  bool contains(std::string_view name) const { return get(name) != nullptr; }
  void remove(int32_t key);

  // int32 widened, int64 as it is; anything else 0. Never throws.
  int64_t getLong(int32_t key) const;
  int64_t getLong(std::string_view name) const { return getLong(Util::MakeHashCode(name)); }
  // The entry must be an int64 of Unix milliseconds.
  Util::DateTime getDateTime(std::string_view name) const;
  // A nested message; null when absent or null.
  std::shared_ptr<MsgPackMessage> getMessage(std::string_view name) const;

  // "result" must hold an int32.
  bool succeeded() const;
  bool failed() const { return !succeeded(); }
  int32_t error_code() const;
  // None when absent (or null); a value that is not text throws.
  std::optional<std::string> error_message() const;

  // Entries in put order; null before the first put.
  const Map* param_map() const { return param_map_ ? &*param_map_ : nullptr; }

  // Text for the debug log. The values of the player's secrets (session id,
  // device and account ids, push tokens, store receipts and keys, link codes,
  // e-mail addresses) show as "***", in nested messages too.
  virtual std::string ToString() const;

  // The wire form.
  std::vector<uint8_t> Write() const;
  // Reads a whole message; malformed bytes throw the object mapping's errors
  // (MsgPackFormatError ...).
  static std::shared_ptr<MsgPackMessage> Read(std::span<const uint8_t> bytes);

 private:
  template <class T>
  static MsgPackValue List(const std::vector<T>& values) {
    auto array = std::make_shared<MsgPackArray>();
    array->kind = MsgPackValue(T{}).storage().index();
    array->items.reserve(values.size());
    for (const auto& v : values) array->items.emplace_back(v);
    return MsgPackValue(std::move(array));
  }

  std::optional<Map> param_map_;
};

// Debug text of a value (strings in double quotes).
std::string ValueText(const MsgPackValue& value);
