#include "match/session/MatchManager.h"

#include <algorithm>
#include <optional>

#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "field/FieldBackground.h"
#include "field/FieldViews.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ObjectFactory.h"
#include "foundation/random/LockedRandom.h"
#include "foundation/random/SharedRandom.h"
#include "match/brain/ComputerBrainFactory.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/CardStorageRoom.h"
#include "match/log/MatchLogService.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/services/MatchPlayerData.h"
#include "match/services/MatchPresentation.h"
#include "match/server/MatchServerLink.h"
#include "match/session/MatchTimeRules.h"
#include "match/session/SyncDumpLines.h"
#include "match/session/TimeScaleControl.h"
#include "net/tcp/TcpMapPacketUtil.h"
#include "net/wire/WireRead.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/match/RefMatchMap.h"

namespace {

// The computers' draws in a granted match (see doStep).
LockedRandom& ComputersRandom() {
  static LockedRandom source;
  return source;
}

// Member ids 0..n-1, each once, and one member of the local client; the
// brains are indexed by member id.
bool IsPlayableStart(const std::vector<MatchStartMember>& members, int32_t local_client_id) {
  if (members.empty()) {
    engine::LogError("match start refused : no members");
    return false;
  }
  std::vector<bool> seen(members.size(), false);
  bool has_local = false;
  for (const MatchStartMember& m : members) {
    int32_t id = m.user_data.member_id;
    if (id < 0 || static_cast<size_t>(id) >= members.size() || seen[static_cast<size_t>(id)]) {
      engine::LogError("match start refused : member id {} of {} members", id, members.size());
      return false;
    }
    seen[static_cast<size_t>(id)] = true;
    if (local_client_id != 0 && m.client_id == local_client_id) has_local = true;
  }
  if (!has_local) {
    engine::LogError("match start refused : no member of the local client {}", local_client_id);
    return false;
  }
  return true;
}

}  // namespace

MatchManager::MatchManager()
    : _domination(std::make_unique<DominationData>()), _match_fog(std::make_unique<MatchFog>()) {
  _sync_members.reserve(6);
  _summery_members.reserve(6);
  // Deck cards look their actor rows up in the challenge tables during a
  // challenge match.
  BattleCardItem::SetChallengeModeQuery(&MatchManager::isChallengeMode);
}

MatchManager::~MatchManager() {
  DeleteBrains();
  if (_instance == this) _instance = nullptr;
}

MatchManager* MatchManager::InitSingleton() {
  if (_instance != nullptr) _instance->DestroySingleton();
  engine::GameObject* object = engine::Engine::Instance().CreateGameObject("MatchManager");
  MatchManager* m = object->AddComponent<MatchManager>();
  _instance = m;
  m->Init();
  return m;
}

void MatchManager::Init() {
  _match_type = 1;
  _is_challenge_mode = false;
  _matchInfo = MatchInfo{};
}

void MatchManager::DestroySingleton() {
  DeleteBrains();
  if (_instance == this) _instance = nullptr;
  if (gameObject() != nullptr) engine::Engine::Instance().Destroy(gameObject());
}

void MatchManager::SetTrainingOption(int32_t field, int32_t ai_hero, int32_t ai_bot_id, int32_t ai_difficulty) {
  _training_field = field;
  _training_ai_hero = ai_hero;
  _training_ai_bot_id = ai_bot_id;
  _training_ai_difficulty = ai_difficulty;
  _ref_map = RefDataManager::GetRefData<RefMatchMap>(field);
}

void MatchManager::PrepareMatch(int64_t match_id, int32_t server_id, const std::string& host_ip, int32_t port) {
  _match_id = match_id;
  _server_id = server_id;
  _server_ip = host_ip;
  _server_port = port;
}

void MatchManager::SetPauseGame(bool b) {
  engine::Log("SetPauseGame : {}", b);
  _start_game = !b;
}

double MatchManager::RealTime() const {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().realtimeSinceStartup() : 0.0;
}

bool MatchManager::FirstMissingTemplate(int32_t ref_id) {
  if (std::find(_missing_templates_logged.begin(), _missing_templates_logged.end(), ref_id) !=
      _missing_templates_logged.end()) {
    return false;
  }
  _missing_templates_logged.push_back(ref_id);
  return true;
}

void MatchManager::Reset() {
  _start_game = _is_match_over = _is_match_started = false;
  _missing_templates_logged.clear();
  _match_status = 1;
  _match_status_revision = 0;
  _offline_mode = false;
  _is_town_hall_destroied = false;
  _player = _opponent = nullptr;
  _last_simulated_time = RealTime();
  ResetField();
  // The actors' match-wide rule values are read again with the field, so a
  // match never plays with the rules of the one before.
  BaseActor::ResetMatchConfig();
  _fps_min = 10000;
  _fps_avg = _fps_max = 0;
  _check_fps_remain_time = 1.0f;
  _check_fps_frame_count = _check_fps_frame_sum = _check_fps_frame_sum_count = 0;
  _need_reconnect = false;
  _sync_wait_revision = _sync_wait_revision_applied = 0;
  _wait_sync_remain_frame = 0;
  _is_online = true;
  _is_sync_wait = _is_need_send_ready = _wait_ready = _is_wait_match_ready_ack = false;
  _surrender_member_id = -1;
  // match end
  _is_wait_match_end_ack = false;
  _remain_time_inform_60 = _remain_time_inform_30 = false;
  _match_end_ack_first.reset();
  _match_end_ack_second.reset();
  _user_match_log_temp.reset();
  // The team data of the match before (capture decreases, carrier ships)
  // is static: every session, replays included, starts without it.
  MatchManager_Team3v3::TeamShareDataReset();
  KeepSpareCardStorage();
}

// The ended match's drawing speed (a hall's slowed crash) does not outlive it.
void MatchManager::ClearMatch() {
  TimeScaleControl::reset();
  Reset();
  if (Field* field = Field::instance()) field->views().OnMatchCleared();
}

MatchBrain* MatchManager::getBrain(int32_t member_id) const {
  if (member_id < 0 || static_cast<size_t>(member_id) >= _brains.size()) return nullptr;
  return _brains[static_cast<size_t>(member_id)];
}

bool MatchManager::is_3v3_map_style() const { return _ref_map != nullptr && !_ref_map->castle_pos_3v3.empty(); }

bool MatchManager::is_rookie_battle() const {
  return _match_type >= 1 && _match_type <= 3 && MatchPlayerData::current().cur_league_group_id() == 1;
}

bool MatchManager::isMyTeam(int32_t team) const { return _player == nullptr || team == _player->team_type(); }

// ---- the battlefield ----
// Without a battlefield (tests of the rules alone) the grid has cells of
// one unit and large maps are told by their id.

void MatchManager::ResetField() {
  if (Field* field = Field::instance()) field->Reset();
}

Vector2f MatchManager::FieldSize() const {
  if (Field* field = Field::instance()) return field->size();
  const bool large = IsLargeMap();
  return {static_cast<float>(large ? Const::GridCountX_3v3 : Const::GridCountX),
          static_cast<float>(large ? Const::GridCountY_3v3 : Const::GridCountY)};
}

bool MatchManager::IsLargeMap() const {
  Field* field = Field::instance();
  if (field != nullptr && field->field_background != nullptr) return field->field_background->IsLargeMap();
  return field_index() > 299;
}

void MatchManager::PrepareField() {
  Field* field = Field::instance();
  if (field == nullptr) return;
  const DominationData& d = *_domination;
  field->PrepareField(_mirror, FrameTime::interval_ifloat, d.field_begin(), d.size(), IntVector2(d.count_x(), d.count_y()),
                      d.static_field_obstacles(), d.static_field_obstacles_for_sky());
}

void MatchManager::StepField(int32_t frame) {
  if (Field* field = Field::instance()) field->doStep(frame);
}

// ---- set-up ----

bool MatchManager::StartGame(const TcpMapPacket& match_start_ack) {
  const auto members = match_start_ack.get<std::vector<MatchStartMember>>("array_member");
  if (!IsPlayableStart(members, MatchServerLink::current().client_id())) return false;
  // The clock first: the configuration's times become frames through it,
  // and a clock left at 0 (or at another match's value) would give other
  // thresholds on another client.
  FrameTime::frame = 0;
  FrameTime::interval = 0.1f;
  FrameTime::interval_ifloat = IntFloat(0.1f);
  ReadMatchConfig();
  // A phase of no frames would never count down to its end: the loop
  // would stop stepping and the match would hang. The reason is kept for
  // the caller to report.
  _start_refusal.clear();
  const std::optional<MatchTimeRules> rules = ReadMatchTimeRules(FrameTime::interval, _start_refusal);
  if (!rules) return false;
  longest_frames_ = rules->longest_match_frames();
  refused_grants_ = 0;
  computed_computer_inputs_.clear();
  Reset();
  MatchPlayerData::current().AddInfo_MatchStart();
  bool large = IsLargeMap();
  const int32_t count_x = large ? Const::GridCountX_3v3 : Const::GridCountX;
  const int32_t count_y = large ? Const::GridCountY_3v3 : Const::GridCountY;
  Vector2f size = FieldSize();
  _domination->Setup(count_x, count_y, RVO::Vector2(size), _ref_map);
  // A refused record leaves the session unstarted: nothing below may run
  // on with the members of the match before.
  if (!SetPlayers(match_start_ack)) {
    engine::LogError("match start refused : the members were not set up");
    return false;
  }
  _match_fog->Init(*_domination, _player != nullptr ? _player->team_type() : 0);
  PrepareField();
  prepareSyncDebugger();
  MatchPresentation::current().PrepareBattle();
  _is_match_started = _start_game = true;
  _frame = _reserved_frame = _wait_sync_remain_frame = 0;
  if (_offline_mode) engine::LogWarning("start match offline mode !!!");
  _match_remain_frame = FrameTime::TimeToFrame(RefMatchConfig::GetValue(Const::MatchConfig_MatchTime));
  _sudden_death_mode = false;
  _wait_ready = true;
  _remain_time_inform_60 = _remain_time_inform_30 = false;
  for (MatchBrain* brain : _brains) {
    brain->StartGame();
    brain->recordInitialManaGain();
  }
  SpawnTownHalls();
  SpawnBuildingNoTeam();
  if (!MatchServerLink::current().is_connected()) {
    engine::LogError("match started but connection closed : try reconnect");
    _need_reconnect = true;
  }
  _match_fog->startGame();
  _match_fog->buildFogData();
  // The views take the match's grid from this notice: the battlefield reset
  // that calls their set-up runs before the grid above exists.
  NotifyFogViews();
  return true;
}

bool MatchManager::SetPlayers(const TcpMapPacket& match_start_ack) {
  const auto members = match_start_ack.get<std::vector<MatchStartMember>>("array_member");
  if (!IsPlayableStart(members, MatchServerLink::current().client_id())) return false;
  if (_match_type == Const::MatchType_TeamMatch3v3 && !MatchManager_Team3v3::IsTeamStart(members)) return false;
  DeleteBrains();
  _brains.assign(members.size(), nullptr);
  for (const MatchStartMember& m : members) {
    MatchBrain* brain = CreatePlayerBrain(m);
    if (brain == nullptr) {
      DeleteBrains();
      return false;
    }
    brain->set_player_icon(m.player_icon);
    brain->user_data().user_grade = m.user_grade;
    _brains[static_cast<size_t>(m.user_data.member_id)] = brain;
  }
  makeBrainShortcut();
  for (MatchBrain* brain : _brains) {
    if (brain != _player) brain->initDeckWatcher();
    brain->SetMatchLogger(MatchLogService::current().CreatePlayerLog(*brain));
  }
  _mirror = checkMirror();
  _offline_mode = checkOfflineMode();
  return true;
}

MatchBrain* MatchManager::CreatePlayerBrain(const MatchStartMember& m) {
  const BattleUserData& u = m.user_data;
  if (m.client_id == 0) {
    const ComputerBrainFactory* computers = ComputerBrainFactory::ForMember(u.member_id);
    return computers != nullptr ? computers->CreateBot(m) : nullptr;
  }
  MatchBrain* brain = ObjectFactory::Pop<MatchBrain>();
  brain->Reset(u.team_type);
  brain->SetPlayer(u.member_id, m.client_id, u, m.array_deck, m.guild_data);
  return brain;
}

void MatchManager::DeleteBrains() {
  for (MatchBrain* brain : _brains) {
    if (brain == nullptr) continue;
    brain->SetMatchLogger(nullptr);
    // To the pool of its own class (a computer's or a mode's opponent too).
    ObjectFactory::Push(brain);
  }
  _brains.clear();
  _player = _opponent = nullptr;
  ReleaseBrainManager();
}

void MatchManager::makeBrainShortcut() {
  int32_t local = MatchServerLink::current().client_id();
  for (MatchBrain* brain : _brains) {
    if (brain->client_id() == local) {
      _player = brain;
    } else {
      _opponent = brain;
    }
  }
}

bool MatchManager::checkMirror() const { return _player != nullptr && _player->team_type() != 0; }

bool MatchManager::checkOfflineMode() const { return _brains.size() > 1 && _brains[1]->is_ai(); }

void MatchManager::ReadMatchConfig() {
  if (is_3v3_map_style()) {
    _config_boost_time = RefMatchConfig::GetFrameValueRound(Const::MatchConfig_1v1_3v3_Rule::boost1_time);
    _config_boost_time2 = RefMatchConfig::GetFrameValueRound(Const::MatchConfig_1v1_3v3_Rule::boost2_time);
  } else {
    _config_boost_time = RefMatchConfig::GetFrameValueRound(Const::MatchConfig_MatchTime_Boost);
    _config_boost_time2 = RefMatchConfig::GetFrameValueRound(Const::MatchConfig_MatchTime_Boost2);
  }
  _config_sudden_death_time = RefMatchConfig::GetFrameValueRound(Const::MatchConfig_MatchTime_SuddenDeath);
  _config_return_unit_to_mana =
      static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_ReturnUnitToMana)) == 1;
  _config_return_unit_to_mana_cost_ratio = RefMatchConfig::GetValue(Const::MatchConfig_ReturnUnitToMana_CostRatio);
  _config_camp_domination_mode = static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_CampDominationMode));
  _config_building_startup_hp_ratio = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Building_StartupHpRatio);
  _config_building_reveal_fog_at_activating =
      RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Building_RevealFogAtActivating);
  _config_no_response_threshold = RefMatchConfig::GetValue(Const::MatchConfig_Net_NoResponesThreadshold2);
  _config_battle_debug = MatchPlayerData::current().getBoolPrivate("battle.debug", false);
  // The team configuration: the team match's own keys; a one-against-one
  // on a 3v3-style map reads its upgrade schedule from the rule keys.
  if (_match_type == Const::MatchType_TeamMatch3v3) {
    ReadTeamMatchConfig();
  } else if (is_3v3_map_style()) {
    MatchManager_Team3v3::ReadMatchConfig_1v1_3v3Rule();
  }
}

void MatchManager::ReadTeamMatchConfig() {
  _config_boost_time = RefMatchConfig::GetFrameValueRound(Const::MatchConfig_Team3v3::boost1_time);
  _config_boost_time2 = RefMatchConfig::GetFrameValueRound(Const::MatchConfig_Team3v3::boost2_time);
  _config_sudden_death_time = RefMatchConfig::GetFrameValueRound(Const::MatchConfig_Team3v3::match_time_sudden_death);
  MatchManager_Team3v3::ReadMatchConfig3v3();
}

// ---- the lockstep loop ----

void MatchManager::FixedStepTick() {
  if (!_start_game || clockRanOut() || !_is_online) {
    setSyncWait(false);
    return;
  }
  if (_wait_ready) {
    if (_is_need_send_ready) {
      _is_need_send_ready = _wait_ready = false;
      sendMatchReady();
      _last_simulated_time = RealTime();
    }
    return;
  }
  if (!CheckTcpConnection()) {
    setSyncWait(false);
    return;
  }
  if (_frame < _reserved_frame) {
    ++_frame;
    for (MatchBrain* brain : _brains) {
      if (!_offline_mode && _player != nullptr && brain->is_ai() && !CheckGrantedComputerInputs(*brain, _frame)) return;
      brain->ProcessReservedSync(_frame);
    }
    doStep();
  }
  if (_offline_mode) {
    ++_reserved_frame;
    FlushOfflineSyncReq();
  } else if (_wait_sync_remain_frame == 0 && _player != nullptr) {
    if (!_player->req_play_events().empty()) {
      MatchServerLink& link = MatchServerLink::current();
      ::SyncReq& req = link.NextSyncReq();
      _player->flushReq_PvP(req);
      link.SyncReq(req);
    }
    FlushComputerInputs();
  }
  if (_wait_sync_remain_frame >= 1) --_wait_sync_remain_frame;
  if (_wait_sync_remain_frame >= 1) {
    setSyncWait(true);
    TimeScaleControl::setScale(0, 4.0f);
  } else {
    setSyncWait(false);
    int32_t behind = _reserved_frame - _frame;
    float scale = 1.0f;
    if (!_offline_mode && behind > 0) scale = std::min(1.0f + static_cast<float>(behind) / 2.5f, 4.0f);
    TimeScaleControl::setScale(0, scale);
  }
  if (_frame % 10 == 0) FlushSummeryData();
}

void MatchManager::doStep() {
  FrameTime::frame = _frame;
  _last_simulated_time = RealTime();
  // The computer's graphs move once a simulation frame, reading the match as
  // the last frame left it: stepped per rendered frame, one machine's frame
  // rate would decide what the computer does.
  // In a team match every computer member's graphs move, in member order.
  // In a granted match every client computes the computers, so their
  // draws come from a stream of this match and frame alone: each client's
  // own input-side draws (its player's spawn offsets) would put them apart.
  std::optional<SharedRandom::Redirect> computer_draws;
  auto computers_draw = [this, &computer_draws](const MatchBrain* brain) {
    computer_draws.reset();
    if (_offline_mode || brain == nullptr || !brain->is_ai()) return;
    computer_draws.emplace(ComputersRandom());
  };
  if (!_offline_mode) {
    ComputersRandom().Seed(static_cast<uint32_t>(_match_id) * 2654435761u + static_cast<uint32_t>(_frame));
  }
  if (_match_type == Const::MatchType_TeamMatch3v3) {
    for (MatchBrain* brain : _brains) {
      if (!brain->is_ai()) continue;
      computers_draw(brain);
      brain->StepGraphs();
    }
  } else if (_opponent != nullptr) {
    computers_draw(_opponent);
    _opponent->StepGraphs();
  }
  for (MatchBrain* brain : _brains) {
    computers_draw(brain);
    brain->doStep();
  }
  computer_draws.reset();
  CheckEscapeUser();
  StepField(_frame);
  DumpActorStatus();
  --_match_remain_frame;
  processMatchTimeNotices();
  checkMatchEnd();
  if (_frame % 3 == 0) {
    _match_fog->buildFogData();
    NotifyFogViews();
  }
}

void MatchManager::NotifyFogViews() {
  if (Field* field = Field::instance()) field->OnMatchFogUpdated();
}

void MatchManager::FlushOfflineSyncReq() {
  if (!_offline_mode) return;
  // Each brain writes its report into its own record, which keeps its
  // storage with the pooled brain from match to match; the records are lent
  // to the message and given back once it is sent.
  _sync_members.clear();
  for (MatchBrain* brain : _brains) {
    if (brain == _player && _wait_sync_remain_frame >= 1) continue;
    SyncFrameMember& record = brain->report_record();
    if (brain->fillReq_SinglePlay(_reserved_frame, false, record)) _sync_members.push_back(std::move(record));
  }
  if (_sync_members.empty()) return;
  SyncReq_SinglePlay req;
  req.setup(_reserved_frame, std::move(_sync_members));
  MatchServerLink::current().SyncReqSinglePlay(req);
  _sync_members = std::move(req.members);
  // Back in brain order, each to the brain whose member it reports.
  size_t next = 0;
  for (MatchBrain* brain : _brains) {
    if (next < _sync_members.size() && _sync_members[next].member_id == brain->member_id()) {
      brain->report_record() = std::move(_sync_members[next++]);
    }
  }
  _sync_members.clear();
}

// In a granted match with computer members every member computes the
// computers and sends their inputs under the computers' ids; the server
// grants one player's copy. Each member keeps what it sent to check the
// granted inputs against: no peer steers a computer.
void MatchManager::FlushComputerInputs() {
  for (MatchBrain* brain : _brains) {
    if (brain == nullptr || !brain->is_ai() || brain->req_play_events().empty()) continue;
    std::deque<PlayEvent>& computed = computed_computer_inputs_[brain->member_id()];
    computed.insert(computed.end(), brain->req_play_events().begin(), brain->req_play_events().end());
    MatchServerLink& link = MatchServerLink::current();
    ::SyncReq& req = link.NextSyncReq();
    brain->flushReq_PvP(req);
    link.SyncReq(req);
  }
}

// Every honest member computes the same inputs in the same order: a granted
// input this client did not compute next was filed by a lying peer, and
// applying it would run this client's match apart from its own computers.
bool MatchManager::CheckGrantedComputerInputs(const MatchBrain& brain, int32_t frame) {
  const auto granted = brain.reserved_sync_frames().find(frame);
  if (granted == brain.reserved_sync_frames().end() || granted->second.event_list.empty()) return true;
  std::deque<PlayEvent>& computed = computed_computer_inputs_[brain.member_id()];
  for (const PlayEvent& e : granted->second.event_list) {
    PlayEvent expected = computed.empty() ? PlayEvent{} : computed.front();
    PlayEvent got = e;
    expected.frame = got.frame = 0;
    if (computed.empty() || !(expected == got)) {
      engine::LogError("computer member {}'s input granted in frame {} is not what it computed: a peer lied",
                       brain.member_id(), frame);
      TimeScaleControl::setScale(0, 1.0f);
      AbortMatch("ERROR_MATCH_DESYNC");
      return false;
    }
    computed.pop_front();
  }
  return true;
}

void MatchManager::FlushSummeryData() {
  _summery_members.clear();
  for (MatchBrain* brain : _brains) {
    if (MatchPlayerLog* log = brain->player_match_log()) log->flushDiffData(brain->member_id(), _summery_members);
  }
  if (_summery_members.empty()) return;
  SummeryData data;
  data.member_id = _player != nullptr ? _player->member_id() : 0;
  data.frame = _frame;
  data.members = std::move(_summery_members);
  MatchServerLink::current().SummeryDataReq(data);
  _summery_members = std::move(data.members);
  // Each member's log gets its sent record back to build the next one on.
  for (SummeryData_Member& sent : _summery_members) {
    MatchBrain* brain = getBrain(sent.member_id);
    if (MatchPlayerLog* log = brain != nullptr ? brain->player_match_log() : nullptr) log->recycleDiffData(sent);
  }
  _summery_members.clear();
}

void MatchManager::setSyncWait(bool b) {
  if (b == _is_sync_wait) return;
  _is_sync_wait = b;
  ++_sync_wait_revision;
}

bool MatchManager::AcceptGrant(int32_t frame) {
  if (frame <= longest_frames_) return true;
  // A server sending frames ahead would grow the grant queue without end;
  // its flood is logged at 1, 2, 4 ... refusals, not line by line.
  ++refused_grants_;
  if ((refused_grants_ & (refused_grants_ - 1)) == 0) {
    engine::LogError("grant refused : frame {} is beyond the longest match ({} frames); {} refused", frame,
                     longest_frames_, refused_grants_);
  }
  return false;
}

void MatchManager::ProcessPacket_SyncAck(const SyncAck& packet) {
  if (_brains.empty()) return;
  if (!AcceptGrant(packet.frame)) return;
  _reserved_frame = packet.frame;
  SyncDumpLines::SyncAckArrived(_frame, packet);  // desync dump
  for (const SyncFrameMember& member : packet.members) {
    MatchBrain* brain = getBrain(member.member_id);
    if (brain == nullptr) {
      engine::LogError("SyncAck names no member : {}", member.member_id);
      continue;
    }
    const auto ahead = std::find_if(member.frame_list.begin(), member.frame_list.end(),
                                    [this](const SyncFrame& f) { return f.frame > longest_frames_; });
    if (ahead != member.frame_list.end() && !AcceptGrant(ahead->frame)) continue;
    brain->reserveSync(member);
  }
}

void MatchManager::sendMatchReady() {
  TcpMapPacket packet(21);
  packet.put("member_id", _player != nullptr ? _player->member_id() : 0);
  MatchServerLink::current().MatchReady(packet);
  if (!_offline_mode) MatchServerLink::current().setShortTimeout();
  engine::LogWarning("send match ready");
  _is_wait_match_ready_ack = true;
}

// An answer without a readable result is a failed ready, as a refusal is.
void MatchManager::ProcessPacket_MatchReadyAck(const TcpMapPacket& packet) {
  _is_wait_match_ready_ack = false;
  const std::optional<int32_t> result = TcpMapPacketUtil::ReadInt(packet, "result", "match ready ack");
  if (result == 1) return;
  engine::LogError("ERROR_MATCH_NOT_STARTED");
  TimeScaleControl::setScale(0, 1.0f);
  AbortMatch("ERROR_MATCH_NOT_STARTED", result);
}

void MatchManager::RenderFrameTick() {
  engine::Engine* e = engine::Engine::Current();
  float delta = e != nullptr ? e->time().unscaledDeltaTime() : 0.0f;
  ++_check_fps_frame_count;
  _check_fps_remain_time -= delta;
  if (_check_fps_remain_time <= 0.0f) {
    int32_t c = _check_fps_frame_count;
    _check_fps_remain_time = 1.0f;
    _check_fps_frame_count = 0;
    _fps_min = std::min(_fps_min, c);
    _fps_max = std::max(_fps_max, c);
    _check_fps_frame_sum += c;
    ++_check_fps_frame_sum_count;
    _fps_avg = _check_fps_frame_sum / _check_fps_frame_sum_count;
  }
  if (_need_reconnect && !_is_match_over) StartReconnect();
  if (_sync_wait_revision != _sync_wait_revision_applied) {
    _sync_wait_revision_applied = _sync_wait_revision;
    MatchPresentation::current().ShowWaitSync(_is_sync_wait);
  }
}

// The end of the match is in MatchManager.End.cpp.
