#pragma once
// What a graph file and a configuration file hold once read: the graph's
// nodes, connection points and connections in file order, and the
// configuration's key/value entries in file order.

#include <string>
#include <vector>

#include "ai/graph/AINode.h"

struct StorageData {
  std::vector<AINode> nodes;
  std::vector<AIConnectionPoint> connection_points;
  std::vector<AIConnection> connection_lines;

  void Clear();
  // The first node with that id, or none.
  AINode* FindNode(int32_t id);
  // The first point of that node with that point id, or none.
  AIConnectionPoint* FindConnectionPoint(int32_t node_id, int32_t point_id);
  const AIConnectionPoint* FindConnectionPoint(int32_t node_id, int32_t point_id) const;
  void ReplaceConnectionPoint(int32_t owner_id, int32_t point_id, const AIConnectionPoint& cp);

  friend bool operator==(const StorageData&, const StorageData&) = default;
};

struct StorageConfigData {
  struct strData {
    std::string key;
    std::string value;  // a decimal number
    std::string desc;   // the author's note
    friend bool operator==(const strData&, const strData&) = default;
  };
  std::vector<strData> list_data;

  void AddData(std::string key, std::string value, std::string desc);
  void Clear() { list_data.clear(); }

  friend bool operator==(const StorageConfigData&, const StorageConfigData&) = default;
};
