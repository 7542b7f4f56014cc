#pragma once
// The match session: owns the members' rules states, the territory grid and
// the fog data, and advances the deterministic simulation one frame per
// fixed engine step when the frame is granted (always, offline). Each
// frame applies the members' granted events in member-id order, steps each
// member's rules, then the battlefield.
//
// One simulation per process at a time: the frame clock is static.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"
#include "match/territory/DominationData.h"
#include "match/fog/MatchFog.h"
#include "match/server/MatchMessages.h"
#include "match/server/MatchReconnectListener.h"
#include "userdata/match/MatchStartMember.h"
#include "match/server/TcpMapPacket.h"
#include "match/session/MatchSides.h"
#include "net/MatchResultMember.h"
#include "userdata/battlelog/UserMatchLog4.h"

class BaseActor;
class Building;
class MatchBrain;
class MatchPlayerLog;
class MatchStateVisitor;
class RefActor;
class RefMatchMap;
class TownHall;
struct PerformQuestEvent;

class MatchManager : public engine::Component, public MatchReconnectListener {
 public:
  // Counters reported at the end of a match.
  struct MatchInfo {
    int32_t tier2_upgrade_frame = 0;
    int32_t tier3_upgrade_frame = 0;
    int32_t kill_hero = 0;
    int32_t kill_mine = 0;
  };

  MatchManager();
  ~MatchManager() override;

  // The live session, or nullptr.
  static MatchManager* instance() { return _instance; }
  static bool is_created() { return _instance != nullptr; }
  // A challenge-mode match is running (false without a session).
  static bool isChallengeMode() { return _instance != nullptr && _instance->_is_challenge_mode; }
  static void setChallengeMode(bool v) {
    if (_instance != nullptr) _instance->_is_challenge_mode = v;
  }
  // Replaces any session by a new one on a scene object "MatchManager" of
  // the current engine.
  static MatchManager* InitSingleton();

  // Preparation, in the order the entry screens call it.
  virtual void Init();
  virtual void DestroySingleton();
  virtual void SetMatchType(int32_t match_type) { _match_type = match_type; }
  virtual void SetTrainingOption(int32_t field, int32_t ai_hero, int32_t ai_bot_id, int32_t ai_difficulty);
  virtual void PrepareMatch(int64_t match_id, int32_t server_id, const std::string& host_ip, int32_t port);
  // Sets the members up from the start record and starts the game; false
  // when the record is refused (see SetPlayers) or the match rules are
  // (see MatchTimeRules), the rules' reason then in start_refusal(). The
  // actor templates are the caller's to check (see ActorTemplates.h).
  virtual bool StartGame(const TcpMapPacket& match_start_ack);
  const std::string& start_refusal() const { return _start_refusal; }
  // True the first time this match asks for the card: a spawn refused for
  // lack of its template is logged once.
  bool FirstMissingTemplate(int32_t ref_id);
  // The card hand finished its start: the next fixed step sends the ready
  // message.
  virtual void setMatchReady() { _is_need_send_ready = true; }
  void SetPauseGame(bool b);
  virtual void Reset();
  virtual void ClearMatch();

  // Engine callbacks.
  void FixedUpdate() override { FixedStepTick(); }
  void Update() override { RenderFrameTick(); }
  virtual void FixedStepTick();
  virtual void RenderFrameTick();

  // Match-server messages.
  virtual void ProcessPacket_SyncAck(const SyncAck& packet);
  virtual void ProcessPacket_MatchReadyAck(const TcpMapPacket& packet);

  // ---- match end (MatchManager.End.cpp) ----
  // The end of the match: each reports the end to the server once.
  virtual void EndGame_Draw();
  virtual void EndGame_TownHallDestroyed(BaseActor* town_hall);
  virtual void EndGame_Surrender(int32_t member_id);
  // The player's brain asks to surrender; it comes back as an input event.
  virtual void AbandonMatch();
  virtual void StartSuddenDeathMode();
  virtual void EndSuddenDeathMode();
  virtual void processTownHallDestroied();
  // Handlers of the server's two end answers and of a cancellation.
  virtual void ProcessPacket_MatchEndFirstAck(const TcpMapPacket& packet);
  virtual void ProcessPacket_MatchEndSecondAck(const TcpMapPacket& packet);
  virtual void ProcessPacket_MatchCancelled(const TcpMapPacket& packet);
  // The result hand-off after the second answer.
  virtual void ShowResult(const TcpMapPacket& ack);
  virtual void CleanUpMatch();
  virtual void SendMatchLog();
  virtual void AddPerformQuest_MatchEndAck();
  virtual void AddPerformQuest_MatchEndAck_Training();
  virtual void AddPerformQuest_MatchEndAck_SingleMode();
  virtual void PerformQuest_AddEvent(const PerformQuestEvent& e);
  // The match ends in an error popup with that text (a UI string code,
  // formatted with `arg` when given).
  virtual void AbortMatch(std::string_view text, std::optional<int32_t> arg = std::nullopt);
  // The popup was confirmed: the dumps go or are dropped, then the lobby.
  virtual void OnAbortConfirmed();
  // One entry per member index: client id and 1 win, 0 loss, -1 draw (all
  // draw when win_team_type is -1).
  std::vector<MatchResultMember> makeMatchResult(int32_t win_team_type) const;
  // Remaining time in whole seconds, rounded up.
  int32_t match_remain_time() const;
  bool is_wait_match_end_ack() const { return _is_wait_match_end_ack; }
  const std::optional<TcpMapPacket>& match_end_ack_first() const { return _match_end_ack_first; }
  const std::optional<TcpMapPacket>& match_end_ack_second() const { return _match_end_ack_second; }
  // The log record of the finished match, for the result screens.
  const std::optional<UserMatchLog4>& user_match_log_temp() const { return _user_match_log_temp; }
  // The main town hall of the team: that of its first member of role 0.
  BaseActor* getTeamMainTownHall(int32_t team_type) const;
  // ---- end of match end ----
  // ---- battle hooks (MatchManager.Hooks.cpp) ----
  // The actors report their life events: the owner brain handles each, the
  // match log counts them, a fallen town hall marks the end.
  virtual void OnBuildingActivated(Building* building);
  virtual void OnBuildingDestroyed(Building* building, BaseActor* attacker);
  virtual void OnTownHallUpgraded(TownHall* town_hall, int32_t tier);
  // A hall's tier set directly: no upgrade frame is recorded.
  void TownHallUpgradedForce(TownHall* town_hall, int32_t tier);
  virtual void OnCharacterDead(BaseActor* actor, BaseActor* attacker);
  // The first brain in member-id order whose town hall it is, or none.
  MatchBrain* findTownHallOwner(const BaseActor* town_hall) const;
  // A card entered a deck: its assets are warmed (presentation only).
  virtual void precacheActor(const RefActor* ref_actor);
  // ---- end of battle hooks ----
  // An actor became visible to the other side: the watcher of its owner's
  // deck learns its card (the local player's view only).
  virtual void OnActorRevealed(BaseActor* actor);

  // ---- connection watch (MatchManager.Reconnect.cpp) ----
  // The link's disconnect handler: a reconnection starts at the next
  // rendered frame (or, while the end answer is awaited, the match aborts).
  virtual void Process_Disconnected();
  // A network error of the session's own: the link is closed and
  // reconnected unless the match is over.
  virtual void TryReconnect_At_NetError();
  void ReconnectProgress(int32_t try_count) override;
  void ReconnectCallback(int32_t result, const TcpMapPacket* ack) override;
  // The other members' latency and online state (message 18).
  virtual void ProcessPacket_MatchStatus(const MatchStatus& packet);
  virtual void informMemberDisconnected(MatchBrain* brain);
  int32_t match_status_revision() const { return _match_status_revision; }
  bool need_reconnect() const { return _need_reconnect; }
  bool is_online() const { return _is_online; }
  // ---- end of connection watch ----

  // After a reconnection: steps to wait before sending inputs again.
  void setWaitSyncRemainFrame(int32_t frames) { _wait_sync_remain_frame = frames; }
  // The link state; false stops the simulation.
  void setOnline(bool online) { _is_online = online; }

  // Queries.
  int32_t frame() const { return _frame; }
  int32_t reserved_frame() const { return _reserved_frame; }
  int32_t longest_frames() const { return longest_frames_; }
  MatchBrain* player() const { return _player; }
  MatchBrain* opponent() const { return _opponent; }
  const std::vector<MatchBrain*>& brains() const { return _brains; }
  MatchBrain* getBrain(int32_t member_id) const;
  DominationData& domination() { return *_domination; }
  const DominationData& domination() const { return *_domination; }
  MatchFog& match_fog() { return *_match_fog; }
  const MatchFog& match_fog() const { return *_match_fog; }
  // The stored battle debug switch (every gauge shown); the screens honour
  // it only where the server allows test tools.
  bool config_battle_debug() const { return _config_battle_debug; }
  void set_config_battle_debug(bool on) { _config_battle_debug = on; }
  const RefMatchMap* ref_map() const { return _ref_map; }
  int32_t match_type() const { return _match_type; }
  // In-match quest events are posted (ranked, casual, tutorial, team 3v3).
  bool can_perform_quest() const;
  int64_t match_id() const { return _match_id; }
  // ---- match log header ----
  int32_t server_id() const { return _server_id; }
  int32_t training_ai_bot_id() const { return _training_ai_bot_id; }
  int32_t training_ai_difficulty() const { return _training_ai_difficulty; }
  // ---- end of match log header ----
  bool mirror() const { return _mirror; }
  bool start_game() const { return _start_game; }
  bool is_match_over() const { return _is_match_over; }
  bool is_match_started() const { return _is_match_started; }
  bool offline_mode() const { return _offline_mode; }
  bool wait_ready() const { return _wait_ready; }
  bool is_wait_match_ready_ack() const { return _is_wait_match_ready_ack; }
  bool is_sync_wait() const { return _is_sync_wait; }
  int32_t sync_wait_revision() const { return _sync_wait_revision; }
  int32_t wait_sync_remain_frame() const { return _wait_sync_remain_frame; }
  int32_t match_remain_frame() const { return _match_remain_frame; }
  int32_t match_status() const { return _match_status; }
  bool sudden_death_mode() const { return _sudden_death_mode; }
  // The member whose surrender ended the match, or -1.
  int32_t surrender_member_id() const { return _surrender_member_id; }
  MatchInfo& match_info() { return _matchInfo; }
  bool render_fog() const { return render_fog_; }
  void set_render_fog(bool v) { render_fog_ = v; }
  int32_t fps_min() const { return _fps_min; }
  int32_t fps_avg() const { return _fps_avg; }
  int32_t fps_max() const { return _fps_max; }
  bool is_boost_time() const { return _config_boost_time >= _match_remain_frame; }
  bool is_boost_time2() const { return _config_boost_time2 >= _match_remain_frame; }
  bool is_3v3_map_style() const;
  bool is_rookie_battle() const;
  int32_t config_sudden_death_time() const { return _config_sudden_death_time; }
  // ---- rules read by the member states (spawning, return, random cards) ----
  bool config_return_unit_to_mana() const { return _config_return_unit_to_mana; }
  float config_return_unit_to_mana_cost_ratio() const { return _config_return_unit_to_mana_cost_ratio; }
  // The casual random-card pricing: a value of the match, fixed at start, so
  // every client prices alike (never read from a screen).
  int32_t casual_match_mode() const { return _casual_match_mode; }
  void set_casual_match_mode(int32_t v) { _casual_match_mode = v; }
  // ---- end of member-state rules ----
  IntFloat config_building_startup_hp_ratio() const { return _config_building_startup_hp_ratio; }
  IntFloat config_building_reveal_fog_at_activating() const { return _config_building_reveal_fog_at_activating; }

  // The map id.
  virtual int32_t field_index() const { return _training_field; }
  virtual bool is_replay() const { return false; }
  // A mode's own state for the match state hash (its waves as spawned); the
  // plain match has none and adds nothing.
  virtual void VisitModeState(MatchStateVisitor& visitor) const { (void)visitor; }
  virtual int32_t config_camp_domination_mode() const { return _config_camp_domination_mode; }
  virtual bool isMyTeam(int32_t team) const;
  static int32_t getOpponentTeamType(int32_t team) { return match_sides::OpponentTeamType(team); }

  // ---- team rules (MatchManager.TeamRules.cpp) ----
  // The team data itself is the team session's (MatchManager_Team3v3.h);
  // these read it for the members, live and in a replay alike.
  // One refill's share of the team's pending capture decreases (taken).
  virtual IntFloat GetCurDecreaseMana(int32_t team) const;
  // No member of the team is left who has not run away.
  virtual bool checkAllEscape(int32_t team) const;
  // By tier 1..3; another tier reads 0.
  virtual int32_t runaway_time_frame(int32_t tier) const;
  virtual float runaway_mana_fix(int32_t tier) const;
  // Frames before an escape at which the player is warned; -1 for never
  // (outside team matches).
  virtual int32_t runaway_warning_frame() const;
  // Append the brains of that team (of every other team), in member-id
  // order; the list is not cleared first.
  void getBrains(int32_t team, std::vector<MatchBrain*>& list) const;
  void getMyTeamBrains(int32_t team, std::vector<MatchBrain*>& list) const { getBrains(team, list); }
  void getOpponentBrains(int32_t team, std::vector<MatchBrain*>& list) const;
  // Team matches: the runaway check of the player's team, then of the other
  // team; nothing in other matches. Once per step, after the members'.
  void CheckEscapeUser();
  void CheckEscapeUser(int32_t team);
  // The owner of the neutral buildings, or none.
  MatchBrain* brain_manager() const { return _brain_manager; }
  // ---- end of team rules ----

 protected:
  static void SetInstance(MatchManager* m) { _instance = m; }

  // Member set-up. The start record must name member ids 0..n-1 once each
  // and a member of the local client.
  virtual bool SetPlayers(const TcpMapPacket& match_start_ack);
  // A computer member's brain comes from the installed ComputerBrainFactory;
  // null (the start refused) when there is none.
  virtual MatchBrain* CreatePlayerBrain(const MatchStartMember& member);
  virtual void DeleteBrains();
  virtual void makeBrainShortcut();
  virtual bool checkMirror() const;
  virtual bool checkOfflineMode() const;
  virtual void ReadMatchConfig();
  // A team match's boost, sudden-death and team values (from ReadMatchConfig).
  void ReadTeamMatchConfig();
  virtual void doStep();
  // The match clock stands below 0: the simulation stops stepping.
  virtual bool clockRanOut() const { return _match_remain_frame < 0; }
  // Every member's town hall, before the game starts (MatchManager.Spawn.cpp).
  virtual void SpawnTownHalls();
  // The neutral owner and its buildings, on maps that have neutral rows
  // (MatchManager.TeamRules.cpp).
  virtual void SpawnBuildingNoTeam();
  // The neutral owner goes back to its pool (from DeleteBrains).
  void ReleaseBrainManager();
  // Watches the link and the server's silence; false stops the step.
  virtual bool CheckTcpConnection();
  // ---- connection watch ----
  virtual void StartReconnect();
  void setMatchStatus(int32_t status);
  // The server's answer to a reconnection resumes the lockstep.
  void resumeOffline(const TcpMapPacket& ack);
  // False, and the match aborted with the reconnection's failure, for an
  // acknowledged frame beyond the longest match.
  bool IsResumableFrame(int32_t frame, const char* key);
  void resumeOnline(const TcpMapPacket& ack);
  // ---- end of connection watch ----
  virtual void FlushSummeryData();
  virtual void FlushOfflineSyncReq();
  void FlushComputerInputs();
  // A computer's granted inputs of `frame` against what this client
  // computed for it, in order; false (the match aborted) at a difference.
  bool CheckGrantedComputerInputs(const MatchBrain& brain, int32_t frame);
  virtual void sendMatchReady();
  void setSyncWait(bool b);
  // ---- match end (MatchManager.End.cpp) ----
  // The time notices of the step, then the end checks.
  virtual void processMatchTimeNotices();
  virtual void checkMatchEnd();
  // Fills and sends the end request.
  virtual void sendMatchEndReq(int32_t end_reason, int32_t win_team_type, bool with_mvp);
  virtual void setupStatisticForMatchEndReq(TcpMapPacket& packet);
  // The team 3v3 best players of both teams into the request.
  void putTeamBestPlayers(TcpMapPacket& packet);
  // The dumps of an ended or aborted match go to the server or are dropped.
  void finishSyncDebugger(bool upload);
  // Desync dumps: switched on at the start when the server asks; the frame
  // dump of every actor after the battlefield step.
  virtual void prepareSyncDebugger();
  virtual void DumpActorStatus();
  // ---- end of match end ----

  // The battlefield, when there is one.
  virtual void ResetField();
  // Tells the battlefield's views that the match fog was rebuilt.
  void NotifyFogViews();
  virtual Vector2f FieldSize() const;
  virtual bool IsLargeMap() const;
  virtual void PrepareField();
  virtual void StepField(int32_t frame);

  static inline MatchManager* _instance = nullptr;

  MatchInfo _matchInfo;
  int32_t _match_type = 1;
  int64_t _match_id = 0;
  int32_t _server_id = 0;
  std::string _server_ip;
  int32_t _server_port = 0;
  std::string _start_refusal;
  // The last frame these match rules let a match reach: grants and a
  // readmission beyond it are a server's fault, never a match's.
  int32_t longest_frames_ = 0;
  int32_t refused_grants_ = 0;
  // In a granted team match: each computer's inputs this client computed
  // and sent, not yet granted, by member id.
  std::map<int32_t, std::deque<PlayEvent>> computed_computer_inputs_;
  std::vector<int32_t> _missing_templates_logged;
  int32_t _frame = 0;
  int32_t _reserved_frame = 0;
  int32_t _wait_sync_remain_frame = 0;
  MatchBrain* _player = nullptr;
  MatchBrain* _opponent = nullptr;
  std::vector<MatchBrain*> _brains;
  MatchBrain* _brain_manager = nullptr;
  std::unique_ptr<DominationData> _domination;
  bool _start_game = false;
  bool _is_match_over = false;
  bool _is_match_started = false;
  int32_t _match_status = 1;
  int32_t _match_status_revision = 0;
  bool _mirror = false;
  int32_t _match_remain_frame = 0;
  int32_t _config_boost_time = 0;
  int32_t _config_boost_time2 = 0;
  int32_t _config_sudden_death_time = 0;
  int32_t _config_camp_domination_mode = 0;
  bool _config_return_unit_to_mana = false;
  float _config_return_unit_to_mana_cost_ratio = 0.0f;
  IntFloat _config_building_startup_hp_ratio;
  IntFloat _config_building_reveal_fog_at_activating;
  bool _config_battle_debug = false;
  float _config_no_response_threshold = 0.0f;
  int32_t _training_field = 0;
  int32_t _training_ai_hero = 0;
  int32_t _training_ai_bot_id = 0;
  int32_t _training_ai_difficulty = 0;
  double _last_simulated_time = 0.0;
  bool _offline_mode = false;
  int32_t _fps_min = 10000;
  int32_t _fps_avg = 0;
  int32_t _fps_max = 0;
  float _check_fps_remain_time = 1.0f;
  int32_t _check_fps_frame_count = 0;
  int32_t _check_fps_frame_sum = 0;
  int32_t _check_fps_frame_sum_count = 0;
  bool _need_reconnect = false;
  bool _is_online = true;
  bool _is_sync_wait = false;
  int32_t _sync_wait_revision = 0;
  int32_t _sync_wait_revision_applied = 0;
  bool _sudden_death_mode = false;
  bool _is_town_hall_destroied = false;
  bool _is_need_send_ready = false;
  bool _wait_ready = false;
  bool _is_wait_match_ready_ack = false;
  const RefMatchMap* _ref_map = nullptr;
  std::unique_ptr<MatchFog> _match_fog;
  bool render_fog_ = true;
  bool _is_challenge_mode = false;
  int32_t _surrender_member_id = -1;
  int32_t _casual_match_mode = 1;
  // ---- match end ----
  bool _remain_time_inform_60 = false;
  bool _remain_time_inform_30 = false;
  bool _is_wait_match_end_ack = false;
  std::optional<TcpMapPacket> _match_end_ack_first;
  std::optional<TcpMapPacket> _match_end_ack_second;
  std::optional<UserMatchLog4> _user_match_log_temp;
  // ---- end of match end ----

 private:
  double RealTime() const;
  // False (logged, the first time and then at each doubling) for a grant
  // beyond the longest match.
  bool AcceptGrant(int32_t frame);
  static void AbortAfterEndWaitDrop();

  // An offline report's members, the brains' records lent to it; room for
  // them all is made with the manager.
  std::vector<SyncFrameMember> _sync_members;
  std::vector<SummeryData_Member> _summery_members;
};
