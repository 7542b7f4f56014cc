#pragma once
// A replayed hero's active skill (and, for heroes that have one, its
// cancel) and the return to the town hall (and its cancel), as slot
// widgets: which face shows, its cool-down gauge and its countdown.

#include <cstdint>
#include <typeinfo>

#include "ui/battle/replay/UIReplay_PlayerDeck_Item.h"

class BaseActor;
class Hero;
class MatchCard_Hero;
class MatchHeroSkill;

class UIReplay_PlayerDeck_Item_HeroSkill : public UIReplay_PlayerDeck_Item_Base {
 public:
  static constexpr int32_t State_Hero_In_Deck = 1;
  static constexpr int32_t State_Use = 2;
  static constexpr int32_t State_Cancel = 3;

  UICardDeck_Item_Gauge* gauge_cooltime_use = nullptr;
  UICardDeck_Item_Gauge* gauge_cooltime_cancel = nullptr;
  engine::GameObject* tr_use = nullptr;
  engine::GameObject* tr_cancel = nullptr;
  engine::Image* cancel_icon = nullptr;

 protected:
  void SetupMatchData(const MatchCard* card) override;
  void SetupBasic(const MatchCard* card) override;
  int32_t CheckState() const override;
  bool CheckNeedUpdate() override;
  // Which face shows is made of the hero's state and actor, the gauge and
  // countdown of the skills' own counts (their revisions move with them):
  // the member's revision, which moves every frame, changes none of them.
  bool InputsMoved() override;
  void ChangeState(int32_t state) override;
  void UpdateGauge(bool update_now) override;

 private:
  struct SkillInputs {
    int32_t state = -1;
    int32_t skill_revision = -1;
    int32_t cancel_revision = -1;
    bool operator==(const SkillInputs&) const = default;
  };
  SkillInputs skill_inputs_;
  const MatchCard_Hero* hero_card_ = nullptr;
  const MatchHeroSkill* skill_ = nullptr;
  const MatchHeroSkill* cancel_skill_ = nullptr;
  int32_t skill_revision_ = 0;
  int32_t cancel_skill_revision_ = 0;
  bool cancelable_ = false;
  // The hero actor last looked at, its class and itself as a hero.
  mutable const BaseActor* cast_actor_ = nullptr;
  mutable const std::type_info* cast_type_ = nullptr;
  mutable const Hero* cast_hero_ = nullptr;
};

class UIReplay_PlayerDeck_Return : public UIReplay_PlayerDeck_Item_Base {
 public:
  static constexpr int32_t State_Return = 1;
  static constexpr int32_t State_Cancel = 2;

  engine::GameObject* tr_use = nullptr;
  engine::GameObject* tr_cancel = nullptr;
  UICardDeck_Item_Gauge* gauge_use = nullptr;
  UICardDeck_Item_Gauge* gauge_cancel = nullptr;

  void Setup(const MatchCard* card) override;
  const MatchHeroSkill* skill() const { return skill_; }
  bool is_cancel_return() const { return cur_state_ == State_Cancel; }

 protected:
  void SetupMatchData(const MatchCard* card) override;
  void SetupBasic(const MatchCard* card) override { (void)card; }
  int32_t CheckState() const override;
  bool CheckNeedUpdate() override;
  // While it offers the cancel, the units coming back move it every frame;
  // while it offers the return, only the skills' counts and the return-cost
  // revision can (see CheckState).
  bool InputsMoved() override;
  void ChangeState(int32_t state) override;
  void UpdateGauge(bool update_now) override;

 private:
  struct ReturnInputs {
    int32_t skill_revision = -1;
    int32_t cancel_revision = -1;
    int32_t return_cost_revision = -1;
    bool operator==(const ReturnInputs&) const = default;
  };
  ReturnInputs return_inputs_;
  const MatchHeroSkill* skill_ = nullptr;
  const MatchHeroSkill* cancel_skill_ = nullptr;
  int32_t skill_revision_ = 0;
  int32_t cancel_revision_ = 0;
  int32_t return_cost_revision_ = 0;
  // The return-cost revision the units were last counted at (-1: never).
  mutable int32_t counted_revision_ = -1;
};
