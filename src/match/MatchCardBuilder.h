#pragma once
// The member's barracks training queues: three slots, each usable once a
// barracks is bound to it, each holding up to five cards. The training
// itself (countdown, population, refunds) comes with the barracks rules;
// here are the slots and their queues, which the build events check.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class MatchBrain;
class MatchCard;
class MatchCardDeck;

class MatchCardBuilder {
 public:
  static constexpr int32_t kSlotCount = 3;
  static constexpr int32_t MaxTrainingQueue = 5;

  virtual ~MatchCardBuilder() = default;

  virtual void Init(MatchBrain* owner, MatchCardDeck* card_deck);
  virtual void doStep() {}

  // The slot exists, has a barracks and room in its queue.
  bool CanReserve(int32_t slot) const;
  void ReserveBuild(MatchCard& card, int32_t slot);
  // The queue entry exists.
  bool HasQueued(int32_t slot, int32_t sub_index) const;
  // Takes the entry out of the queue; returns the mana to give back.
  virtual int32_t CancelBuild(int32_t slot, int32_t sub_index);
  // Binds a barracks to the first free slot; false when all are bound.
  bool OnAddBarracks();

  int32_t revision() const { return _revision; }
  int32_t barracks_count() const { return _barracks_count; }
  const std::vector<MatchCard*>& build_queue(int32_t slot) const { return _slots[static_cast<size_t>(slot)].queue; }

 private:
  struct Slot {
    bool available = false;
    std::vector<MatchCard*> queue;
  };
  bool valid(int32_t slot) const { return slot >= 0 && slot < kSlotCount; }

  int32_t _revision = 0;
  std::array<Slot, kSlotCount> _slots;
  MatchCardDeck* _card_deck = nullptr;
  int32_t _barracks_count = 0;
  MatchBrain* _owner = nullptr;
};
