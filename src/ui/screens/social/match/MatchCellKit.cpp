/*
 * Resolves hero, skin and map ids to sprite names through the reference tables, falling back when
 * a row is missing.
 */
#include "ui/screens/social/match/MatchCellKit.h"

#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/skins/RefSkin.h"

namespace MatchCellKit {
namespace {

template <typename Row>
const Row* Find(int32_t key) {
  // Asking for the table first makes a missing table look like a missing row, so callers need only
  // one null check.
  return RefDataManager::FindRefDataDic<Row>() != nullptr ? RefDataManager::GetRefData<Row>(key) : nullptr;
}

}  // namespace

std::string HeroIcon(int32_t hero_ref_id, int32_t skin_id) {
  const RefActor* actor = Find<RefActor>(hero_ref_id);
  if (actor == nullptr) return kRandomHeroIcon;
  if (skin_id != 0) {
    // A skin row with an empty icon falls through to the actor's own icon.
    if (const RefSkin* skin = Find<RefSkin>(skin_id); skin != nullptr && !skin->icon().empty()) return skin->icon();
  }
  return actor->icon;
}

std::string MapIcon(int32_t map_id) {
  const RefMatchMap* map = Find<RefMatchMap>(map_id);
  return map != nullptr ? map->icon : std::string();
}

bool MapHasMinimap(int32_t map_id) {
  const RefMatchMap* map = Find<RefMatchMap>(map_id);
  return map != nullptr && !map->minimap.empty();
}

}  // namespace MatchCellKit
