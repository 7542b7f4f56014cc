/*
 * Keeps queues of card pointers per slot and bumps the revision on every change. Init closes and
 * empties the slots, OnAddBarracks opens them one by one, and ReserveBuild silently ignores a card
 * for a slot that is closed or full.
 */
#include "match/MatchCardBuilder.h"

#include "engine/Log.h"

void MatchCardBuilder::Init(MatchBrain* owner, MatchCardDeck* card_deck) {
  _owner = owner;
  _card_deck = card_deck;
  for (Slot& s : _slots) {
    s.available = false;
    s.queue.clear();
    // CanReserve caps the size at this capacity, so adding a card never reallocates the queue.
    s.queue.reserve(MaxTrainingQueue);
  }
  _barracks_count = 0;
  ++_revision;
}

bool MatchCardBuilder::CanReserve(int32_t slot) const {
  if (!valid(slot)) return false;
  const Slot& s = _slots[static_cast<size_t>(slot)];
  return s.available && static_cast<int32_t>(s.queue.size()) < MaxTrainingQueue;
}

void MatchCardBuilder::ReserveBuild(MatchCard& card, int32_t slot) {
  if (!CanReserve(slot)) return;
  // Only the address is kept, so the card must outlive its entry.
  _slots[static_cast<size_t>(slot)].queue.push_back(&card);
  ++_revision;
}

bool MatchCardBuilder::HasQueued(int32_t slot, int32_t sub_index) const {
  if (!valid(slot) || sub_index < 0) return false;
  return static_cast<size_t>(sub_index) < _slots[static_cast<size_t>(slot)].queue.size();
}

int32_t MatchCardBuilder::CancelBuild(int32_t slot, int32_t sub_index) {
  if (!HasQueued(slot, sub_index)) return 0;
  auto& queue = _slots[static_cast<size_t>(slot)].queue;
  // Later entries move down: after cancelling entry 1, the old entry 2 is found at 1.
  queue.erase(queue.begin() + sub_index);
  ++_revision;
  return 0;
}

bool MatchCardBuilder::OnAddBarracks() {
  for (Slot& s : _slots) {
    if (s.available) continue;
    s.available = true;
    s.queue.clear();
    ++_barracks_count;
    ++_revision;
    return true;
  }
  engine::LogError("can't find empty slot");
  return false;
}
