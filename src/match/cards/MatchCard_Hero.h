#pragma once
// The hero card: the hero's hit points while off the field, its revive
// countdown after death, its refill while waiting, and its seven skills.

#include <array>
#include <memory>

#include "match/cards/MatchCard.h"
#include "match/cards/MatchHeroSkill.h"

class BaseActor;
class MatchBrain;
class RefHero;

class MatchCard_Hero : public MatchCard {
 public:
  static constexpr int32_t kSkillCount = 7;

  MatchCard_Hero(MatchCardDeck* owner, int32_t index, const BattleCardItem& item);

  const std::array<const RefHero*, 3>& ref_heros() const { return _ref_heros; }
  const std::array<std::unique_ptr<MatchHeroSkill>, kSkillCount>& skills() const { return _skills; }
  // The skill of that type, or null.
  MatchHeroSkill* skill(int32_t type) const;
  int32_t revive_remain_frame() const { return _revive_remain_frame; }
  int32_t state() const { return _state; }
  IntFloat hp() const { return _hp; }
  int32_t refill_hp_frame() const { return _refill_hp_frame; }
  const RefActorBasePower* arousal_power() const { return _arousal_power; }
  const BaseActor* arousal_actor() const { return _arousal_actor; }

  // The row of the owner's tier, or null.
  const RefHero* ref_hero() const;
  bool can_spawn() const { return _revive_remain_frame == 0; }
  IntFloat max_hp() const { return CalcHp(); }
  IntFloat CalcHp() const override;
  float hp_ratio() const;
  void ResetHp() { _hp = CalcHp(); }

  void OnSpawn();
  void OnDeployEnd() { ++_revision; }
  void OnHeroDead();
  void OnHeroReturn(IntFloat hp);
  virtual void OnTownHallUpgraded();
  void SetArousal(const RefActorBasePower* row, const BaseActor* actor);
  void doStep() override;

 private:
  MatchBrain* owner_brain() const;
  void StepWaiting();
  void StepDead();

  std::array<const RefHero*, 3> _ref_heros{};
  std::array<std::unique_ptr<MatchHeroSkill>, kSkillCount> _skills;
  int32_t _revive_remain_frame = 0;
  IntFloat _hp;
  int32_t _refill_hp_frame = 0;
  int32_t _state = 2;
  const RefActorBasePower* _arousal_power = nullptr;
  const BaseActor* _arousal_actor = nullptr;
};
