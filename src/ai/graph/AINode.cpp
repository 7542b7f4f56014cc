/*
 * Keeps the point lists and per-type counts of graph nodes, rebalances the weights of a node's
 * points and resets the node counter. A point takes its index from its node's count in Init and
 * joins the list in AddChildPoint, so the two calls go in pairs. Nodes hold plain pointers and do
 * not own their points.
 */
#include "ai/graph/AINode.h"

#include <algorithm>

#include "ai/graph/AIGraphNumber.h"
#include "ai/graph/StorageData.h"
#include "engine/log/Log.h"
#include "foundation/util/NumberFormat.h"

void AIConnectionPoint::Init(AINode* node, int32_t point_id, AIConnectionPointType point_type) {
  _node_owner = node;
  id = point_id;
  type = static_cast<int32_t>(point_type);
  owner_id = node != nullptr ? node->id : 0;
  rect = {0.0f, 0.0f, 10.0f, 20.0f};
  // The count does not yet include this point: with two Out points already added, a new one gets
  // index 3.
  _type_index = node != nullptr ? node->GetCPCount(point_type) + 1 : 1;
}

void AIConnectionPoint::DivisionValue() {
  if (_node_owner != nullptr) _node_owner->SetCPDivisionValue(static_cast<AIConnectionPointType>(type), _type_index);
}

int32_t AINode::GetCPCount(AIConnectionPointType point_type) const {
  return point_type == AIConnectionPointType::In ? _cp_count_in : _cp_count_out;
}

bool AINode::IsMyChildPoint(const AIConnectionPoint* point) const {
  return std::find(list_point.begin(), list_point.end(), point) != list_point.end();
}

void AINode::AddChildPoint(AIConnectionPoint* point) {
  if (point == nullptr || IsMyChildPoint(point)) return;
  list_point.push_back(point);
  (point->type == static_cast<int32_t>(AIConnectionPointType::In) ? _cp_count_in : _cp_count_out)++;
}

void AINode::RemoveChildPoint(AIConnectionPoint* point) {
  auto it = std::find(list_point.begin(), list_point.end(), point);
  if (it == list_point.end()) return;
  // Erasing drops only the pointer, so the point's type can still be read to lower the right
  // count.
  list_point.erase(it);
  (point->type == static_cast<int32_t>(AIConnectionPointType::In) ? _cp_count_in : _cp_count_out)--;
}

void AINode::RemoveAllChildPoint() {
  list_point.clear();
  _cp_count_in = _cp_count_out = 0;
}

namespace {

// Unreadable text counts as weight 0, so rebalancing treats that point as weighing nothing.
float ReadWeight(const AIConnectionPoint& point, int error_number) {
  std::optional<float> v = AIGraphNumber::ParseFloat(point.text_value);
  if (!v) engine::LogError("-- AIData ( SetCPDivisionValue ) Double - Parse Error !! {}", error_number);
  return v.value_or(0.0f);
}

}  // namespace

// The edited point keeps its weight p; the others, in order, keep theirs
// while they fit in what is left of 1 - p, and a point that does not fit
// (or weighs nothing) takes all that is left.
void AINode::SetCPDivisionValue(AIConnectionPointType point_type, int32_t index) {
  std::vector<AIConnectionPoint*> points;
  for (AIConnectionPoint* p : list_point) {
    if (p->type == static_cast<int32_t>(point_type)) points.push_back(p);
  }
  std::stable_sort(points.begin(), points.end(),
                   [](const AIConnectionPoint* a, const AIConnectionPoint* b) { return a->type_index() < b->type_index(); });
  if (index < 1 || static_cast<size_t>(index) > points.size()) return;
  float remaining = 1.0f - ReadWeight(*points[static_cast<size_t>(index - 1)], 1);
  for (size_t i = 0; i < points.size(); ++i) {
    if (i == static_cast<size_t>(index - 1)) continue;
    float v = ReadWeight(*points[i], 2);
    // With weights 0.5, 0.3 and 0.4 and the first one edited, 0.5 is left: 0.3 fits and leaves
    // 0.2, then 0.4 does not fit and becomes 0.2.
    if (v <= 0.0f || v > remaining) {
      points[i]->text_value = NumberFormat::General(remaining);
      remaining = 0.0f;
    } else {
      remaining = std::max(remaining - v, 0.0f);
    }
  }
}

void AINode::ResetNodeCount() { _ref_count = 1; }

void AINode::ResetNodeCount(const StorageData& data) {
  int32_t highest = 0;
  for (const AINode& n : data.nodes) highest = std::max(highest, n.id);
  // A highest id of 1005 gives 6; an empty graph, or one with ids below 1001, gives 1.
  _ref_count = highest >= 1001 ? highest - 999 : 1;
}
