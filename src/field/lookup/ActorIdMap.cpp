#include "field/lookup/ActorIdMap.h"

#include <utility>

ActorIdMap::ActorIdMap() {
  map_.reserve(kRoom);
  spare_.reserve(kRoom);
  // Nodes can only be made by a map: make them in this one and take them out.
  for (int i = 0; i < static_cast<int>(kRoom); ++i) map_.emplace(i, nullptr);
  clear();
}

void ActorIdMap::emplace(int id, BaseActor* actor) {
  if (spare_.empty()) {
    map_.emplace(id, actor);
    return;
  }
  Map::node_type node = std::move(spare_.back());
  spare_.pop_back();
  node.key() = id;
  node.mapped() = actor;
  auto filed = map_.insert(std::move(node));
  // An id filed already keeps its actor, as with emplace; the node stays spare.
  if (!filed.inserted) spare_.push_back(std::move(filed.node));
}

void ActorIdMap::erase(iterator it) { spare_.push_back(map_.extract(it)); }

void ActorIdMap::clear() {
  while (!map_.empty()) spare_.push_back(map_.extract(map_.begin()));
}
