#pragma once
// One node of the sync-data tree a reply carries under "sync_data". The
// empty key holds the node's own table (JSON text); every other key,
// "/name", holds a child node. Keys keep the reply's order.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include "foundation/msgpack/MsgPackUtil.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "net/tables/UpdateInfo.h"

class SyncData {
 public:
  static constexpr std::string_view msgpack_name = "SyncData";
  static void MsgPackFields(auto& f) { f("map_data", &SyncData::map_data); }
  // Registers the node and its dictionary kind with the object mapping.
  static void RegisterTypes();

  MsgPackDictionary<std::string, MsgPackValue> map_data;

  // Fills the registry of record class name -> full path (84 entries).
  static void Init();
  // The registered path of a record class; none when it has none.
  static std::optional<std::string> GetPath(std::string_view record_class);
  template <DeclaredRecord T>
  static std::optional<std::string> GetPath() {
    return GetPath(T::Type().name);
  }

  // Walks `path` down from `root`; the parsed table of the node reached, or
  // none (a null root or path is logged). Malformed table text throws
  // TableFormatError.
  static std::optional<nlohmann::json> GetSyncData(const SyncData* root, const char* path);

  // On a root node: the records of the table at T's registered path; none
  // when T has no path or the tree has no table there.
  template <DeclaredRecord T>
  std::optional<std::vector<std::shared_ptr<T>>> GetDataArray() const {
    auto path = GetPath<T>();
    if (!path) return std::nullopt;
    auto table = GetSyncData(this, path->c_str());
    if (!table) return std::nullopt;
    return UpdateInfo::GetUpdateData<T>(*table);
  }
  template <DeclaredRecord T>
  std::shared_ptr<T> GetDataSingle() const {
    auto records = GetDataArray<T>();
    return records && !records->empty() ? records->front() : nullptr;
  }

  // The child under "/name"; null when absent or not a node.
  const SyncData* Child(std::string_view name) const;

 private:
  static tsl::ordered_map<std::string, std::string>& map_path();
};
