/*
 * Keeps a table from card id to the count still for sale and the level that blocks buying. A
 * refresh fills it from the actor table and the player's cards, AddCardInfo recomputes one entry,
 * and the queries read it. Each count comes from CheckGrowthLevelBuyCount, which spends the held
 * copies on upgrades before it prices the rest of the way to the castle.
 */
#include "userdata/managers/purchases/CardBuyManager.h"

#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/actors/RefActorUpgrade.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"

namespace {

// Actors of this unlock league and above are never sold.
constexpr int32_t kUnsoldLeague = 99;

int32_t Rarity(int32_t ref_id) {
  const RefActor* actor = RefRows::Probe<RefActor>(ref_id);
  return actor != nullptr ? actor->rarity : 0;
}

}  // namespace

CardBuyManager& CardBuyManager::instance() {
  static CardBuyManager manager;
  return manager;
}

int32_t CardBuyManager::castle_level() const {
  if (castle_level_source) return castle_level_source();
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->castle_level : 0;
}

void CardBuyManager::Init() {
  max_castle_level = RefActorLevelConfig::Card_Max_Level;
  RefreshInfoData();
}

void CardBuyManager::RefreshInfoData() {
  cards_.clear();
  RefRows::ForEach<RefActor>([this](const RefActor& actor) {
    if (actor.unlock_league_ref_id >= kUnsoldLeague || actor.rarity == 0 || cards_.contains(actor.id)) return;
    std::shared_ptr<CardItem> owned =
        UserDataManager::is_instance_created() ? UserDataManager::instance().FindCard(actor.id) : nullptr;
    const CardItem locked(actor.id, 1);  // an unowned card counts from level 1 with no copies
    CardBuyInfo info;
    info.card_buy_count = CheckGrowthLevelBuyCount(owned != nullptr ? owned.get() : &locked, actor.rarity,
                                                   info.castle_limit_level, owned == nullptr);
    cards_.emplace(actor.id, info);
  });
}

// Held copies are first spent, row by row, on upgrades. From growth level 5 with copies for two
// upgrades, paid ends at 3 and reach is 5 + 3 - 1 = 7. A castle of 6 then blocks buying with a
// limit of 7; a castle of 9 gives the cost of the card levels matching 7 to 9, less the spare
// copies.
int32_t CardBuyManager::CheckGrowthLevelBuyCount(const CardItem* card, int32_t rarity, int32_t& limit_level,
                                                 bool new_card) const {
  limit_level = 0;
  if (card == nullptr) return 0;
  const int32_t growth = RefActorLevelConfig::GetCardGrowthLevel(rarity, card->level);
  const int32_t castle = castle_level();
  // A new card whose growth level is already above the castle is not blocked: one copy may be
  // bought if its rarity has a row for level 2.
  if (castle < growth && new_card) return RefActorUpgrade::Get(rarity, 2) != nullptr ? 1 : 0;
  int32_t paid = 1;
  int32_t spare = card->count;
  for (const RefActorUpgrade* row = RefActorUpgrade::Get(rarity, card->level + paid);
       row != nullptr && spare >= row->card_cost; row = RefActorUpgrade::Get(rarity, card->level + paid)) {
    spare -= row->card_cost;
    ++paid;
  }
  const int32_t reach = growth + paid - 1;
  // A castle level equal to reach does not block, but reaching the last level does.
  if (castle < reach || reach == max_castle_level) {
    limit_level = reach;
    return -1;
  }
  return CaluExpToCardCount(rarity, RefActorLevelConfig::GetCardLevelFromGrowthLevel_CardBuy(rarity, reach),
                            RefActorLevelConfig::GetCardLevelFromGrowthLevel_CardBuy(rarity, castle), spare);
}

void CardBuyManager::AddCardInfo(const CardItem& card) {
  // Must be read before the next line, where operator[] creates the entry and would make the card
  // look known.
  const bool new_card = !cards_.contains(card.ref_id);
  CardBuyInfo& info = cards_[card.ref_id];
  info.card_buy_count = CheckGrowthLevelBuyCount(&card, Rarity(card.ref_id), info.castle_limit_level, new_card);
}

// Both end levels count. With costs 10, 20 and 50 for levels 3 to 5 and 12 copies held, the result
// is 80 - 12 = 68; a level without a row adds nothing.
int32_t CardBuyManager::CaluExpToCardCount(int32_t rarity, int32_t start_level, int32_t end_level,
                                           int32_t current_card_count) {
  int32_t total = 0;
  for (int32_t level = start_level; level <= end_level; ++level) {
    if (const RefActorUpgrade* row = RefActorUpgrade::Get(rarity, level)) total += row->card_cost;
  }
  return total - current_card_count;
}

bool CardBuyManager::CheckBuy(int32_t ref_id) const {
  const CardBuyInfo* info = GetCardBuyInfo(ref_id);
  return info == nullptr || info->card_buy_count >= 0;
}

int32_t CardBuyManager::GetBuyCardCount(int32_t ref_id) const {
  const CardBuyInfo* info = GetCardBuyInfo(ref_id);
  return info != nullptr ? info->card_buy_count : 0;
}

// The pointer leads into the table and dies when RefreshInfoData clears it, so use it at once and
// do not store it.
const CardBuyManager::CardBuyInfo* CardBuyManager::GetCardBuyInfo(int32_t ref_id) const {
  auto it = cards_.find(ref_id);
  return it != cards_.end() ? &it->second : nullptr;
}

bool CardBuyManager::GetCardMaxLevel(int32_t ref_id, int32_t& limit_castle_level) const {
  const CardBuyInfo* info = GetCardBuyInfo(ref_id);
  limit_castle_level = info != nullptr ? info->castle_limit_level : 0;
  // The limit is nonzero only for a blocked card. With a maximum of 15, a limit of 15 means the
  // last level is reached, while 8 means only the castle is in the way.
  return info != nullptr && limit_castle_level >= max_castle_level;
}

bool CardBuyManager::GetCardMaxLevel(int32_t ref_id) const {
  const CardBuyInfo* info = GetCardBuyInfo(ref_id);
  if (info == nullptr) return false;
  // The player's own card is asked first because its level may have risen since the table was last
  // filled.
  if (UserDataManager::is_instance_created()) {
    auto card = UserDataManager::instance().FindCard(ref_id);
    if (card != nullptr &&
        RefActorLevelConfig::GetCardGrowthLevel(Rarity(ref_id), card->level) >= RefActorLevelConfig::Card_Max_Level) {
      return true;
    }
  }
  return info->castle_limit_level >= max_castle_level;
}
