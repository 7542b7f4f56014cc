/*
 * Answers what a match asks of a card by looking up its actor row, and for the asset names its
 * skin row, on each call. Either lookup may give null, and the methods then fall back to 0, false,
 * an empty string or, for a missing skin, the actor's own values.
 */
#include "userdata/match/BattleCardItem.h"

#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/RefDataManager.h"
#include "refdata/skins/RefSkin.h"
#include "refdata/strings/StringManager.h"

const RefActor* BattleCardItem::ref_data() const {
  // With no query installed the ordinary rows are used.
  bool challenge = challenge_mode_query_ != nullptr && challenge_mode_query_();
  return RefActor::GetActor(ref_id, challenge);
}

float BattleCardItem::unlock_time() const {
  const RefActor* row = ref_data();
  return row != nullptr ? row->unlock_time : 0.0f;
}

int32_t BattleCardItem::unlock_cost() const {
  const RefActor* row = ref_data();
  return row != nullptr ? row->unlock_cost : 0;
}

bool BattleCardItem::is_building() const {
  const RefActor* row = ref_data();
  return row != nullptr && row->type == 1;
}

bool BattleCardItem::is_hero() const {
  const RefActor* row = ref_data();
  return row != nullptr && row->type == 3;
}

std::string BattleCardItem::name() const { return StringManager::GetName(ref_id); }

int32_t BattleCardItem::growth_level() const {
  const RefActor* row = ref_data();
  // A missing row does not end the call; the level is still looked up, with rarity 0.
  return RefActorLevelConfig::GetCardGrowthLevel(row != nullptr ? row->rarity : 0, level);
}

std::string BattleCardItem::str_level() const {
  const RefActor* row = ref_data();
  if (RefActorLevelConfig::IsMaxLevel(row != nullptr ? row->rarity : 0, level)) return "Max Lv";
  return "Lv." + std::to_string(level);
}

const RefSkin* BattleCardItem::skin() const {
  // Id 0 means unskinned. An id without a row also gives null, so callers treat both alike.
  return skin_id != 0 ? RefDataManager::GetRefData<RefSkin>(skin_id) : nullptr;
}

std::string BattleCardItem::actor_data() const {
  constexpr int32_t kTownHall = 1;
  constexpr int32_t kActorWithSkinParam4 = 110;
  const RefSkin* s = ref_id != kTownHall ? skin() : nullptr;
  if (s == nullptr) return actor_data_origin();
  return ref_id == kActorWithSkinParam4 ? s->param4 : s->actor_data();
}

std::string BattleCardItem::actor_data_origin() const {
  const RefActor* row = ref_data();
  return row != nullptr ? row->actor_data : std::string();
}

std::string BattleCardItem::actor_data_castle() const {
  // Unlike actor_data, this does not leave out the town hall: a card with ref_id 1 and a skin
  // gives the skin's castle name here.
  if (const RefSkin* s = skin()) return s->castle_name();
  const RefActor* row = ref_data();
  return row != nullptr ? row->portrait_main : std::string();
}
