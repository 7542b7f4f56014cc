#pragma once
// The rules state of one member of a match: mana and its refill, the tier,
// the card deck, the training queues, the hero, and the member's input
// events from their queueing to their application in the granted frame.
// Every input becomes an event; the state changes only when the match
// applies the event, on every client alike.
//
// Brains are pooled: the match takes one, calls `Reset` and `SetPlayer`,
// and gives it back when the match is torn down.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Object.h"
#include "engine/Color.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/maths/IntVector2.h"
#include "foundation/rvo/Vector2.h"
#include "userdata/match/BattleCardItem.h"
#include "match/cards/MatchCardBuilder.h"
#include "match/cards/MatchCardDeck.h"
#include "match/stats/MatchFieldRecord.h"
#include "match/cards/MatchOpponentDeckWatcher.h"
#include "match/stats/MatchStatistics.h"
#include "userdata/match/MatchStartMember.h"
#include "match/brain/PlayEvent.h"
#include "net/wire/SyncFrame.h"

class ActorData;
class BaseActor;
class Building;
class Hero;
class MatchHeroSkill;
class Mine;
class RefActor;
class MatchCard;
class MatchCard_Hero;
class MatchPlayerLog;
struct MatchMemberStatus;
class MatchStateVisitor;
class SyncReq;

class MatchBrain {
 public:
  MatchBrain();
  virtual ~MatchBrain();
  MatchBrain(const MatchBrain&) = delete;
  MatchBrain& operator=(const MatchBrain&) = delete;

  // Set-up, in the order the match calls it.
  virtual MatchPlayerLog* player_match_log() const { return _player_match_log; }
  virtual bool is_ai() const { return false; }
  virtual void Reset(int32_t team_type);
  virtual void setupDeck(const std::vector<BattleCardItem>& deck_list);
  virtual std::unique_ptr<MatchCardDeck> createCardDeck() { return std::make_unique<MatchCardDeck>(); }
  virtual void SetPlayer(int32_t member_id, int32_t client_id, const BattleUserData& user_data,
                         const std::vector<BattleCardItem>& deck_list, const BattleGuildData& guild_data);
  // The watcher starts watching this brain's deck (MatchBrain.Watch.cpp).
  virtual void initDeckWatcher();
  virtual void StartGame();
  virtual void recordInitialManaGain();
  virtual void UnlockCardNow(int32_t slot_index, int32_t ref_id);
  // The member's rules for one frame.
  virtual void doStep();
  virtual void RefillMana();
  virtual void AddMana(IntFloat d, int32_t gain_type);
  virtual IntFloat GetRefillAmount(int32_t type, int32_t boost_level) const;
  void ConsumeMana(int32_t type, int32_t value);
  // An actor the brain spawned finished its spawn.
  virtual void OnCompleteSpawnActor(BaseActor* actor) { (void)actor; }
  // Actors not on the local player's team show a team marker.
  virtual bool showTeamMarker() const { return !isMyTeam(); }
  // Presentation: the marker colour of this member's actors, blue for the
  // local player's team, red otherwise (MatchBrain.TeamMarker.cpp).
  virtual engine::Color getTeamMarkerColor() const;
  // Puts an unlocked artifact onto the field at the town hall, the frame
  // its unlock ends; nothing without a hall or an actor for the card.
  virtual void SpawnCardAtTownHall(MatchCard& card);
  virtual bool is_replay_player() const { return false; }

  // ---- what the match asks of a computer player or a mode's brain ----
  // A computer player's behaviour graphs: the match steps them once a
  // simulation frame, before any member's step. Other brains have none.
  virtual void StepGraphs() {}
  // The figures a computer player's configuration sets for counting
  // population ahead (MatchCardDeck::population_latent); none for a brain
  // that is no computer player.
  struct AIPopulationFigures {
    // What its hero in the field counts for at the asked tier.
    float hero_population = 0.0f;
    // Population per point of mana in hand.
    float mana_capacity_ratio = 0.0f;
    // Above this health ratio a hero not in the field counts as deployable.
    float can_deploy_hero_hp_ratio = 0.0f;
  };
  virtual std::optional<AIPopulationFigures> ai_population_figures(int32_t tier) const {
    (void)tier;
    return std::nullopt;
  }
  // The tutorial's scripted opening, started by its session once both town
  // halls stand; a brain without one (false) places nothing.
  virtual bool has_scripted_opening() const { return false; }
  virtual void StartSpawnBuilding() {}
  // The fields a mode's own rules state adds to the match state hash (what
  // its script or table has reached, which decides what it does next); an
  // ordinary member adds nothing.
  virtual void VisitModeState(MatchStateVisitor& v) const { (void)v; }
  // ---- end of the computer's and the modes' part ----

  // Input events.
  PlayEvent& Add_PlayEvent(int32_t type, std::initializer_list<PlayEventValue> values);
  // Online: the queued events into `out` (the link's request, filled in
  // place so that its storage serves every send), and the queue emptied;
  // false, leaving `out` alone, when nothing is queued.
  bool flushReq_PvP(SyncReq& out);
  // Offline: files the queue under `target_frame` and, at multiples of 10
  // or when forced, reports the frames since the last report.
  std::optional<SyncFrameMember> flushReq_SinglePlay(int32_t target_frame, bool force_flush);
  std::optional<SyncFrameMember> makeSyncReqForSinglePlayResend(int32_t begin_frame, int32_t end_frame);
  // The reserved frames begin..end, both included, that exist.
  virtual std::optional<SyncFrameMember> grabSyncFrameMember(int32_t begin_frame, int32_t end_frame) const;
  // ---- reports into kept records (MatchBrain.ReportRecords.cpp) ----
  // The same as flushReq_SinglePlay and grabSyncFrameMember, written into
  // `report`: its frames and their event lists keep their storage from one
  // report to the next, so a warm match reports without allocating. False
  // where those return none; `report` is then left as it was.
  bool fillReq_SinglePlay(int32_t target_frame, bool force_flush, SyncFrameMember& report);
  bool fillSyncFrameMember(int32_t begin_frame, int32_t end_frame, SyncFrameMember& report);
  // The record this member's offline reports are written into. It stays
  // with the pooled brain from match to match, so its frames and their
  // event lists keep their storage; the match lends it to each report.
  SyncFrameMember& report_record() { return _report_record; }
  // ---- end of reports into kept records ----
  void reserveSync(const SyncFrameMember& member);
  void ProcessReservedSync(int32_t target_frame);
  void ProcessSync(const SyncFrame& sync_frame);
  virtual void ProcessSync_Event(const PlayEvent& e);
  void onReconnected();
  virtual void SetMatchLogger(MatchPlayerLog* p) { _player_match_log = p; }
  virtual void MatchLog_RecordPlayEvent(const PlayEvent& e);
  virtual nlohmann::ordered_json makeMatchLogTemp() const;
  virtual void TrySurrenderMatch();


  // ==== Spawning, tiers, builders, hero control and card slots ====
  // (MatchBrain.Spawn.cpp, MatchBrain.Drop.cpp, MatchBrain.Tiers.cpp,
  // MatchBrain.Buildings.cpp, MatchBrain.Hero.cpp, MatchBrain.Slots.cpp)
  // Input side: checks what the member can afford, shows why not, queues
  // the event and raises the pending cost until the event is applied.
  virtual bool CanSpawnCard(MatchCard* card, bool inform);
  virtual bool TrySpawnCard(MatchCard& card, IntVector2 cell_pos, int32_t try_spawn_count, RVO::Vector2 field_pos,
                            RVO::Vector2 drop_ship_start_pos);
  virtual void RestoreWaitConsume(int32_t mana, IntFloat population);
  virtual void ResetWaitConsume();
  virtual void TryDropActors(const RefActor* ref_card, RVO::Vector2 position);
  virtual void TryTownHallUpgrade();
  virtual void ControlHero(int32_t type, Vector2f position, int32_t extra_value);
  virtual void TrySendEmotion(int32_t e_type, int32_t emotion_sub_id);
  virtual bool TryAddDeckItem(int32_t slot_index, const BattleCardItem& item);
  virtual const BattleCardItem* TryAddDeckItem_Random(int32_t slot_index, int32_t tier);
  virtual void AddEvent_Selected_RandomSpell(int32_t slot_index, int32_t changed_spell_id, bool is_use);
  // Applying side, in the event's frame (0 when applied, else a refusal code).
  virtual int32_t ProcessSync_Event_SpawnActor(const PlayEvent& e);
  virtual void ProcessSync_Event_DropActors(const PlayEvent& e);
  virtual int32_t ProcessSync_Event_UpgradeTownHall(const PlayEvent& e);
  virtual void ProcessSync_Event_ControlHero(const PlayEvent& e);
  virtual void ProcessSync_Event_Emotion(const PlayEvent& e);
  virtual void ProcessSync_Event_AddDeckItem(const PlayEvent& e);
  virtual void ProcessSync_Event_AddDeckItemRandom(const PlayEvent& e);
  virtual void ProcessSync_Event_ChangedRandomSpell(const PlayEvent& e, bool is_use);
  // Spawning.
  virtual BaseActor* SpawnCard(MatchCard& card, RVO::Vector2 position);
  // A card of this brain's deck outside its hand (slot -1), kept for the
  // match: what a unit leaves behind spawns from it.
  MatchCard& MakeExtraCard(int32_t ref_id, int32_t level);
  MatchCard& MakeExtraCard(const BattleCardItem& item);
  virtual BaseActor* SpawnDropShip(MatchCard& card, RVO::Vector2 position, RVO::Vector2 start_pos);
  virtual BaseActor* SpawnHero(RVO::Vector2 spawn_pos, IntFloat hp);
  virtual void SpawnTownHall();
  virtual void SpawnTownHall(IntVector2 position);
  virtual BaseActor* SpawnTownHall(IntVector2 position, MatchCard& card);
  virtual BaseActor* SpawnCustomTownHall(MatchCard& card, RVO::Vector2 pos);
  MatchCard* makeTownhallCard();
  // The asset to instantiate for a card (null when none exists).
  virtual ActorData* GetActorDataSource(const MatchCard& card) const;
  virtual ActorData* GetActorDataSource(const RefActor& row) const;
  ActorData* GetActorDataSource(const BattleCardItem& item) const;
  virtual void InformWhenRevealed(BaseActor* actor);
  void LogMissingTemplate(const RefActor* row);
  virtual void CreateWaitSpawnActor(MatchCard& card, IntVector2 cell_pos, RVO::Vector2 field_pos,
                                    RVO::Vector2 drop_ship_start_pos);
  virtual void DiscardWaitSpawnList(int32_t target_frame);
  virtual void CreateRelics(BaseActor* source);
  // A drop ship sent to `position` by this brain; its drop event is
  // honoured once, there, on every client.
  // Every client records the drop of `ship` (its card, the cell of
  // `position`); the brain that issues the owner's inputs here announces it.
  void RecordPendingDrop(const BaseActor& ship, int32_t ref_id, RVO::Vector2 position);
  // Queues event 4 for each drop not yet announced, unless sync is awaited
  // (then the next step tries again).
  void AnnouncePendingDrops();
  // This brain puts the owner's inputs into the match here: the local player
  // or the computer, never a replay or a remote member.
  bool IssuesOwnInputs() const;
  // Tiers.
  bool Check_UpgradeTownHall_UnlockCondition() const;
  int32_t GetTownHallUpgradeCost() const;
  virtual void OnTownHallUpgraded(BaseActor* town_hall, int32_t target_tier);
  virtual void Check_n_Upgrade_TownHall();
  void SetCurrentTier(int32_t t) { _tier = t; }
  void SetShareTownHall(BaseActor* town_hall) { _town_hall_actor = town_hall; }
  virtual BaseActor* getTownHallToSpawnBuilder() const { return _town_hall_actor; }
  int32_t GetBarracksCount() const { return _card_builder.barracks_count(); }
  // Builders, buildings, mines and deaths (the actors' callbacks).
  virtual void SpawnBuilder(Building* target_building);
  virtual void OnBuildingActivated(Building* building);
  void BlinkLocalArea() const;
  virtual void OnBuildingDestroyed(Building* building, BaseActor* attacker);
  virtual void OnAddMine(Mine* mine);
  virtual void OnRemoveMine(Mine* mine);
  virtual void OnCharacterDead(BaseActor* actor, BaseActor* attacker);
  void AddPossessionCount(MatchCard* card, int32_t count);
  // Hero control, return and gather.
  void CalcReturnCost(int32_t& cost, int32_t& count) const;
  void CalcCancelReturnCost(int32_t& cost, int32_t& count) const;
  // Whether CalcCancelReturnCost would count a unit: stops at the first.
  bool HasUnitsToCancelReturn() const;
  virtual void UseHeroSkill_Return(int32_t remain_frame);
  virtual void UseHeroSkill_CancelReturn();
  virtual void UseHeroSkill_Gather(RVO::Vector2 pos, int32_t remain_frame);
  // The local player's flag at its gather point, with its two sounds
  // (presentation).
  void SpawnGatherPositionEffect(RVO::Vector2 pos, int32_t remain_frame);
  virtual void OnReturnCompleted(BaseActor* actor);
  virtual BaseActor* getAttackMoveTargetTownHall() const;
  virtual RVO::Vector2 getAttackMoveDestination(const BaseActor& actor, RVO::Vector2 current_pos) const;
  virtual BaseActor* getReturnTargetTownHall(const BaseActor& actor) const;
  virtual BaseActor* getReturnTargetTownHall_3v3Rule(const BaseActor& actor) const;
  virtual RVO::Vector2 getReturnTownHallDestination(const BaseActor& actor, RVO::Vector2 target_pos,
                                                    BaseActor*& target_castle) const;
  RVO::Vector2 opponentTeamDirection() const;
  // Card slots filled during the match.
  void pickAvailableCardsForRandom(int32_t tier, std::vector<const BattleCardItem*>& list) const;
  virtual int32_t canAddDeck(int32_t card_index, int32_t slot_index) const;
  virtual void RevealedTeamDeck(int32_t ref_id);
  int32_t builder_revision() const { return _builder_revision; }
  int32_t return_cost_revision() const { return _return_cost_revision; }
  const std::vector<BaseActor*>& wait_spawn_list() const { return _wait_spawn_list; }
  const std::vector<Mine*>& mine_actor_list() const { return _mine_actor_list; }
  const std::vector<BaseActor*>& carrier_ship_list() const { return _carrier_ship_list; }
  // ==== end of spawning block ====

  // Team 3v3 escape rules.
  virtual void RefreshLastOpTime();
  virtual bool CheckEscape(int32_t current_frame) const;
  // Applies the escape decision; returns the mana taken from an escaped
  // member for the members who stayed.
  virtual IntFloat RefreshEscapeValue(bool escape, bool take);
  virtual void RefreshAddRefillMana(IntFloat extra) { escape_refill_mana = extra; }

  // Stores the reported connection; true when the online flag changed.
  bool updateMatchStatus(const MatchMemberStatus& status);

  // Queries.
  int32_t frame() const;
  int32_t member_id() const { return _member_id; }
  int32_t client_id() const { return _client_id; }
  int32_t team_type() const { return _team_type; }
  int32_t opponent_team_type() const { return _team_type == 0 ? 1 : 0; }
  const BattleUserData& user_data() const { return _user_data; }
  BattleUserData& user_data() { return _user_data; }
  const BattleGuildData& guild_data() const { return _guild_data; }
  const std::vector<BattleCardItem>& deck_list() const { return _deck_list; }
  int32_t player_icon() const { return _player_icon; }
  void set_player_icon(int32_t v) { _player_icon = v; }
  float mana() const { return static_cast<float>(_mana); }
  IntFloat mana_ifloat() const { return _mana; }
  float mana_max() const { return static_cast<float>(_mana_max); }
  float mana_ratio() const;
  int32_t revision() const { return _revision; }
  int32_t remain_refill_mana() const { return _remain_refill_mana; }
  int32_t refill_mana_interval() const { return _refill_mana_interval; }
  int32_t tier() const { return _tier; }
  MatchCardDeck* card_deck() const { return _card_deck.get(); }
  MatchCardBuilder& card_builder() { return _card_builder; }
  MatchCard_Hero* hero() const;
  BaseActor* town_hall_actor() const { return _town_hall_actor; }
  BaseActor* hero_actor() const { return _hero_actor; }
  // The hero actor's hit points while it is on the field.
  virtual bool hero_actor_hp(IntFloat& hp) const;
  int32_t builder_remain() const { return _builder_remain; }
  int32_t builder_max() const { return _builder_max; }
  int32_t mine_count() const { return _mine_count; }
  int32_t enchanced_mine_count() const { return _enchanced_mine_count; }
  IntFloat hp_bonus() const { return _hp_bonus; }
  IntFloat attack_power_bonus() const { return _attack_power_bonus; }
  bool is_online() const { return _is_online; }
  int32_t latency() const { return _latency; }
  bool is_returning_ai_logic() const { return _is_returning_ai_logic; }
  void set_is_returning_ai_logic(bool v) { _is_returning_ai_logic = v; }
  bool send_surrender() const { return _send_surrender; }
  const std::vector<PlayEvent>& req_play_events() const { return _req_play_events; }
  const std::map<int32_t, SyncFrame>& reserved_sync_frames() const { return _reserved_sync_frames; }
  int32_t single_play_last_send_frame() const { return _single_play_last_send_frame; }
  int32_t last_actor_id() const { return _last_actor_id; }
  // --- read-only state for the match state hash (lockstep checks) ---
  IntFloat mana_max_ifloat() const { return _mana_max; }
  int32_t wait_consume_mana() const { return _wait_consume_mana; }
  IntFloat wait_consume_population() const { return _wait_consume_population; }
  const MatchCardBuilder& card_builder_view() const { return _card_builder; }
  // --- end of state hash block ---

  bool isPlayerBrain() const;
  bool isMyTeam() const;
  bool isWaitSync() const;
  int32_t GenerateActorID();

  // ---- statistics and deck watcher (MatchBrain.Watch.cpp) ----
  MatchStatistics& statistics() { return _statistics; }
  const MatchStatistics& statistics() const { return _statistics; }
  // What the field saw this member's side do (reports only).
  const MatchFieldRecord& field_record() const { return _field_record; }
  MatchFieldRecord& field_record() { return _field_record; }
  // A hit by one of this member's actors; `on_opponent`: the victim is
  // another member's actor.
  void RecordHit(IntFloat damage, bool on_opponent);
  void RecordHitTaken(IntFloat damage);
  // Mines, camps, barracks and towers apart in the field record.
  void CountBuildingKind(const BaseActor& building);
  MatchOpponentDeckWatcher& deck_watcher() { return _deck_watcher; }
  // The member's town hall, set when it is spawned (or shared).
  void set_town_hall_actor(BaseActor* hall) { _town_hall_actor = hall; }
  // The hero in the field, as its spawn records it (tests put one there).
  void set_hero_actor(BaseActor* hero) { _hero_actor = hero; }
  // The actors' recording calls; the heal amount counts in team 3v3 only.
  void AddStatistics_Damage(IntFloat value, const BaseActor* giver, const BaseActor* receiver);
  void AddStatistics_Defence(IntFloat value, const BaseActor* giver, const BaseActor* receiver);
  void AddStatistics_BuffDamage(IntFloat value, const BaseActor* giver, const BaseActor* receiver);
  void AddStatistics_BuffDefence(IntFloat value, const BaseActor* giver, const BaseActor* receiver);
  void AddStatistics_HealAmount(IntFloat value, const BaseActor* giver, const BaseActor* receiver);
  void AddStatistics_KillHero(const BaseActor* giver, const BaseActor* receiver);
  // ---- end of statistics and deck watcher ----

  // Team 3v3 escape state.
  int32_t last_operation_frame = 0;
  int32_t escape_check_frame = 0;
  bool is_escape = false;
  IntFloat escape_refill_mana;

 protected:
  int32_t _member_id = 0;
  int32_t _client_id = 0;
  int32_t _team_type = 0;
  BattleUserData _user_data;
  BattleGuildData _guild_data;
  std::vector<BattleCardItem> _deck_list;
  int32_t _player_icon = 0;
  IntFloat _mana;
  IntFloat _mana_max;
  int32_t _revision = 0;
  int32_t _remain_refill_mana = 0;
  int32_t _refill_mana_interval = 0;
  IntFloat _refill_mana_amount;
  IntFloat _refill_mana_amount_boost1;
  IntFloat _refill_mana_amount_boost2;
  std::unique_ptr<MatchCardDeck> _card_deck;
  MatchCardBuilder _card_builder;
  int32_t _last_actor_id = 0;
  std::vector<PlayEvent> _req_play_events;
  int32_t _tier = 1;
  BaseActor* _town_hall_actor = nullptr;
  BaseActor* _hero_actor = nullptr;
  int32_t _builder_remain = 0;
  int32_t _builder_max = 0;
  int32_t _builder_revision = 0;
  int32_t _mine_count = 0;
  int32_t _enchanced_mine_count = 0;
  IntFloat _hp_bonus;
  IntFloat _attack_power_bonus;
  MatchPlayerLog* _player_match_log = nullptr;
  bool _send_surrender = false;
  int32_t _check_town_hall_upgrade_revision = 0;
  int32_t _return_cost_revision = 0;
  bool _is_online = true;
  int32_t _latency = 9999;
  int32_t _wait_consume_mana = 0;
  IntFloat _wait_consume_population;
  bool _is_returning_ai_logic = false;
  std::map<int32_t, SyncFrame> _reserved_sync_frames;
  int32_t _single_play_last_send_frame = 0;
  // Report frames no longer in a report, kept with their storage.
  std::vector<SyncFrame> _spare_report_frames;
  SyncFrameMember _report_record;
  // ---- reserved frames on kept nodes (MatchBrain.ReservedNodes.cpp) ----
  // The frame filed under `frame`. A frame not filed yet takes a spare node
  // of an earlier match (one whose event list holds `event_count` events
  // without growing, where there is one), so a pooled brain files a match
  // no longer than its earlier ones without allocating.
  SyncFrame& ReservedFrameAt(int32_t frame, size_t event_count);
  // Empties the reserved frames; their nodes become spares, each keeping
  // its event list's storage but none of its events.
  void ClearReservedFrames();
  using ReservedNode = std::map<int32_t, SyncFrame>::node_type;
  // Spares apart by whether their event list has storage: a frame without
  // events takes a bare one first, so the storage stays for the frames with
  // events (a brain pooled into the other member's place meets them on
  // other frames than its nodes did).
  std::vector<ReservedNode> _spare_reserved_nodes;
  std::vector<ReservedNode> _spare_reserved_nodes_with_room;
  // ---- end of reserved frames on kept nodes ----
  // ---- spawning state ----
  // A drop ship sent by this brain: its card and target, honoured once.
  // A drop a ship of this brain made (where it reached its point, or where
  // it fell), recorded on every client; its event 4 is honoured once.
  struct PendingDrop {
    int32_t ship_team_type = -1;
    int32_t ship_id = -1;
    int32_t ref_id = 0;
    IntVector2 cell;
    // The owner's event has been queued here (issuing brains only).
    bool announced = false;
  };
  std::vector<PendingDrop> _pending_drops;
  std::vector<BaseActor*> _wait_spawn_list;
  int32_t _wait_spawn_frame = 0;
  std::vector<Mine*> _mine_actor_list;
  std::vector<BaseActor*> _carrier_ship_list;
  // Cards made during the match (town hall, dropped units, builders); the
  // actors hold them, so they live until the brain's next Reset.
  std::vector<std::unique_ptr<MatchCard>> _extra_cards;
  // What each queued play of this member added to the pending cost.
  struct PendingSpawn {
    int32_t mana = 0;
    IntFloat population;
  };
  std::vector<PendingSpawn> _pending_spawns;
  // Cards already logged as making no actor this match (logged once each).
  std::vector<int32_t> _unmade_cards_logged;
  void ReleasePendingSpawn();
  // Whether the card's asset and its actor class exist, so a play can make
  // its actor; decided from data alone, so every client answers alike.
  bool CanMakeActor(const MatchCard& card);
  void CountSpawned(const BaseActor& actor);
  // The actor template of an asset name, or null.
  ActorData* FindActorData(const std::string& asset) const;
  bool IsSpawnPositionSafe(IntVector2 v) const;
  IntFloat SafeHeroHp(float param_f) const;
  int32_t ApplySpawnBuilding(MatchCard& card, const PlayEvent& e);
  int32_t ApplySpawnUnit(MatchCard& card, const PlayEvent& e, int32_t digit);
  int32_t ApplySpawnHero(const PlayEvent& e);
  int32_t ApplySpawnSpell(MatchCard& card, const PlayEvent& e);
  void SpawnFormation(MatchCard& card, IntVector2 at, int32_t taken);
  void ApplyHeroSkill(int32_t type, MatchHeroSkill& skill, const PlayEvent& e);
  // The builder figures shown at buildings under construction: view objects
  // only, on no list the simulation reads. Held weakly: a pooled brain
  // outlives its match's objects, which the end of a run may destroy.
  std::vector<std::pair<Building*, engine::Ref<BaseActor>>> _builder_views;
  void DropBuilderView(Building* building);
  // Clears the spawning state of the last match (from Reset).
  void ResetSpawnState();
  // ---- end of spawning state ----
  // statistics and deck watcher
  MatchStatistics _statistics;
  MatchFieldRecord _field_record;
  MatchOpponentDeckWatcher _deck_watcher;

 private:
  void ProcessSync_Event_BuildCard(const PlayEvent& e);
  void ProcessSync_Event_CancelBuildCard(const PlayEvent& e);
  void RecordManaGain(IntFloat gain, int32_t gain_type);
};
