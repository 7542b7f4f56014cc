/*
 * Walks a sync tree depth first and hands each table to the code that applies it. SyncHandler
 * looks up a callback by full path and runs it before the node's children, whereas PlainSyncWalk
 * passes every table to one apply function. Neither undoes anything: when a table throws, the walk
 * ends and the tables already applied stay applied.
 */
#include "userdata/sync/SyncHandler.h"

#include "engine/log/Log.h"
#include "net/tables/UpdateInfo.h"
#include "userdata/sync/SyncData.h"

const SyncData* AsSyncNode(const MsgPackValue& value) {
  const auto* record = value.Get<MsgPackRecordRef>();
  if (record == nullptr || !record->object || record->entry->type != typeid(SyncData)) return nullptr;
  return static_cast<const SyncData*>(record->object.get());
}

void SyncHandler::Reset() {
  handler_.clear();
  revision_ = 0;
}

void SyncHandler::AddHandler(const std::string& path, SyncDelegate callback) {
  if (handler_.contains(path)) {
    engine::LogWarning("already exists handdler - {0}", path);
    return;
  }
  handler_.emplace(path, std::move(callback));
}

void SyncHandler::Update(const std::string& base_path, const SyncData& node) {
  SyncParam param(node, base_path);
  auto own = node.map_data.find(std::string());
  if (own != node.map_data.end()) {
    const auto* text = own->second.Get<std::string>();
    // Stricter than the child loop below, which logs an entry of the wrong type and goes on.
    if (text == nullptr) throw TableFormatError("table entry is not text : " + own->second.KindName());
    param.json_value_data = ParseTableText(*text);
    auto it = handler_.find(base_path);
    if (it != handler_.end()) {
      // A copy: the callback may register or reset handlers.
      SyncDelegate callback = it->second;
      callback(param);
    } else {
      engine::LogWarning("can't find handler!! - class[{0}], base_path[{1}] ", class_name(), base_path);
    }
  }
  // A stopped node returns before UpdateRevision, so it does not raise this manager's revision
  // itself.
  if (!param.search_child()) return;
  for (const auto& [key, value] : node.map_data) {
    if (key.empty()) continue;
    const SyncData* child = AsSyncNode(value);
    if (child == nullptr) {
      engine::LogWarning("invalid sync_data type!! - element[{0}], type[{1}] ", key, value.KindName());
      continue;
    }
    // Keys carry their own slash, so plain joining works: "/a" and "/b" give "/a/b".
    Update(base_path + key, *child);
  }
  UpdateRevision();
}

void PlainSyncWalk(const std::string& base_path, const SyncData& node, const PlainWalkTexts& texts,
                   const PlainApply& apply, int32_t& revision) {
  for (const auto& [key, value] : node.map_data) {
    // The empty key is the node's own table, so it keeps the node's path.
    std::string path = key.empty() ? base_path : base_path + key;
    if (const SyncData* child = AsSyncNode(value)) {
      PlainSyncWalk(path, *child, texts, apply, revision);
      continue;
    }
    const auto* text = value.Get<std::string>();
    if (text == nullptr) {
      engine::LogWarning("{0}{1}", texts.not_found, path);
      continue;
    }
    if (apply(path, ParseTableText(*text))) continue;
    if (texts.unknown_is_error) {
      engine::LogError("{0}{1}", texts.unknown, path);
    } else {
      engine::LogWarning("{0}{1}", texts.unknown, path);
    }
  }
  // Reached after the children: a node with two childless child nodes adds 3 in all.
  ++revision;
}
