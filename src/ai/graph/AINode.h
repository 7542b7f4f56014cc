#pragma once
// The pieces of a behaviour graph as its files store them: nodes, the
// connection points on their edges, and the connections between an Out
// point and an In point. The running game only reads these; the authoring
// operations (point bookkeeping, weight rebalancing, the node counter)
// serve the graph editor and its tests.

#include <cstdint>
#include <string>
#include <vector>

struct StorageData;

// The editor's layout box; never read at run time.
struct AIRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  friend bool operator==(const AIRect&, const AIRect&) = default;
};

enum class AIConnectionPointType : int32_t { In = 0, Out = 1 };

class AINode;

class AIConnectionPoint {
 public:
  // Binds the point to its node as the node's next point of that type.
  void Init(AINode* node, int32_t point_id, AIConnectionPointType point_type);
  // Asks the node to rebalance its weights from this point.
  void DivisionValue();

  int32_t type_index() const { return _type_index; }
  AINode* node_owner() const { return _node_owner; }

  // Stored fields, in file order.
  AIRect rect;
  int32_t type = 0;  // AIConnectionPointType
  int32_t id = 0;    // below 1000: a connection keeps three digits for it
  int32_t owner_id = 0;
  // Out point of a probability node: its weight; of a configuration
  // probability node: the configuration key; of a condition node: "YES"
  // marks the YES branch.
  std::string text_value = "0";

  friend bool operator==(const AIConnectionPoint& a, const AIConnectionPoint& b) {
    return a.rect == b.rect && a.type == b.type && a.id == b.id && a.owner_id == b.owner_id &&
           a.text_value == b.text_value;
  }

 private:
  AINode* _node_owner = nullptr;
  int32_t _type_index = 0;  // 1-based among the node's points of its type
};

struct AIConnection {
  int32_t id_connection = 0;  // the editor's number
  int32_t id_start = 0;       // Out point: owner node id * 1000 + point id
  int32_t id_end = 0;         // In point, the same way
  friend bool operator==(const AIConnection&, const AIConnection&) = default;
};

class AINode {
 public:
  enum AINodeType : int32_t {
    Start = 0,
    End = 1,
    Select_By_Prob = 2,
    Select_By_Condition = 3,
    Process = 4,
    Select_By_Prob_Config = 5,
    TypeCount = 6
  };

  int32_t GetCPCount(AIConnectionPointType point_type) const;
  bool IsMyChildPoint(const AIConnectionPoint* point) const;
  // The editor adds a point it made with Init.
  void AddChildPoint(AIConnectionPoint* point);
  void RemoveChildPoint(AIConnectionPoint* point);
  void RemoveAllChildPoint();
  // The author set the weight of point `index` (1-based) of that type: the
  // other points share what is left, in order (see the .cpp).
  void SetCPDivisionValue(AIConnectionPointType point_type, int32_t index);

  // The editor's counter of new node ids.
  static void ResetNodeCount();
  static void ResetNodeCount(const StorageData& data);
  static int32_t node_count() { return _ref_count; }

  int32_t cp_count_in() const { return _cp_count_in; }
  int32_t cp_count_out() const { return _cp_count_out; }
  // The successor this node chose when it last was a probability node; not
  // stored.
  int32_t result_node() const { return _result_node; }
  void set_result_node(int32_t v) { _result_node = v; }

  // Stored fields, in file order.
  AIRect rect;
  int32_t id = 0;
  int32_t node_type = 0;  // AINodeType
  std::string str_desc = "desc";
  int32_t _selected_process = 0;
  int32_t _selected_ai_state = 0;
  int32_t _selected_con_left = 0;
  int32_t _selected_con_right = 0;
  int32_t _selected_con_symbol = 0;
  std::string _selected_con_input_left = "0";
  std::string _selected_con_input_right = "0";
  int32_t _selected_con_state_value_left = 0;
  int32_t _selected_con_state_value_right = 0;
  std::string _process_input = "0";

  // The stored fields only.
  friend bool operator==(const AINode& a, const AINode& b) {
    return a.rect == b.rect && a.id == b.id && a.node_type == b.node_type && a.str_desc == b.str_desc &&
           a._selected_process == b._selected_process && a._selected_ai_state == b._selected_ai_state &&
           a._selected_con_left == b._selected_con_left && a._selected_con_right == b._selected_con_right &&
           a._selected_con_symbol == b._selected_con_symbol &&
           a._selected_con_input_left == b._selected_con_input_left &&
           a._selected_con_input_right == b._selected_con_input_right &&
           a._selected_con_state_value_left == b._selected_con_state_value_left &&
           a._selected_con_state_value_right == b._selected_con_state_value_right &&
           a._process_input == b._process_input;
  }

 private:
  std::vector<AIConnectionPoint*> list_point;
  int32_t _cp_count_in = 0;
  int32_t _cp_count_out = 0;
  int32_t _result_node = 0;
  static inline int32_t _ref_count = 1;
};
