/*
 * Swaps the battle map's clone when a different id is asked for, looking up the row and the
 * template before it touches the old clone.
 */
#include "field/FieldBackground.h"

#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "field/FieldAssetSource.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchMap.h"

namespace {
// Scene-object pool kind of backgrounds.
constexpr int kCacheTypeNormal = 1;
}  // namespace

void FieldBackground::Setup(int id) {
  if (id == _current_map_id) return;
  const RefMatchMap* row = RefDataManager::GetRefData<RefMatchMap>(id);
  if (row == nullptr) {
    engine::LogError("can't find map_data : {}", id);
    return;
  }
  engine::GameObject* source = FieldAssetSource::Current().LoadMap(row->map_data);
  if (source == nullptr) {
    engine::LogError("load map data fail : {}", row->map_data);
    return;
  }
  // Only past both lookups is the old clone given up. A failed call leaves _current_map_id alone,
  // so asking for the same id again retries the load.
  if (engine::GameObject* old = _current_map.get()) GameObjectCache::Delete(&old->transform());
  engine::Transform* clone = GameObjectCache::Make(source->transform(), kCacheTypeNormal);
  clone->SetParent(&transform(), false);
  _current_map = clone->gameObject();
  _current_map_id = id;
}

void FieldBackground::clearCurrentMap() {
  if (engine::GameObject* old = _current_map.get()) GameObjectCache::Delete(&old->transform());
  _current_map = nullptr;
  // With -1 here, the next Setup loads even the id that was just cleared.
  _current_map_id = -1;
}
