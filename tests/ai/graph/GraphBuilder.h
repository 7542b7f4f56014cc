/*
 * Builds one StorageData graph in memory and hands it out as the structure itself or as JSON text.
 * Node ids follow creation order from 1001, and links refer to nodes by those ids, so nodes come
 * first. Nothing is validated on the way, so a test can also change the data into a graph that a
 * loader must refuse.
 */
#pragma once
// Small behaviour graphs written in a test: nodes with the fields a test
// sets, each with an In point 0, and links that add an Out point to their
// from-node, as the graph editor stores them.

#include <map>
#include <string>

#include "ai/AIConst.h"
#include "ai/graph/AINode.h"
#include "ai/graph/JSONSerializer.h"
#include "ai/graph/StorageData.h"

namespace graph_test {

class GraphBuilder {
 public:
  int32_t Node(int32_t type, std::string input = "0") {
    AINode n;
    n.id = 1001 + static_cast<int32_t>(data_.nodes.size());
    n.node_type = type;
    n._process_input = std::move(input);
    data_.nodes.push_back(n);
    AIConnectionPoint in;
    in.type = 0;
    in.id = 0;
    in.owner_id = n.id;
    data_.connection_points.push_back(in);
    return n.id;
  }
  int32_t Start(std::string replay_seconds = "0") { return Node(AINode::Start, std::move(replay_seconds)); }
  int32_t End() { return Node(AINode::End); }
  int32_t Process(AIConst::ProcessType p, std::string input = "0") {
    int32_t id = Node(AINode::Process, std::move(input));
    node(id)._selected_process = static_cast<int32_t>(p);
    return id;
  }
  int32_t Condition(int32_t left, std::string left_input, int32_t symbol, int32_t right, std::string right_input) {
    int32_t id = Node(AINode::Select_By_Condition);
    AINode& n = node(id);
    n._selected_con_left = left;
    n._selected_con_input_left = std::move(left_input);
    n._selected_con_symbol = symbol;
    n._selected_con_right = right;
    n._selected_con_input_right = std::move(right_input);
    return id;
  }
  // The id must exist, since the result of FindNode is dereferenced unchecked. Use the reference
  // before adding another node, which may move the stored ones.
  AINode& node(int32_t id) { return *data_.FindNode(id); }

  void Link(int32_t from, int32_t to, std::string text = "0") {
    // Out points count from 1 for each from-node, as 0 is the In point. The first link from 1001
    // to 1003 runs from 1001001 to 1003000.
    int32_t point = ++outs_[from];
    AIConnectionPoint out;
    out.type = 1;
    out.id = point;
    out.owner_id = from;
    out.text_value = std::move(text);
    data_.connection_points.push_back(out);
    data_.connection_lines.push_back({static_cast<int32_t>(data_.connection_lines.size()) + 1, from * 1000 + point,
                                      to * 1000});
  }

  StorageData& data() { return data_; }
  std::string Json() const { return JSONSerializer::ToJsonStorageData(data_); }

 private:
  StorageData data_;
  std::map<int32_t, int32_t> outs_;
};

}  // namespace graph_test
