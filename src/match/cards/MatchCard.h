#pragma once
// One card of a member's deck in a match: its actor row (or the row of the
// actor that replaces it), unlock countdown, units waiting in the deck and
// deployments left.

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/maths/IntFloat.h"
#include "userdata/match/BattleCardItem.h"
#include "refdata/actors/RefActorBasePower.h"

class MatchCardDeck;
class RefActor;
class RefActorBasePower;

// Actor type codes as cards test them.
namespace ActorType {
inline constexpr int32_t Building = 1;
inline constexpr int32_t Character = 2;
inline constexpr int32_t Hero = 3;
inline constexpr int32_t Spell = 4;
inline constexpr int32_t Obstacle = 5;
inline constexpr int32_t Artifact = 6;
}  // namespace ActorType

class MatchCard {
 public:
  MatchCard(MatchCardDeck* owner, int32_t index, int32_t actor_id);
  MatchCard(MatchCardDeck* owner, int32_t index, int32_t actor_id, int32_t level);
  MatchCard(MatchCardDeck* owner, int32_t index, const BattleCardItem& item);
  virtual ~MatchCard() = default;
  // Cards are made on storage that cards of earlier matches gave back
  // (MatchCard.Storage.cpp), so a card made mid-match, when a slot unlocks,
  // allocates nothing once a match with as many cards has been played.
  static void* operator new(std::size_t size);
  static void operator delete(void* storage, std::size_t size) noexcept;
  MatchCard(const MatchCard&) = delete;
  MatchCard& operator=(const MatchCard&) = delete;

  int32_t index() const { return _index; }
  void set_index(int32_t v) { _index = v; }
  MatchCardDeck* owner() const { return _owner; }
  const BattleCardItem& card() const { return _card; }
  int32_t revision() const { return _revision; }
  void set_revision(int32_t v) { _revision = v; }

  // The acting row: the replacement's while one is set, else the card's own.
  const RefActor* ref_card() const;
  const RefActor* ref_real_card() const { return _ref_card; }
  int32_t ref_id() const;
  int32_t level() const { return _card.level; }
  int32_t current_tier() const;
  const RefActorBasePower* ref_base_power() const;
  std::string name() const;

  int32_t ReplaceActor_ID() const { return _replace_card_id; }
  void set_ReplaceActor_ID(int32_t id) { _replace_card_id = id; }

  virtual IntFloat CalcAttackPower() const;
  virtual IntFloat CalcHp() const;
  virtual void SetExternalActorBasePower(const RefActorBasePower* row) { (void)row; }
  virtual const RefActorBasePower* GetExternalActorBasePower() const { return nullptr; }
  void SetExtraHP(IntFloat hp) { _extra_add_hp = hp; }

  bool is_builtin() const;
  bool is_building() const { return is_type(ActorType::Building); }
  bool is_character() const { return is_type(ActorType::Character); }
  bool is_hero() const { return is_type(ActorType::Hero); }
  bool is_spell() const { return is_type(ActorType::Spell); }
  bool is_actortype_obstacle() const { return is_type(ActorType::Obstacle); }
  bool is_artifact() const { return is_type(ActorType::Artifact); }
  bool is_occupy_population() const;
  bool is_check_max_count() const;
  int32_t field_arrangement_count() const;

  int32_t deck_possession_count() const { return _deck_possession_count; }
  void set_deck_possession_count(int32_t v);
  int32_t amount_in_deck() const { return _amount_in_deck; }
  void set_amount_in_deck(int32_t v);
  int32_t amount_in_field() const { return _amount_in_field; }
  void set_amount_in_field(int32_t v);
  int32_t unlock_remain_frame() const { return _unlock_remain_frame; }
  void set_unlock_remain_frame(int32_t v) { _unlock_remain_frame = v; }
  float unlock_remain_frame_ratio() const;

  virtual void doStep();
  virtual void UnlockNow();
  void UnlockSecond(float seconds);

 protected:
  bool is_type(int32_t type) const;

  int32_t _index = 0;
  int32_t _revision = 0;
  const RefActor* _ref_card = nullptr;
  mutable const RefActor* _replace_ref_card = nullptr;
  BattleCardItem _card;
  int32_t _amount_in_deck = 0;
  int32_t _amount_in_field = 0;
  int32_t _unlock_remain_frame = 0;
  MatchCardDeck* _owner = nullptr;
  mutable int32_t _replace_revision = 0;
  int32_t _replace_card_id = 0;
  int32_t _deck_possession_count = 0;
  IntFloat _extra_add_hp;
  // The base-power row, kept between the stat recalculations of the card's actors.
  mutable BasePowerLookup _base_power;
};
