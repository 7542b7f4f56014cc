#pragma once
// Reading a sample server reply back as JSON: the table a sync path holds
// ("/user/game" ...) and the reply's refusal code.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/sync/SyncData.h"

namespace samplereply {

// The table under `path` of the reply's sync data ("/user/game"); null
// JSON when the reply does not sync it.
inline nlohmann::json Table(const MsgPackMessage& reply, const std::string& path) {
  const MsgPackValue* value = reply.get(NetConst::Message_SyncData);
  std::shared_ptr<SyncData> node = value != nullptr ? value->AsRecord<SyncData>() : nullptr;
  size_t at = 0;
  while (node != nullptr && at < path.size()) {
    const size_t next = path.find('/', at + 1);
    const std::string name = path.substr(at, next == std::string::npos ? std::string::npos : next - at);
    auto child = node->map_data.find(name);
    if (child == node->map_data.end()) return nullptr;
    node = child->second.AsRecord<SyncData>();
    at = next == std::string::npos ? path.size() : next;
  }
  if (node == nullptr) return nullptr;
  auto table = node->map_data.find("");
  if (table == node->map_data.end()) return nullptr;
  const std::string* text = table->second.Get<std::string>();
  return text != nullptr ? nlohmann::json::parse(*text) : nlohmann::json();
}

// Column `name` of the table's row `row`.
inline nlohmann::json Cell(const nlohmann::json& table, const std::string& name, size_t row = 0) {
  const nlohmann::json& columns = table.at("c");
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] == name) return table.at("r").at(row).at(i);
  }
  return nullptr;
}

}  // namespace samplereply
