/*
 * Looks up a portrait's position and scale in the table of the screen that asks. The getters go
 * through Find, and the shop getters first fold the reward type with BaseRewardType, so league
 * variants can share their base type's entry. Results are copies, so a caller can't change the
 * tables through them.
 */
#include "ui/framework/widgets/portrait/ActorPortraitManager.h"

#include "refdata/constants/GameConstShop.h"

ActorPortraitManager* ActorPortraitManager::instance = nullptr;

void ActorPortraitManager::OnDestroy() {
  // A newer manager may have taken the pointer in its Awake; destroying the older one must not
  // clear it.
  if (instance == this) instance = nullptr;
}

std::optional<ActorPortraitManager::PortaritTransform> ActorPortraitManager::Find(
    std::span<const PortaritTransform> table, int32_t key) {
  const PortaritTransform* fallback = nullptr;
  for (const PortaritTransform& entry : table) {
    // An exact match ends the search at once, so key 0 gets the first default entry, while an
    // unlisted key gets the last. With entries 0 and 1000, key 1002 gets entry 0.
    if (entry.ref_id == key) return entry;
    if (entry.ref_id == 0) fallback = &entry;
  }
  if (fallback == nullptr) return std::nullopt;
  return *fallback;
}

int32_t ActorPortraitManager::BaseRewardType(int32_t reward_type, bool all_variants) {
  namespace R = GameConst::RewardType;
  switch (reward_type) {
    case R::gold_by_league: return R::gold;
    case R::event_treasure: return R::event_coin;
    case R::cash_by_league: return R::cash;
    // With false, the piece variants keep their own type and so need their own entry or take the
    // default.
    case R::card_piece_by_league: return all_variants ? R::card_piece : reward_type;
    case R::vip_package_piece_mail: return all_variants ? R::vip_package_piece : reward_type;
    default: return reward_type;
  }
}

std::optional<ActorPortraitManager::PortaritTransform> ActorPortraitManager::GetQuestDetailInfo_Unit(
    int32_t ref_id) const {
  return Find(quest_detail_unit_tr_info, ref_id);
}

std::optional<ActorPortraitManager::PortaritTransform> ActorPortraitManager::GetCardInfoPortraitUnit(
    int32_t ref_id) const {
  return Find(uicardinfo_unit_tr_info, ref_id);
}

std::optional<ActorPortraitManager::PortaritTransform> ActorPortraitManager::GetDailyQuestUnit(int32_t unit_id) const {
  return Find(ui_daily_quest_unit, unit_id);
}

std::optional<ActorPortraitManager::PortaritTransform> ActorPortraitManager::GetDailyQuestHero(int32_t hero_id) const {
  return Find(ui_daily_quest_hero, hero_id);
}

std::optional<ActorPortraitManager::PortaritTransform> ActorPortraitManager::GetCashShopItemUp(
    int32_t reward_type) const {
  return Find(ui_cashshop_item_up, BaseRewardType(reward_type, false));
}

std::optional<ActorPortraitManager::PortaritTransform> ActorPortraitManager::GetCashShopItemDown(
    int32_t reward_type) const {
  return Find(ui_cashshop_item_down, BaseRewardType(reward_type, false));
}

std::optional<ActorPortraitManager::PortaritTransform> ActorPortraitManager::GetCashShopOneItem(
    int32_t reward_type) const {
  return Find(ui_cashshop_one_item, BaseRewardType(reward_type, true));
}
