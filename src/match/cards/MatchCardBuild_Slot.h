#pragma once
// One training slot of a member: bound to at most one barracks, with a
// queue of up to five cards. The head of the queue trains while its frames
// count down; the population it needs is reserved in the deck when it
// starts, and stays reserved when it ends or its barracks falls.

#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"

class Barracks;
class MatchCard;
class MatchCardBuilder;

class MatchCardBuild_Slot {
 public:
  MatchCardBuild_Slot(MatchCardBuilder* owner, int32_t index);
  virtual ~MatchCardBuild_Slot() = default;

  // A barracks is bound.
  virtual bool is_available() const { return _barracks_actor != nullptr; }
  // Starts the head of the queue when the deck has room for its population.
  virtual void TryStartBuild();

  bool CanReserve() const;
  // Queues the card when available and not full; otherwise nothing.
  void ReserveBuild(MatchCard& card);
  // Once per simulation frame.
  void doStep();
  // Takes the entry out of the queue; returns its training cost (0 for an
  // index outside the queue, nothing changed).
  int32_t CancelBuild(int32_t sub_index);
  void SetBarracksActor(Barracks* barracks);
  void OnBarracksDestroyed();
  void OnTownHallUpgraded() { ++_revision; }

  // 0 idle; otherwise how much of the training is done, in [0, 1].
  float build_amount_ratio() const;
  // 0 idle; otherwise the seconds left, rounded up.
  int32_t remain_seconds() const;

  int32_t index() const { return _index; }
  int32_t revision() const { return _revision; }
  int32_t queue_revision() const { return _queue_revision; }
  Barracks* actor() const { return _barracks_actor; }
  const std::vector<MatchCard*>& build_queue() const { return _build_queue; }
  MatchCard* cur_build_card() const { return _cur_build_card; }
  IntFloat remain_frame() const { return _remain_frame; }
  IntFloat training_frame() const { return _training_frame; }

 protected:
  // For slots with rules of their own (the battle-test match's).
  MatchCardBuilder* owner_builder() const { return _owner; }
  void StartBuilding(MatchCard* card, int32_t frames);

 private:
  int32_t _index;
  int32_t _revision = 0;
  MatchCardBuilder* _owner;
  Barracks* _barracks_actor = nullptr;
  std::vector<MatchCard*> _build_queue;
  MatchCard* _cur_build_card = nullptr;
  IntFloat _remain_frame;
  IntFloat _training_frame;
  int32_t _queue_revision = 0;
};
