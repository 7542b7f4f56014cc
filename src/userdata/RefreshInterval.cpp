/*
 * Looks up the polling intervals by key and registers the types needed to read them from a reply.
 */
#include "userdata/RefreshInterval.h"

#include "engine/log/Log.h"

void RefreshInterval::RegisterTypes() {
  MsgPackReflectionCache::Register<RefreshInterval>();
  // The record's one field is this dictionary, so its type is registered too.
  MsgPackReflectionCache::RegisterDictionary<std::string, int32_t>();
}

int32_t RefreshInterval::Get(std::string_view key) const {
  auto it = map_interval_sec_.find(std::string(key));
  return it == map_interval_sec_.end() ? -1 : it->second;
}

void RefreshInterval::DebugDump() const {
  for (const auto& [key, value] : map_interval_sec_) engine::Log("RefreshInterval - key[{0}], value[{1}]", key, value);
}
