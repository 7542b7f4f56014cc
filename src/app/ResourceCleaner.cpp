/*
 * Frees what a battle loaded, in three synchronous passes over actors, maps and effects, followed
 * by an engine unload spread over frames. The actor pass first works out what the castle still
 * shows and treats the rest as garbage; the map pass spares nothing. Pools are emptied before the
 * cache entries behind them go, because a pooled copy is found through its template's transform.
 * The castle and the battlefield take part only through the two static hooks, and an empty hook is
 * skipped.
 */
#include "app/ResourceCleaner.h"

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "app/bundles/AssetBundleManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "engine/assets/ResourcesUnload.h"
#include "foundation/pools/ListCache.h"

namespace {

using Type = AssetBundleSource::AssetType;

// The type must be exactly GameObject before the cast; an entry of another asset type gives null,
// and callers skip it.
engine::GameObject* AsSceneObject(const AssetBundleCache::Entry& entry) {
  return entry.type == typeid(engine::GameObject) ? static_cast<engine::GameObject*>(entry.object.get()) : nullptr;
}

// The team colour of a template's actor data, when it has one.
TeamColorData* TeamColorOf(engine::GameObject& object, std::string* name) {
  // Null means no ActorData, an empty colour name, or colour data that is itself null. `name` is
  // written only once the first two tests pass, so a caller must test the result before using it.
  ActorData* data = object.GetComponent<ActorData>();
  if (data == nullptr || data->team_color_name.empty()) return nullptr;
  if (name != nullptr) *name = data->team_color_name;
  return data->team_color_data();
}

template <typename T>
bool Holds(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

ResourceCleaner* ResourceCleaner::InitSingleton(engine::GameObject& go) {
  _instance = go.AddComponent<ResourceCleaner>();
  return _instance;
}

// A coroutine: the three passes run in one go, then it waits a frame at a time for the unload. The
// passes come first because the engine unloads only assets that nothing references any more, and
// memory is collected last, once the unload is done.
engine::Routine ResourceCleaner::CleanUp() {
  cleanActors();
  cleanMap();
  cleanEffects();
  engine::AsyncOperation unload = engine::ResourcesUnload::UnloadUnusedAssets();
  while (!unload.isDone()) co_await engine::NextFrame{};
  engine::ResourcesUnload::CollectGarbage();
}

// Works in three phases: gather what to keep, gather what to purge, then purge. Nothing is removed
// while the cache is being walked, so the loop over its entries stays valid.
void ResourceCleaner::cleanActors() {
  AssetBundleManager* manager = AssetBundleManager::instance();
  if (manager == nullptr) return;
  AssetBundleCache& actors = manager->getCache(Type::Actor);
  AssetBundleCache& colors = manager->getCache(Type::TeamColor);
  // Working lists from the list pools, back to them when this returns.
  PooledList<engine::GameObject*> keep_objects_list, purge_objects_list;
  PooledList<TeamColorData*> keep_colors_list, purge_colors_list;
  PooledList<std::string> purge_names_list, purge_color_names_list;
  auto& keep_objects = *keep_objects_list;
  auto& purge_objects = *purge_objects_list;
  auto& keep_colors = *keep_colors_list;
  auto& purge_colors = *purge_colors_list;
  auto& purge_names = *purge_names_list;
  auto& purge_color_names = *purge_color_names_list;

  if (castle_actors) {
    for (const std::string& shown : castle_actors()) {
      const AssetBundleCache::Entry* entry = actors.getCache(shown);
      engine::GameObject* cached = entry != nullptr ? AsSceneObject(*entry) : nullptr;
      if (cached == nullptr) continue;
      keep_objects.push_back(cached);
      // A colour used by a shown actor is kept even when a purged actor uses it too.
      if (TeamColorData* color = TeamColorOf(*cached, nullptr)) keep_colors.push_back(color);
    }
  }
  for (const auto& [name, entry] : actors.getCacheEnumerator()) {
    engine::GameObject* object = AsSceneObject(entry);
    if (object == nullptr || Holds(keep_objects, object)) continue;
    purge_objects.push_back(object);
    purge_names.push_back(name);
    std::string color_name;
    TeamColorData* color = TeamColorOf(*object, &color_name);
    if (color != nullptr && !Holds(keep_colors, color)) {
      purge_colors.push_back(color);
      // Two purged actors sharing one colour add its name twice, so the count logged below is 2
      // for that one colour.
      purge_color_names.push_back(color_name);  // once per actor that used it
    }
  }
  for (engine::GameObject* object : purge_objects) {
    // The callback readies the actors under each root for destruction; the `true` takes in
    // inactive children, as pooled copies usually are.
    GameObjectCache::purgeCache(object->transform(), [](engine::Transform& root) {
      for (BaseActor* actor : root.gameObject()->GetComponentsInChildren<BaseActor>(true)) actor->prepareDestroy();
    });
  }
  // After the pools: a cache entry may be what keeps its template alive.
  for (const std::string& name : purge_names) actors.removeCache(name);
  for (const std::string& name : purge_color_names) colors.removeCache(name);
  engine::Log("cleanup actors[{0}]", purge_names.size());
  engine::Log("cleanup team colors[{0}]", purge_color_names.size());
}

void ResourceCleaner::cleanMap() {
  // Runs before the manager is looked up, so the background is cleared even when there is no
  // bundle manager.
  if (clear_current_map) clear_current_map();
  AssetBundleManager* manager = AssetBundleManager::instance();
  if (manager == nullptr) return;
  AssetBundleCache& maps = manager->getCache(Type::Map);
  for (const auto& [name, entry] : maps.getCacheEnumerator()) {
    if (engine::GameObject* object = AsSceneObject(entry)) GameObjectCache::purgeCache(object->transform());
  }
  // Logged before the purge, while the count still tells how many maps are dropped.
  engine::Log("cleanup map_datas[{0}]", maps.getCacheCount());
  maps.purgeCache();
}

void ResourceCleaner::cleanEffects() { GameObjectCache::purgeCacheByType(kEffectPoolType); }
