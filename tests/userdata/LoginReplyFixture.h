#pragma once
// Login replies written as readable JSON and packed with our own writer:
// under "sync_data" a key "" holds a node's table and "/name" a child node;
// "refresh_interval" is the intervals object; any other object is table
// text; numbers and texts go as they are.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "net/http/MsgPackMessage.h"
#include "userdata/RefreshInterval.h"
#include "userdata/sync/SyncData.h"

namespace logintest {

inline std::shared_ptr<SyncData> PackNode(const nlohmann::ordered_json& node) {
  SyncData::RegisterTypes();
  auto packed = std::make_shared<SyncData>();
  for (const auto& [key, value] : node.items()) {
    if (key.empty()) {
      packed->map_data.emplace(key, MsgPackValue(value.is_string() ? value.get<std::string>() : value.dump()));
    } else if (value.is_object()) {
      packed->map_data.emplace(key, MsgPackValue::Record(PackNode(value)));
    } else {
      packed->map_data.emplace(key, MsgPackValue(static_cast<int32_t>(value.get<int>())));
    }
  }
  return packed;
}

inline MsgPackValue PackValue(const std::string& key, const nlohmann::ordered_json& value) {
  if (key == "sync_data") return MsgPackValue::Record(PackNode(value));
  if (key == "refresh_interval") {
    RefreshInterval::RegisterTypes();
    auto interval = std::make_shared<RefreshInterval>();
    for (const auto& [name, seconds] : value.items()) interval->Set(name, seconds.get<int>());
    return MsgPackValue::Record(interval);
  }
  if (value.is_object()) return MsgPackValue(value.dump());
  if (value.is_string()) return MsgPackValue(value.get<std::string>());
  return MsgPackValue(static_cast<int32_t>(value.get<int>()));
}

// A reply as the server's bytes would read: packed, written and read back.
inline std::shared_ptr<MsgPackMessage> Pack(const nlohmann::ordered_json& reply) {
  MsgPackMessage::RegisterTypes();
  MsgPackMessage message;
  message.put("result", MsgPackValue(1));
  for (const auto& [key, value] : reply.items()) message.put(key, PackValue(key, value));
  return MsgPackMessage::Read(message.Write());
}

inline nlohmann::ordered_json ReadFixture(const std::string& name) {
  std::ifstream file(std::string(TEST_DATA_DIR) + "/userdata/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return nlohmann::ordered_json::parse(text.str());
}

}  // namespace logintest
