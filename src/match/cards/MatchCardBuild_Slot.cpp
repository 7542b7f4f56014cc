/*
 * Trains queued cards one at a time, driven by `doStep`. The card in training stays at the head of
 * the queue until it finishes, so index 0 means both the head and the current build. Population is
 * reserved in the deck when training starts, not when a card is queued. The queue holds plain
 * pointers, so the cards must outlive their entries.
 */
#include "match/cards/MatchCardBuild_Slot.h"

#include <algorithm>
#include <cmath>

#include "foundation/FrameTime.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardBuilder.h"
#include "match/cards/MatchCardDeck.h"
#include "refdata/actors/RefActor.h"

MatchCardBuild_Slot::MatchCardBuild_Slot(MatchCardBuilder* owner, int32_t index) : _index(index), _owner(owner) {
  _build_queue.reserve(MatchCardBuilder::MaxTrainingQueue);
}

bool MatchCardBuild_Slot::CanReserve() const {
  return static_cast<int32_t>(_build_queue.size()) < MatchCardBuilder::MaxTrainingQueue;
}

void MatchCardBuild_Slot::ReserveBuild(MatchCard& card) {
  // A refused request is dropped without a signal; an unchanged queue is the only trace.
  if (!is_available() || !CanReserve()) return;
  _build_queue.push_back(&card);
  ++_revision;
  ++_queue_revision;
}

void MatchCardBuild_Slot::TryStartBuild() {
  if (_build_queue.empty()) return;
  MatchCard* item = _build_queue.front();
  const RefActor* row = item->ref_card();
  MatchCardDeck* deck = _owner->card_deck();
  if (row == nullptr || deck == nullptr) return;
  // Nothing changes before the population check passes, so an idle slot simply tries the same head
  // again on the next step.
  const IntFloat p = row->total_population();
  // Waits at the head of the queue until the deck has room.
  if (!deck->CanAddPoluation(p)) return;
  deck->set_population(deck->population() + p);
  StartBuilding(item, FrameTime::TimeToFrame(static_cast<float>(row->training_time)));
}

void MatchCardBuild_Slot::StartBuilding(MatchCard* card, int32_t frames) {
  _cur_build_card = card;
  _remain_frame = _training_frame = IntFloat(frames);
  ++_revision;
}

void MatchCardBuild_Slot::doStep() {
  if (_cur_build_card == nullptr) {
    if (!_build_queue.empty()) TryStartBuild();
    return;
  }
  if (_remain_frame > IntFloat::zero) {
    _remain_frame -= IntFloat(1);
    ++_revision;
  }
  // The step that reaches zero goes on to finish the card: a build of 3 frames ends on the third
  // step after it starts.
  if (_remain_frame > IntFloat::zero) return;
  _remain_frame = IntFloat::zero;
  MatchCardDeck* deck = _owner->card_deck();
  // While the deck refuses the card, it stays current with zero frames left, is tried again each
  // step and holds up those behind it.
  if (deck != nullptr && !deck->CanAddCard(_cur_build_card->ref_card())) return;
  // The finished card goes nowhere else; its population stays reserved.
  _cur_build_card = nullptr;
  // The head must go before the next start, or the same card would be trained again.
  if (!_build_queue.empty()) _build_queue.erase(_build_queue.begin());
  TryStartBuild();
  ++_revision;
}

int32_t MatchCardBuild_Slot::CancelBuild(int32_t sub_index) {
  if (sub_index < 0 || static_cast<size_t>(sub_index) >= _build_queue.size()) return 0;
  const RefActor* row = _build_queue[static_cast<size_t>(sub_index)]->ref_card();
  const int32_t refund = row != nullptr ? row->training_cost : 0;
  // Only the head can have population reserved, so cancelling a later entry leaves the deck alone.
  // The cost is returned, not credited here.
  if (sub_index == 0 && _cur_build_card != nullptr) {
    if (MatchCardDeck* deck = _owner->card_deck()) {
      const RefActor* training = _cur_build_card->ref_card();
      if (training != nullptr) deck->set_population(deck->population() - training->total_population());
    }
    _cur_build_card = nullptr;
    _remain_frame = IntFloat::zero;
  }
  ++_revision;
  ++_queue_revision;
  _build_queue.erase(_build_queue.begin() + sub_index);
  return refund;
}

void MatchCardBuild_Slot::SetBarracksActor(Barracks* barracks) {
  _barracks_actor = barracks;
  _build_queue.clear();
  ++_revision;
  ++_queue_revision;
}

void MatchCardBuild_Slot::OnBarracksDestroyed() {
  _barracks_actor = nullptr;
  _build_queue.clear();
  // The population reserved for the card in training is not given back.
  _cur_build_card = nullptr;
  ++_revision;
  ++_queue_revision;
}

float MatchCardBuild_Slot::build_amount_ratio() const {
  if (_cur_build_card == nullptr) return 0.0f;
  // With 40 frames in total and 10 left, this gives 0.75.
  const float r = static_cast<float>(IntFloat(1) - _remain_frame / _training_frame);
  return std::clamp(r, 0.0f, 1.0f);
}

int32_t MatchCardBuild_Slot::remain_seconds() const {
  if (_cur_build_card == nullptr) return 0;
  // Rounds up, so 1.2 seconds left reads as 2.
  return static_cast<int32_t>(std::ceil(FrameTime::FrameToTime(static_cast<int32_t>(_remain_frame))));
}
