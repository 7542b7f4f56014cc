// Card slots filled during the match (a chosen card or a random card of a
// tier, both paid in mana) and the random spell turning into the spell the
// member picks.

#include "engine/log/Log.h"
#include "foundation/util/Util.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/cards/MatchConfig.h"
#include "match/session/MatchManager.h"
#include "match/session/Session.h"
#include "match/log/MatchPlayerLog.h"
#include "match/services/MatchPlayerData.h"
#include "match/services/MatchPresentation.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/Const.h"
#include "refdata/actors/RefActor.h"

namespace {

// With no session the type reads as 0 and CasualMode() below as 1, so the random-card cost can
// still be looked up when Session() is null.
int32_t MatchType() { return Session() != nullptr ? Session()->match_type() : 0; }

int32_t CasualMode() { return Session() != nullptr ? Session()->casual_match_mode() : 1; }

// Asked by the pick on the input side and again when the event is applied. The two must keep one
// rule: if they differed, a card picked by TryAddDeckItem_Random could be refused when its event
// comes back.
bool IsRandomEligible(const BattleCardItem& item) {
  return !item.is_builtin() && item.ref_data() != nullptr && item.ref_data()->type != 3 &&
         item.ref_id != Const::ActorID_Spell_Seer;
}

int32_t ItemTier(const BattleCardItem& item) { return item.ref_data() != nullptr ? item.ref_data()->tier : 0; }

}  // namespace

// ---- input ----

bool MatchBrain::TryAddDeckItem(int32_t slot_index, const BattleCardItem& item) {
  if (isWaitSync()) {
    engine::Log("[TryAddDeckItem] wait sync : {0}", Session()->wait_sync_remain_frame());
    return false;
  }
  // The card is found by its address, not its ref_id: the caller must pass the element of
  // _deck_list itself, since a copy of it ends in the error below.
  int32_t index = -1;
  for (size_t i = 0; i < _deck_list.size(); ++i) {
    if (&_deck_list[i] == &item) index = static_cast<int32_t>(i);
  }
  if (index < 0) {
    engine::LogError("can't find card index");
    return false;
  }
  if (item.unlock_cost() > static_cast<int>(_mana)) {
    if (isPlayerBrain()) MatchPresentation::current().ShowNotice("ALARM_BATTLE_MANA");
    if (isPlayerBrain()) MatchPresentation::current().StartAttentionEffect(0);
    return false;
  }
  // Card and slot share one number, so card 7 into slot 2 travels as 72 and is split again by / 10
  // and % 10. This holds only while a slot index is a single digit. No mana is spent here; that
  // happens when the event is applied.
  Add_PlayEvent(SyncConst::Event_AddDeckItem, {index * 10 + slot_index});
  return true;
}

// Appends to the list without clearing it, in deck order. The pointers lead into _deck_list, so
// they hold only while that vector is left unchanged.
void MatchBrain::pickAvailableCardsForRandom(int32_t tier, std::vector<const BattleCardItem*>& list) const {
  for (const BattleCardItem& item : _deck_list) {
    if (!IsRandomEligible(item)) continue;
    if (_card_deck != nullptr && _card_deck->FindCard(item.ref_id) != nullptr) continue;
    if (ItemTier(item) == tier) list.push_back(&item);
  }
}

const BattleCardItem* MatchBrain::TryAddDeckItem_Random(int32_t slot_index, int32_t tier) {
  if (isWaitSync()) {
    engine::Log("[TryAddDeckItem_Random] wait sync : {0}", Session()->wait_sync_remain_frame());
    return nullptr;
  }
  std::vector<const BattleCardItem*> candidates;
  pickAvailableCardsForRandom(tier, candidates);
  if (candidates.empty()) {
    engine::Log("no cards for random");
    return nullptr;
  }
  // Input side only: the choice travels in the event.
  const BattleCardItem* item = candidates[static_cast<size_t>(Util::IntRandom(0, static_cast<int>(candidates.size()) - 1))];
  // Subtracting the start of the deck gives the index only because each candidate points into
  // _deck_list's own storage; candidates copied by value would break it.
  const int32_t index = static_cast<int32_t>(item - _deck_list.data());
  const int32_t cost = MatchConfig::getRandomCardCost(MatchType(), slot_index, ItemTier(*item), CasualMode());
  // The mana truncated here, rounded on apply (peers and replays rely on it).
  if (static_cast<int32_t>(mana()) < cost) {
    if (isPlayerBrain()) MatchPresentation::current().ShowNotice("ALARM_BATTLE_MANA");
    if (isPlayerBrain()) MatchPresentation::current().StartAttentionEffect(0);
    return nullptr;
  }
  // The slot itself is not tested on this side: whether it exists and is free is settled when the
  // event is applied, so the returned card may still be refused.
  Add_PlayEvent(SyncConst::Event_AddDeckItem_Random, {index * 10 + slot_index});
  return item;
}

// The spell id takes the upper digits and the slot the last one: spell 305 in slot 1 travels as
// 3051. Whether the spell is also cast at once is told by the event type, not by the number.
void MatchBrain::AddEvent_Selected_RandomSpell(int32_t slot_index, int32_t changed_spell_id, bool is_use) {
  Add_PlayEvent(is_use ? SyncConst::Event_Changed_RandomSpell_Use : SyncConst::Event_Changed_RandomSpell,
                {slot_index + changed_spell_id * 10});
}

// ---- applying ----

// Negative indexes are refused like those past the end.
int32_t MatchBrain::canAddDeck(int32_t card_index, int32_t slot_index) const {
  // Returns 0 when the card may be added, otherwise the number of the first rule it fails. The
  // order matters: without a card deck the slot count is 0, so each slot index is refused with 2
  // before _card_deck is dereferenced further down.
  const auto deck_len = static_cast<int32_t>(_deck_list.size());
  const int32_t slots = _card_deck != nullptr ? static_cast<int32_t>(_card_deck->cards().size()) : 0;
  if (card_index < 0 || card_index >= deck_len) {
    engine::Log("Member[{0}] wrong card_index : card_index[{1}] >= deck_list.length[{2}]", _member_id, card_index,
                deck_len);
    return 1;
  }
  if (slot_index < 0 || slot_index >= slots) {
    engine::Log("Member[{0}] wrong slot_index : slot_index[{1}] >= card_deck.cards.length[{2}]", _member_id,
                slot_index, slots);
    return 2;
  }
  if (_card_deck->card(slot_index) != nullptr) {
    engine::Log("Member[{0}] card deck slot already occupied : slot_index[{1}]", _member_id, slot_index);
    return 3;
  }
  const BattleCardItem& item = _deck_list[static_cast<size_t>(card_index)];
  if (_card_deck->FindRealCard(item.ref_id) != nullptr) {
    engine::Log("Member[{0}] card already added in other slot : ref_id[{1}]", _member_id, item.ref_id);
    return 4;
  }
  if (item.unlock_cost() > static_cast<int>(_mana)) {
    engine::Log("Member[{0}] not enough mana : unlock_cost[{1}] > mana[{2}]", _member_id, item.unlock_cost(),
                mana());
    return 5;
  }
  return 0;
}

void MatchBrain::ProcessSync_Event_AddDeckItem(const PlayEvent& e) {
  if (MatchType() == Const::MatchType_ChallengeMode) return;
  // Integer division drops the fraction toward zero, so -5 / 10 would give 0 and name the first
  // card. Negative params are therefore mapped to -1 for both parts, which canAddDeck refuses.
  const int32_t card_index = e.param_i < 0 ? -1 : e.param_i / 10;
  const int32_t slot = e.param_i < 0 ? -1 : e.param_i % 10;
  if (canAddDeck(card_index, slot) != 0) return;
  const BattleCardItem item = _deck_list[static_cast<size_t>(card_index)];
  // Mana is taken only once canAddDeck has passed, so a refused event changes nothing. The cost is
  // the card's own unlock cost, while the random path below pays by slot and tier.
  ConsumeMana(Const::ManaConsumeType_Etc, item.unlock_cost());
  _card_deck->AddDeck(slot, item, false);
  if (MatchType() == Const::MatchType_Normal) MatchPlayerData::current().AddInfo_RegistSlot(slot, item.ref_id, false, _team_type);
  if (_player_match_log != nullptr)  // match log summary
    _player_match_log->Record_UnitUnlock(frame(), card_index, slot, 0, &item);
  MatchLog_RecordPlayEvent(e);
  if (!isPlayerBrain()) RevealedTeamDeck(item.ref_id);
}

void MatchBrain::ProcessSync_Event_AddDeckItemRandom(const PlayEvent& e) {
  const int32_t b = e.param_i < 0 ? -1 : e.param_i / 10;
  const int32_t slot = e.param_i < 0 ? -1 : e.param_i % 10;
  const int32_t slots = _card_deck != nullptr ? static_cast<int32_t>(_card_deck->cards().size()) : 0;
  if (b < 0 || b >= static_cast<int32_t>(_deck_list.size())) {
    engine::Log("wrong card_index : {0}", b);
    return;
  }
  if (slot < 0 || slot >= slots) {
    engine::Log("wrong slot_index : {0}", slot);
    return;
  }
  // The slot range check above also covers a missing card deck: slots is then 0 and the method has
  // already returned, so _card_deck can be dereferenced from here on.
  if (_card_deck->card(slot) != nullptr) {
    engine::Log("already added : {0}", slot);
    return;
  }
  const BattleCardItem item = _deck_list[static_cast<size_t>(b)];
  if (_card_deck->FindCard(item.ref_id) != nullptr) {
    engine::Log("card is already added : {0}", item.ref_id);
    return;
  }
  // Only what the random pick could have chosen: not a built-in card, the
  // hero or the seer.
  if (!IsRandomEligible(item)) {
    engine::LogWarning("card is not a random card : {0}", item.ref_id);
    return;
  }
  // The event holds only card and slot, so the cost is worked out again from the same four inputs
  // as on the input side.
  const int32_t cost = MatchConfig::getRandomCardCost(MatchType(), slot, ItemTier(item), CasualMode());
  // This conversion rounds to the nearest whole number: 4.6 mana pays a cost of 5 here, while the
  // input side cuts it to 4 and would not have queued the play. For the same mana the input side
  // is the stricter one.
  if (static_cast<int>(_mana) < cost) {
    engine::Log("not enough mana for unlock card");
    return;
  }
  ConsumeMana(Const::ManaConsumeType_Etc, cost);
  _card_deck->AddDeckRandom(slot, item);
  MatchPresentation::current().OnAddDeckItemRandomCard(_team_type, slot);
  if (MatchType() == Const::MatchType_Normal) MatchPlayerData::current().AddInfo_RegistSlot(slot, item.ref_id, true, _team_type);
  if (_player_match_log != nullptr) _player_match_log->Record_UnitUnlock(frame(), b, slot, 1, &item);  // match log
  MatchLog_RecordPlayEvent(e);
  if (!isPlayerBrain()) RevealedTeamDeck(item.ref_id);
}

void MatchBrain::RevealedTeamDeck(int32_t ref_id) {
  // The deck watcher of team matches marks the card seen (its own rules).
  (void)ref_id;
}

void MatchBrain::ProcessSync_Event_ChangedRandomSpell(const PlayEvent& e, bool is_use) {
  // A negative param such as -5 leaves -5 as the remainder and is stopped by the slot check. A
  // negative multiple of ten leaves slot 0 and is left to the spell list check, which compares the
  // quotient with the known ids.
  const int32_t slot = e.param_i % 10;
  const int32_t slots = _card_deck != nullptr ? static_cast<int32_t>(_card_deck->cards().size()) : 0;
  if (slot < 0 || slot >= slots) {
    engine::Log("wrong slot_index : {0}", slot);
    return;
  }
  const int32_t spell_id = e.param_i / 10;
  bool known = false;
  for (const RefActor* row : RefActor::getSpellList(MatchManager::isChallengeMode())) {
    if (row != nullptr && row->id == spell_id) known = true;
  }
  if (!known) {
    engine::LogWarning("unknown random spell : {0}", spell_id);
    return;
  }
  for (const auto& c : _card_deck->cards()) {
    // The card is recognised by its real row, because ref_card() stands for the spell it turned
    // into; GetActorDataSource for a MatchCard relies on the same split.
    if (c == nullptr || c->ref_real_card() == nullptr || c->ref_real_card()->id != Const::ActorID_Spell_Random) continue;
    // The replacement is set before Use(), so the card is already the chosen spell when it is
    // used. The loop then stops at this first match.
    c->set_ReplaceActor_ID(spell_id);
    if (is_use) {
      if (auto* spell = dynamic_cast<MatchCard_Spell*>(c.get())) spell->Use();
    }
    break;
  }
  MatchLog_RecordPlayEvent(e);
}
