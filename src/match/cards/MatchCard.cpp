/*
 * Answers questions about a card by first resolving its acting row and then reading type, limits
 * and stats from it, so setting a replacement id changes those answers at once. Lookups that find
 * no row are tolerated: type tests give false and attack power gives zero. Counts and the unlock
 * countdown are the card's own state, and the mutators here raise `_revision` so that a change
 * shows as a different number.
 */
#include "match/cards/MatchCard.h"

#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"

MatchCard::MatchCard(MatchCardDeck* owner, int32_t index, int32_t actor_id)
    : MatchCard(owner, index, BattleCardItem(actor_id, 1, 0)) {}

MatchCard::MatchCard(MatchCardDeck* owner, int32_t index, int32_t actor_id, int32_t level)
    : MatchCard(owner, index, BattleCardItem(actor_id, level, 0)) {}

MatchCard::MatchCard(MatchCardDeck* owner, int32_t index, const BattleCardItem& item)
    : _index(index), _card(item), _owner(owner) {
  _ref_card = RefActor::GetActor(item.ref_id, match_sides::IsChallengeMode());
  // Starts at the full limit, so `field_arrangement_count` begins at zero for a card without a
  // replacement.
  _deck_possession_count = _ref_card != nullptr ? _ref_card->max_count : 0;
}

// The replacement row is looked up once per change of the replacement id.
const RefActor* MatchCard::ref_card() const {
  if (_replace_card_id == 0) return _ref_card;
  // `_replace_revision` holds the id last looked up, not a counter. A lookup that found nothing is
  // remembered too, and clearing the replacement and setting the same id again reuses the row.
  if (_replace_card_id != _replace_revision) {
    _replace_ref_card = RefActor::GetActor(_replace_card_id, match_sides::IsChallengeMode());
    _replace_revision = _replace_card_id;
  }
  return _replace_ref_card;
}

int32_t MatchCard::ref_id() const {
  const RefActor* row = ref_card();
  return row != nullptr ? row->id : 0;
}

int32_t MatchCard::current_tier() const {
  if (_owner == nullptr || _owner->owner() == nullptr) return 1;
  return _owner->owner()->tier();
}

const RefActorBasePower* MatchCard::ref_base_power() const {
  const RefActor* row = ref_card();
  if (row == nullptr) return nullptr;
  return _base_power.Get(*row, current_tier(), level(), match_sides::IsChallengeMode());
}

std::string MatchCard::name() const {
  const RefActor* row = ref_card();
  return row != nullptr ? row->name : std::string();
}

IntFloat MatchCard::CalcAttackPower() const {
  const RefActorBasePower* power = ref_base_power();
  return power != nullptr ? power->attack_power : IntFloat::zero;
}

IntFloat MatchCard::CalcHp() const {
  const RefActorBasePower* power = ref_base_power();
  // The extra hit points count even when no power row is found.
  return (power != nullptr ? power->hp : IntFloat::zero) + _extra_add_hp;
}

bool MatchCard::is_type(int32_t type) const {
  const RefActor* row = ref_card();
  return row != nullptr && row->type == type;
}

bool MatchCard::is_builtin() const {
  int32_t id = ref_id();
  return id == Const::ActorID_Barracks || id == Const::ActorID_Mine || id == Const::ActorID_Camp;
}

bool MatchCard::is_occupy_population() const {
  const RefActor* row = ref_card();
  return !is_builtin() && row != nullptr && row->population > IntFloat::zero;
}

bool MatchCard::is_check_max_count() const {
  const RefActor* row = ref_card();
  return !is_spell() && row != nullptr && row->max_count > 0;
}

int32_t MatchCard::field_arrangement_count() const {
  const RefActor* row = ref_card();
  // Deployments used are the limit minus those left: a limit of 5 with 3 left gives 2.
  return (row != nullptr ? row->max_count : 0) - _deck_possession_count;
}

void MatchCard::set_deck_possession_count(int32_t v) {
  _deck_possession_count = v;
  ++_revision;
}

void MatchCard::set_amount_in_deck(int32_t v) {
  _amount_in_deck = v;
  ++_revision;
}

void MatchCard::set_amount_in_field(int32_t v) {
  _amount_in_field = v;
  ++_revision;
}

float MatchCard::unlock_remain_frame_ratio() const {
  const RefActor* row = ref_card();
  int32_t total = FrameTime::TimeToFrameRound(row != nullptr ? row->unlock_time : 0.0f);
  // A card with no unlock time reads as fully unlocked, which also avoids dividing by zero.
  // Otherwise, 100 frames in total with 25 remaining give 0.75.
  if (total == 0) return 1.0f;
  return static_cast<float>(total - _unlock_remain_frame) / static_cast<float>(total);
}

void MatchCard::doStep() {
  // The test stops the countdown at zero and keeps `_revision` still once the card is unlocked.
  if (_unlock_remain_frame >= 1) {
    --_unlock_remain_frame;
    ++_revision;
  }
}

void MatchCard::UnlockNow() {
  if (_unlock_remain_frame >= 1) {
    _unlock_remain_frame = 0;
    ++_revision;
  }
}

void MatchCard::UnlockSecond(float seconds) {
  _unlock_remain_frame = FrameTime::TimeToFrameRound(seconds);
  ++_revision;
}
