/*
 * Lookups scan the vectors from the front and return pointers into them, so adding to or clearing
 * a vector can leave a held pointer dangling.
 */
#include "ai/graph/StorageData.h"

void StorageData::Clear() {
  nodes.clear();
  connection_points.clear();
  connection_lines.clear();
}

AINode* StorageData::FindNode(int32_t id) {
  for (AINode& n : nodes) {
    if (n.id == id) return &n;
  }
  return nullptr;
}

AIConnectionPoint* StorageData::FindConnectionPoint(int32_t node_id, int32_t point_id) {
  for (AIConnectionPoint& p : connection_points) {
    if (p.owner_id == node_id && p.id == point_id) return &p;
  }
  return nullptr;
}

const AIConnectionPoint* StorageData::FindConnectionPoint(int32_t node_id, int32_t point_id) const {
  // The cast lets both overloads share one scan, which changes nothing.
  return const_cast<StorageData*>(this)->FindConnectionPoint(node_id, point_id);
}

// Does nothing when no point matches. The whole point is overwritten, ids included.
void StorageData::ReplaceConnectionPoint(int32_t owner_id, int32_t point_id, const AIConnectionPoint& cp) {
  if (AIConnectionPoint* p = FindConnectionPoint(owner_id, point_id)) *p = cp;
}

void StorageConfigData::AddData(std::string key, std::string value, std::string desc) {
  list_data.push_back({std::move(key), std::move(value), std::move(desc)});
}
