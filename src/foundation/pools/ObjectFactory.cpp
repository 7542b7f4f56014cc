/*
 * Maps each type to its one pool and sends returned objects back by the type recorded in them.
 * Both lookups hand out a raw pointer that outlives the lock, which holds because entries are
 * never erased and the map is never destroyed.
 */
#include "foundation/pools/ObjectFactory.h"

#include <mutex>
#include <unordered_map>

namespace {

struct Registry {
  std::mutex lock;
  std::unordered_map<std::type_index, std::unique_ptr<ObjectCacheBase>> cache_map;
};

// Never destroyed: objects may still be returned while the process ends.
Registry& TheRegistry() {
  static Registry* registry = new Registry();
  return *registry;
}

}  // namespace

ObjectCacheBase* ObjectFactory::Find(std::type_index type) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> hold(r.lock);
  auto it = r.cache_map.find(type);
  return it == r.cache_map.end() ? nullptr : it->second.get();
}

ObjectCacheBase* ObjectFactory::FindOrAdd(std::type_index type, std::unique_ptr<ObjectCacheBase> (*make)()) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> hold(r.lock);
  // Indexing adds a null slot for a new type and make fills it under the lock, so threads racing
  // on one type share a pool. If make throws, the slot stays null and the next call tries again.
  auto& slot = r.cache_map[type];
  if (!slot) slot = make();
  return slot.get();
}

void ObjectFactory::Push(const PooledObject& o) {
  if (o.object == nullptr) return;
  ObjectCacheBase* cache = Find(o.type);
  if (cache != nullptr) {
    cache->push_object(o.object);
  } else {
    o.Destroy();  // not kept, and nobody else owns it any more
  }
}

void ObjectFactory::PushList(PooledObjectList& objects) {
  for (const PooledObject& o : objects) Push(o);
  objects.clear();
}
