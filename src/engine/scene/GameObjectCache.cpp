#include "engine/scene/GameObjectCache.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/Messages.h"
#include "foundation/pools/ListCache.h"

namespace {

// A Ref, so that a cache that went away with its engine reads as gone.
engine::Ref<GameObjectCache> _instance;

int IdOf(const engine::Transform& tr) { return tr.gameObject()->GetInstanceID(); }

// A free clone can only be handed out while it exists and is not about to
// be destroyed at the end of this frame.
bool Usable(const engine::Ref<engine::Transform>& tr) {
  return tr && !tr->gameObject()->isDestroying();
}

template <typename Call>
void Guarded(engine::Component& component, const char* what, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    engine::LogError("{} of {} on {} failed: {}", what, typeid(component).name(), component.name(), e.what());
  } catch (...) {
    engine::LogError("{} of {} on {} failed", what, typeid(component).name(), component.name());
  }
}

}  // namespace

GameObjectCache* GameObjectCache::Existing() { return _instance.get(); }

GameObjectCache& GameObjectCache::instance() {
  if (GameObjectCache* existing = Existing()) return *existing;
  engine::GameObject* holder = engine::GameObject::Create("GameObjectCache");
  GameObjectCache* cache = holder->AddComponent<GameObjectCache>();
  _instance = engine::Ref<GameObjectCache>(cache);
  return *cache;
}

bool GameObjectCache::IsValid() { return Existing() != nullptr; }

size_t GameObjectCache::CloneCount() {
  const GameObjectCache* self = Existing();
  return self != nullptr ? self->_cache_map_for_instances.size() : 0;
}

void GameObjectCache::Install(GameObjectCache* cache) { _instance = engine::Ref<GameObjectCache>(cache); }

void GameObjectCache::OnDestroy() {
  if (Existing() == this) _instance = {};
  _cache_map.clear();
}

GameObjectCache::Cache& GameObjectCache::PrepareCache(const engine::Transform& source, int type) {
  GameObjectCache& self = instance();
  const int id = IdOf(source);
  if (auto found = self._cache_map.find(id); found != self._cache_map.end()) return *found->second;

  engine::GameObject* holder = engine::GameObject::Create(std::to_string(id));
  holder->SetActive(false);
  holder->SetParent(self.gameObject(), false);
  auto cache = std::make_shared<Cache>();
  cache->source_instance_id = id;
  cache->name = source.gameObject()->name();
  cache->type = type;
  cache->root = &holder->transform();
  self._cache_map.emplace(id, cache);
  self._cache_map_type[type].push_back(cache);
  return *cache;
}

engine::GameObject* GameObjectCache::Clone(const engine::Transform& source, Cache& cache) {
  engine::GameObject* clone = engine::GameObject::Instantiate(*source.gameObject());
  _cache_map_for_instances[clone->GetInstanceID()] = _cache_map.at(cache.source_instance_id);
  return clone;
}

engine::Transform* GameObjectCache::TakeFree(Cache& cache) {
  auto& free = cache.free_list;
  // Clones destroyed while free are dropped rather than handed out.
  auto usable = std::find_if(free.begin(), free.end(), Usable);
  free.erase(free.begin(), usable);
  if (free.empty()) return nullptr;
  engine::Transform* tr = free.front().get();
  free.erase(free.begin());
  return tr;
}

bool GameObjectCache::OfAnotherEngine(const engine::Transform& source) {
  return &source.gameObject()->engine() != &instance().gameObject()->engine();
}

engine::Transform* GameObjectCache::Make(const engine::Transform& source, int type) {
  // A cache pools the objects of its own engine only: a template of another
  // engine (the lobby's notice shown while a battle's engine holds the
  // cache) is copied unpooled, and its copy is destroyed when released.
  if (OfAnotherEngine(source)) {
    engine::GameObject* clone = engine::GameObject::Instantiate(*source.gameObject());
    clone->SetActive(true);
    return &clone->transform();
  }
  Cache& cache = PrepareCache(source, type);
  if (engine::Transform* reused = TakeFree(cache)) {
    reused->SetParent(nullptr, false);
    Init(*reused);
    return reused;
  }
  engine::GameObject* clone = instance().Clone(source, cache);
  clone->SetActive(true);
  return &clone->transform();
}

void GameObjectCache::WarmUp(const engine::Transform& source, int count, int type) {
  if (OfAnotherEngine(source)) return;
  Cache& cache = PrepareCache(source, type);
  GameObjectCache& self = instance();
  const int missing = count - static_cast<int>(cache.free_list.size());
  for (int i = 0; i < missing; ++i) {
    // Never activated here: a clone of an inactive template wakes only when
    // it is first handed out.
    engine::GameObject* clone = self.Clone(source, cache);
    clone->SetActive(false);
    clone->SetParent(cache.root->gameObject(), false);
    cache.free_list.emplace_back(&clone->transform());
  }
}

void GameObjectCache::Init(engine::Transform& tr) {
  engine::GameObject* object = tr.gameObject();
  object->SetActive(true);
  // Pooled lists: effects and actors come back through here every few frames.
  PooledList<engine::Component*> found;
  object->GetComponentsInChildren<engine::Component>(*found);
  PooledList<engine::Ref<engine::Component>> components;
  for (engine::Component* c : *found) components->emplace_back(c);
  for (auto& c : *components) {
    if (c) Guarded(*c, "Awake", [&c] { c->Awake(); });
  }
  for (auto& c : *components) {
    if (c) Guarded(*c, "Start", [&c] { c->Start(); });
  }
}

void GameObjectCache::DeliverDeleteMessage(engine::GameObject& object) {
  // Delivered directly: a free clone released again sits under the inactive
  // holder, where the scene's own messages would not reach it.
  PooledList<engine::Ref<engine::Component>> components;
  for (int i = 0; i < object.componentCount(); ++i) components->emplace_back(object.GetComponentAt(i));
  for (auto& c : *components) {
    if (c) engine::MessageRegistry::Instance().Deliver(*c, "OnDeleteByGameObjectCache", {});
  }
}

void GameObjectCache::Delete(engine::Ref<engine::Transform> tr) {
  GameObjectCache* self = Existing();
  if (!tr || self == nullptr) return;
  engine::GameObject* object = tr->gameObject();
  object->SetActive(true);
  DeliverDeleteMessage(*object);
  if (!tr) return;  // a handler destroyed it outright
  object->SetActive(false);

  auto found = self->_cache_map_for_instances.find(object->GetInstanceID());
  Cache* cache = found != self->_cache_map_for_instances.end() ? found->second.get() : nullptr;
  if (cache == nullptr || !cache->root) {
    engine::GameObject::Destroy(object);
    return;
  }
  object->SetParent(cache->root->gameObject(), false);
  auto& free = cache->free_list;
  // By address first: comparing live targets would read every free clone's
  // life token, a cache miss each.
  const engine::Transform* target = tr.get();
  if (std::none_of(free.begin(), free.end(), [target](const auto& f) { return f.Refers(target); })) {
    free.push_back(tr);
  }
}

engine::Routine GameObjectCache::DelayedDelete(engine::Ref<engine::Transform> tr, float delay_time) {
  co_await engine::WaitForSeconds{delay_time};
  Delete(tr);
}

void GameObjectCache::DeleteDelayed(engine::Ref<engine::Transform> tr, float delay_time) {
  instance().StartCoroutine(DelayedDelete(std::move(tr), delay_time));
}

void GameObjectCache::purgeCache(Cache& cache, const PurgeHandler& purge_handler) {
  // An entry purged before has no holder left to hand to the handler.
  if (engine::Transform* holder = cache.root.get()) {
    if (purge_handler) purge_handler(*holder);
    engine::GameObject::Destroy(holder->gameObject());
  }
  cache.root = {};
  cache.free_list.clear();
  if (GameObjectCache* self = Existing()) {
    auto found = self->_cache_map.find(cache.source_instance_id);
    if (found != self->_cache_map.end() && found->second.get() == &cache) self->_cache_map.erase(found);
  }
}

void GameObjectCache::purgeCache(const engine::Transform& source, const PurgeHandler& purge_handler) {
  GameObjectCache* self = Existing();
  if (self == nullptr) return;
  auto found = self->_cache_map.find(IdOf(source));
  if (found == self->_cache_map.end()) return;
  std::shared_ptr<Cache> cache = found->second;
  purgeCache(*cache, purge_handler);
  if (auto group = self->_cache_map_type.find(cache->type); group != self->_cache_map_type.end()) {
    std::erase(group->second, cache);
  }
}

void GameObjectCache::purgeCacheByType(int type, const PurgeHandler& purge_handler) {
  GameObjectCache* self = Existing();
  if (self == nullptr) return;
  auto group = self->_cache_map_type.find(type);
  if (group == self->_cache_map_type.end()) return;
  std::vector<std::shared_ptr<Cache>> entries = std::move(group->second);
  self->_cache_map_type.erase(group);
  for (auto& cache : entries) purgeCache(*cache, purge_handler);
}

const GameObjectCache::Cache* GameObjectCache::FindCache(int source_instance_id) const {
  auto found = _cache_map.find(source_instance_id);
  return found != _cache_map.end() ? found->second.get() : nullptr;
}

const std::vector<std::shared_ptr<GameObjectCache::Cache>>* GameObjectCache::FindGroup(int type) const {
  auto found = _cache_map_type.find(type);
  return found != _cache_map_type.end() ? &found->second : nullptr;
}
