#pragma once
// The member's barracks training queues: three slots, each usable once a
// barracks is bound to it. The build and cancel events and the per-frame
// step go through here.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "match/cards/MatchCardBuild_Slot.h"

class Barracks;
class MatchBrain;
class MatchCard;
class MatchCardDeck;

class MatchCardBuilder {
 public:
  static constexpr int32_t kSlotCount = 3;
  static constexpr int32_t MaxTrainingQueue = 5;

  virtual ~MatchCardBuilder() = default;

  // Makes the slots of a builder whose slots follow rules of their own
  // (the battle-test match's); null for the ordinary slots.
  using SlotMaker = std::unique_ptr<MatchCardBuild_Slot> (*)(MatchCardBuilder* builder, int32_t index);
  void set_slot_maker(SlotMaker maker) { _slot_maker = maker; }
  SlotMaker slot_maker() const { return _slot_maker; }

  // Three fresh slots.
  virtual void Init(MatchBrain* owner, MatchCardDeck* card_deck);
  void doStep();

  // The slot exists, has a barracks and room in its queue: the check before
  // a build is paid for.
  bool CanReserve(int32_t slot) const;
  void ReserveBuild(MatchCard& card, int32_t slot);
  // The queue entry exists.
  bool HasQueued(int32_t slot, int32_t sub_index) const;
  // The refund of the cancelled entry; 0, nothing changed, for a slot or
  // index that does not exist.
  virtual int32_t CancelBuild(int32_t slot, int32_t sub_index);
  // Binds the barracks to the first free slot; false ("can't find empty
  // slot") when all are bound.
  bool OnAddBarracks(Barracks* barracks);
  // Unbinds it; always 0.
  int32_t OnRemoveBarracks(Barracks* barracks);
  void OnTownHallUpgraded();

  int32_t revision() const { return _revision; }
  void set_revision(int32_t v) { _revision = v; }
  int32_t barracks_count() const { return _barracks_count; }
  MatchCardDeck* card_deck() const { return _card_deck; }
  MatchBrain* owner() const { return _owner; }
  const std::vector<std::unique_ptr<MatchCardBuild_Slot>>& slots() const { return _build_slots; }
  MatchCardBuild_Slot* slot(int32_t index) const;
  const std::vector<MatchCard*>& build_queue(int32_t slot) const;

 private:
  int32_t _revision = 0;
  std::vector<std::unique_ptr<MatchCardBuild_Slot>> _build_slots;
  MatchCardDeck* _card_deck = nullptr;
  int32_t _barracks_count = 0;
  MatchBrain* _owner = nullptr;
  SlotMaker _slot_maker = nullptr;
};
