/*
 * Gathers the heroes on offer and puts heroes and skins in display order. Gathering and sorting
 * are separate steps, so OfferedHeroes returns its list unsorted. Both sorts compare tuples field
 * by field, and since false sorts before true, a flag is negated to bring those that have it to
 * the front.
 */
#include "ui/screens/collection/wardrobe/HeroSkinOrder.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/constants/ConstKeys.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

constexpr int32_t kHeroRarity = 5;
constexpr int32_t kLastListedUnlockLeague = 98;

// Reads every entry, so the list must hold no null; OfferedHeroes checks each looked-up row before
// adding it.
bool Listed(const std::vector<const RefActor*>& heroes, int32_t id) {
  return std::any_of(heroes.begin(), heroes.end(), [id](const RefActor* hero) { return hero->id == id; });
}

}  // namespace

namespace HeroSkinOrder {

bool OwnsHero(int32_t ref_id) {
  return UserDataManager::is_instance_created() && UserDataManager::instance().FindCard(ref_id) != nullptr;
}

std::vector<const RefActor*> OfferedHeroes() {
  std::vector<const RefActor*> heroes;
  RefRows::ForEach<RefActor>([&heroes](const RefActor& actor) {
    if (actor.rarity == kHeroRarity && actor.unlock_league_ref_id <= kLastListedUnlockLeague) heroes.push_back(&actor);
  });
  if (UserDataManager::is_instance_created()) {
    for (const auto& card : UserDataManager::instance().card_list()) {
      // Rarity and league are not asked here, so an owned hero with unlock league 99 still gets
      // in. The list is searched again for each card, so two cards with one ref id add a single
      // hero.
      if (card == nullptr || !card->is_hero() || Listed(heroes, card->ref_id)) continue;
      if (const RefActor* actor = RefRows::Probe<RefActor>(card->ref_id)) heroes.push_back(actor);
    }
  }
  for (int32_t key : Const::MatchConfig_Casual_EarlyAccessCards) {
    // The config holds floats, and a key without a value falls back to 0, which is skipped as no
    // card.
    const auto id = static_cast<int32_t>(RefMatchConfig::GetValueWithDefault(key, 0.0f));
    if (id == 0 || Listed(heroes, id)) continue;
    const RefActor* actor = RefRows::Probe<RefActor>(id);
    if (actor != nullptr && actor->rarity == kHeroRarity) heroes.push_back(actor);
  }
  return heroes;
}

void SortHeroes(std::vector<const RefActor*>& heroes) {
  const SkinManager_Client& skins = SkinManager_Client::instance();
  auto key = [&skins](const RefActor* hero) {
    // Earlier fields outweigh later ones: an unowned hero with a discount (false, true) comes
    // before an owned one without (true, false).
    return std::make_tuple(!skins.CheckDiscountActorID(hero->id), !OwnsHero(hero->id), !skins.SortFront(hero->id),
                           hero->sort_index(), hero->id);
  };
  std::sort(heroes.begin(), heroes.end(), [&key](const RefActor* a, const RefActor* b) { return key(a) < key(b); });
}

void SortSkins(std::vector<SkinInfo*>& skins) {
  auto key = [](const SkinInfo* skin) {
    const bool owned = SkinManager_Client::CheckPossession(skin->skin_id());
    // Owned skins give (false, false), so a discount does not move them; discounted unowned ones
    // give (true, false) and the rest (true, true).
    return std::make_tuple(!owned, !owned && !skin->discount(), skin->ref_skin().view_sequence, skin->skin_id());
  };
  std::sort(skins.begin(), skins.end(), [&key](const SkinInfo* a, const SkinInfo* b) { return key(a) < key(b); });
}

}  // namespace HeroSkinOrder
