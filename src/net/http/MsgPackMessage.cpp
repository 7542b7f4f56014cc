/*
 * Builds, reads and prints messages on top of one ordered map that exists only after the first
 * put. The typed readers all go through get and differ in how they treat a missing or wrong kind:
 * getLong gives 0, while getDateTime and error_code throw. Write and Read pass the map through the
 * object mapping and register its types first. ToString and ValueText call each other to print
 * nested values, with secrets masked at each message level.
 */
#include "net/http/MsgPackMessage.h"

#include <fmt/format.h>

#include "net/constants/NetConst.h"

void MsgPackMessage::RegisterTypes() {
  MsgPackReflectionCache::Register<MsgPackMessage>();
  MsgPackReflectionCache::RegisterDictionary<std::string, int32_t>();
  MsgPackReflectionCache::RegisterDictionary<int32_t, MsgPackValue>();
  MsgPackReflectionCache::RegisterDictionary<std::string, MsgPackValue>();
}

std::shared_ptr<MsgPackMessage> MsgPackMessage::createReq(int32_t message_id) {
  auto message = std::make_shared<MsgPackMessage>();
  // Put first, so the id is also the first entry written.
  message->put(NetConst::Message_ID, MsgPackValue(message_id));
  return message;
}

std::shared_ptr<MsgPackMessage> MsgPackMessage::createFail(int32_t error_code,
                                                           std::optional<std::string> error_message) {
  auto message = std::make_shared<MsgPackMessage>();
  message->put(NetConst::Message_Result, MsgPackValue(error_code));
  // Without a text the entry is still there with a null value: contains finds it, yet
  // error_message gives none.
  message->put(NetConst::Message_ErrorMessage, error_message ? MsgPackValue(std::move(*error_message)) : MsgPackValue());
  return message;
}

void MsgPackMessage::put(int32_t key, MsgPackValue value) {
  if (!param_map_) param_map_.emplace();
  // A duplicate key leaves the first value in place and throws. To replace a value, remove the key
  // first; the new entry then goes to the end of the order.
  if (!param_map_->emplace(key, std::move(value)).second) {
    throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", key));
  }
}

// The pointer leads into this message's own map, so it must not outlive the message or the entry.
const MsgPackValue* MsgPackMessage::get(int32_t key) const {
  if (!param_map_) return nullptr;
  auto it = param_map_->find(key);
  return it == param_map_->end() ? nullptr : &it->second;
}

void MsgPackMessage::remove(int32_t key) {
  // The ordered map's erase keeps the order of the other entries.
  if (param_map_) param_map_->erase(key);
}

// A result of 0 can mean a stored zero, a missing key or a value of another kind; use get where
// that matters.
int64_t MsgPackMessage::getLong(int32_t key) const {
  const MsgPackValue* value = get(key);
  if (value == nullptr) return 0;
  if (const auto* i = value->Get<int32_t>()) return *i;
  if (const auto* l = value->Get<int64_t>()) return *l;
  return 0;
}

Util::DateTime MsgPackMessage::getDateTime(std::string_view name) const {
  const MsgPackValue* value = get(name);
  // Not widened as in getLong: an int32 here counts as the wrong kind and throws.
  const auto* ms = value == nullptr ? nullptr : value->Get<int64_t>();
  if (ms == nullptr) throw MsgPackMessageError(fmt::format("getDateTime fail : {} is not an int64", name));
  return Util::DateTimeFromUnixTimestamp(*ms);
}

std::shared_ptr<MsgPackMessage> MsgPackMessage::getMessage(std::string_view name) const {
  const MsgPackValue* value = get(name);
  return value == nullptr ? nullptr : value->AsRecord<MsgPackMessage>();
}

// Since succeeded and failed rest on this, both throw on a message without an int32 result,
// instead of answering false or true.
int32_t MsgPackMessage::error_code() const {
  const MsgPackValue* value = get(NetConst::Message_Result);
  const auto* code = value == nullptr ? nullptr : value->Get<int32_t>();
  if (code == nullptr) throw MsgPackMessageError("reply without an int32 result");
  return *code;
}

bool MsgPackMessage::succeeded() const { return error_code() == NetConst::Result_OK; }

std::optional<std::string> MsgPackMessage::error_message() const {
  const MsgPackValue* value = get(NetConst::Message_ErrorMessage);
  // Null and absent are treated alike, which matches what createFail puts when it has no text.
  if (value == nullptr || value->IsNull()) return std::nullopt;
  const auto* text = value->Get<std::string>();
  if (text == nullptr) throw MsgPackMessageError("error_message is not text");
  return *text;
}

namespace {

// Values that identify or authenticate the player, or pay: never in a log.
constexpr int32_t kSecretKeys[] = {
    NetConst::Message_SessionID,           NetUtil::MakeHashCode("uuid"),
    NetUtil::MakeHashCode("pid"),          NetUtil::MakeHashCode("fb_id"),
    NetUtil::MakeHashCode("firebase_token"), NetUtil::MakeHashCode("friend_firebase_token"),
    NetUtil::MakeHashCode("receipt"),      NetUtil::MakeHashCode("purchase_key"),
    NetUtil::MakeHashCode("link_code"),    NetConst::Message_EmailAddress,
    NetUtil::MakeHashCode("old_user_pid"),
};

// Compares hashes, as the message does not hold the names. A new secret field shows in the log
// until its key is added to the list above.
bool IsSecret(int32_t key) {
  for (int32_t secret : kSecretKeys) {
    if (key == secret) return true;
  }
  return false;
}

}  // namespace

std::string MsgPackMessage::ToString() const {
  std::string out = "{\n";
  if (param_map_) {
    size_t i = 0;
    for (const auto& [key, value] : *param_map_) {
      // A nested message masks its own secrets through ValueText.
      out += fmt::format("{0} : {1}", key, IsSecret(key) ? std::string("***") : ValueText(value));
      // The counter finds the last entry, which gets no comma. A message without entries prints
      // just the two braces on their own lines.
      out += ++i < param_map_->size() ? ",\n" : "\n";
    }
  }
  out += "}\n";
  return out;
}

std::vector<uint8_t> MsgPackMessage::Write() const {
  RegisterTypes();
  msgpack::sbuffer buffer;
  MsgPackUtil::Pack(buffer, *this);
  // Copied out because the sbuffer frees its memory when it goes out of scope.
  return std::vector<uint8_t>(buffer.data(), buffer.data() + buffer.size());
}

std::shared_ptr<MsgPackMessage> MsgPackMessage::Read(std::span<const uint8_t> bytes) {
  RegisterTypes();
  auto message = std::make_shared<MsgPackMessage>();
  // If this throws, the half-filled message is dropped and the caller gets nothing of it.
  MsgPackUtil::Unpack(bytes, *message);
  return message;
}

std::string ValueText(const MsgPackValue& value) {
  return std::visit(
      [&value](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        // The branches are chosen at compile time for each stored type, so each one needs to
        // compile only for its own kind.
        if constexpr (std::is_same_v<V, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<V, std::string>) {
          return "\"" + v + "\"";
        } else if constexpr (std::is_same_v<V, bool>) {
          // Handled before the general case, where fmt would print "true" in lower case.
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<V, MsgPackRecordRef>) {
          // The record holds an untyped pointer, so its registered type is compared before the
          // cast. Records of other types show only their kind name, not their contents.
          if (auto* message = v.object && v.entry->type == typeid(MsgPackMessage)
                                  ? static_cast<const MsgPackMessage*>(v.object.get())
                                  : nullptr) {
            return message->ToString();
          }
          return value.KindName();
        } else if constexpr (std::is_same_v<V, std::shared_ptr<MsgPackArray>>) {
          if (!v) return "null";
          std::string out = "[";
          // Items are printed by the same function, so lists can nest and messages inside them
          // stay masked. The numbers 1 and 2 give "[1, 2]", and an empty list gives "[]".
          for (size_t i = 0; i < v->items.size(); ++i) out += (i > 0 ? ", " : "") + ValueText(v->items[i]);
          return out + "]";
        } else {
          return fmt::format("{}", v);
        }
      },
      value.storage());
}
