/*
 * Loads the behaviour graphs and configuration values of one computer player and steps those
 * graphs during the match. A load clears the last one, then reads either the development folder or
 * the member's data files; an AIDataError from either path discards everything read so far.
 * Configuration text ends up in one map from key hash to float, which GetConfigValue reads
 * directly and UpdateAIConfig copies into named fields. Graphs that leave the list move to a
 * dropped list and stay there until the next load or Reset, so pointers to them remain valid
 * during the match.
 */
#include "ai/graph/AIManager.h"

#include <algorithm>

#include "ai/data/AIDataFileManager.h"
#include "ai/graph/AIDataLoader.h"
#include "ai/graph/AIGraphNumber.h"
#include "ai/graph/AINodeLogic.h"
#include "ai/graph/AITacticFactory.h"
#include "ai/graph/JSONSerializer.h"
#include "ai/tactics/AITactic.h"
#include "ai/tactics/AITactic_Delay.h"
#include "engine/log/Log.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/actors/RefActor.h"
#include "refdata/bots/RefAiCardPick.h"

AIManager::AIManager() = default;
AIManager::~AIManager() = default;

void AIManager::Reset() {
  ClearLoad();
  _member_config.reset();
}

// A configuration with neither graphs nor value files counts as none, so a load skips it instead
// of failing its starting index check. With graphs alone it is kept, and a data-file load then
// drops it because no index fits an empty param_list.
void AIManager::SetMemberConfig(const BattleAIConfig& config) {
  if (config.logic_list.empty() && config.param_list.empty()) {
    _member_config.reset();
  } else {
    _member_config = config;
  }
}

void AIManager::ClearLoad() {
  // Must run before the dropped list is cleared, because it moves the live graphs there; the other
  // way round they would survive into the next match.
  RemoveAllAIdata();
  _dropped_ai_logic.clear();
  _fresh_tactics.clear();
  ClearConfig();
  _default_path.clear();
  _default_config_path.clear();
  _is_complete_data_load = false;
}

void AIManager::ClearConfig() {
  _dic_ai_config.clear();
  _config_name.clear();
  // With the map empty, this sets the named fields back to 0.
  UpdateAIConfig();
}

bool AIManager::LoadAILogicData(MatchBrain_AI& brain) {
  ClearLoad();
  // A replay's computer makes no decisions: its graphs would never step.
  // The development graphs serve a computer in graph mode only: a build
  // order would never take what they queue.
  const bool development = AIDataLoader::instance() != nullptr && brain.battle_ai_config().has_value();
  const bool wanted = brain.process_ai() && (development || _member_config.has_value());
  bool loaded = true;
  if (wanted) {
    try {
      if (development) {
        LoadDevelopmentData(brain);
      } else {
        LoadDataFiles(brain, *_member_config);
      }
      // ApplyConfig fills only the map, so the named fields are refreshed here once the load has
      // succeeded.
      UpdateAIConfig();
    } catch (const AIDataError& e) {
      engine::LogError("ai data : the AI configuration is dropped, the build order plays : {}", e.what());
      // Graphs read before the failure may already be in the list, so the whole load is cleared,
      // not just the failing file.
      ClearLoad();
      loaded = false;
    }
  }
  // Set after the catch block because ClearLoad resets it to false; a dropped configuration still
  // counts as a finished load.
  _is_complete_data_load = true;
  return loaded;
}

void AIManager::LoadDevelopmentData(MatchBrain_AI& brain) {
  const AIDataLoader& loader = *AIDataLoader::instance();
  _default_path = loader.data_path / "AI_Tool" / "Data";
  _default_config_path = _default_path / "ConfigValue";
  for (const std::string& name : loader.GetAIDataNames()) {
    if (name.empty()) continue;
    std::filesystem::path path = _default_path / name;
    std::optional<StorageData> data = JSONSerializer::LoadStorageData(path);
    if (!data) throw AIDataError("no graph file " + path.string());
    auto graph = std::make_unique<AINodeLogic>();
    graph->Bind(path.stem().string(), &brain);
    graph->_LoadAIData(*data);
    _list_ai_logic.push_back(std::move(graph));
  }
  // The development set-up starts with its second configuration.
  std::string config = loader.GetAIConfigName(1);
  // Without a second entry the graphs run on an empty configuration and its values read 0. A named
  // file that does not exist fails the load instead.
  if (!config.empty()) {
    std::optional<StorageConfigData> data = JSONSerializer::LoadConfigData(_default_config_path / config);
    if (!data) throw AIDataError("no configuration file " + config);
    ApplyConfig(std::filesystem::path(config).stem().string(), *data, 1);
  }
}

void AIManager::LoadDataFiles(MatchBrain_AI& brain, const BattleAIConfig& config) {
  AIDataFileManager* files = AIDataFileManager::instance();
  if (files == nullptr) throw AIDataError("no data file manager");
  // The index counts from 1: with three entries, 1 to 3 pass and 3 picks param_list[2]. An empty
  // list lets no index through.
  const int32_t start = config.start_config_file_index;
  if (start < 1 || static_cast<size_t>(start) > config.param_list.size()) {
    throw AIDataError("start_config_file_index " + std::to_string(start) + " is outside param_list");
  }
  for (const BattleAIDataFile& file : config.logic_list) {
    auto graph = std::make_unique<AINodeLogic>();
    // Set before the graph is read, since its load checks ChangeConfig numbers against the list.
    graph->set_param_file_count(static_cast<int32_t>(config.param_list.size()));
    graph->Bind(file.file_name, &brain);
    graph->_LoadAIData(JSONSerializer::FromJsonStorageData(files->loadFromCache(file)));
    _list_ai_logic.push_back(std::move(graph));
  }
  // Every configuration a graph may change to must read, not only the
  // first: ChangeConfig later takes them from the decoded cache.
  for (const BattleAIDataFile& file : config.param_list) {
    StorageConfigData data = JSONSerializer::FromJsonConfigData(files->loadFromCache(file));
    // Comparing addresses picks the entry by position, so another entry with the same name and
    // checksum is read but not applied.
    if (&file == &config.param_list[static_cast<size_t>(start - 1)]) ApplyConfig(file.file_name, data, 2);
  }
}

bool AIManager::LoadAIConfig(const std::filesystem::path& filePath) {
  try {
    std::optional<StorageConfigData> data = JSONSerializer::LoadConfigData(filePath);
    if (!data) {
      engine::LogError("ai config : no file {}", filePath.string());
      return false;
    }
    ApplyConfig(filePath.stem().string(), *data, 1);
    return true;
  } catch (const AIDataError& e) {
    engine::LogError("ai config {} : {}", filePath.string(), e.what());
    return false;
  }
}

bool AIManager::LoadAIConfig(std::string c_name, std::string_view json_data) {
  try {
    ApplyConfig(std::move(c_name), JSONSerializer::FromJsonConfigData(json_data), 2);
    return true;
  } catch (const AIDataError& e) {
    engine::LogError("ai config {} : {}", c_name, e.what());
    return false;
  }
}

// Replaces the map instead of merging, so a key the new configuration lacks reads 0 and not its
// old value. The JSON is parsed before this runs, so text that fails to parse leaves the previous
// values standing. error_number only marks the source in the log: 1 for a file path, 2 for
// data-file text.
void AIManager::ApplyConfig(std::string name, const StorageConfigData& data, int error_number) {
  _dic_ai_config.clear();
  _config_name = std::move(name);
  for (const StorageConfigData::strData& entry : data.list_data) {
    int32_t hash = Util::MakeHashCode(std::string_view(entry.key));
    std::optional<float> value = AIGraphNumber::ParseFloat(entry.value);
    if (!value) engine::LogError("-- AIData ( LoadAIConfig ) Double - Parse Error !! {}", error_number);
    // An unreadable value is stored as 0 rather than skipped, so it also replaces an earlier entry
    // with the same hash.
    auto [it, added] = _dic_ai_config.insert_or_assign(hash, value.value_or(0.0f));
    if (!added) engine::LogWarning("ai config {} : key {} repeats a key hash, its last value counts", _config_name, entry.key);
  }
}

void AIManager::UpdateAIConfig() {
  // Uses find, because operator[] would add an entry for a key the configuration lacks.
  auto value = [this](int32_t hash) {
    auto it = _dic_ai_config.find(hash);
    return it == _dic_ai_config.end() ? 0.0f : it->second;
  };
  namespace K = Const::MatchConfig_AI;
  ai_config_ref_hero_population = {value(K::ai_hero_population_value_tier_1), value(K::ai_hero_population_value_tier_2),
                                   value(K::ai_hero_population_value_tier_3)};
  ai_config_weak_troops_tier = {value(K::ai_return_weak_troops_tier_1), value(K::ai_return_weak_troops_tier_2),
                                value(K::ai_return_weak_troops_tier_3)};
  ai_config_weak_troops_hero_tier = {value(K::ai_return_weak_troops_hero_tier_1),
                                     value(K::ai_return_weak_troops_hero_tier_2),
                                     value(K::ai_return_weak_troops_hero_tier_3)};
  ai_can_deploy_hero_hp_ratio = value(K::ai_can_deploy_hero_hp_ratio);
  ai_mana_capacity_ratio = value(K::ai_mana_capacity_ratio);
  mana_spend_for_attack_tier = {value(K::Mana_Spend_For_Attack_Tier1), value(K::Mana_Spend_For_Attack_Tier2),
                                value(K::Mana_Spend_For_Attack_Tier3)};
  mana_spend_for_defence = value(K::Mana_Spend_For_Defence);
  mana_spend_for_attack_multiplier_tier = {value(K::Mana_Spend_For_Attack_Multiplier_Tier1),
                                           value(K::Mana_Spend_For_Attack_Multiplier_Tier2),
                                           value(K::Mana_Spend_For_Attack_Multiplier_Tier3)};
  mana_spend_for_defence_multiplier = value(K::Mana_Spend_For_Defence_Multiplier);
}

// The number counts from 0 in the development list but from 1 in param_list: 1 is the second
// development entry and the first data file. Only an empty development name returns false; a
// configuration that cannot be read is logged and still returns true.
bool AIManager::ChangeConfig(MatchBrain_AI& brain, int32_t number) {
  if (const AIDataLoader* loader = AIDataLoader::instance()) {
    std::string name = loader->GetAIConfigName(number);
    if (name.empty()) return false;
    LoadAIConfig(_default_config_path / name);
    return true;
  }
  const std::optional<BattleAIConfig>& config = brain.battle_ai_config();
  AIDataFileManager* files = AIDataFileManager::instance();
  if (!config || files == nullptr || number < 1 || static_cast<size_t>(number) > config->param_list.size()) {
    // The graph's load checks the number; nothing else can change the list.
    engine::LogError("ai config : ChangeConfig {} names no configuration", number);
    return true;
  }
  const BattleAIDataFile& file = config->param_list[static_cast<size_t>(number - 1)];
  try {
    LoadAIConfig(file.file_name, files->loadFromCache(file));
  } catch (const AIDataError& e) {
    engine::LogError("ai config {} : {}", file.file_name, e.what());
  }
  return true;
}

// Walks by index and reads the size again on each turn, because a step can remove its own graph
// and iterators would not survive that. With graphs A, B and C, if A removes itself, B moves to
// index 0 and C is stepped next, so B waits for the next call.
void AIManager::ProcessAINode() {
  // A graph that drops itself shifts the later ones down: the one after it
  // steps in the next pass.
  for (size_t i = 0; i < _list_ai_logic.size(); ++i) _list_ai_logic[i]->ProcessCurNode();
}

void AIManager::AddNodeLogic(std::unique_ptr<AINodeLogic> node_logic) {
  if (node_logic != nullptr) _list_ai_logic.push_back(std::move(node_logic));
}

void AIManager::RemoveNodeLogic(AINodeLogic* node_logic) {
  if (node_logic == nullptr) return;
  node_logic->ClearAll();
  auto it = std::find_if(_list_ai_logic.begin(), _list_ai_logic.end(),
                         [node_logic](const auto& g) { return g.get() == node_logic; });
  if (it == _list_ai_logic.end()) return;
  // Ownership moves before the erase, which then removes only an empty pointer. The graph must
  // outlive this call, since it may be the one whose step is still running.
  _dropped_ai_logic.push_back(std::move(*it));
  _list_ai_logic.erase(it);
}

void AIManager::RemoveAllAIdata() {
  for (auto& g : _list_ai_logic) {
    g->ClearAll();
    _dropped_ai_logic.push_back(std::move(g));
  }
  _list_ai_logic.clear();
}

float AIManager::GetConfigValue(std::string_view key) const {
  auto it = _dic_ai_config.find(Util::MakeHashCode(key));
  return it == _dic_ai_config.end() ? 0.0f : it->second;
}

// Lends out a tactic that this manager keeps owning. With two of the kind, one queued and one
// idle, the idle one is initialised again and returned; if both are waiting, a third is made. The
// pointer stays good while the list grows, since the vector moves the owning pointers and not the
// tactics, and it ends with the next load or Reset.
AITactic* AIManager::FreshTactic(MatchBrain_AI& brain, MatchBrain_AI::AITacticType type) {
  // A tactic is taken while the queue, the delay list, a current slot or the reserve list holds
  // it. Leaving one of these out would run Init on a tactic the brain still holds.
  auto waiting = [&brain](const AITactic* t) {
    const auto& queue = brain.ai_queue();
    const auto& delays = brain.ai_delay_tactics();
    const auto& slots = brain.cur_arr_ai_tactic();
    if (std::find(queue.begin(), queue.end(), t) != queue.end()) return true;
    for (const AITactic* d : delays) {
      if (d == t) return true;
    }
    if (std::find(slots.begin(), slots.end(), t) != slots.end()) return true;
    for (const auto& r : brain.ai_reserve_tactics()) {
      if (r.tactic == t) return true;
    }
    return false;
  };
  for (auto& [kind, tactic] : _fresh_tactics) {
    if (kind == type && !waiting(tactic.get())) {
      tactic->Init(&brain);
      return tactic.get();
    }
  }
  _fresh_tactics.emplace_back(type, MakeAITactic(type));
  AITactic* t = _fresh_tactics.back().second.get();
  t->Init(&brain);
  return t;
}

// A tier outside 1 to 3 gives 0 instead of reading past the array.
float AIManager::config_hero_population(int32_t tier) const {
  return tier >= 1 && tier <= 3 ? ai_config_ref_hero_population[static_cast<size_t>(tier - 1)] : 0.0f;
}

float AIManager::WeightSum(const MatchBrain* player, bool air, bool weenie) const {
  const MatchCardDeck* deck = player != nullptr ? player->card_deck() : nullptr;
  if (deck == nullptr) return 0.0f;
  float sum = 0.0f;
  const auto& cards = deck->cards();
  for (size_t slot = 0; slot < 6 && slot < cards.size(); ++slot) {
    const MatchCard* card = cards[slot].get();
    const RefActor* actor = card != nullptr ? card->ref_real_card() : nullptr;
    const RefAiCardPick* pick = actor != nullptr ? actor->ref_ai_card_pick() : nullptr;
    if (pick == nullptr || actor->is_air_unit != air) continue;
    float w = pick->GetTierWeight(player->tier());
    float g = pick->hp_grade;
    // Splits the weight by grade: with hp_grade 2 and tier weight 0.5, the weenie sum gains (6 -
    // 2) / 5 * 0.5 = 0.4 and the other sum 2 / 5 * 0.5 = 0.2.
    sum += (weenie ? 6.0f - g : g) / 5.0f * w;
  }
  return sum;
}

float AIManager::CalcPlayerGroundWeenieWeightSum(const MatchBrain* enemy) const { return WeightSum(enemy, false, true); }
float AIManager::CalcPlayerGroundNotWeenieWeightSum(const MatchBrain* enemy) const {
  return WeightSum(enemy, false, false);
}
float AIManager::CalcPlayerAirWeenieWeightSum(const MatchBrain* enemy) const { return WeightSum(enemy, true, true); }
float AIManager::CalcPlayerAirNotWeenieWeightSum(const MatchBrain* enemy) const {
  return WeightSum(enemy, true, false);
}
