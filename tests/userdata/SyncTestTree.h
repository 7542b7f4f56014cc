#pragma once
// Small sync trees for the player-data tests: nodes with a table and
// children, as a reply carries them.

#include <memory>
#include <optional>
#include <string>

#include "foundation/msgpack/MsgPackValue.h"
#include "userdata/sync/SyncData.h"

namespace synctest {

inline std::shared_ptr<SyncData> Node(std::optional<std::string> table = std::nullopt) {
  auto node = std::make_shared<SyncData>();
  if (table) node->map_data.emplace("", MsgPackValue(*table));
  return node;
}

// Adds `child` under "/name" and returns it.
inline std::shared_ptr<SyncData> Add(SyncData& parent, const std::string& name, std::shared_ptr<SyncData> child) {
  SyncData::RegisterTypes();  // a child travels as a registered record
  parent.map_data.emplace("/" + name, MsgPackValue::Record(child));
  return child;
}

}  // namespace synctest
