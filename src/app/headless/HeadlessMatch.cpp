#include "app/headless/HeadlessMatch.h"

#include <limits>
#include <string>
#include <vector>

#include "ai/brain/AIBrainFactory.h"
#include "ai/graph/AIDataLoader.h"
#include "app/headless/GameData.h"
#include "app/headless/HeadlessViews.h"
#include "app/headless/KeptEngine.h"
#include "app/headless/RecordingMatchLink.h"
#include "app/headless/TeamMembers.h"
#include "app/scripted/ScriptedPlayer.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "field/FieldData.h"
#include "field/desync/SyncDebugger.h"
#include "foundation/random/SharedRandom.h"
#include "match/session/ActorTemplates.h"
#include "match/server/LocalMatchServer.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/server/MatchServerLink.h"
#include "userdata/match/MatchStartMember.h"
#include "match/session/MatchStateDigest.h"
#include "match/session/MatchTimeRules.h"
#include "match/server/TcpMapPacket.h"
#include "match/session/TimeScaleControl.h"
#include "match/modes/ModeMatchKinds.h"
#include "match/modes/ModeMatchStart.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchMap.h"

namespace {

constexpr int32_t kPlayerClientId = 1001;

std::vector<BattleCardItem> DeckOf(const MatchScriptDeck& deck) {
  std::vector<BattleCardItem> items;
  items.push_back({deck.hero, 1, 0});
  for (int32_t card : deck.cards) items.push_back({card, 1, 0});
  return items;
}

MatchStartMember Member(int32_t member_id, int32_t client_id, int32_t team, const MatchScriptDeck& deck,
                        const HeadlessMatchOptions& options) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = team;
  m.user_data.name = client_id == 0 ? "computer" : "player";
  m.array_deck = DeckOf(deck);
  if (client_id == 0) {
    m.bot_id = options.bot_id;
    m.bot_difficulty = options.bot_difficulty;
  }
  return m;
}

// The sample graphs and configurations under DIR/AI_Tool/Data. The match
// names them too, which puts the computer in graph mode; the loader then
// supplies the files.
const std::vector<std::string> kSampleGraphs = {"opening", "economy", "defense", "offense"};
const std::vector<std::string> kSampleConfigs = {"config_bold", "config_calm"};

std::unique_ptr<AIDataLoader> SampleGraphLoader(const std::filesystem::path& data_folder) {
  auto loader = std::make_unique<AIDataLoader>();
  loader->data_path = data_folder;
  loader->ai_data = kSampleGraphs;
  loader->ai_config = kSampleConfigs;
  return loader;
}

BattleAIConfig SampleGraphConfig() {
  BattleAIConfig config;
  config.goal = 3;
  config.start_config_file_index = 2;
  for (const std::string& name : kSampleGraphs) config.logic_list.push_back({name, 0, {}});
  for (const std::string& name : kSampleConfigs) config.param_list.push_back({name, 0, {}});
  return config;
}

// A team map plays a team match; the modes and the tutorial play 1v1 only.
void CheckMap(const HeadlessMatchOptions& options) {
  const int32_t map_id = options.map_id;
  const RefMatchMap* map = RefDataManager::GetRefData<RefMatchMap>(map_id);
  if (map == nullptr) throw HeadlessMatchError("unknown map id " + std::to_string(map_id));
  const bool mode = !options.mode.empty() || static_cast<bool>(options.mode_hooks.make_session);
  if (IsTeamMap(map_id) && mode && !options.one_against_one) {
    throw HeadlessMatchError("map " + std::to_string(map_id) + " is a team map, not a 1v1 map");
  }
}

void CheckCardTable() {
  if (std::string missing = MissingCardTable(); !missing.empty()) throw HeadlessMatchError(missing);
}

}  // namespace

HeadlessMatch::HeadlessMatch(const HeadlessMatchOptions& options, const MatchScript& script)
    : HeadlessMatch(nullptr, options, script) {}

HeadlessMatch::HeadlessMatch(KeptEngine& kept, const HeadlessMatchOptions& options, const MatchScript& script)
    : HeadlessMatch(&kept, options, script) {}

HeadlessMatch::HeadlessMatch(KeptEngine* kept, const HeadlessMatchOptions& options, const MatchScript& script)
    : options_(options), kept_(kept), scripted_(std::make_unique<ScriptedPlayer>(script)) {
  if (MatchManager::instance() != nullptr) throw HeadlessMatchError("another match is running in this process");
  std::string error;
  const bool loaded = options.use_loaded_tables && RefDataManager::current_revision() != 0;
  if (!loaded && !LoadReferenceData(options.data_folder, error)) throw HeadlessMatchError(error);
  CheckMap(options);
  CheckCardTable();
  team_ = IsTeamMap(options.map_id) && !options.one_against_one;
  // A team map is wider, also for a 1v1 on it.
  const bool wide = IsTeamMap(options.map_id);
  ValidateMatchScript(script, wide ? Const::GridCountX_3v3 : Const::GridCountX,
                      wide ? Const::GridCountY_3v3 : Const::GridCountY);

  try {
    Start(script);
  } catch (...) {
    Teardown();
    throw;
  }
}

namespace {

// The host's stand-in for the mode screens: the practice choice of the
// options and the player's scripted deck as the challenge draft.
class HostModeScreens : public ModeScreens {
 public:
  HostModeScreens(PracticeChoice stage, std::vector<BattleCardItem> draft)
      : stage_(stage), draft_(std::move(draft)) {}
  PracticeChoice GetCurSelectedInfo() const override { return stage_; }
  std::vector<BattleCardItem> GetSelectedDeck() const override { return draft_; }

 private:
  PracticeChoice stage_;
  std::vector<BattleCardItem> draft_;
};

}  // namespace

void HeadlessMatch::StartMode(std::vector<MatchStartMember> members) {
  const ModeMatchKind* kind = ModeMatchKinds::Find(options_.mode);
  if (kind == nullptr) throw HeadlessMatchError("unknown mode \"" + options_.mode + "\"");
  mode_screens_ = std::make_unique<HostModeScreens>(options_.stage, members[0].array_deck);
  ModeScreens::Install(mode_screens_.get());
  TcpMapPacket start(8);
  start.put("array_member", members);
  start.put("map_id", options_.map_id);
  std::string refusal;
  ModeMatchPlace place;
  place.match_id = static_cast<int64_t>(options_.seed);
  place.server_id = 1;
  place.host_ip = "127.0.0.1";
  match_ = StartModeMatch(*kind, start, place, refusal);
  if (match_ == nullptr) {
    match_ = MatchManager::instance();
    throw HeadlessMatchError(refusal);
  }
}

void HeadlessMatch::Start(const MatchScript& script) {
  const HeadlessMatchOptions& options = options_;
  std::string error;
  SharedRandom::Seed(options.seed);
  TimeScaleControl::reset();
  InstallAIBrains();
  StartEngine();
  SyncDebugger::cleanUpGarbage();  // start-up: desync dumps left by earlier runs
  engine_->time().setFixedDeltaTime(static_cast<float>(kStepSeconds));
  if (kept_ == nullptr && !LoadActorTemplates(options.data_folder, *engine_, error)) throw HeadlessMatchError(error);
  // A card or hall without its template would spawn nothing: another match
  // than the one asked for, played without a word. (A mode's decks are its
  // own; their cards without a template log once when played.)
  std::vector<MatchStartMember> members;
  if (options.online) {
    StartOnline(members);
  } else if (team_) {
    members = TeamStartMembers(script, kPlayerClientId, options.bot_id, options.bot_difficulty);
  } else {
    members = {Member(0, kPlayerClientId, 0, script.player, options), Member(1, 0, 1, script.computer, options)};
  }
  std::vector<std::vector<BattleCardItem>> decks;
  for (const MatchStartMember& m : members) decks.push_back(m.array_deck);
  if (!options.mode.empty()) {
  } else if (std::string missing = FindMissingActorTemplate(decks, team_, false); !missing.empty()) {
    throw HeadlessMatchError(missing);
  }

  field_ = engine_->CreateGameObject("Field")->AddComponent<Field>();
  FieldData field_data;
  field_data.Create(Field::kFieldWidth, Field::kFieldHeight);
  field_->Setup(field_data);
  if (options.views) views_ = HeadlessViews::Make(*engine_, *field_);
  server_ = engine_->CreateGameObject("MatchServer")->AddComponent<LocalMatchServer>(kPlayerClientId);
  if (options.online) {
    online_link_ = std::make_unique<RecordingMatchLink>(*options.online->link);
    MatchServerLink::Install(online_link_.get());
  } else {
    MatchServerLink::Install(server_);
  }

  if (!options.mode.empty()) {
    StartMode(std::move(members));
    FinishStart();
    return;
  }
  if (options.online) {
    const HeadlessMatchOptions::Online& online = *options.online;
    match_ = online.match_type == Const::MatchType_TeamMatch3v3 ? MatchManager_Team3v3::InitSingleton_Team3v3()
                                                                : MatchManager::InitSingleton();
    match_->SetMatchType(online.match_type);
    // The log keeps the computer's bot and level: a replay rebuilds the
    // computer from them.
    int32_t bot_id = 0, bot_difficulty = 0;
    for (const MatchStartMember& m : members) {
      if (m.client_id != 0) continue;
      bot_id = m.bot_id;
      bot_difficulty = m.bot_difficulty;
    }
    match_->SetTrainingOption(options.map_id, 0, bot_id, bot_difficulty);
    match_->PrepareMatch(online.match_id, online.server_id, online.server_addr, online.server_port);
    if (!match_->StartGame(*online.start)) {
      const std::string& why = match_->start_refusal();
      throw HeadlessMatchError(why.empty() ? "the match refused its start record" : why);
    }
    FinishStart();
    return;
  }
  if (options.mode_hooks.make_session) {
    match_ = options.mode_hooks.make_session();
  } else {
    match_ = team_ ? MatchManager_Team3v3::InitSingleton_Team3v3() : MatchManager::InitSingleton();
    match_->SetMatchType(team_ ? Const::MatchType_TeamMatch3v3 : options.match_type);
    match_->SetTrainingOption(options.map_id, script.computer.hero, options.bot_id, options.bot_difficulty);
  }
  match_->PrepareMatch(static_cast<int64_t>(options.seed), 1, "127.0.0.1", 0);
  if (options.ai_graphs) {
    ai_loader_ = SampleGraphLoader(options.data_folder);
    AIDataLoader::Install(ai_loader_.get());
    for (MatchStartMember& m : members) {
      if (m.client_id == 0) m.ai_config = SampleGraphConfig();
    }
  }
  TcpMapPacket start(8);
  start.put("array_member", members);
  if (options.mode_hooks.rewrite_start && !options.mode_hooks.rewrite_start(start)) {
    throw HeadlessMatchError("the mode refused the start record");
  }
  if (!match_->StartGame(start)) {
    const std::string& why = match_->start_refusal();
    throw HeadlessMatchError(why.empty() ? "the match refused its start record" : why);
  }
  FinishStart();
}

// The server's record as it stands: every member computes from the same.
void HeadlessMatch::StartOnline(std::vector<MatchStartMember>& members) {
  const HeadlessMatchOptions::Online& online = *options_.online;
  if (online.start == nullptr || online.link == nullptr) throw HeadlessMatchError("an online match without its start");
  try {
    members = online.start->get<std::vector<MatchStartMember>>("array_member");
  } catch (const std::exception& e) {
    throw HeadlessMatchError(std::string("the start record's members do not read: ") + e.what());
  }
  SharedRandom::Seed(static_cast<uint32_t>(online.match_id));
}

void HeadlessMatch::FinishStart() {
  const HeadlessMatchOptions& options = options_;
  match_->setMatchReady();
  // Frames played past the match's own length and sudden death before the
  // runner stops a match that has not ended. A person's match ends by its
  // rules or the person: a tutorial step holds the match's clock while its
  // frames run on, so a guard counted from the clock would end the battle
  // while the person is still reading the step.
  if (options.max_frames > 0) {
    frame_limit_ = options.max_frames;
  } else if (options.person_paced) {
    frame_limit_ = std::numeric_limits<int32_t>::max();
  } else {
    frame_limit_ = match_->match_remain_frame() + match_->config_sudden_death_time() + MatchTimeRules::kEndGuardFrames;
  }
  // A person's pace, or the grants': no count of ticks ends the match.
  const bool paced = options.person_paced || options.online.has_value();
  tick_limit_ = paced ? std::numeric_limits<int64_t>::max() : HeadlessTickLimit(frame_limit_);
}

void HeadlessMatch::StartEngine() {
  if (kept_ != nullptr) {
    engine_ = &kept_->BeginRun(options_.data_folder);
    return;
  }
  clock_ = std::make_unique<engine::ManualClock>();
  engine::EngineOptions engine_options;
  engine_options.clock = clock_.get();
  own_engine_ = std::make_unique<engine::Engine>(engine_options);
  engine_ = own_engine_.get();
}

HeadlessMatch::~HeadlessMatch() { Teardown(); }

void HeadlessMatch::Teardown() {
  if (match_ != nullptr && MatchManager::instance() == match_) {
    // The battlefield gives its actors, projectiles and effects back to
    // their pools while the engine that holds them is still alive, as
    // leaving a battle does; the pools then hold nothing of this engine.
    for (MatchBrain* brain : match_->brains()) brain->DiscardWaitSpawnList(-1);  // the play previews
    match_->ClearMatch();
    match_->DestroySingleton();
  }
  match_ = nullptr;
  if (ai_loader_ != nullptr && AIDataLoader::instance() == ai_loader_.get()) AIDataLoader::Install(nullptr);
  ai_loader_.reset();
  views_.reset();  // before the engine that holds them
  if (mode_screens_ != nullptr && &ModeScreens::current() == mode_screens_.get()) ModeScreens::Install(nullptr);
  mode_screens_.reset();
  MatchServerLink::Install(nullptr);
  online_link_.reset();
  // The battlefield and the offline server go with the run's other objects.
  if (kept_ != nullptr && engine_ != nullptr) kept_->EndRun();
  server_ = nullptr;
  field_ = nullptr;
  own_engine_.reset();
  engine_ = nullptr;
}

void HeadlessMatch::Step() {
  if (options_.mode_hooks.before_step) options_.mode_hooks.before_step(*this);
  scripted_->GiveDueInputs(*match_, player());
  engine_->Tick(kStepSeconds);
  ++ticks_;
  if (sudden_death_frame_ < 0 && match_->sudden_death_mode()) sudden_death_frame_ = frame();
}

void HeadlessMatch::StepFor(double real_delta) {
  if (options_.mode_hooks.before_step) options_.mode_hooks.before_step(*this);
  scripted_->GiveDueInputs(*match_, player());
  engine_->Tick(real_delta);
  ++ticks_;
  if (sudden_death_frame_ < 0 && match_->sudden_death_mode()) sudden_death_frame_ = frame();
}

const std::vector<TcpMapPacket>& HeadlessMatch::end_requests() const {
  return online_link_ != nullptr ? online_link_->end_reqs : server_->end_reqs;
}

bool HeadlessMatch::finished() const {
  return match_->is_match_over() || frame() >= frame_limit_ || ticks_ >= tick_limit_;
}

bool HeadlessMatch::stalled() const {
  return !match_->is_match_over() && frame() < frame_limit_ && ticks_ >= tick_limit_;
}

int32_t HeadlessMatch::frame() const { return match_->frame(); }

uint64_t HeadlessMatch::hash() const { return MatchStateDigest(*match_); }

MatchBrain& HeadlessMatch::player() const { return *match_->player(); }

MatchBrain& HeadlessMatch::computer() const { return *match_->opponent(); }

int32_t HeadlessMatch::script_input_count() const { return scripted_->total(); }

int32_t HeadlessMatch::inputs_given() const { return scripted_->given(); }

int32_t HeadlessMatch::inputs_refused() const { return scripted_->refused(); }

const std::vector<std::pair<std::string, int32_t>>& HeadlessMatch::input_refusals() const {
  return scripted_->refusals();
}
