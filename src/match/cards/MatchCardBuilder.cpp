/*
 * Keeps a member's training slots and passes calls on to them by index. Init must run first, since
 * it makes the slots; until then the lookups find nothing. OnAddBarracks ties a barracks to a slot
 * and OnRemoveBarracks unties it through the pointer the barracks carries. Queue, cancel and step
 * calls go down to the slot, which holds the queue itself.
 */
#include "match/cards/MatchCardBuilder.h"

#include "actors/buildings/Barracks.h"
#include "engine/log/Log.h"

void MatchCardBuilder::Init(MatchBrain* owner, MatchCardDeck* card_deck) {
  _owner = owner;
  _card_deck = card_deck;
  _build_slots.clear();
  for (int32_t i = 0; i < kSlotCount; ++i) {
    // A maker takes effect only if it is set before Init, because existing slots are not rebuilt
    // when it changes.
    _build_slots.push_back(_slot_maker != nullptr ? _slot_maker(this, i) : std::make_unique<MatchCardBuild_Slot>(this, i));
  }
  _barracks_count = 0;
  ++_revision;
}

void MatchCardBuilder::doStep() {
  for (auto& s : _build_slots) s->doStep();
}

MatchCardBuild_Slot* MatchCardBuilder::slot(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= _build_slots.size()) return nullptr;
  return _build_slots[static_cast<size_t>(index)].get();
}

const std::vector<MatchCard*>& MatchCardBuilder::build_queue(int32_t index) const {
  // The result is a reference, so a bad index needs an empty list that outlives the call.
  static const std::vector<MatchCard*> none;
  const MatchCardBuild_Slot* s = slot(index);
  return s != nullptr ? s->build_queue() : none;
}

bool MatchCardBuilder::CanReserve(int32_t index) const {
  const MatchCardBuild_Slot* s = slot(index);
  return s != nullptr && s->is_available() && s->CanReserve();
}

void MatchCardBuilder::ReserveBuild(MatchCard& card, int32_t index) {
  if (MatchCardBuild_Slot* s = slot(index)) s->ReserveBuild(card);
}

bool MatchCardBuilder::HasQueued(int32_t index, int32_t sub_index) const {
  const MatchCardBuild_Slot* s = slot(index);
  return s != nullptr && sub_index >= 0 && static_cast<size_t>(sub_index) < s->build_queue().size();
}

int32_t MatchCardBuilder::CancelBuild(int32_t index, int32_t sub_index) {
  // A negative slot or index is no entry (it would index before the list).
  MatchCardBuild_Slot* s = slot(index);
  if (s == nullptr || sub_index < 0) return 0;
  return s->CancelBuild(sub_index);
}

bool MatchCardBuilder::OnAddBarracks(Barracks* barracks) {
  if (barracks == nullptr) return false;
  // The lowest unbound slot wins: with slots 0 and 2 bound, a new barracks goes to slot 1.
  for (auto& s : _build_slots) {
    if (s->actor() != nullptr) continue;
    s->SetBarracksActor(barracks);
    // OnRemoveBarracks finds the slot through this back pointer.
    barracks->set_build_slot(s.get());
    ++_barracks_count;
    ++_revision;
    return true;
  }
  engine::LogError("can't find empty slot");
  return false;
}

int32_t MatchCardBuilder::OnRemoveBarracks(Barracks* barracks) {
  if (barracks == nullptr || barracks->build_slot() == nullptr) {
    engine::LogError("barracks is not assigned build_slot");
    return 0;
  }
  // The slot is told first, as the next line drops the only link used to reach it.
  barracks->build_slot()->OnBarracksDestroyed();
  barracks->set_build_slot(nullptr);
  --_barracks_count;
  ++_revision;
  return 0;
}

void MatchCardBuilder::OnTownHallUpgraded() {
  for (auto& s : _build_slots) s->OnTownHallUpgraded();
}
