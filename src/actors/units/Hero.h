#pragma once
// A hero: the member's commanding unit. The rules state reads and drives
// these; the hero's skills and their effects are the hero classes' own.

#include "actors/units/Character.h"

class MatchCard_Hero;

class Hero : public Character {
 public:
  // Set-up after the spawn: the card and the hit points to start with.
  virtual void OnHeroSpawn(MatchCard_Hero* card, IntFloat hp) {
    _hero_card = card;
    _hp = hp;
  }
  virtual bool CanUseActiveSkill(bool inform) { return (void)inform, !is_dead() && !is_stunned(); }
  virtual void UseActiveSkill(RVO::Vector2 position) { (void)position; }
  virtual void CancelActiveSkill() {}
  virtual bool can_cancel_active_skill() const { return false; }
  // The hero must first walk into range and uses the skill on arrival.
  virtual bool is_need_moving_for_use_active_skill() const { return false; }
  MatchCard_Hero* hero_card() const { return _hero_card; }

 protected:
  MatchCard_Hero* _hero_card = nullptr;
};
