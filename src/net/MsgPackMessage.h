#pragma once
// One game-server message: a map from 31-hashed key names to values, kept in
// the order the entries were put, which is the order they are written in.
// Requests are built by putting values under names, replies read back under
// the same names; the names themselves never travel.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <tsl/ordered_map.h>

#include "foundation/Util.h"

class MsgPackMessage;
class MsgPackValue;
using MsgPackList = std::vector<MsgPackValue>;

// A read that the message cannot answer: no "result", a value of another
// kind than asked for.
class MsgPackMessageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bytes that are not a message as the object mapping writes it.
class MsgPackMessageFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value of a message. Arrays read from the wire are lists of values;
// arrays put by a builder keep their element type.
class MsgPackValue {
 public:
  using Storage = std::variant<std::nullptr_t, int32_t, uint32_t, int64_t, bool, float, double, std::string,
                               Util::DateTime, std::vector<int32_t>, std::vector<std::string>,
                               std::shared_ptr<MsgPackList>, std::shared_ptr<MsgPackMessage>>;

  MsgPackValue() : storage_(nullptr) {}
  template <class T>
    requires std::is_constructible_v<Storage, T&&>
  MsgPackValue(T&& v) : storage_(std::forward<T>(v)) {}
  MsgPackValue(const char* text) : storage_(std::string(text == nullptr ? "" : text)) {}

  const Storage& storage() const { return storage_; }
  template <class T>
  const T* get_if() const {
    return std::get_if<T>(&storage_);
  }
  bool is_null() const { return std::holds_alternative<std::nullptr_t>(storage_); }
  // Debug text of the value (strings in double quotes).
  std::string ToString() const;

 private:
  Storage storage_;
};

class MsgPackMessage {
 public:
  using Map = tsl::ordered_map<int32_t, MsgPackValue>;

  virtual ~MsgPackMessage() = default;

  // A request of that operation ("message_id").
  static std::shared_ptr<MsgPackMessage> createReq(int32_t message_id);
  // A reply made by the client itself: "result", then "error_message"
  // (null when none is given).
  static std::shared_ptr<MsgPackMessage> createFail(int32_t error_code, std::optional<std::string> error_message);

  // Adds an entry; a key already present throws std::invalid_argument.
  void put(int32_t key, MsgPackValue value);
  void put(std::string_view name, MsgPackValue value);

  // Null when absent.
  const MsgPackValue* get(int32_t key) const;
  const MsgPackValue* get(std::string_view name) const;
  bool contains(int32_t key) const;
  bool contains(std::string_view name) const;
  void remove(int32_t key);

  // int32 widened, int64 as it is; anything else 0. Never throws.
  int64_t getLong(int32_t key) const;
  int64_t getLong(std::string_view name) const;
  // The entry must be an int64 of Unix milliseconds.
  Util::DateTime getDateTime(std::string_view name) const;

  // "result" must hold an int32.
  bool succeeded() const;
  bool failed() const { return !succeeded(); }
  int32_t error_code() const;
  // None when absent (or null); a value that is not text throws.
  std::optional<std::string> error_message() const;

  // Entries in put order; null before the first put.
  const Map* param_map() const { return param_map_.get(); }

  virtual std::string ToString() const;

  // The wire form: the class map of the object mapping with its one field
  // `param_map`.
  std::vector<uint8_t> Write() const;
  // Reads a whole message; malformed bytes throw MsgPackMessageFormatError.
  static std::shared_ptr<MsgPackMessage> Read(std::span<const uint8_t> bytes);

  static const int32_t class_name_hash;

 private:
  std::unique_ptr<Map> param_map_;
};
