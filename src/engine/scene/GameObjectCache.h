#pragma once
// A pool of scene objects by template. Actors, projectiles, effects, popups
// and list items are clones of templates; the cache clones a template once,
// keeps a released clone inactive under a holder object, and hands it out
// again with its components initialised anew. Main thread only.
//
// Templates and clones are named by their scene object's instance id.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

class GameObjectCache : public engine::Component {
 public:
  // The entry of one template.
  struct Cache {
    int source_instance_id = 0;
    std::string name;
    int type = 0;
    // The inactive holder of the free clones; empty after a purge.
    engine::Ref<engine::Transform> root;
    // Free clones, released longest ago first.
    std::vector<engine::Ref<engine::Transform>> free_list;
  };
  using PurgeHandler = std::function<void(engine::Transform& holder)>;

  GameObjectCache() = default;
  GameObjectCache(const GameObjectCache&) = delete;

  // The cache, created with its own scene object on first use.
  static GameObjectCache& instance();
  static bool IsValid();

  static Cache& PrepareCache(const engine::Transform& source, int type);
  // An active clone of source without a parent: a free one if there is one,
  // else a new one.
  static engine::Transform* Make(const engine::Transform& source, int type);
  template <typename T>
  static T* Make(const T& source, engine::Transform* parent, int type);
  // Clones until the template has count free clones.
  template <typename T>
  static void WarmUp(const T& source, int count, int type) {
    WarmUp(source.transform(), count, type);
  }
  static void WarmUp(const engine::Transform& source, int count, int type);
  // The template lives in another engine than the cache: its copies are
  // not pooled (nor warmed up).
  static bool OfAnotherEngine(const engine::Transform& source);
  // Activates the object and runs creation and start again on the
  // components of it and of its active children.
  static void Init(engine::Transform& tr);
  // Releases a clone to its free list; destroys an object the cache does not
  // (or no longer) know.
  static void Delete(engine::Ref<engine::Transform> tr);
  // `Delete` after delay_time seconds of game time.
  static void DeleteDelayed(engine::Ref<engine::Transform> tr, float delay_time);
  // The same for a component: after the wait, callback (t, or nullptr when t
  // is gone) when given, then `Delete` of t's transform while t exists.
  template <typename T>
    requires std::is_base_of_v<engine::Component, T>
  static void DeleteDelayed(T* t, float delay_time, std::function<void(T*)> callback = {});
  // `Delete` of every direct child of parent that carries a T, in child order.
  template <typename T>
  static void DeleteChildren(engine::Transform& parent);

  static void purgeCache(const engine::Transform& source, const PurgeHandler& purge_handler = {});
  static void purgeCache(Cache& cache, const PurgeHandler& purge_handler = {});
  static void purgeCacheByType(int type, const PurgeHandler& purge_handler = {});

  // How many clones the installed cache has made (0 without one): as many
  // as can be out of their pools at once.
  static size_t CloneCount();

  // Lookups without side effects, for checks.
  const Cache* FindCache(int source_instance_id) const;
  const std::vector<std::shared_ptr<Cache>>* FindGroup(int type) const;

  // ---- between matches on one engine (GameObjectCache.ReleaseAll.cpp) ----
  // Releases every clone of this cache that is handed out anywhere in its
  // engine's scene, deepest first (a clone under another goes to its own
  // pool, not inside the other's), so that the pools hold all their clones
  // again; the number found. This cache must be the installed one.
  int ReleaseAllInUse();
  // Makes `cache` the one `instance()` hands out; nullptr lets the next use
  // make one on the current engine. A kept engine installs its own cache for
  // each of its runs only, so that another engine never pools into it.
  static void Install(GameObjectCache* cache);

  void OnDestroy() override;

 private:
  static GameObjectCache* Existing();
  static engine::Routine DelayedDelete(engine::Ref<engine::Transform> tr, float delay_time);
  template <typename T>
  static engine::Routine DelayedDeleteOf(engine::Ref<T> t, float delay_time,
                                         std::function<void(T*)> callback);
  static engine::Transform* TakeFree(Cache& cache);
  engine::GameObject* Clone(const engine::Transform& source, Cache& cache);
  static void DeliverDeleteMessage(engine::GameObject& object);

  std::map<int, std::shared_ptr<Cache>> _cache_map;
  // Every clone ever made, by instance id; entries are never removed, so a
  // clone of a purged entry is recognised and destroyed on release. Only
  // looked up, never walked: hashed, since a battle's thousands of clones
  // made a tree walk of a dozen cache misses on every release.
  std::unordered_map<int, std::shared_ptr<Cache>> _cache_map_for_instances;
  std::map<int, std::vector<std::shared_ptr<Cache>>> _cache_map_type;
};

template <typename T>
T* GameObjectCache::Make(const T& source, engine::Transform* parent, int type) {
  engine::Transform* clone = Make(source.transform(), type);
  clone->SetParent(parent, false);
  clone->gameObject()->SetActive(true);
  return clone->gameObject()->template GetComponent<T>();
}

template <typename T>
  requires std::is_base_of_v<engine::Component, T>
void GameObjectCache::DeleteDelayed(T* t, float delay_time, std::function<void(T*)> callback) {
  instance().StartCoroutine(DelayedDeleteOf<T>(engine::Ref<T>(t), delay_time, std::move(callback)));
}

template <typename T>
engine::Routine GameObjectCache::DelayedDeleteOf(engine::Ref<T> t, float delay_time,
                                                 std::function<void(T*)> callback) {
  co_await engine::WaitForSeconds{delay_time};
  if (callback) callback(t.get());
  if (T* still = t.get()) Delete(&still->transform());
}

template <typename T>
void GameObjectCache::DeleteChildren(engine::Transform& parent) {
  std::vector<engine::Ref<engine::Transform>> found;
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::Transform* child = parent.GetChild(i);
    if (child->gameObject()->template GetComponent<T>() != nullptr) found.emplace_back(child);
  }
  for (auto& child : found) Delete(child);
}
