#pragma once
// A spell card: a card whose cool-down between two casts runs once it is
// unlocked.

#include "match/cards/MatchCard.h"

class MatchCard_Spell : public MatchCard {
 public:
  MatchCard_Spell(MatchCardDeck* owner, int32_t index, const BattleCardItem& item);
  MatchCard_Spell(MatchCardDeck* owner, int32_t index, int32_t actor_id, int32_t level);

  void RenewCoolTime(const RefActor* row);
  void RenewCoolTime(IntFloat seconds);
  bool CanUse() const { return _unlock_remain_frame == 0 && _remain_cool_time == 0; }
  void Use() { _remain_cool_time = _cool_time; }
  void doStep() override;
  // Share of the cool-down that has passed, 0..1; 1 for a 0-frame one.
  float cool_time_ratio() const;
  virtual int32_t remain_cool_time_second() const;
  int32_t remain_cool_time() const { return _remain_cool_time; }
  int32_t cool_time() const { return _cool_time; }

  // Kept only for the random spell, cleared for every other.
  void SetExternalActorBasePower(const RefActorBasePower* row) override;
  const RefActorBasePower* GetExternalActorBasePower() const override { return _actor_base_power; }
  IntFloat CalcAttackPower() const override;

 private:
  int32_t _remain_cool_time = 0;
  int32_t _cool_time = 0;
  const RefActorBasePower* _actor_base_power = nullptr;
};
