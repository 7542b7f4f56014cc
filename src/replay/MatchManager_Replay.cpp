/*
 * Plays a recorded match back by running the match rules again on its logged events. PrepareMatch
 * takes the entry and its log, then StartGame_Replay checks the log and sets the members up
 * through the live start, with a link and a log service installed just for that time.
 * FixedStepTick then advances one frame per call, handing the brains their events before the step,
 * until the log's final frame. The brains and _replay_logs are paired by member index, and the
 * latter points into the log held by _replay_data, so that log must outlive them.
 */
#include "replay/MatchManager_Replay.h"

#include <cmath>

#include <fmt/format.h>

#include "match/services/MatchPresentation.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/FrameTime.h"
#include "field/desync/SyncDebugger.h"
#include "foundation/pools/ObjectFactory.h"
#include "actors/buildings/TownHall.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/log/MatchLogRecorder.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/server/MatchServerLink.h"
#include "match/services/MatchProgression.h"
#include "match/session/MatchStateDigest.h"
#include "match/session/MatchTimeRules.h"
#include "match/session/StartRecordRules.h"
#include "match/session/TimeScaleControl.h"
#include "match/modes/ModeDecks.h"
#include "match/modes/ModeTownHalls.h"
#include "match/modes/challenge/ChallengeOpponentDeck.h"
#include "net/MatchResultMember.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/match/RefMatchConfig.h"
#include "replay/MatchBrain_Replay.h"
#include "replay/MatchServerLink_Replay.h"

namespace {

// Bounds the members MakeEntry describes, and CheckReplayable refuses a log with more.
constexpr size_t kMaxMembers = 6;

// Reads an optional number from a member's description. A missing key, a value that is not an
// integer and one outside int32, such as 3000000000, all give the fallback instead of a truncated
// number.
int32_t DescriptionInt(const nlohmann::json* description, const char* key, int32_t fallback) {
  if (description == nullptr) return fallback;
  auto it = description->find(key);
  if (it == description->end() || !it->is_number_integer()) return fallback;
  int64_t v = it->get<int64_t>();
  return v < INT32_MIN || v > INT32_MAX ? fallback : static_cast<int32_t>(v);
}

// What a live start would refuse of one member's record, or empty.
std::string CheckMember(const MatchLog_Player& p, size_t index, bool challenge) {
  if (!p.user_data) return fmt::format("member {} has no profile", index);
  // Ids must equal positions, because CreatePlayerBrain looks a log up by member id while
  // ProcessReplayEvent goes by index. A gap or swap would hand a brain another member's events.
  if (p.user_data->member_id != static_cast<int32_t>(index)) {
    return fmt::format("member {} names member id {}", index, p.user_data->member_id);
  }
  return CheckStartMemberDeck(*p.user_data, p.deck_list ? &*p.deck_list : nullptr, index, challenge);
}

}  // namespace

MatchManager_Replay::~MatchManager_Replay() {
  DeleteBrains();
  // Cleared only if it still names this object, so that destroying an old manager does not wipe
  // the pointer to a newer one.
  if (_instance_replay == this) _instance_replay = nullptr;
}

MatchManager_Replay* MatchManager_Replay::InitSingleton_Replay() {
  if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
  engine::GameObject* object = engine::Engine::Instance().CreateGameObject("MatchManager_Replay");
  auto* m = object->AddComponent<MatchManager_Replay>();
  // Stored replays are read by the match log's reader.
  UserMatchLogReplay::SetLogReader(&MatchLogRecorder::ReadLog);
  // Both instance pointers are set before Init, so code it reaches finds this manager through
  // either of them.
  _instance_replay = m;
  SetInstance(m);
  m->Init();
  return m;
}

void MatchManager_Replay::DestroySingleton() {
  MatchManager::DestroySingleton();
  if (_instance_replay == this) _instance_replay = nullptr;
}

// Wraps a log in an entry as if it came from the viewer's match list. A null log gives an entry
// that carries nothing but the viewer's id. Members without a profile are described with team and
// role 0, and the seconds are cut, not rounded: 123.9 becomes 123.
std::shared_ptr<UserMatchLog4> MatchManager_Replay::MakeEntry(std::shared_ptr<MatchLog> log, int32_t viewer_user_id) {
  auto entry = std::make_shared<UserMatchLog4>();
  entry->user_id = viewer_user_id;
  if (log != nullptr) {
    entry->match_id = log->match_id;
    entry->match_type = log->match_type;
    entry->map_id = log->training_field;
    entry->refdata_revision = log->ref_data_revision;
    entry->elapsed_frame = log->elapsed_frame;
    entry->elapsed_sec = floatvector_detail::TruncToInt32(log->elapsed_seconds());
    for (size_t i = 0; i < log->members.size() && i < kMaxMembers; ++i) {
      const MatchLog_Player& p = log->members[i];
      nlohmann::ordered_json d;
      d["user_id"] = p.client_id;
      d["team_type"] = p.user_data ? p.user_data->team_type : 0;
      d["role_type"] = p.user_data ? p.user_data->role_type : 0;
      d["player_icon"] = 0;
      entry->setMember(static_cast<int32_t>(i), d.dump());
    }
    entry->replay_data = UserMatchLogReplay::Create(viewer_user_id, log->match_id, log);
  }
  return entry;
}

// A null entry or an entry without a log is accepted here and refused later by CheckReplayable.
void MatchManager_Replay::PrepareMatch(std::shared_ptr<UserMatchLog4> entry) {
  _user_match_log = std::move(entry);
  _replay_data = _user_match_log != nullptr ? _user_match_log->getMatchLog() : nullptr;
  if (_user_match_log != nullptr) {
    _match_id = _user_match_log->match_id;
    SetMatchType(_user_match_log->match_type);
  }
  if (_replay_data != nullptr) {
    // The log's own id and type replace those of the entry. The type also decides IsChallengeLog,
    // so _replay_data has to be set before the challenge flag is worked out.
    _match_id = _replay_data->match_id;
    SetMatchType(_replay_data->match_type);
    // Cards, base powers and range hits read the challenge rows, as live.
    _is_challenge_mode = IsChallengeLog() && RefMatchConfig::useChallengeData();
    SetTrainingOption(_replay_data->training_field, 0, _replay_data->training_ai_bot_id,
                      _replay_data->training_ai_difficulty);
  }
  _server_id = -1;
  _server_ip.clear();
  _server_port = -1;
}

// Returns the reason for a refusal, or an empty string. The order of the tests matters: the member
// count is checked before ViewerMember's result is used as an index, and each profile before the
// viewer's is dereferenced.
std::string MatchManager_Replay::CheckReplayable() const {
  const MatchLog* log = _replay_data.get();
  if (log == nullptr) return "replay refused : no match log";
  if (log->match_type == Const::MatchType_Tutorial) return "can't reply turorial match";
  if (log->match_type == Const::MatchType_SingleMode) {
    return fmt::format("replay refused : match type {} is not replayed", log->match_type);
  }
  int32_t revision =
      floatvector_detail::TruncToInt32(RefMatchConfig::GetValue(Const::MatchConfig_ReplayRevision));
  if (log->ref_data_revision != revision) {
    return fmt::format("replay refused : reference data revision {} (this client has {})", log->ref_data_revision,
                       revision);
  }
  // An exact comparison: the log must hold the very float 0.1f, and a value merely close to it is
  // refused.
  if (log->tick_interval != 0.1f) return fmt::format("replay refused : frame interval {}", log->tick_interval);
  if (log->elapsed_frame < 0) return fmt::format("replay refused : final frame {}", log->elapsed_frame);
  // No match these rules let a runner play ends later; a later final frame
  // is a damaged log that would replay for hours.
  std::string rules_error;
  const std::optional<MatchTimeRules> rules = ReadMatchTimeRules(log->tick_interval, rules_error);
  if (!rules) return "replay refused : " + rules_error;
  if (log->elapsed_frame > rules->longest_match_frames()) {
    return fmt::format("replay refused : final frame {} is beyond the longest match the rules allow ({} frames)",
                       log->elapsed_frame, rules->longest_match_frames());
  }
  if (log->members.empty() || log->members.size() > kMaxMembers) {
    return fmt::format("replay refused : {} members", log->members.size());
  }
  for (size_t i = 0; i < log->members.size(); ++i) {
    if (std::string why = CheckMember(log->members[i], i, log->match_type == Const::MatchType_ChallengeMode); !why.empty()) return "replay refused : " + why;
  }
  // Client id 0 marks the computer. At least one other id is needed, since StartGame_Replay has to
  // name a local client among the members.
  bool has_player = false;
  for (const MatchLog_Player& p : log->members) has_player = has_player || p.client_id != 0;
  if (!has_player) return "replay refused : no player member";
  const MatchLog_Player& viewer = log->members[static_cast<size_t>(ViewerMember())];
  if (log->getOpponentTeamMainMember(viewer.user_data->team_type) == nullptr) return "replay refused : no opponent";
  return {};
}

// The entry's user when a member is theirs, else the entry's member, else
// member 0.
int32_t MatchManager_Replay::ViewerMember() const {
  const std::vector<MatchLog_Player>& members = _replay_data->members;
  int32_t user = _user_match_log != nullptr ? _user_match_log->user_id : 0;
  // User 0 skips the search, as it would otherwise match the computer's client id.
  for (size_t i = 0; user != 0 && i < members.size(); ++i) {
    if (members[i].client_id == user) return static_cast<int32_t>(i);
  }
  int32_t member = _user_match_log != nullptr ? _user_match_log->member_id : 0;
  return member >= 0 && static_cast<size_t>(member) < members.size() ? member : 0;
}

// Call only after CheckReplayable has returned empty: profile and deck are dereferenced here
// without a test.
std::vector<MatchStartMember> MatchManager_Replay::StartMembers() const {
  std::vector<MatchStartMember> out;
  out.reserve(_replay_data->members.size());
  for (size_t i = 0; i < _replay_data->members.size(); ++i) {
    const MatchLog_Player& p = _replay_data->members[i];
    const nlohmann::json* d =
        _user_match_log != nullptr ? _user_match_log->getMember(static_cast<int32_t>(i)) : nullptr;
    MatchStartMember m;
    m.client_id = p.client_id;
    m.user_data = *p.user_data;
    m.array_deck = *p.deck_list;
    m.guild_data = p.guild_data.value_or(BattleGuildData{});
    // The entry's description wins over the logged profile. Entries from MakeEntry carry no
    // user_grade, so for them the profile's grade is used.
    m.user_grade = DescriptionInt(d, "user_grade", p.user_data->user_grade);
    m.player_icon = DescriptionInt(d, "player_icon", 0);
    // The log holds a single bot id and difficulty, which go to any member played by the computer.
    if (p.client_id == 0) {
      m.bot_id = _replay_data->training_ai_bot_id;
      m.bot_difficulty = _replay_data->training_ai_difficulty;
    }
    out.push_back(std::move(m));
  }
  return out;
}

bool MatchManager_Replay::StartGame_Replay() {
  // A live match's desync writers still open are closed; a replay keeps none.
  SyncDebugger::Reset();
  _refusal = CheckReplayable();
  if (!_refusal.empty()) {
    engine::LogError("{}", _refusal);
    return false;
  }
  // The live start wants the local client among the members: the viewer's,
  // or any player's when the viewer is the computer.
  _viewer_member = ViewerMember();
  _viewer_client_id = _replay_data->members[static_cast<size_t>(_viewer_member)].client_id;
  // Runs only when the viewer is the computer. With client ids 0 and 57 and member 0 as viewer,
  // the local client becomes 57 while _viewer_member stays 0, so makeBrainShortcut still takes the
  // computer's side.
  for (size_t i = 0; _viewer_client_id == 0 && i < _replay_data->members.size(); ++i) {
    _viewer_client_id = _replay_data->members[i].client_id;
  }
  _replay_logs.clear();
  for (MatchLog_Player& p : _replay_data->members) {
    p.getSyncFrames();
    // These are pointers into the log's own vector, so its members must not be added to or removed
    // while the replay lasts.
    _replay_logs.push_back(&p);
  }
  _fresh_records.records.clear();

  // The live set-up path, with the viewer as the local client and fresh
  // records as the members' logs; nothing reaches the installed server or
  // the installed recorder.
  TcpMapPacket start(8);
  start.put("array_member", StartMembers());
  MatchServerLink_Replay replay_link(_viewer_client_id);
  bool started = false;
  {
    // Put back whatever was installed, also when the set-up throws.
    struct Restore {
      // The replay link is a local variable, so it must be uninstalled before this function ends.
      // It is declared outside this scope and thus still exists when the destructor puts the
      // earlier link back.
      MatchServerLink* link = &MatchServerLink::current();
      MatchLogService* service = &MatchLogService::current();
      ~Restore() {
        MatchServerLink::Install(link);
        MatchLogService::Install(service);
      }
    } restore;
    MatchServerLink::Install(&replay_link);
    MatchLogService::Install(&_fresh_records);
    started = MatchManager::StartGame(start);
  }
  if (!started) {
    _refusal = start_refusal().empty() ? "replay refused : the members could not be set up"
                                       : "replay refused : " + start_refusal();
    engine::LogError("{}", _refusal);
    // Members already created by the failed set-up go back to the pool.
    DeleteBrains();
    return false;
  }
  _is_pause = false;
  _replay_finished = false;
  engine::Log("match_start: frame_rate:{0}", _frame);
  MatchProgression::current().OnReplayStart();
  return true;
}

MatchBrain* MatchManager_Replay::CreatePlayerBrain(const MatchStartMember& m) {
  // A challenge's computer is rebuilt from reference data by the replay's
  // own rules, not by the computer player's.
  if (m.client_id == 0 && !IsChallengeLog() && _match_type != Const::MatchType_TeamMatch3v3) {
    // The live set-up of the computer member, with the log's bot and
    // difficulty; its decisions are its logged events.
    MatchBrain* ai = MatchManager::CreatePlayerBrain(m);
    // Left switched on, its own decisions would be added to the logged ones.
    if (auto* thinking = dynamic_cast<MatchBrain_AI*>(ai)) thinking->set_process_ai(false);
    return ai;
  }
  const BattleUserData& u = m.user_data;
  auto* brain = ObjectFactory::Pop<MatchBrain_Replay>();
  brain->Reset(u.team_type);
  brain->SetPlayer(u.member_id, m.client_id, u, m.array_deck, m.guild_data);
  // Comes after SetPlayer, which clears the challenge flags and fills the deck list this deals
  // from.
  if (IsChallengeLog()) brain->SetChallengeCardDeck(m.client_id == 0);
  size_t id = static_cast<size_t>(u.member_id);
  brain->set_player_log(id < _replay_logs.size() ? _replay_logs[id] : nullptr);
  return brain;
}

// Unhooks the brains before they go back to the pool. Their loggers can belong to _fresh_records,
// which the next start clears, and their logs to _replay_data, so a pooled brain that kept either
// pointer could be left with a dangling one. The _player and _opponent shortcuts are dropped for
// the same reason.
void MatchManager_Replay::DeleteBrains() {
  for (MatchBrain* brain : _brains) {
    if (brain == nullptr) continue;
    brain->SetMatchLogger(nullptr);
    if (brain->is_replay_player()) static_cast<MatchBrain_Replay*>(brain)->set_player_log(nullptr);
    ObjectFactory::Push(brain);
  }
  _brains.clear();
  _player = _opponent = nullptr;
  ReleaseBrainManager();
}

bool MatchManager_Replay::SetPlayers(const TcpMapPacket& match_start_ack) {
  if (!MatchManager::SetPlayers(match_start_ack)) return false;
  // Before the members start: the computer starts with its whole deck.
  if (IsChallengeLog()) SetupChallengeDeck(ChallengePlayer(), ChallengeComputer());
  return true;
}

// The sides of a challenge log by who played them, whoever views it.
MatchBrain* MatchManager_Replay::ChallengeComputer() const {
  for (MatchBrain* brain : _brains) {
    if (brain->client_id() == 0) return brain;
  }
  return nullptr;
}

MatchBrain* MatchManager_Replay::ChallengePlayer() const {
  for (MatchBrain* brain : _brains) {
    if (brain->client_id() != 0) return brain;
  }
  return nullptr;
}

void MatchManager_Replay::SetupChallengeDeck(MatchBrain* local, MatchBrain* opponent) {
  auto* player = dynamic_cast<MatchBrain_Replay*>(local);
  auto* computer = dynamic_cast<MatchBrain_Replay*>(opponent);
  // Both sides must be replay brains. If either is missing or of another class, both decks stay as
  // they are.
  if (player == nullptr || computer == nullptr) return;
  // The deck the live session built; its early-access units are those the
  // logged deck holds, not the viewer's collection.
  const std::vector<BattleCardItem> logged = computer->deck_list();
  // The rebuilt list goes in before SetChallengeCardDeck, which deals from it. This replaces the
  // deck that CreatePlayerBrain made from the logged list. The predicate reads the copy in
  // `logged`, so replacing the computer's list does not affect it.
  computer->set_deck_list(ChallengeOpponentDeck::Build(ModeDecks::GrowthLevel(), [&logged](int32_t id) {
    return ModeDecks::Contains(logged, id);
  }));
  computer->SetChallengeCardDeck(true);
  player->SetChallengeCardDeck(false);
  // The watchers watch the decks made now, not those they replaced.
  for (MatchBrain* brain : _brains) {
    if (brain != _player) brain->initDeckWatcher();
  }
}

void MatchManager_Replay::VisitModeState(MatchStateVisitor& v) const {
  // Other matches add no scope at all, so their state holds no trace of the challenge fields.
  if (!IsChallengeLog()) return;
  v.BeginScope("challenge_mode", 0);
  v.Field("waves_spawned", _replay_wave_sequence);
  const auto* computer = dynamic_cast<const MatchBrain_Replay*>(ChallengeComputer());
  v.Field("next_wave_frame", computer != nullptr ? computer->next_wave_frame() : 0);
  v.EndScope();
}

void MatchManager_Replay::SpawnTownHalls() {
  if (IsChallengeLog()) {
    // Placed as the live match placed them, from its player's side.
    MatchBrain* player = ChallengePlayer();
    ModeTownHalls::SpawnBoth(player, ChallengeComputer(), player != nullptr && player->team_type() != 0);
  } else if (_match_type == Const::MatchType_TeamMatch3v3) {
    SpawnTownHalls3v3();
  } else {
    MatchManager::SpawnTownHalls();
  }
}

void MatchManager_Replay::SpawnTownHalls3v3() { MatchManager_Team3v3::SpawnTeamTownHalls(_brains); }

// Picks the two sides as the viewer sees them, so _viewer_member has to be set first. The opponent
// is a brain of another team with role_type 0. The loop does not stop at the first, so the last
// match is kept. In a 1v1 log viewed by member 1, brain 1 becomes the player and brain 0 the
// opponent.
void MatchManager_Replay::makeBrainShortcut() {
  _player = _opponent = nullptr;
  if (_brains.empty()) return;
  _player = getBrain(_viewer_member);
  if (_player == nullptr) _player = _brains[0];
  for (MatchBrain* brain : _brains) {
    if (brain != _player && brain->team_type() != _player->team_type() && brain->user_data().role_type == 0) {
      _opponent = brain;
    }
  }
}

bool MatchManager_Replay::IsChallengeLog() const {
  return _replay_data != nullptr && _replay_data->match_type == Const::MatchType_ChallengeMode;
}

void MatchManager_Replay::doStep() {
  MatchManager::doStep();
  // Added after the base step, so whatever reads the remaining frames inside that step still sees
  // the value without it.
  if (IsChallengeLog()) ++_match_remain_frame;
}

// The frame is raised first, then its events are applied, then the rules step, so the step already
// sees what the members did in that frame. With _frame at 0 and a final frame of 3, three ticks
// play frames 1, 2 and 3, and the third also finishes the replay.
void MatchManager_Replay::FixedStepTick() {
  if (!_start_game || _wait_ready || _is_pause || _replay_data == nullptr) return;
  ++_frame;
  ProcessReplayEvent(_frame);
  // Set before the last step, so that the rules can see the surrender while they run that frame.
  if (_frame == _replay_data->elapsed_frame) ApplyLoggedSurrender();
  doStep();
  // Comes after the step, so the final frame is simulated in full before the replay stops.
  if (_frame == _replay_data->elapsed_frame) FinishReplay();
}

// A 1v1 log keeps no surrender event: the surrender ended the match in the
// frame it was applied, the log's final one, and the end record says so.
// The member who gave up is the one member it names as the loser. A team
// log keeps the event itself, applied above by the dispatcher; an end
// record naming no single loser (or unreadable) leaves the state alone.
void MatchManager_Replay::ApplyLoggedSurrender() {
  if (_surrender_member_id >= 0 || !_replay_data->first_result) return;
  const TcpMapPacket& end = *_replay_data->first_result;
  if (!end.contains("end_reason") || !end.contains("result_members")) return;
  std::vector<MatchResultMember> results;
  // Reading a field can throw when its type is not the expected one. Nothing has been changed by
  // then, so a bad end record costs a warning and the replay goes on.
  try {
    if (end.get<int32_t>("end_reason") != GameConst::MatchEndReason::Surrender) return;
    results = end.get<std::vector<MatchResultMember>>("result_members");
  } catch (const std::exception& e) {
    engine::LogWarning("replay : unreadable end record : {}", e.what());
    return;
  }
  const MatchBrain* loser = nullptr;
  int32_t losers = 0;
  for (const MatchResultMember& r : results) {
    if (r.result != GameConst::MatchResultType::lose) continue;
    for (const MatchBrain* brain : _brains) {
      if (brain->client_id() != r.client_id) continue;
      loser = brain;
      ++losers;
    }
  }
  // Exactly one match between losing results and brains is needed. A win and a loss give 1 and
  // name that member. Two losers give 2 and a draw gives 0, and both leave the surrender unset.
  if (losers == 1) _surrender_member_id = loser->member_id();
}

void MatchManager_Replay::ProcessReplayEvent(int32_t target_frame) {
  // Brain i receives the events of log i, which relies on the brains standing in member order. A
  // member without a logged frame here is passed over.
  for (size_t i = 0; i < _brains.size() && i < _replay_logs.size(); ++i) {
    if (const SyncFrame* f = _replay_logs[i]->getSyncFrame(target_frame)) _brains[i]->ProcessSync(*f);
  }
}

// The flags are set before OnReplayEnd, so the presentation already finds the replay finished. The
// brains stay alive for whatever still reads them and are released by CleanUpMatch.
void MatchManager_Replay::FinishReplay() {
  _replay_finished = true;
  _start_game = false;
  TimeScaleControl::reset();
  if (SyncDebugger::IsEnabled()) SyncDebugger::Reset();
  engine::Log("replay end : frame {0}", _frame);
  MatchPresentation::current().OnReplayEnd();
}

void MatchManager_Replay::Pause(bool pause) {
  // Only a paused replay resumes: one that ended stays at its last frame.
  if (!pause && !_is_pause) return;
  _is_pause = pause;
  // Pausing clears _start_game just as ending does. _is_pause is what tells the two apart, here
  // and in CancelReplay.
  _start_game = !pause;
}

void MatchManager_Replay::CancelReplay() {
  // Neither running nor paused means there is nothing to cancel. A cancelled replay is not marked
  // finished and OnReplayEnd is not called.
  if (!_start_game && !_is_pause) return;
  _start_game = false;
  _is_pause = false;
  TimeScaleControl::reset();
  if (SyncDebugger::IsEnabled()) SyncDebugger::Reset();
}

int32_t MatchManager_Replay::replay_remain_time() const {
  if (_replay_data == nullptr) return 0;
  // Rounded up, so 15 frames left at 0.1 seconds show as 2, and 0 is reached only at the final
  // frame.
  return static_cast<int32_t>(std::ceil(FrameTime::FrameToTime(_replay_data->elapsed_frame - _frame)));
}

const MatchLog_Player* MatchManager_Replay::fresh_record(int32_t member_id) const {
  MatchBrain* brain = getBrain(member_id);
  if (brain == nullptr) return nullptr;
  for (const auto& r : _fresh_records.records) {
    // Found by comparing addresses with the brain's own logger, so the order in which the records
    // were created does not matter. The result points into _fresh_records and is valid until the
    // next start clears them.
    if (static_cast<const MatchPlayerLog*>(r.get()) == brain->player_match_log()) return &r->record();
  }
  return nullptr;
}

// Also ends a replay that is still running or paused. The fresh records and the loaded log are
// kept, but fresh_record needs a brain and so must be used before this.
void MatchManager_Replay::CleanUpMatch() {
  _start_game = false;
  _is_pause = false;
  TimeScaleControl::reset();
  if (SyncDebugger::IsEnabled()) SyncDebugger::Reset();
  DeleteBrains();
}

void MatchManager_Replay::OnTownHallUpgraded(TownHall* town_hall, int32_t tier) {
  if (town_hall == nullptr) return;
  const int32_t team = town_hall->team_type();
  // In a 3v3 match the whole team is told of the upgrade. Elsewhere a single brain stands for each
  // side, and a town hall that is not on the player's team counts as the opponent's.
  if (_match_type == GameConst::MatchType::team_3v3) {
    for (MatchBrain* brain : _brains) {
      if (brain->team_type() == team) brain->OnTownHallUpgraded(town_hall, tier);
    }
    return;
  }
  MatchBrain* side = _player != nullptr && team == _player->team_type() ? _player : _opponent;
  if (side != nullptr) side->OnTownHallUpgraded(town_hall, tier);
}

void MatchManager_Replay::EndGame_Surrender(int32_t member_id) {
  // The first surrender stands, a negative id meaning none so far. This records the member without
  // stopping the replay, which runs on to the logged final frame.
  if (_surrender_member_id < 0) _surrender_member_id = member_id;
}
