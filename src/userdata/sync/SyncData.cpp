/*
 * Finds tables in the sync tree by path. A record class name gives a path through the shared
 * registry, GetSyncData splits that path and steps down with Child, and the last node's own text
 * is parsed. A missing step or table gives none, while malformed text throws.
 */
#include "userdata/sync/SyncData.h"

#include "engine/log/Log.h"

void SyncData::RegisterTypes() {
  MsgPackReflectionCache::Register<SyncData>();
  MsgPackReflectionCache::RegisterDictionary<std::string, MsgPackValue>();
}

tsl::ordered_map<std::string, std::string>& SyncData::map_path() {
  static tsl::ordered_map<std::string, std::string> paths;
  return paths;
}

std::optional<std::string> SyncData::GetPath(std::string_view record_class) {
  auto it = map_path().find(std::string(record_class));
  if (it == map_path().end()) return std::nullopt;
  return it->second;
}

const SyncData* SyncData::Child(std::string_view name) const {
  std::string key;
  key.reserve(name.size() + 1);
  key.append("/").append(name);
  auto it = map_data.find(key);
  if (it == map_data.end()) return nullptr;
  const auto* record = it->second.Get<MsgPackRecordRef>();
  // The type test must come before the static_cast below, because object could hold another
  // registered record type.
  if (record == nullptr || !record->object || record->entry->type != typeid(SyncData)) return nullptr;
  return static_cast<const SyncData*>(record->object.get());
}

std::optional<nlohmann::json> SyncData::GetSyncData(const SyncData* root, const char* path) {
  if (root == nullptr) {
    engine::Log("root_sync_data is null!!");
    return std::nullopt;
  }
  if (path == nullptr) {
    engine::Log("path is null!!");
    return std::nullopt;
  }
  const SyncData* node = root;
  std::string_view rest(path);
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // Skips the empty part that a leading slash makes: "/a/b" yields "", "a" and "b", and Child
    // puts the slash back for each lookup. A path of "" or "/" therefore stays on the root.
    if (part.empty()) continue;
    node = node->Child(part);
    if (node == nullptr) return std::nullopt;
  }
  auto it = node->map_data.find(std::string());
  if (it == node->map_data.end()) return std::nullopt;
  const auto* text = it->second.Get<std::string>();
  if (text == nullptr) return std::nullopt;
  return ParseTableText(*text);
}
