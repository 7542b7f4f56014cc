/*
 * Holds a member's cards for a match and works out how much population the member may field. A
 * SetDeck call creates the hero, the built-in cards and empty slots; AddDeck then fills the slots
 * and queues each new card for unlocking, which doStep advances. The slot array owns its cards,
 * while the unlocking, spell and finished lists hold plain pointers into it, so they must be
 * emptied whenever the slots are. The population limit is recomputed when camps or the town hall
 * change, and the revision counters rise as the state changes.
 */
#include "match/cards/MatchCardDeck.h"

#include <algorithm>
#include <optional>

#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/cards/MatchConfig.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

int32_t DeckCountConfig() { return static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_DeckCount)); }

int32_t CurrentMatchType() {
  MatchManager* m = MatchManager::instance();
  return m != nullptr ? m->match_type() : 0;
}

bool Is3v3MapStyle() {
  MatchManager* m = MatchManager::instance();
  return m != nullptr && m->is_3v3_map_style();
}

// The population figures of the match's computer opponent at that tier,
// when there is one (a mode's scripted opponent reports itself as the
// computer without having them).
std::optional<MatchBrain::AIPopulationFigures> AiOpponentFigures(int32_t tier) {
  MatchManager* m = MatchManager::instance();
  const MatchBrain* opponent = m != nullptr ? m->opponent() : nullptr;
  return opponent != nullptr ? opponent->ai_population_figures(tier) : std::nullopt;
}

}  // namespace

MatchCardDeck::MatchCardDeck() = default;
MatchCardDeck::~MatchCardDeck() = default;

void MatchCardDeck::Init(MatchBrain* owner) {
  _owner = owner;
  _population = IntFloat::zero;
  _callback_addcard = nullptr;
  _callback_removecard = nullptr;
  _camp_count = _neutrality_camp_count = 0;
  _deck_revision = _occupied_deck_count = _unlocked_count = _revision = 0;
  // Comes after the camp counts are cleared, because the limit is computed from them. The cards
  // are not touched here; a SetDeck call replaces those.
  CalcPopulationMax();
}

// The lists point at cards that the caller has just destroyed by clearing the slots, so they must
// not be read before this runs. A slot takes one card at most, so the reserved room keeps later
// additions from reallocating.
void MatchCardDeck::NewLists(size_t slot_count) {
  _unlocking_list.clear();
  _spell_list.clear();
  _finished.clear();
  _unlocking_list.reserve(slot_count + 1);
  _spell_list.reserve(slot_count + 1);
  _finished.reserve(slot_count + 1);
}

// A deck list without a hero item gets a hero card of no actor, so the
// deck is always whole.
void MatchCardDeck::SetDeck(const std::vector<BattleCardItem>& deck_list) { SetDeckSlots(deck_list, kSlotCount); }

void MatchCardDeck::SetDeckSlots(const std::vector<BattleCardItem>& deck_list, size_t slot_count) {
  // The first entry of the list is taken as the hero, whatever its id.
  _hero = std::make_unique<MatchCard_Hero>(this, -1, deck_list.empty() ? BattleCardItem(0, 1, 0) : deck_list[0]);
  _cards.clear();
  // The slots start out null, which is how AddDeck, CanAddDeck and FindFirstEmptyDeck recognise a
  // free one.
  _cards.resize(slot_count);
  NewLists(slot_count);
  const BattleCardItem* mine = FindBattleCardItem(deck_list, Const::ActorID_Mine);
  const BattleCardItem* camp = FindBattleCardItem(deck_list, Const::ActorID_Camp);
  // An entry for the mine or the camp in the list supplies its own item; otherwise a default item
  // with that id is used.
  _builtin_cards[0] = std::make_unique<MatchCard>(this, 0, mine != nullptr ? *mine : BattleCardItem(Const::ActorID_Mine, 1, 0));
  _builtin_cards[1] = std::make_unique<MatchCard>(this, 1, camp != nullptr ? *camp : BattleCardItem(Const::ActorID_Camp, 1, 0));
  _have_air_unit = _have_air_attack_unit = false;
  ++_revision;
  ++_deck_revision;
}

void MatchCardDeck::set_hero(std::unique_ptr<MatchCard_Hero> hero) { _hero = std::move(hero); }

// Replays of challenge matches: the opponent's deck is complete at once.
void MatchCardDeck::SetDeckChallengeMode(const std::vector<BattleCardItem>& deck_list) {
  _hero = std::make_unique<MatchCard_Hero>(this, -1, deck_list.empty() ? BattleCardItem(0, 1, 0) : deck_list[0]);
  _cards.clear();
  _cards.resize(deck_list.size());
  NewLists(deck_list.size());
  _builtin_cards[0] = std::make_unique<MatchCard>(this, 0, BattleCardItem(Const::ActorID_Mine, 1, 0));
  _builtin_cards[1] = std::make_unique<MatchCard>(this, 1, BattleCardItem(Const::ActorID_Camp, 1, 0));
  bool my_team = _owner != nullptr && _owner->isMyTeam();
  for (size_t j = 0; j < deck_list.size(); ++j) {
    // Each entry goes to the slot of its own position, the first one included, although it also
    // made the hero. For the player's own team the slots stay empty here.
    if (!my_team) AddDeck(static_cast<int32_t>(j), deck_list[j], false);
  }
  // The owner needs no null check, because my_team is true only when there is one.
  if (my_team && _owner->is_replay_player()) {
    int32_t n = DeckCountConfig();
    // The seer takes the slot just after the configured deck, so the list must be longer than that
    // count: with a count of 8, nine entries leave slot 8 for it, while eight entries end in the
    // error.
    if (n >= 0 && static_cast<size_t>(n) < _cards.size()) {
      _cards[static_cast<size_t>(n)] =
          std::make_unique<MatchCard_Spell>(this, n, BattleCardItem(Const::ActorID_Spell_Seer, 1, 0));
    } else {
      engine::LogError("no slot for the seer spell : deck count {} of {} slots", n, _cards.size());
    }
  }
  ++_revision;
  ++_deck_revision;
}

MatchCard* MatchCardDeck::card(int32_t slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= _cards.size()) return nullptr;
  return _cards[static_cast<size_t>(slot)].get();
}

// Fails without changing anything when the slot is outside the array or already filled. An item
// without an actor row still becomes a plain card, with an unlock time of 0 unless the random
// timing is asked for.
MatchCard* MatchCardDeck::AddDeck(int32_t slot, const BattleCardItem& item, bool random) {
  if (slot < 0 || static_cast<size_t>(slot) >= _cards.size()) {
    engine::LogError("slot is out of range : {}", slot);
    return nullptr;
  }
  if (_cards[static_cast<size_t>(slot)] != nullptr) {
    engine::LogError("slot is not empty : {}", slot);
    return nullptr;
  }
  const RefActor* row = item.ref_data();
  std::unique_ptr<MatchCard> made;
  if (row != nullptr && row->type == ActorType::Spell) {
    made = std::make_unique<MatchCard_Spell>(this, slot, item);
  } else {
    made = std::make_unique<MatchCard>(this, slot, item);
  }
  // The plain pointer is taken before ownership moves into the slot, since made is null
  // afterwards.
  MatchCard* c = made.get();
  _cards[static_cast<size_t>(slot)] = std::move(made);
  float t = random ? MatchConfig::getRandomCardTime(CurrentMatchType(), slot, row != nullptr ? row->tier : 0)
                   : (row != nullptr ? row->unlock_time : 0.0f);
  c->set_unlock_remain_frame(FrameTime::TimeToFrameRound(t));
  // Even a card with no unlock time goes on the list, so that the next doStep finishes it and the
  // unlocked count and artifact handling still happen.
  _unlocking_list.push_back(c);
  // The cast holds because the same test on the row chose MatchCard_Spell above.
  if (row != nullptr && row->type == ActorType::Spell) _spell_list.push_back(static_cast<MatchCard_Spell*>(c));
  if (row != nullptr && row->is_air_unit) _have_air_unit = true;
  // Spells that can hit air are left out, so the flag speaks only for the other cards.
  if (row != nullptr && row->can_attack_air_unit && row->type != ActorType::Spell) _have_air_attack_unit = true;
  // Slots past the configured deck size, such as the seer's, do not count as occupied.
  if (slot < DeckCountConfig()) ++_occupied_deck_count;
  ++_revision;
  ++_deck_revision;
  PrecacheActor(*c);
  return c;
}

bool MatchCardDeck::CanAddDeck(int32_t slot) const {
  return slot >= 0 && static_cast<size_t>(slot) < _cards.size() && _cards[static_cast<size_t>(slot)] == nullptr;
}

int32_t MatchCardDeck::FindFirstEmptyDeck() const {
  for (size_t i = 0; i < _cards.size(); ++i) {
    if (_cards[i] == nullptr) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t MatchCardDeck::GetLastAddedCard() const {
  // Goes by position, not by time: if slot 3 is filled before slot 1, the card in slot 3 is still
  // the answer. The index is tested before it is lowered, so an empty array ends the loop without
  // wrapping round.
  for (size_t i = _cards.size(); i-- > 0;) {
    if (_cards[i] != nullptr) return _cards[i]->ref_id();
  }
  return -1;
}

void MatchCardDeck::ReturnCard(const RefActor* row, int32_t count) {
  MatchCard* c = FindCard(row);
  // The hero's amounts are left alone. For other cards the count moves from field to deck: 3 in
  // the deck and 2 in the field become 5 and 0 when 2 return.
  if (c != nullptr && c != _hero.get()) {
    c->set_amount_in_deck(c->amount_in_deck() + count);
    c->set_amount_in_field(c->amount_in_field() - count);
  }
  ++_revision;
  if (_callback_addcard) _callback_addcard(100, c);
}

MatchCard* MatchCardDeck::FindCard(const RefActor* row) const { return row != nullptr ? FindCard(row->id) : nullptr; }

MatchCard* MatchCardDeck::FindCard(int32_t ref_id) const {
  // The hero is matched before the slots and the built-in cards last, so an id held by both the
  // hero and a slot gives the hero card.
  if (_hero != nullptr && _hero->ref_id() == ref_id) return _hero.get();
  for (const auto& c : _cards) {
    if (c != nullptr && c->ref_id() == ref_id) return c.get();
  }
  for (const auto& c : _builtin_cards) {
    if (c != nullptr && c->ref_id() == ref_id) return c.get();
  }
  return nullptr;
}

// A spell counts only in its own slot; units in any slot.
MatchCard* MatchCardDeck::FindRealCard(int32_t ref_id, int32_t index) const {
  // With the same spell in slots 2 and 5, an index of 5 skips the first and returns the second.
  // The hero is not searched.
  for (const auto& c : _cards) {
    if (c == nullptr || c->ref_id() != ref_id) continue;
    if (c->is_spell() && c->index() != index) continue;
    return c.get();
  }
  for (const auto& c : _builtin_cards) {
    if (c != nullptr && c->ref_id() == ref_id) return c.get();
  }
  return nullptr;
}

// Searches the slots alone, so the id of a hero or built-in card that is in no slot gives null.
MatchCard* MatchCardDeck::FindRealCard(int32_t ref_id) const {
  for (const auto& c : _cards) {
    if (c != nullptr && c->ref_id() == ref_id) return c.get();
  }
  return nullptr;
}

const BattleCardItem* MatchCardDeck::FindBattleCardItem(const std::vector<BattleCardItem>& deck_list, int32_t ref_id) {
  for (const BattleCardItem& item : deck_list) {
    if (item.ref_id == ref_id) return &item;
  }
  return nullptr;
}

// Takes as many as there are, up to count, and returns the number taken: asking for 3 when the
// deck holds 2 returns 2 and leaves 0. The amount in the field is not changed, so that is left to
// the caller.
int32_t MatchCardDeck::WithdrawCard(MatchCard& c, int32_t count) {
  int32_t taken;
  if (c.amount_in_deck() < count) {
    taken = c.amount_in_deck();
    c.set_amount_in_deck(0);
  } else {
    taken = count;
    c.set_amount_in_deck(c.amount_in_deck() - count);
  }
  ++_revision;
  if (_callback_removecard) _callback_removecard(&c);
  return taken;
}

void MatchCardDeck::CountCamp(int32_t camp_ref_id, int32_t delta) {
  if (camp_ref_id == Const::ActorID_3v3_TownHall_NoTeam_Camp) {
    _neutrality_camp_count += delta;
  } else {
    _camp_count += delta;
  }
  ++_revision;
  CalcPopulationMax();
}

void MatchCardDeck::OnAddCamp(int32_t camp_ref_id) { CountCamp(camp_ref_id, 1); }
void MatchCardDeck::OnRemoveCamp(int32_t camp_ref_id) { CountCamp(camp_ref_id, -1); }

void MatchCardDeck::OnTownHallUpgraded() {
  CalcPopulationMax();
  if (_hero != nullptr) _hero->OnTownHallUpgraded();
}

// Rebuilds the limit from the configuration, the owner's tier and the camp counts, without using
// the old limit, so repeated calls do not add up. A deck without an owner counts as tier 1.
void MatchCardDeck::CalcPopulationMax() {
  IntFloat start = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Population_Startup);
  IntFloat per_camp = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Population_Camp);
  IntFloat cap = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Population_Max);
  // Neutral camps are worth the same as ordinary ones unless their own power row gives a figure.
  IntFloat per_neutral_camp = per_camp;
  if (const RefActor* neutral = RefActor::GetActor(Const::ActorID_3v3_TownHall_NoTeam_Camp, false)) {
    if (const RefActorBasePower* power = RefActorBasePower::Get(*neutral, 0, 1, false)) per_neutral_camp = power->param2;
  }
  int32_t tier = _owner != nullptr ? _owner->tier() : 1;
  if (tier == 2) start += RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Upgrade_Tire2_PopulationBonus);
  if (tier == 3) start += RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Upgrade_Tire3_PopulationBonus);
  // Camps raise the limit here, up to the cap. With a start of 10, 5 per camp and 8 per neutral
  // camp, two camps and one neutral camp give 28, or 25 under a cap of 25. On a 3v3 style map in
  // another match type the limit is fixed by tier and camps add nothing.
  if (CurrentMatchType() == Const::MatchType_TeamMatch3v3 || !Is3v3MapStyle()) {
    _population_max = start + per_camp * IntFloat(_camp_count) + per_neutral_camp * IntFloat(_neutrality_camp_count);
    if (_population_max > cap) _population_max = cap;
  } else if (tier == 1) {
    _population_max = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_1v1_3v3_Rule::population_startup);
  } else if (tier == 2) {
    _population_max = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_1v1_3v3_Rule::population_3v3_tier_2);
  } else if (tier == 3) {
    _population_max = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_1v1_3v3_Rule::population_3v3_tier_3);
  }
  ++_revision;
}

bool MatchCardDeck::CanAddPoluation(IntFloat p) const {
  // Something that needs no population passes even when the member is over the limit, as can
  // happen after a camp is lost.
  if (p == IntFloat::zero) return true;
  return _population + p <= _population_max;
}

void MatchCardDeck::set_population(IntFloat p) {
  // Releasing more than was reserved stops at zero instead of leaving a negative figure that would
  // raise the room available.
  _population = p < IntFloat::zero ? IntFloat::zero : p;
  ++_revision;
}

int32_t MatchCardDeck::unlocking_count() const {
  int32_t n = static_cast<int32_t>(_unlocking_list.size());
  for (const MatchCard* c : _unlocking_list) {
    // The seer is left out, so four cards unlocking with the seer among them count as 3.
    if (c->ref_id() == Const::ActorID_Spell_Seer) return n - 1;
  }
  return n;
}

void MatchCardDeck::doStep() {
  // Runs before the unlock loop, so a spell whose countdown ends in this step gets its first step
  // as an unlocked card in the next one.
  for (MatchCard_Spell* spell : _spell_list) {
    if (spell->unlock_remain_frame() == 0) spell->doStep();
  }
  _finished.clear();
  for (MatchCard* c : _unlocking_list) {
    c->doStep();
    if (c->unlock_remain_frame() >= 1) continue;
    // Finished cards are only noted here and removed after the loop, because erasing from the list
    // while walking it would invalidate the iteration.
    _finished.push_back(c);
    if (c->ref_id() != Const::ActorID_Spell_Seer) ++_unlocked_count;
    if (c->is_artifact() && _owner != nullptr) _owner->SpawnCardAtTownHall(*c);
    ++_revision;
  }
  for (MatchCard* c : _finished) {
    _unlocking_list.erase(std::find(_unlocking_list.begin(), _unlocking_list.end(), c));
  }
  _finished.clear();
  if (_hero != nullptr) _hero->doStep();
}

// Adds the hero's share only while the hero is in the field and the match's opponent has figures.
float MatchCardDeck::population_add_hero() const {
  float p = static_cast<float>(_population);
  if (_owner == nullptr) return p;
  const auto ai = AiOpponentFigures(_owner->tier());
  if (!ai) return p;
  if (_hero != nullptr && _hero->state() == Const::HeroState_InField) return ai->hero_population + p;
  return p;
}

// Estimates the population the member could reach by also turning its mana into units. With a
// population of 12, 100 mana and a ratio of 0.05 the base is 17; a hero share of 5 makes it 22.
float MatchCardDeck::population_latent() const {
  float p = static_cast<float>(_population);
  if (_owner == nullptr) return p;
  const auto ai = AiOpponentFigures(_owner->tier());
  if (!ai) return p;
  float base = p + _owner->mana() * ai->mana_capacity_ratio;
  float h = ai->hero_population;
  if (_hero != nullptr && _hero->state() == Const::HeroState_InField) return base + h;
  // A hero outside the field counts too once its health is above the ratio at which it can be
  // deployed.
  if (_hero != nullptr && _hero->hp_ratio() > ai->can_deploy_hero_hp_ratio) return base + h;
  return base;
}
