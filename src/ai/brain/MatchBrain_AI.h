#pragma once
// The computer player: the rules state of one match member with a decision
// layer on top. In every simulation step, after the member's own rules, it
// refreshes its picture of the field, decides, and acts only through its
// member's input operations (see AIInput), exactly as a human's hand does;
// the simulation never sees the AI, only its input events.
//
// Two modes, fixed at set-up: without an AI configuration it plays the
// bot's timed build order with a fixed priority over the 17 shared tactics
// (one command slot); with one, behaviour graphs hand tactics over through
// a queue, a reserve list and a delay list, run in two tactic slots whose
// commands run in two command slots.
//
// Brains are pooled: one object serves several matches, so `Reset` clears
// everything a match leaves behind. All randomness of the AI comes from the
// shared random source; a replay builds the same brain with `process_ai`
// off and feeds it the logged events instead.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "match/brain/MatchBrain.h"
#include "userdata/match/MatchStartMember.h"

class AICommand;
class AIInput;
class AIManager;
class AINodeLogic;
class AITactic;
class AITactic_BuildCamp;
class AITactic_BuildMine;
class AITactic_Delay;
class DominationData;
class RefBot;
class RefBotBuildOrder;

class MatchBrain_AI : public MatchBrain {
 public:
  enum AITacticType : int32_t {
    AITacticDefense = 0,
    AITacticOffense,
    AITacticBuildMine,
    AITacticBuildCamp,
    AITacticUnlockUnit,
    AITacticUpgradeTownHall,
    AITacticReturn,
    AITacticHeroActiveSkill,
    AITacticHeroSpawn,
    AITacticScout,
    AITacticEarlyRush,
    AITacticDelay,
    AITacticCancelReturn,
    AITacticUseSpell,
    AITacticBuildMineLogic,
    AITacticUnlockUnitLogic,
    AITacticUseEmoticon,
    Count
  };

  // A tactic put back to run again once the frame is past `process_frame`.
  struct ReseveTactics {
    int32_t process_frame = 0;
    AITactic* tactic = nullptr;
    AINodeLogic* owner = nullptr;
  };

  struct DefaultAITacticType {
    static constexpr uint32_t all = 4294967295u;
    static constexpr uint32_t ai_tactic_hero_active_skill = 1;
  };

  // Build-order steps by time: -1, 0 or 1.
  struct CompareRefBotBuildOrder {
    int operator()(const RefBotBuildOrder& a, const RefBotBuildOrder& b) const;
  };

  // The search radius of SnapToSafeDomination, in cells.
  static constexpr int32_t snap_to_safe_size = 10;

  MatchBrain_AI();
  ~MatchBrain_AI() override;

  bool is_ai() const override { return true; }
  void Reset(int32_t team_type) override;
  void StartGame() override;
  void doStep() override;
  IntFloat GetRefillAmount(int32_t type, int32_t boost_level) const override;

  // The bot's build order and difficulty and the member's configuration
  // (an empty logic list is none: build-order mode).
  virtual void SetupBot(int32_t bot_id, int32_t bot_difficulty, const BattleAIConfig& ai_config);
  virtual void PrepareCommandMap();
  // One AI step: refresh the picture, decide, step the commands.
  virtual void ProcessAI();
  virtual void ProcessAICommand();
  virtual void AnalyzeTactic();
  // Build-order mode: chooses the command of slot 0.
  virtual void DecideCommand();
  virtual void GatherInformation();
  virtual void MoveToNextBuildOrder();
  // A card of that territory kind (0 for a unit) may stand anchored at the
  // cell: every cell it covers is inside, revealed and free for it.
  virtual bool CanSpawn(int32_t type, int32_t x, int32_t y, bool air_unit);
  // The cell itself when CanSpawn accepts it, else the nearest accepted one
  // within snap_to_safe_size cells; false when there is none.
  bool SnapToSafeDomination(int32_t type, bool air_unit, IntVector2& cell, RVO::Vector2& field_pos);
  // Graph mode: moves queued tactics through the two slots.
  void ProcessDecide_AIData();

  int32_t CalcPower_From_Barracks() const;
  int32_t CalcPower_From_Build() const;
  // The listed cell with the highest positive danger, or none.
  AIFieldStatus_Cell* TopDangerField(const std::vector<AIFieldStatus_Cell*>& cells) const;

  // Replays feed the logged events: the brain keeps its member's rules and
  // makes no decisions. On by default, and again after every Reset.
  bool process_ai() const { return _process_ai; }
  void set_process_ai(bool v) { _process_ai = v; }

  // The way to the member's inputs; tests may install a recording one (for
  // one match: Reset puts the member's own back).
  AIInput& input() { return *_input; }
  void set_input(std::unique_ptr<AIInput> input);

  // Queries.
  AIFieldStatus& ai_field_status() { return _ai_field_status; }
  AICommand* command(int32_t command_type) const;
  template <class T>
  T* command(int32_t command_type) const {
    return static_cast<T*>(command(command_type));
  }
  const std::array<AICommand*, 2>& cur_arr_ai_command() const { return _cur_arr_ai_command; }
  const std::array<AITactic*, 2>& cur_arr_ai_tactic() const { return _cur_arr_ai_tactic; }
  AITactic* tactic(AITacticType type) const { return _tactic_dic[static_cast<size_t>(type)].get(); }
  // Puts a tactic in place of the shared one of its kind; it must be of
  // that kind's class. Bound at the next match start (or by the caller);
  // for one match: Reset puts the brain's own back.
  void ReplaceTactic(AITacticType type, std::unique_ptr<AITactic> tactic);
  std::vector<AITactic*>& ai_queue() { return _ai_queue; }
  std::vector<ReseveTactics>& ai_reserve_tactics() { return _ai_reserve_tactics; }
  std::vector<AITactic_Delay*>& ai_delay_tactics() { return _ai_delay_tactics; }
  AIManager& ai_manager() { return *_ai_manager; }
  AIConst::AIState ai_state() const { return _ai_state; }
  void set_ai_state(AIConst::AIState v) { _ai_state = v; }
  uint32_t apply_mask() const { return _apply_mask; }
  // The pending build-order step: none when used up, abandoned, or on a
  // 3v3 map.
  RefBotBuildOrder* current_build_order() const;
  int32_t current_build_order_index() const { return _current_build_order; }
  const std::vector<std::shared_ptr<RefBotBuildOrder>>& ref_bot_build_order() const { return _ref_bot_build_order; }
  int32_t ai_difficulty() const { return _ai_difficulty; }
  const RefBot* ref_bot() const { return _ref_bot; }
  const std::optional<BattleAIConfig>& battle_ai_config() const { return _battle_ai_config; }
  AITactic_BuildMine* ai_tactic_buildmine() const;
  bool is_ai_tactic_running() const { return _cur_arr_ai_tactic[0] != nullptr || _cur_arr_ai_tactic[1] != nullptr; }
  // The squads save mana the hero's skill must leave: a tactic in a slot
  // waits for a mark (AITactic::saves_mana), or the graphs' attack budget
  // holds mana back until the refill cap (AITactic_Offense::holds_back_mana).
  bool is_saving_mana() const;
  bool is_full_ai_command() const { return _cur_arr_ai_command[0] != nullptr && _cur_arr_ai_command[1] != nullptr; }
  DominationData* domination() const { return _domination; }

  int32_t bot_id() const { return _bot_id; }
  int32_t bot_difficulty() const { return _ai_difficulty; }

  // The graphs' data are loaded (within StartGame, also when they fail);
  // the match then steps them once per simulation frame (StepGraphs).
  virtual bool is_complete_data_load() const;
  virtual void ProcessAINode();
  void StepGraphs() override;

  // Population the AI counts for a hero in the field at that tier, and the
  // other figures of its configuration the card deck asks for.
  std::optional<AIPopulationFigures> ai_population_figures(int32_t tier) const override;

  // Whose play the computer weighs and whose actors it fights: in a match
  // against the computer, the local player's (the computer is team 1).
  virtual MatchBrain* enemy_brain() const;
  // The population the squad budgets of graph play weigh the computer's own
  // against: the opponent's on the field with its hero in it, or (latent)
  // with its mana counted as population too; 0 with none.
  virtual float opponent_population(bool latent) const;
  virtual bool IsEnemyActor(const BaseActor& actor) const;
  virtual bool IsAllyActor(const BaseActor& actor) const;
  // The team whose sight the computer sees with; -1 when it has none.
  virtual int32_t sight_team() const;
  // The team whose fog decides where the computer may place a card: in a
  // match against it, team 1's, whatever team the brain itself plays.
  virtual int32_t placement_team() const { return 1; }
  // Which way along y the computer's own side lies: team 1's half is at the
  // field's greatest y (the field analysis's last row), team 0's at the
  // least. +1 or -1; "behind" a point is towards it, "ahead" away from it.
  int32_t home_y_sign() const { return placement_team() == 0 ? -1 : 1; }

  // How many squads this match has picked the card of that deck slot for
  // (0 for a slot beyond the kept ones): of two cards of equal rank the one
  // sent less often goes first, so the deck's cards take turns.
  int32_t squads_picked(int32_t slot) const;
  void CountSquadPick(int32_t slot);

 protected:
  template <class T>
  bool AddCommand() {
    return AddCommandInstance(std::make_unique<T>());
  }
  bool AddCommandInstance(std::unique_ptr<AICommand> command);

 private:
  void CreateTactics();
  void ClearMatchState();
  AICommand* BuildMineOrCamp(bool always_cool_down);
  AICommand* HighTacticCommand();
  AICommand* SpareManaCommand();
  AITactic* Tactic(AITacticType type) const { return tactic(type); }

  // Commands in registration order, and by kind (1..12).
  std::vector<std::unique_ptr<AICommand>> _command_map;
  std::array<AICommand*, 13> _command_by_type{};
  std::array<AICommand*, 2> _cur_arr_ai_command{};
  std::array<AITactic*, 2> _cur_arr_ai_tactic{};
  std::array<std::unique_ptr<AITactic>, Count> _tactic_dic;
  DominationData* _domination = nullptr;
  AIFieldStatus _ai_field_status;
  const RefBot* _ref_bot = nullptr;
  std::vector<std::shared_ptr<RefBotBuildOrder>> _ref_bot_build_order;
  int32_t _current_build_order = -1;
  // The build-order entry the command in slot 0 serves, -1 for none: a
  // defence that takes the slot before the command is done gives it back.
  int32_t _slot_build_order = -1;
  std::array<int32_t, 16> _squads_picked{};
  int32_t _ai_difficulty = 0;
  std::unique_ptr<AIManager> _ai_manager;
  std::vector<AITactic*> _ai_queue;
  std::vector<ReseveTactics> _ai_reserve_tactics;
  std::vector<AITactic_Delay*> _ai_delay_tactics;
  AIConst::AIState _ai_state = AIConst::AIState::Normal;
  std::optional<BattleAIConfig> _battle_ai_config;
  uint32_t _apply_mask = 0;

  int32_t _bot_id = 0;
  bool _process_ai = true;
  bool _no_player_logged = false;
  std::unique_ptr<AIInput> _input;
  bool _input_replaced = false;
  bool _tactics_replaced = false;
};
