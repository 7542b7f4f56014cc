#pragma once
// The two ways a feature manager walks its part of the sync tree.
//
// A path-handler manager (`SyncHandler`) registers one callback per full
// path; the walk calls the callback of every node that carries a table and
// then visits the node's children, unless the callback stopped it (to hand
// the subtree to another manager). A plain manager (`PlainSyncWalk`) picks
// the action by the full path of each table it meets, in the reply's order.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

class MsgPackValue;
class SyncData;

class SyncParam {
 public:
  SyncParam(const SyncData& node, std::string path) : sync_data(node), cur_path(std::move(path)) {}
  const SyncData& sync_data;
  nlohmann::json json_value_data;
  std::string cur_path;

  // The walk does not descend into this node's children.
  void StopChild() { search_child_ = false; }
  bool search_child() const { return search_child_; }

 private:
  bool search_child_ = true;
};

using SyncDelegate = std::function<void(SyncParam&)>;

class SyncHandler {
 public:
  virtual ~SyncHandler() = default;
  // Clears the callbacks and the revision; managers override it to drop
  // their records and register their callbacks again.
  virtual void Reset();
  // A path already registered keeps its first callback (and logs).
  void AddHandler(const std::string& path, SyncDelegate callback);
  // The handler walk from `base_path` at `node`.
  void Update(const std::string& base_path, const SyncData& node);

  void UpdateRevision() { ++revision_; }
  int32_t revision() const { return revision_; }

 protected:
  // For the "can't find handler" line.
  virtual std::string_view class_name() const = 0;

 private:
  tsl::ordered_map<std::string, SyncDelegate> handler_;
  int32_t revision_ = 0;
};

// The child node a tree value holds, or null when it holds something else.
const SyncData* AsSyncNode(const MsgPackValue& value);

// The plain walk: every table found under `node` goes to `apply` with its
// full path; `apply` returns false for a path it does not know, which is
// logged with `unknown_text`. `revision` rises once per visited node.
struct PlainWalkTexts {
  std::string_view unknown;    // e.g. "unknown flag sync_data element!! : "
  std::string_view not_found;  // e.g. "can't find flag sync_data!! : "
  bool unknown_is_error = false;
};
using PlainApply = std::function<bool(const std::string& path, const nlohmann::json& table)>;
void PlainSyncWalk(const std::string& base_path, const SyncData& node, const PlainWalkTexts& texts,
                   const PlainApply& apply, int32_t& revision);
