/*
 * Turns JSON replies into message objects. Pack gives each top-level member to Value, which picks
 * a form by key first and by JSON type second; sync trees go through the recursive Node, which
 * SyncTree also uses directly.
 */
#include "tools/sample_server/net/ReplyJson.h"

#include <limits>
#include <string>

#include "net/constants/NetConst.h"
#include "userdata/RefreshInterval.h"
#include "userdata/sync/SyncData.h"

namespace ReplyJson {
namespace {

// Picks the smallest of two integer widths: 2147483647 goes as 32 bits, 3000000000 as 64.
// Floating-point values stay doubles even when whole.
MsgPackValue Number(const nlohmann::ordered_json& value) {
  if (value.is_number_float()) return MsgPackValue(value.get<double>());
  const int64_t number = value.get<int64_t>();
  if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
    return MsgPackValue(static_cast<int32_t>(number));
  }
  return MsgPackValue(number);
}

std::shared_ptr<SyncData> Node(const nlohmann::ordered_json& node) {
  auto packed = std::make_shared<SyncData>();
  for (const auto& [key, value] : node.items()) {
    if (key.empty()) {
      // A table already written as text is taken as it is; dumping it would add quotes and escapes
      // around it.
      packed->map_data.emplace(key, MsgPackValue(value.is_string() ? value.get<std::string>() : value.dump()));
    } else if (value.is_object()) {
      packed->map_data.emplace(key, MsgPackValue::Record(Node(value)));
    } else {
      // Whatever is neither the table nor a child must be a number here, as Number converts
      // without looking for texts.
      packed->map_data.emplace(key, Number(value));
    }
  }
  return packed;
}

MsgPackValue Value(const std::string& key, const nlohmann::ordered_json& value) {
  // These two keys are tested before the type, or their objects would leave as JSON text.
  if (key == "sync_data") return MsgPackValue::Record(Node(value));
  if (key == "refresh_interval") {
    auto interval = std::make_shared<RefreshInterval>();
    for (const auto& [name, seconds] : value.items()) interval->Set(name, seconds.get<int>());
    return MsgPackValue::Record(interval);
  }
  if (value.is_object() || value.is_array()) return MsgPackValue(value.dump());
  if (value.is_string()) return MsgPackValue(value.get<std::string>());
  if (value.is_boolean()) return MsgPackValue(value.get<bool>());
  return Number(value);
}

}  // namespace

std::shared_ptr<MsgPackMessage> Pack(const nlohmann::ordered_json& reply) {
  MsgPackMessage::RegisterTypes();
  SyncData::RegisterTypes();
  RefreshInterval::RegisterTypes();
  auto message = std::make_shared<MsgPackMessage>();
  message->put("result", MsgPackValue(int32_t{1}));
  for (const auto& [key, value] : reply.items()) {
    // The default 1 gives way to the reply's own code, so {"result": 5} is sent with 5.
    if (key == "result") message->remove(NetConst::Message_Result);
    message->put(key, Value(key, value));
  }
  return message;
}

std::shared_ptr<SyncData> SyncTree(const nlohmann::ordered_json& tree) {
  SyncData::RegisterTypes();
  return Node(tree);
}

std::shared_ptr<MsgPackMessage> Refusal(int32_t result, const std::string& error_message) {
  auto message = std::make_shared<MsgPackMessage>();
  message->put("result", MsgPackValue(result));
  if (!error_message.empty()) message->put("error_message", MsgPackValue(error_message));
  return message;
}

}  // namespace ReplyJson
