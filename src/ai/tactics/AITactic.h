#pragma once
// One reusable decision of the computer player: it looks at the match
// (the field analysis, fog and territory, both members, the pending
// build-order step), rates how much it wants to act, and when asked
// configures one of the brain's shared commands and hands it back. A
// tactic never files an input itself; only commands do.

#include <cstdint>

class AICommand;
class AIFieldStatus;
class AINodeLogic;
class DominationData;
class MatchBrain;
class MatchBrain_AI;
class MatchCard_Hero;
class MatchFog;
class RefBotBuildOrder;

class AITactic {
 public:
  enum class CheckBuildOrderResult : int32_t {
    No_Order = 0,
    Exist_But_NotMine = 1,
    Exist_But_Wait = 2,
    Exist_DoNow = 3
  };

  AITactic() = default;
  virtual ~AITactic() = default;
  AITactic(const AITactic&) = delete;
  AITactic& operator=(const AITactic&) = delete;

  // Binds the tactic to the owner's match: fog, territory, analysis and the
  // local player's brain; forgets the cool-down, revisions and graph.
  virtual void Init(MatchBrain_AI* owner);
  // Build-order mode: rate this step (the base does nothing).
  virtual void Analyze() {}
  // Graph mode: false gives up, true stays (and high means ready).
  virtual bool AnalyzeCustom() { return true; }
  virtual void Reset();
  virtual AICommand* MakeCommand() { return nullptr; }
  // Waits in its slot for the mana to reach a mark: the brain's other
  // spending that is no squad (the hero's skill) holds off meanwhile.
  virtual bool saves_mana() const { return false; }
  // Compares the pending build-order step with this tactic's step kind.
  virtual void CheckBotBuildOrder(int32_t command);
  // The step this tactic served is done: the build order moves on.
  virtual void OnCompleteBuildOrder();

  MatchBrain_AI* owner() const { return _owner; }
  int32_t desirity() const { return _desirity; }
  const RefBotBuildOrder* current_build_order() const { return _current_build_order; }
  CheckBuildOrderResult check_build_order_result() const { return _check_build_order_result; }
  bool is_high() const;
  bool is_low() const;
  int32_t cool_down_frame() const { return _cool_down_frame; }
  void set_cool_down_frame(int32_t v) { _cool_down_frame = v; }
  int32_t difficulty() const;
  AINodeLogic* logic_owner() const { return _logic_owner; }
  void set_logic_owner(AINodeLogic* v) { _logic_owner = v; }
  uint32_t apply_mask() const { return _apply_mask; }
  void set_apply_mask(uint32_t v) { _apply_mask = v; }
  MatchBrain* enemy_brain() const { return _enemy_brain; }

 protected:
  // True when the field analysis and the fog have both changed since the
  // last time this answered true; both revisions are then taken as seen.
  bool TakeNewPictures();
  // The owner's mana, and that mana truncated to a whole number.
  float mana() const;
  int32_t int_mana() const;
  // The owner's mana stands where its hall's refill stops: what it does not
  // spend is refilled no more.
  bool mana_at_refill_cap() const;
  int32_t tier() const;
  // The owner's hero card, or none.
  MatchCard_Hero* owner_hero() const;
  // The hero card is on the deck, alive.
  bool hero_on_deck_alive() const;
  // The build-order step this tactic serves now: the one its last check
  // found due, while it is still the brain's pending step. A check that an
  // early return skipped leaves an older result behind, which must not
  // complete a step it no longer serves.
  RefBotBuildOrder* served_build_order() const;
  // Hands the served step (if any) to the command and moves the build
  // order on.
  void HandOnBuildOrder(AICommand& command);
  // The owner plays with an AI configuration (behaviour graphs).
  bool graph_configured() const;
  // The owner's mines as its unlocks and attacks weigh them. On a team map
  // the computer builds none (its mine tactics stay off there), so the
  // count stands as high as any of those thresholds asks: mines it never
  // builds must not hold its deck back.
  int32_t weighed_mine_count() const;
  // Every AI step happens in one match frame.
  static int32_t now();

  int32_t _desirity = 0;
  MatchBrain_AI* _owner = nullptr;
  MatchFog* _match_fog = nullptr;
  AIFieldStatus* _ai_field_status = nullptr;
  DominationData* _domination = nullptr;
  int32_t _cool_down_frame = 0;
  int32_t _last_ai_field_status_revision = -1;
  int32_t _last_ai_fog_revision = -1;
  MatchBrain* _enemy_brain = nullptr;
  RefBotBuildOrder* _current_build_order = nullptr;
  CheckBuildOrderResult _check_build_order_result = CheckBuildOrderResult::No_Order;
  AINodeLogic* _logic_owner = nullptr;
  bool _custom_mode = false;
  uint32_t _apply_mask = 0;
};
