/*
 * Builds, queries and prints messages whose entries are found by the hash of their name. The name
 * overloads hash and pass on to the key overloads, and the typed readers are built on get,
 * differing in how they treat a missing or mistyped entry: getLong falls back to 0, while
 * getDateTime and error_code throw. The map is created by the first put, so each reader must cope
 * with there being none. Printing recurses between messages and values.
 */
#include "net/MsgPackMessage.h"

#include <fmt/format.h>

#include "net/NetConst.h"

const int32_t MsgPackMessage::class_name_hash = Util::MakeHashCode("MsgPackMessage");

std::shared_ptr<MsgPackMessage> MsgPackMessage::createReq(int32_t message_id) {
  auto message = std::make_shared<MsgPackMessage>();
  message->put(NetConst::Message_ID, message_id);
  return message;
}

std::shared_ptr<MsgPackMessage> MsgPackMessage::createFail(int32_t error_code,
                                                           std::optional<std::string> error_message) {
  auto message = std::make_shared<MsgPackMessage>();
  message->put(NetConst::Message_Result, error_code);
  if (error_message) {
    message->put(NetConst::Message_ErrorMessage, std::move(*error_message));
  } else {
    message->put(NetConst::Message_ErrorMessage, MsgPackValue());
  }
  return message;
}

void MsgPackMessage::put(int32_t key, MsgPackValue value) {
  if (!param_map_) param_map_ = std::make_unique<Map>();
  // emplace leaves a present key untouched, so the first value survives the throw. Two names with
  // equal hashes collide here too. To replace a value, remove it first; the new one then goes to
  // the end of the order.
  if (!param_map_->emplace(key, std::move(value)).second) {
    throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", key));
  }
}

void MsgPackMessage::put(std::string_view name, MsgPackValue value) { put(Util::MakeHashCode(name), std::move(value)); }

const MsgPackValue* MsgPackMessage::get(int32_t key) const {
  if (!param_map_) return nullptr;
  auto it = param_map_->find(key);
  return it == param_map_->end() ? nullptr : &it->second;
}

const MsgPackValue* MsgPackMessage::get(std::string_view name) const { return get(Util::MakeHashCode(name)); }
bool MsgPackMessage::contains(int32_t key) const { return get(key) != nullptr; }
bool MsgPackMessage::contains(std::string_view name) const { return get(name) != nullptr; }

void MsgPackMessage::remove(int32_t key) {
  // erase keeps the order of the others (ordered_map's erase is a stable one).
  if (param_map_) param_map_->erase(key);
}

// Both widths are tried because the wire reader picks the type by size: an int64 of 5 that was put
// and sent comes back as an int32. A uint32, bool or floating value gives 0.
int64_t MsgPackMessage::getLong(int32_t key) const {
  const MsgPackValue* value = get(key);
  if (value == nullptr) return 0;
  if (const auto* i = value->get_if<int32_t>()) return *i;
  if (const auto* l = value->get_if<int64_t>()) return *l;
  return 0;
}

int64_t MsgPackMessage::getLong(std::string_view name) const { return getLong(Util::MakeHashCode(name)); }

// Only an int64 is taken, with no widening as in getLong. Current times in milliseconds exceed 32
// bits, so the wire reader delivers them as int64.
Util::DateTime MsgPackMessage::getDateTime(std::string_view name) const {
  const MsgPackValue* value = get(name);
  const auto* ms = value == nullptr ? nullptr : value->get_if<int64_t>();
  if (ms == nullptr) throw MsgPackMessageError(fmt::format("getDateTime fail : {} is not an int64", name));
  return Util::DateTimeFromUnixTimestamp(*ms);
}

int32_t MsgPackMessage::error_code() const {
  const MsgPackValue* value = get(NetConst::Message_Result);
  const auto* code = value == nullptr ? nullptr : value->get_if<int32_t>();
  if (code == nullptr) throw MsgPackMessageError("reply without an int32 result");
  return *code;
}

// Throws as error_code does when there is no int32 result, so such a reply counts neither as
// succeeded nor as failed.
bool MsgPackMessage::succeeded() const { return error_code() == NetConst::Result_OK; }

std::optional<std::string> MsgPackMessage::error_message() const {
  const MsgPackValue* value = get(NetConst::Message_ErrorMessage);
  // The null that createFail stores for an absent text reads back as none, just like a missing
  // entry.
  if (value == nullptr || value->is_null()) return std::nullopt;
  const auto* text = value->get_if<std::string>();
  if (text == nullptr) throw MsgPackMessageError("error_message is not text");
  return *text;
}

std::string MsgPackMessage::ToString() const {
  std::string out = "{\n";
  if (param_map_) {
    size_t i = 0;
    // Keys print as their hashes, since the names are not stored. A message holding 1 under key 5
    // prints "5 : 1" between the braces.
    for (const auto& [key, value] : *param_map_) {
      out += fmt::format("{0} : {1}", key, value.ToString());
      out += ++i < param_map_->size() ? ",\n" : "\n";
    }
  }
  out += "}\n";
  return out;
}

namespace {

// Message values print themselves, other elements go through fmt. The text a is therefore quoted
// inside a list of values, but bare inside a vector of strings.
template <class T>
std::string JoinList(const std::vector<T>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    if constexpr (std::is_same_v<T, MsgPackValue>) {
      out += items[i].ToString();
    } else {
      out += fmt::format("{}", items[i]);
    }
  }
  return out + "]";
}

}  // namespace

// Picks the text by the stored type. Dates print as their Unix timestamp, and an empty list or
// message pointer prints as null instead of being followed.
std::string MsgPackValue::ToString() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
          return "null";
        } else if constexpr (std::is_same_v<V, std::string>) {
          return "\"" + v + "\"";
        } else if constexpr (std::is_same_v<V, bool>) {
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<V, Util::DateTime>) {
          return fmt::format("{}", Util::UnixTimestampFromDateTime(v));
        } else if constexpr (std::is_same_v<V, std::shared_ptr<MsgPackList>>) {
          return v ? JoinList(*v) : "null";
        } else if constexpr (std::is_same_v<V, std::shared_ptr<MsgPackMessage>>) {
          return v ? v->ToString() : "null";
        } else if constexpr (std::is_same_v<V, std::vector<int32_t>> || std::is_same_v<V, std::vector<std::string>>) {
          return JoinList(v);
        } else {
          return fmt::format("{}", v);
        }
      },
      storage_);
}
