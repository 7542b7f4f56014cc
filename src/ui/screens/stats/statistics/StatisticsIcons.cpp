/*
 * Looks up table rows by id and returns sprite names as strings; a missing table or row ends in an
 * empty string or a null actor, so callers need no checks of their own before asking.
 */
#include "ui/screens/stats/statistics/StatisticsIcons.h"

#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "userdata/match/BattleCardItem.h"

namespace StatisticsIcons {

std::string Actor(const RefActor* actor) {
  if (actor == nullptr) return {};
  // Without a sprite the actor's own icon name is returned, whereas PlayerIcon gives an empty
  // string in that case.
  const auto sprite = IconData::GetSprite(actor->icon);
  return sprite != nullptr ? sprite->name : actor->icon;
}

std::string Card(const BattleCardItem& card) { return Actor(FindActor(card.ref_id)); }

std::string PlayerIcon(int32_t id) {
  if (RefDataManager::FindRefDataDic<RefHonorPlayerIcon>() == nullptr) return {};
  auto* row = const_cast<RefHonorPlayerIcon*>(RefDataManager::GetRefData<RefHonorPlayerIcon>(id));
  const auto sprite = row != nullptr ? row->icon_sprite() : nullptr;
  return sprite != nullptr ? sprite->name : std::string();
}

const RefActor* FindActor(int32_t id) {
  if (RefDataManager::FindRefDataDic<RefActor>() == nullptr) return nullptr;
  return RefDataManager::GetRefData<RefActor>(id);
}

}  // namespace StatisticsIcons
