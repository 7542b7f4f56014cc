/*
 * Carries a computer player through one match: it binds the bot's data, prepares tactics and
 * commands, and gates each simulation step. The order is Reset, SetupBot, StartGame, then doStep
 * and StepGraphs per frame, because Reset wipes what SetupBot stores and StartGame loads the
 * graphs that both step paths wait for. The tactic table and the command list own their objects,
 * while slots, queues and the by-type index hold plain pointers into them. Replacing or rebuilding
 * an owner therefore has to go together with clearing those pointers. The queries on sides at the
 * end are virtual, so another match style can redefine who the opponent is.
 */
#include "ai/brain/MatchBrain_AI.h"

#include <algorithm>

#include "ai/AIDebugLog.h"
#include "actors/BaseActor.h"
#include "ai/AIReference.h"
#include "ai/brain/AIInput.h"
#include "ai/commands/AICommand_Build_Camp.h"
#include "ai/commands/AICommand_Build_Mine.h"
#include "ai/commands/AICommand_Build_Tower.h"
#include "ai/commands/AICommand_CancelReturn.h"
#include "ai/commands/AICommand_Hero_ActiveSkill.h"
#include "ai/commands/AICommand_Return.h"
#include "ai/commands/AICommand_Spawn_Unit.h"
#include "ai/commands/AICommand_Spawn_Unit_Multi.h"
#include "ai/commands/AICommand_Unlock_Unit.h"
#include "ai/commands/AICommand_Upgrade_TownHall.h"
#include "ai/commands/AICommand_Use_Emoticon.h"
#include "ai/commands/AICommand_Use_Spell.h"
#include "ai/graph/AIManager.h"
#include "ai/graph/AINodeLogic.h"
#include "ai/tactics/fight/AISquad.h"
#include "ai/tactics/construction/AITactic_BuildCamp.h"
#include "ai/tactics/construction/AITactic_BuildMine.h"
#include "ai/tactics/construction/AITactic_BuildMine_ForLogic.h"
#include "ai/tactics/hero/AITactic_CancelReturn.h"
#include "ai/tactics/fight/AITactic_Defense.h"
#include "ai/tactics/AITactic_Delay.h"
#include "ai/tactics/fight/AITactic_EarlyRush.h"
#include "ai/tactics/hero/AITactic_HeroActiveSkill.h"
#include "ai/tactics/hero/AITactic_HeroSpawn.h"
#include "ai/tactics/fight/AITactic_Offense.h"
#include "ai/tactics/hero/AITactic_Return.h"
#include "ai/tactics/spells/AITactic_Scout.h"
#include "ai/tactics/unlock/AITactic_UnlockUnit.h"
#include "ai/tactics/unlock/AITactic_UnlockUnit_ForLogic.h"
#include "ai/tactics/construction/AITactic_UpgradeTownHall.h"
#include "ai/tactics/AITactic_UseEmoticon.h"
#include "ai/tactics/spells/AITactic_UseSpell.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "field/Field.h"
#include "field/ShownField.h"
#include "foundation/FrameTime.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/bots/RefBot.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchConfig.h"

// The three-way result is turned into a strict "less than" by the sort in SetupBot, which tests
// for a value below 0.
int MatchBrain_AI::CompareRefBotBuildOrder::operator()(const RefBotBuildOrder& a, const RefBotBuildOrder& b) const {
  if (a.time < b.time) return -1;
  return a.time > b.time ? 1 : 0;
}

// The input gets this brain while the brain is still being constructed, and it is kept until
// set_input or a Reset after a replacement exchanges it.
MatchBrain_AI::MatchBrain_AI() : _ai_manager(std::make_unique<AIManager>()), _input(std::make_unique<AIInput>(this)) {
  CreateTactics();
}

MatchBrain_AI::~MatchBrain_AI() = default;

// Each assignment destroys the tactic that held the entry before. New tactics are unbound until
// StartGame calls Init on them.
void MatchBrain_AI::CreateTactics() {
  _tactic_dic[AITacticDefense] = std::make_unique<AITactic_Defense>();
  _tactic_dic[AITacticOffense] = std::make_unique<AITactic_Offense>();
  _tactic_dic[AITacticBuildMine] = std::make_unique<AITactic_BuildMine>();
  _tactic_dic[AITacticBuildCamp] = std::make_unique<AITactic_BuildCamp>();
  _tactic_dic[AITacticUnlockUnit] = std::make_unique<AITactic_UnlockUnit>();
  _tactic_dic[AITacticUpgradeTownHall] = std::make_unique<AITactic_UpgradeTownHall>();
  _tactic_dic[AITacticReturn] = std::make_unique<AITactic_Return>();
  _tactic_dic[AITacticHeroActiveSkill] = std::make_unique<AITactic_HeroActiveSkill>();
  _tactic_dic[AITacticHeroSpawn] = std::make_unique<AITactic_HeroSpawn>();
  _tactic_dic[AITacticScout] = std::make_unique<AITactic_Scout>();
  _tactic_dic[AITacticEarlyRush] = std::make_unique<AITactic_EarlyRush>();
  _tactic_dic[AITacticDelay] = std::make_unique<AITactic_Delay>();
  _tactic_dic[AITacticCancelReturn] = std::make_unique<AITactic_CancelReturn>();
  _tactic_dic[AITacticUseSpell] = std::make_unique<AITactic_UseSpell>();
  _tactic_dic[AITacticBuildMineLogic] = std::make_unique<AITactic_BuildMine_ForLogic>();
  _tactic_dic[AITacticUnlockUnitLogic] = std::make_unique<AITactic_UnlockUnit_ForLogic>();
  _tactic_dic[AITacticUseEmoticon] = std::make_unique<AITactic_UseEmoticon>();
}

// The previous tactic is destroyed here, so it must not be in a slot, queue or list at this
// moment. Null leaves the table and the flag alone. The flag makes the next Reset rebuild the
// whole table, not just this entry.
void MatchBrain_AI::ReplaceTactic(AITacticType type, std::unique_ptr<AITactic> tactic) {
  if (tactic == nullptr) return;
  _tactic_dic[static_cast<size_t>(type)] = std::move(tactic);
  _tactics_replaced = true;
}

void MatchBrain_AI::set_input(std::unique_ptr<AIInput> input) {
  if (input == nullptr) return;
  _input = std::move(input);
  // Tells ClearMatchState to build a fresh AIInput; without a replacement the existing one is kept
  // across matches.
  _input_replaced = true;
}

// The cast is unchecked, which is why a tactic put in this entry by ReplaceTactic must be an
// AITactic_BuildMine.
AITactic_BuildMine* MatchBrain_AI::ai_tactic_buildmine() const {
  return static_cast<AITactic_BuildMine*>(tactic(AITacticBuildMine));
}

bool MatchBrain_AI::is_saving_mana() const {
  for (const AITactic* t : _cur_arr_ai_tactic) {
    if (t != nullptr && t->saves_mana()) return true;
  }
  // The shared offense tactic is asked even when it is in neither slot, since its budget can hold
  // mana back between attacks.
  return static_cast<const AITactic_Offense*>(tactic(AITacticOffense))->holds_back_mana();
}

// ---- set-up ----

void MatchBrain_AI::ClearMatchState() {
  // A pooled brain must not start its next match with the last one's work:
  // its tactics, commands and graph entries point into that match.
  _cur_arr_ai_tactic.fill(nullptr);
  // Only the pointers are dropped. The commands stay owned by _command_map and are reset at the
  // next StartGame.
  _cur_arr_ai_command.fill(nullptr);
  _ai_queue.clear();
  _ai_reserve_tactics.clear();
  _ai_delay_tactics.clear();
  _apply_mask = 0;
  _ai_state = AIConst::AIState::Normal;
  _battle_ai_config.reset();
  _ref_bot = nullptr;
  _ref_bot_build_order.clear();
  _current_build_order = -1;
  _slot_build_order = -1;
  _squads_picked.fill(0);
  _ai_difficulty = 0;
  _bot_id = 0;
  _domination = nullptr;
  _process_ai = true;
  _no_player_logged = false;
  _ai_manager->Reset();
  // This comes after the slots, queues and graph manager have been cleared, because CreateTactics
  // destroys the objects they may have pointed to.
  if (_tactics_replaced) {
    CreateTactics();
    _tactics_replaced = false;
  }
  if (_input_replaced) {
    _input = std::make_unique<AIInput>(this);
    _input_replaced = false;
  }
}

// The base class resets first, and the AI's own state is cleared on top of it. Bot, difficulty and
// configuration are gone afterwards, so SetupBot has to follow for each match.
void MatchBrain_AI::Reset(int32_t team_type) {
  MatchBrain::Reset(team_type);
  _is_online = false;
  ClearMatchState();
}

void MatchBrain_AI::SetupBot(int32_t bot_id, int32_t bot_difficulty, const BattleAIConfig& ai_config) {
  _bot_id = bot_id;
  _ref_bot = RefDataManager::GetRefData<RefBot>(bot_id);
  _ref_bot_build_order.clear();
  // An unknown bot is logged but does not stop the set-up: the build order stays empty and the
  // index below becomes -1, while difficulty and configuration are still applied.
  if (_ref_bot == nullptr) {
    engine::LogError("setup bot : no bot row for id {}", bot_id);
  } else {
    _ref_bot_build_order = _ref_bot->build_order;
  }
  // Steps of equal time keep their table order.
  CompareRefBotBuildOrder compare;
  // The list holds shared pointers, so sorting moves pointers and not entries. Steps at times 30,
  // 10, 30 come out as 10, the first 30, the second 30. MoveToNextBuildOrder relies on this order,
  // as it simply advances the index.
  std::stable_sort(_ref_bot_build_order.begin(), _ref_bot_build_order.end(),
                   [&compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
  if (ai_config.logic_list.empty()) {
    _battle_ai_config.reset();
  } else {
    _battle_ai_config = ai_config;
  }
  // Without graphs the build order plays, but configuration files alone
  // still give their values.
  _ai_manager->SetMemberConfig(ai_config);
  if (bot_difficulty < Const::AIDifficulty_EntryLevel || bot_difficulty > Const::AIDifficutly_Middle) {
    // The difficulty indexes the refill key arrays.
    engine::LogError("setup bot : difficulty {} is out of range, entry level is used", bot_difficulty);
    bot_difficulty = Const::AIDifficulty_EntryLevel;
  }
  _ai_difficulty = bot_difficulty;
  for (const auto& entry : _ref_bot_build_order) entry->frame_time = FrameTime::FutureFrameRound(entry->time);
  // -1 stands for "no step left", so an empty list starts out as already finished.
  _current_build_order = _ref_bot_build_order.empty() ? -1 : 0;
  AIDebugLog::Write("setup bot : id:{} order_count:{} difficulty:{} ai_config:{}", bot_id, _ref_bot_build_order.size(),
              _ai_difficulty, _battle_ai_config.has_value());
}

// _domination and the base state are set before commands and tactics are bound, because those
// receive this brain and may read them.
void MatchBrain_AI::StartGame() {
  MatchBrain::StartGame();
  MatchManager* m = MatchManager::instance();
  _domination = m != nullptr ? &m->domination() : nullptr;
  // The commands are built once per brain object and survive Reset; later matches only rebind them
  // in the next line. Filling the map again would have every type refused as a duplicate.
  if (_command_map.empty()) PrepareCommandMap();
  for (const auto& c : _command_map) c->Reset(this);
  for (const auto& t : _tactic_dic) t->Init(this);
  Vector2f field_size;
  // The shown field's size has priority, then the size of the simulated field. With neither, the
  // field status is initialised with a default-constructed size.
  if (engine::RectTransform* rt = ShownField::rt_field()) {
    field_size = rt->size();
  } else if (Field* field = Field::instance()) {
    field_size = field->size();
  }
  _ai_field_status.Init(this, field_size);
  AISquad::MakeRoom();
  AIReference::Reset();
  // A configuration whose files do not load is dropped whole: the build
  // order plays instead.
  if (!_ai_manager->LoadAILogicData(*this)) _battle_ai_config.reset();
}

void MatchBrain_AI::PrepareCommandMap() {
  AddCommand<AICommand_Build_Mine>();
  AddCommand<AICommand_Build_Camp>();
  AddCommand<AICommand_Build_Tower>();
  AddCommand<AICommand_Unlock_Unit>();
  AddCommand<AICommand_Upgrade_TownHall>();
  AddCommand<AICommand_Spawn_Unit>();
  AddCommand<AICommand_Spawn_Unit_Multi>();
  AddCommand<AICommand_Return>();
  AddCommand<AICommand_Hero_ActiveSkill>();
  AddCommand<AICommand_CancelReturn>();
  AddCommand<AICommand_Use_Spell>();
  AddCommand<AICommand_Use_Emoticon>();
}

// Takes ownership in either case: a refused command is destroyed on return. Accepted types are 1
// to 12, since the index array has 13 entries and entry 0 stays unused. A second command of the
// same type is refused, so the first one registered keeps its place.
bool MatchBrain_AI::AddCommandInstance(std::unique_ptr<AICommand> command) {
  int32_t type = command->command_type();
  if (type < 1 || type >= static_cast<int32_t>(_command_by_type.size()) ||
      _command_by_type[static_cast<size_t>(type)] != nullptr) {
    engine::LogError("ai command map : can't add command type {}", type);
    return false;
  }
  // The raw pointer is stored before the move, which leaves the local one empty. It stays valid
  // when _command_map grows, because the vector moves the owning pointers and not the commands.
  _command_by_type[static_cast<size_t>(type)] = command.get();
  _command_map.push_back(std::move(command));
  return true;
}

AICommand* MatchBrain_AI::command(int32_t command_type) const {
  if (command_type < 1 || command_type >= static_cast<int32_t>(_command_by_type.size())) return nullptr;
  return _command_by_type[static_cast<size_t>(command_type)];
}

// ---- the member's rules ----

void MatchBrain_AI::doStep() {
  // No rules step before the data is loaded: peers and replays simulate the
  // member the same way.
  if (!_ai_manager->is_complete_data_load()) return;
  MatchBrain::doStep();
  // With process_ai off, the member's own rules above have still run, so only the decisions are
  // left out.
  if (_process_ai) ProcessAI();
}

// Picks a configuration key by source (town hall, mine, enhanced mine), then boost level, then
// difficulty. Type 1 with boost 2 reads MatchConfig_Refill_Mine_Boost2 at the index of the current
// difficulty.
IntFloat MatchBrain_AI::GetRefillAmount(int32_t type, int32_t boost_level) const {
  static constexpr std::array<std::array<const AIConst::DifficultyKeys*, 3>, 3> keys = {{
      {&AIConst::MatchConfig_Refill_TownHall, &AIConst::MatchConfig_Refill_TownHall_Boost1,
       &AIConst::MatchConfig_Refill_TownHall_Boost2},
      {&AIConst::MatchConfig_Refill_Mine, &AIConst::MatchConfig_Refill_Mine_Boost1,
       &AIConst::MatchConfig_Refill_Mine_Boost2},
      {&AIConst::MatchConfig_Refill_Mine_Enchanced, &AIConst::MatchConfig_Refill_Mine_Enchanced_Boost1,
       &AIConst::MatchConfig_Refill_Mine_Enchanced_Boost2},
  }};
  int32_t key = 0;
  if (type >= 0 && type <= 2 && boost_level >= 0 && boost_level <= 2) {
    // The difficulty is not checked here; SetupBot has already brought it into the range of the
    // key arrays.
    key = (*keys[static_cast<size_t>(type)][static_cast<size_t>(boost_level)])[static_cast<size_t>(_ai_difficulty)];
  }
  // A type or boost level outside 0..2 arrives here with key 0 instead of reading past the table.
  return RefMatchConfig::GetValueIntFloat(key);
}

// On a 3v3 map the step is hidden from callers, but the index itself is kept, so
// current_build_order_index() can still be 0 or more while this returns null.
RefBotBuildOrder* MatchBrain_AI::current_build_order() const {
  if (_current_build_order < 0 || static_cast<size_t>(_current_build_order) >= _ref_bot_build_order.size()) {
    return nullptr;
  }
  MatchManager* m = MatchManager::instance();
  if (m != nullptr && m->is_3v3_map_style()) return nullptr;
  return _ref_bot_build_order[static_cast<size_t>(_current_build_order)].get();
}

void MatchBrain_AI::MoveToNextBuildOrder() {
  // A finished order stays finished; without this test the increment would turn -1 into 0 and
  // start the list again.
  if (_current_build_order == -1) return;
  ++_current_build_order;
  // With three steps, index 2 becomes 3, which equals the size, so the index goes to -1.
  if (static_cast<size_t>(_current_build_order) >= _ref_bot_build_order.size()) {
    _current_build_order = -1;
    AIDebugLog::Write("complete build order");
    return;
  }
  const RefBotBuildOrder& e = *_ref_bot_build_order[static_cast<size_t>(_current_build_order)];
  AIDebugLog::Write("MoveToNextBuildOrder : id:{} time:{} command:{} cur frame:{}", e.id, e.time, e.command,
              FrameTime::frame);
}

bool MatchBrain_AI::is_complete_data_load() const { return _ai_manager->is_complete_data_load(); }

void MatchBrain_AI::ProcessAINode() {
  if (_process_ai) _ai_manager->ProcessAINode();
}

// Waits for the same load flag as doStep, and ProcessAINode adds the process_ai test, so a brain
// that is fed logged events runs no graphs.
void MatchBrain_AI::StepGraphs() {
  if (is_complete_data_load()) ProcessAINode();
}

// The figures come straight from the graph manager's configuration values, and the result here is
// never empty.
std::optional<MatchBrain::AIPopulationFigures> MatchBrain_AI::ai_population_figures(int32_t tier) const {
  AIPopulationFigures f;
  f.hero_population = _ai_manager->config_hero_population(tier);
  f.mana_capacity_ratio = _ai_manager->config_mana_capacity_ratio();
  f.can_deploy_hero_hp_ratio = _ai_manager->config_can_deploy_hero_hp_ratio();
  return f;
}

int32_t MatchBrain_AI::squads_picked(int32_t slot) const {
  // Slots 0 to 15 are counted. Any other slot reads as 0 and is ignored by CountSquadPick, so
  // callers need no range check of their own.
  return slot >= 0 && static_cast<size_t>(slot) < _squads_picked.size() ? _squads_picked[static_cast<size_t>(slot)] : 0;
}

void MatchBrain_AI::CountSquadPick(int32_t slot) {
  if (slot >= 0 && static_cast<size_t>(slot) < _squads_picked.size()) ++_squads_picked[static_cast<size_t>(slot)];
}

// ---- sides ----

MatchBrain* MatchBrain_AI::enemy_brain() const {
  MatchManager* m = MatchManager::instance();
  return m != nullptr ? m->player() : nullptr;
}

// Goes through the virtual enemy_brain(), so an override of that changes the deck weighed here as
// well.
float MatchBrain_AI::opponent_population(bool latent) const {
  const MatchBrain* opponent = enemy_brain();
  const MatchCardDeck* deck = opponent != nullptr ? opponent->card_deck() : nullptr;
  if (deck == nullptr) return 0.0f;
  return latent ? deck->population_latent() : deck->population_add_hero();
}

bool MatchBrain_AI::IsEnemyActor(const BaseActor& actor) const { return actor.isMyTeam(); }

bool MatchBrain_AI::IsAllyActor(const BaseActor& actor) const { return actor.team_type() == 1; }

// Asks the opponent for its opposing team instead of using this brain's own team, and so depends
// on enemy_brain() finding someone.
int32_t MatchBrain_AI::sight_team() const {
  const MatchBrain* human = enemy_brain();
  return human != nullptr ? human->opponent_team_type() : -1;
}
