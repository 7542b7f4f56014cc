/*
 * Keeps siblings sorted by falling local y, either in one full sort or by moving registered
 * children one at a time. Both run in LateUpdate; a full sort empties the waiting list, so no
 * incremental pass follows it in that frame. During an incremental pass, reorder_list stays whole
 * and confirm_list grows, and the difference between them tells which siblings cannot be compared
 * against yet.
 */
#include "ui/battle/views/AutoReorderChildren.h"

#include <algorithm>

#include "field/Field.h"

namespace {
bool Holds(const std::vector<engine::Transform*>& list, const engine::Transform* t) {
  return std::find(list.begin(), list.end(), t) != list.end();
}
float LocalY(const engine::Transform* t) { return t->localPosition().y; }
}  // namespace

AutoReorderChildren* AutoReorderChildren::instance() {
  // Without a field nothing is cached, and the next call looks again.
  if (_instance == nullptr && Field::instance() != nullptr) {
    _instance = Field::instance()->GetComponent<AutoReorderChildren>();
  }
  return _instance;
}

AutoReorderChildren::~AutoReorderChildren() {
  if (_instance == this) _instance = nullptr;
}

void AutoReorderChildren::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

// The list holds plain pointers that the next pass dereferences, so a child must be unregistered
// before its transform goes away.
void AutoReorderChildren::Register(engine::Transform* child) {
  if (child != nullptr && !Holds(reorder_list, child)) reorder_list.push_back(child);
}

void AutoReorderChildren::Unregister(engine::Transform* child) {
  auto it = std::find(reorder_list.begin(), reorder_list.end(), child);
  if (it != reorder_list.end()) reorder_list.erase(it);
}

void AutoReorderChildren::LateUpdate() {
  if (reorder_all) {
    reorder_all = false;
    ReorderAll();
  }
  if (!reorder_list.empty()) PlaceWaiting();
}

void AutoReorderChildren::ReorderAll() {
  engine::GameObject& self = *gameObject();
  std::vector<engine::Transform*> children;
  for (int i = 0; i < self.childCount(); ++i) children.push_back(&self.GetChild(i)->transform());
  // Equal heights keep their present order. Unlike Place, this sort may move the first child too.
  std::stable_sort(children.begin(), children.end(),
                   [](const engine::Transform* a, const engine::Transform* b) { return LocalY(a) > LocalY(b); });
  for (size_t i = 0; i < children.size(); ++i) children[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));
  reorder_list.clear();
  confirm_list.clear();
}

// A child still waiting may stand at a stale index, so its height says nothing about where others
// belong.
bool AutoReorderChildren::IsUnsettled(const engine::Transform* child) const {
  return Holds(reorder_list, child) && !Holds(confirm_list, child);
}

void AutoReorderChildren::PlaceWaiting() {
  const int child_count = gameObject()->childCount();
  const std::vector<engine::Transform*> waiting = reorder_list;
  for (engine::Transform* child : waiting) {
    if (child->gameObject()->parent() == gameObject()) Place(child, child_count);
  }
  reorder_list.clear();
  confirm_list.clear();
}

void AutoReorderChildren::Place(engine::Transform* child, int child_count) {
  engine::GameObject& self = *gameObject();
  const float y = LocalY(child);
  const int i = child->gameObject()->GetSiblingIndex();
  // The first child stays first, whatever its height.
  if (i == 0) {
    confirm_list.push_back(child);
    return;
  }
  // With heights 9, 8, 5 and a last child now at 6, the scan passes 5, stops at 8 and gives index
  // 2. An equal height also stops it, so ties do not swap.
  int target = i;
  // Down toward index 1; index 0 is never compared or taken.
  for (int j = i - 1; j >= 1; --j) {
    const engine::Transform* other = &self.GetChild(j)->transform();
    if (IsUnsettled(other)) continue;
    if (!(LocalY(other) < y)) break;
    target = j;
  }
  // Only a child that found no place earlier is tried later: in 9, 4, 5, 3 the 4 passes 5, stops
  // at 3 and takes index 2.
  if (target == i) {
    for (int j = i + 1; j < child_count && j < self.childCount(); ++j) {
      const engine::Transform* other = &self.GetChild(j)->transform();
      if (IsUnsettled(other)) continue;
      if (!(LocalY(other) > y)) break;
      target = j;
    }
  }
  if (target != i) child->gameObject()->SetSiblingIndex(target);
  confirm_list.push_back(child);
}
