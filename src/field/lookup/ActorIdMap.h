#pragma once
// The battlefield's actors of one team by id, for look-ups only (it is never
// iterated, so its hash order reaches nothing). Map nodes are reused: an id
// that leaves gives its node to the next one filed, and room for the ids a
// match usually holds is made with the map, so spawning allocates nothing
// in a warm frame.

#include <cstddef>
#include <unordered_map>
#include <vector>

class BaseActor;

class ActorIdMap {
 public:
  using Map = std::unordered_map<int, BaseActor*>;
  using iterator = Map::iterator;
  using const_iterator = Map::const_iterator;

  // Ids of one team a match holds at once, with room to spare.
  static constexpr size_t kRoom = 128;

  ActorIdMap();
  ActorIdMap(const ActorIdMap&) = delete;
  ActorIdMap& operator=(const ActorIdMap&) = delete;

  iterator find(int id) { return map_.find(id); }
  const_iterator find(int id) const { return map_.find(id); }
  iterator end() { return map_.end(); }
  const_iterator end() const { return map_.end(); }
  size_t size() const { return map_.size(); }

  // Files `actor` under `id`, which must not be filed yet.
  void emplace(int id, BaseActor* actor);
  void erase(iterator it);
  void clear();

 private:
  Map map_;
  std::vector<Map::node_type> spare_;
};
