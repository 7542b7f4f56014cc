#pragma once
// The answer to the human's units on the field: picks the most dangerous
// cell of the field analysis, judges whether an answer is due, and builds a
// squad of the computer's unlocked cards (and maybe its hero) that stands
// at a safe place of its territory in or behind that cell. The squad goes
// to the brain's multi-spawn command.
//
// Build-order mode: analysed every AI step, high or nothing. Graph mode: a
// defence process queues it; without a fresh target it gives up at once.

#include <cstdint>
#include <vector>

#include "ai/commands/AICommand_Param.h"
#include "ai/tactics/AITactic.h"
#include "foundation/maths/IntVector2.h"

class AIFieldStatus_Cell;
class MatchCard;

class AITactic_Defense : public AITactic {
 public:
  using ParamList = std::vector<AICommand_Param*>;
  using CardPickerFunction = MatchCard* (AITactic_Defense::*)(int32_t tier, int32_t mana_max);

  void Init(MatchBrain_AI* owner) override;
  void Analyze() override;
  // Graph mode: the build-order analysis; true when it chose a cell.
  bool AnalyzeCustom() override;
  void Reset() override;
  AICommand* MakeCommand() override;

  AIFieldStatus_Cell* defense_target_cell() const { return _defense_target_cell; }
  IntVector2 target_pos() const { return _target_pos; }
  int32_t defense_cool_down_frame() const { return _defense_cool_down_frame; }
  int32_t defense_mana_ratio() const { return _defense_mana_ratio; }
  int32_t defense_max_unit_count() const { return _defense_max_unit_count; }
  int32_t defense_max_unit_count_total() const { return _defense_max_unit_count_total; }
  bool enemy_squard_cannot_attack_air() const { return _enemy_squard_cannot_attack_air; }
  bool enemy_squard_range_attacker_effective() const { return _enemy_squard_range_attacker_effective; }
  bool enemy_squard_air_unit() const { return _enemy_squard_air_unit; }
  int32_t enemy_squard_air_unit_score() const { return _enemy_squard_air_unit_score; }

  // Which kinds of units the computer can field: 1 melee, 2 ranged, 3 both.
  uint8_t GetUnlockCardState() const;

 protected:
  virtual bool FindSpawnPosition();
  virtual void BuildSpawnHero(ParamList& list);
  virtual int32_t BuildSpawn(ParamList& list, MatchCard& card, int32_t mana);
  virtual void AnalyzeEnemySquard();
  virtual void BuildDefenseSquard(ParamList& list);
  virtual int32_t Pick_n_BuildSpawn(ParamList& list, int32_t tier, int32_t mana_max, CardPickerFunction picker);
  virtual MatchCard* PickTanker(int32_t tier, int32_t mana_max);
  virtual MatchCard* PickRangeDealer(int32_t tier, int32_t mana_max);
  virtual MatchCard* PickAirUnit(int32_t tier, int32_t mana_max);
  virtual MatchCard* PickMultiDealer(int32_t tier, int32_t mana_max);
  virtual MatchCard* PickAirAttacker(int32_t tier, int32_t mana_max);

  // The squad's budget from the mana, the hero's price held back.
  int32_t SquadBudget() const;
  // The human's card of deck slot j, or none.
  const MatchCard* EnemyCard(size_t slot) const;

  AIFieldStatus_Cell* _defense_target_cell = nullptr;
  IntVector2 _target_pos;
  int32_t _defense_cool_down_frame = 0;
  int32_t _defense_mana_ratio = 0;
  int32_t _defense_max_unit_count = 0;
  int32_t _defense_max_unit_count_total = 0;
  bool _enemy_squard_cannot_attack_air = false;
  bool _enemy_squard_range_attacker_effective = false;
  bool _enemy_squard_air_unit = false;
  int32_t _enemy_squard_air_unit_score = 0;
};
