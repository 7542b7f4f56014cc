/*
 * Runs one member's rules for a match: mana, deck set-up, build orders, input events and the idle
 * check of team matches. Reset, SetPlayer and StartGame prepare a brain in that order, and doStep
 * then advances it frame by frame. Input does not act at once: Add_PlayEvent queues it, a flush
 * hands it over, reserveSync files the granted frames, and ProcessReservedSync applies the one
 * that is due through ProcessSync_Event. Changes to mana or connection raise _revision, from which
 * readers can tell that something moved. Session() may be null throughout, and the methods then
 * fall back to plain answers.
 */
#include "match/brain/MatchBrain.h"

#include <string>

#include "actors/BaseActor.h"
#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "match/server/MatchMessages.h"
#include "match/services/MatchPlayerData.h"
#include "match/log/MatchPlayerLog.h"
#include "match/services/MatchProgression.h"
#include "match/services/MatchQuestEvents.h"
#include "match/services/MatchPresentation.h"
#include "net/wire/SyncConst.h"
#include "refdata/config/RefClientConfig.h"
#include "match/session/Session.h"
#include "match/session/SyncDumpLines.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

// Without a session this answers false, so the ordinary map rules apply.
bool Is3v3MapStyle() { return Session() != nullptr && Session()->is_3v3_map_style(); }

bool IsTeamMatch() { return Session() != nullptr && Session()->match_type() == Const::MatchType_TeamMatch3v3; }

void RecordEventInLog(MatchPlayerLog* log, const PlayEvent& e, int32_t frame) {
  if (log != nullptr && log->has_event_list()) log->RecordPlayEvent(e, frame);
}

}  // namespace

MatchBrain::MatchBrain() : _card_deck(nullptr) {
  // Room for a usual burst of inputs, kept from flush to flush because the queue is emptied with
  // clear().
  _req_play_events.reserve(16);
}

// Defined here and not in the header, where MatchCard is only forward-declared: destroying
// _extra_cards needs the complete type.
MatchBrain::~MatchBrain() = default;

// Everything a pooled brain carried from its last match is cleared here,
// the team 3v3 escape counters included.
void MatchBrain::Reset(int32_t team_type) {
  _revision = 0;
  _team_type = team_type;
  _mana = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_ManaStartup);
  _mana_max = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_ManaMax);
  // The deck object survives from the last match and is still null on a brain's first use, so
  // setupDeck initialises the builder again once a deck is certain to exist.
  _card_builder.Init(this, _card_deck.get());
  _deck_list.clear();
  _last_actor_id = 0;
  _tier = 1;
  _town_hall_actor = nullptr;
  _hero_actor = nullptr;
  _builder_remain = _builder_max = static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_BuilderMax));
  _hp_bonus = _attack_power_bonus = IntFloat::zero;
  _mine_count = _enchanced_mine_count = 0;
  _req_play_events.clear();
  _send_surrender = false;
  _check_town_hall_upgrade_revision = 0;
  _return_cost_revision = 0;
  _is_online = true;
  _wait_consume_mana = 0;
  _wait_consume_population = IntFloat::zero;
  ClearReservedFrames();
  _latency = 9999;
  _single_play_last_send_frame = 0;
  _is_returning_ai_logic = false;
  is_escape = false;
  last_operation_frame = 0;
  escape_check_frame = 0;
  escape_refill_mana = IntFloat::zero;
  // The logger is detached here, so SetMatchLogger has to come after Reset or the match goes
  // unrecorded.
  _player_match_log = nullptr;
  // StartGame must fill these before the first doStep. With an interval of 0, RefillMana would pay
  // out at every step below the cap.
  _remain_refill_mana = _refill_mana_interval = 0;
  DiscardWaitSpawnList(-1);
  ResetSpawnState();
  _statistics.Setup(this);
}

namespace {

// A rookie battle whose configuration switches this order off. Both inputs
// come with the match (its type, the league, the shared configuration), so
// every client and every replay reads the same answer for every member.
bool RookieBars(const char* config_key) {
  // True means barred. The setting is truncated to a whole number before the test, so 0.5 bars
  // just as 0 does, while 1 allows.
  const MatchManager* m = MatchManager::instance();
  return m != nullptr && m->is_rookie_battle() && static_cast<int32_t>(RefClientConfig::GetFloat(config_key)) == 0;
}

// The map focus starts ready; a barred return starts with a full gauge (the
// hand greys it and no order is sent). Every member's brain gets this at
// set-up, so no screen ever writes a skill.
void ApplyHeroSkillStartRules(const MatchBrain& brain) {
  MatchCard_Hero* h = brain.hero();
  if (h == nullptr) return;
  if (MatchHeroSkill* focus = h->skill(Const::HeroSkillType_FocusMap)) focus->SetUse();
  if (RookieBars("trainning_league_can_use_return")) {
    if (MatchHeroSkill* back = h->skill(Const::HeroSkillType_Return)) back->SetUse();
  }
}

}  // namespace

// The deck is created once and then reused by later matches. createCardDeck is virtual, so a
// derived brain can supply its own kind.
void MatchBrain::setupDeck(const std::vector<BattleCardItem>& deck_list) {
  if (_card_deck == nullptr) _card_deck = createCardDeck();
  _card_deck->Init(this);
  _card_deck->SetDeck(deck_list);
  _card_builder.Init(this, _card_deck.get());
  // Comes last because the hero is looked up through the deck, which has to be filled first.
  ApplyHeroSkillStartRules(*this);
}

void MatchBrain::SetPlayer(int32_t member_id, int32_t client_id, const BattleUserData& user_data,
                           const std::vector<BattleCardItem>& deck_list, const BattleGuildData& guild_data) {
  _member_id = member_id;
  _client_id = client_id;
  _user_data = user_data;
  _deck_list = deck_list;
  _guild_data = guild_data;
  // The member's fields are stored before this call, since Init hands the deck a pointer to this
  // brain. UnlockCardNow below also searches _deck_list.
  setupDeck(_deck_list);
  UnlockCardNow(6, Const::ActorID_Spell_Seer);
  // A deck without a hero reports nothing.
  if (hero() != nullptr) MatchPlayerData::current().AddInfo_SetHeroID(_team_type, hero()->ref_id());
}

void MatchBrain::StartGame() {
  _mana_max = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_ManaMax);
  // The three amounts are looked up once and kept for the whole match, so the session's map style
  // must already be settled here: GetRefillAmount depends on it.
  _refill_mana_amount = GetRefillAmount(0, 0);
  _refill_mana_amount_boost1 = GetRefillAmount(0, 1);
  _refill_mana_amount_boost2 = GetRefillAmount(0, 2);
  int32_t interval;
  // A 3v3-style map has its own starting mana and refill time; the cap above is shared by both
  // styles.
  if (Is3v3MapStyle()) {
    _mana = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_1v1_3v3_Rule::mana_startup);
    interval = RefMatchConfig::GetFrameValueRound(Const::MatchConfig_1v1_3v3_Rule::refill_time);
  } else {
    _mana = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_ManaStartup);
    interval = FrameTime::TimeToFrameRound(RefMatchConfig::GetValue(Const::MatchConfig_ManaRefillTime));
  }
  // The countdown starts full, so the first refill comes one whole interval into the match: with
  // an interval of 30 it is paid in the 30th step, not the first.
  _refill_mana_interval = _remain_refill_mana = interval;
}

// Logs the starting mana as a gain. It needs StartGame to have set the mana and a logger to be
// attached.
void MatchBrain::recordInitialManaGain() { RecordManaGain(_mana, ManaGainType::Normal); }

void MatchBrain::RecordManaGain(IntFloat gain, int32_t gain_type) {
  if (_player_match_log != nullptr) _player_match_log->Record_ManaGain(frame(), static_cast<float>(gain), gain_type);
}

// Does nothing when the member's deck list lacks the card. An unbarred seer is put in its slot
// with a countdown, so not every card is open on return.
void MatchBrain::UnlockCardNow(int32_t slot_index, int32_t ref_id) {
  const BattleCardItem* item = MatchCardDeck::FindBattleCardItem(_deck_list, ref_id);
  if (item == nullptr || _card_deck == nullptr) return;
  MatchCard* c = _card_deck->AddDeck(slot_index, *item, false);
  if (c == nullptr) return;
  // A barred seer has no countdown: the hand shows it locked from the start.
  if (ref_id == Const::ActorID_Spell_Seer && !RookieBars("trainning_league_can_use_scan")) {
    c->UnlockSecond(item->unlock_time());
  } else {
    c->UnlockNow();
  }
}

// The order is part of the rules that all clients share. Mana comes first, so the later steps of
// the same frame already see the refilled amount.
void MatchBrain::doStep() {
  RefillMana();
  _card_builder.doStep();
  if (_card_deck != nullptr) _card_deck->doStep();
  Check_n_Upgrade_TownHall();
  AnnouncePendingDrops();
}

// The town-hall refill. At or above the cap the countdown stands still.
void MatchBrain::RefillMana() {
  if (_mana >= _mana_max) return;
  if (--_remain_refill_mana > 0) return;
  _remain_refill_mana = _refill_mana_interval;
  MatchManager* m = Session();
  IntFloat amount = _refill_mana_amount;
  // The second boost is tested first, so it wins if both flags are set.
  if (m != nullptr && m->is_boost_time2()) {
    amount = _refill_mana_amount_boost2;
  } else if (m != nullptr && m->is_boost_time()) {
    amount = _refill_mana_amount_boost1;
  }
  IntFloat gain;
  // Near the cap only what fits is gained and logged: 9.5 mana with a cap of 10 and an amount of 1
  // records 0.5.
  if (_mana + amount > _mana_max) {
    gain = _mana_max - _mana;
    _mana = _mana_max;
  } else {
    gain = amount;
    if (Is3v3MapStyle() && m != nullptr) {
      // The team's current decrease can use up the whole refill but cannot turn it into a loss.
      gain = gain - m->GetCurDecreaseMana(_team_type);
      if (gain < IntFloat::zero) gain = IntFloat::zero;
      // While someone on the team is still playing, an escaped member gains nothing and the others
      // receive the extra share. An amount of 1 with a decrease of 0.25 and an extra of 0.5 gives
      // 1.25. Once the whole team has escaped, the extra no longer counts.
      if (!m->checkAllEscape(_team_type)) gain = is_escape ? IntFloat::zero : gain + escape_refill_mana;
    }
    _mana += gain;
    if (isPlayerBrain()) MatchPresentation::current().ShowManaGain(*this, static_cast<float>(gain));
  }
  RecordManaGain(gain, ManaGainType::Normal);
  ++_revision;
}

void MatchBrain::AddMana(IntFloat d, int32_t gain_type) {
  // The cap is not applied here. A gain may lift the mana above it, and RefillMana then waits
  // until enough has been spent.
  _mana += d;
  ++_revision;
  RecordManaGain(d, gain_type);
}

// Compared as the mana rounded half to even: a cost can be paid with up to
// half a point less, leaving the mana below 0. Peers and replays rely on it.
void MatchBrain::ConsumeMana(int32_t type, int32_t value) {
  // For example, 3.5 rounds to 4 and pays a cost of 4, leaving -0.5, while 2.5 rounds to 2 and
  // cannot pay 3. A refusal is silent, so callers that must know make the same test first.
  if (static_cast<int>(_mana) < value) return;
  _mana -= IntFloat(value);
  ++_revision;
  if (_player_match_log != nullptr) _player_match_log->Record_ManaSpent(frame(), type, value);
}

// Type 0 is the town hall, 1 a mine and 2 an enchanced mine; the boost level 0..2 indexes the row
// of keys. Only the town hall has separate figures for 3v3-style maps. Any other combination looks
// up key 0.
IntFloat MatchBrain::GetRefillAmount(int32_t type, int32_t boost_level) const {
  int32_t key = 0;
  if (boost_level >= 0 && boost_level <= 2) {
    size_t b = static_cast<size_t>(boost_level);
    if (type == 0 && Is3v3MapStyle()) {
      key = std::array<int32_t, 3>{Const::MatchConfig_1v1_3v3_Rule::refill_amount,
                                   Const::MatchConfig_1v1_3v3_Rule::refill_amount_boost1,
                                   Const::MatchConfig_1v1_3v3_Rule::refill_amount_boost2}[b];
    } else if (type == 0) {
      key = std::array<int32_t, 3>{Const::MatchConfig_ManaRefillAmount, Const::MatchConfig_ManaRefill_TownHall_Boost1,
                                   Const::MatchConfig_ManaRefill_TownHall_Boost2}[b];
    } else if (type == 1) {
      key = std::array<int32_t, 3>{Const::MatchConfig_ManaRefillMine, Const::MatchConfig_ManaRefill_Mine_Boost1,
                                   Const::MatchConfig_ManaRefill_Mine_Boost2}[b];
    } else if (type == 2) {
      key = std::array<int32_t, 3>{Const::MatchConfig_ManaRefillMine_Enchanced,
                                   Const::MatchConfig_ManaRefill_Mine_Enchanced_Boost1,
                                   Const::MatchConfig_ManaRefill_Mine_Enchanced_Boost2}[b];
    }
  }
  return RefMatchConfig::GetValueIntFloat(key);
}

float MatchBrain::mana_ratio() const {
  // Before a cap has been set there is nothing to divide by, and the ratio reads as empty.
  if (_mana_max == IntFloat::zero) return 0.0f;
  return static_cast<float>(_mana / _mana_max);
}

MatchCard_Hero* MatchBrain::hero() const { return _card_deck != nullptr ? _card_deck->hero() : nullptr; }

bool MatchBrain::updateMatchStatus(const MatchMemberStatus& status) {
  bool previous = _is_online;
  _is_online = status.is_online;
  _latency = status.latency;
  // Raised for every report, even when only the latency moved; the return value is what singles
  // out a change of the online flag.
  ++_revision;
  if (previous == _is_online) return false;
  engine::Log("updateMatchStatus : member_id[{0}] user_id[{1}] prev_online[{2}] is_online[{3}]", _member_id,
              _client_id, previous, _is_online);
  return true;
}

bool MatchBrain::hero_actor_hp(IntFloat& hp) const {
  // On false the caller's value is left untouched.
  if (_hero_actor == nullptr) return false;
  hp = _hero_actor->hp();
  return true;
}

int32_t MatchBrain::frame() const { return Session() != nullptr ? Session()->frame() : 0; }

bool MatchBrain::isPlayerBrain() const {
  MatchManager* m = Session();
  // With no match, or no local player set, every brain counts as the local one.
  return m == nullptr || m->player() == nullptr || m->player() == this;
}

bool MatchBrain::isMyTeam() const {
  MatchManager* m = Session();
  return isPlayerBrain() || (m != nullptr && m->player() != nullptr && m->player()->team_type() == _team_type);
}

bool MatchBrain::isWaitSync() const { return Session() != nullptr && Session()->wait_sync_remain_frame() > 0; }

int32_t MatchBrain::GenerateActorID() {
  // The last digit is the member and the rest a running count: member 3 gets 13, 23, 33. Ids stay
  // distinct between members only while member ids are 0..9, and clients agree on them only if
  // they spawn in the same order.
  int32_t id = _member_id + _last_actor_id * 10 + 10;
  ++_last_actor_id;
  return id;
}

// ---- input events ----

PlayEvent& MatchBrain::Add_PlayEvent(int32_t type, std::initializer_list<PlayEventValue> values) {
  _req_play_events.push_back(MakePlayEvent(type, values));
  // The reference is good only until the queue is next added to or flushed.
  return _req_play_events.back();
}

bool MatchBrain::flushReq_PvP(SyncReq& out) {
  if (_req_play_events.empty()) return false;
  out.member_id = _member_id;
  // Copied and not swapped, so the queue and the request both keep their own storage.
  out.event_list.assign(_req_play_events.begin(), _req_play_events.end());
  _req_play_events.clear();
  return true;
}

std::optional<SyncFrameMember> MatchBrain::flushReq_SinglePlay(int32_t target_frame, bool force_flush) {
  SyncFrameMember report;
  if (!fillReq_SinglePlay(target_frame, force_flush, report)) return std::nullopt;
  return report;
}

std::optional<SyncFrameMember> MatchBrain::makeSyncReqForSinglePlayResend(int32_t begin_frame, int32_t end_frame) {
  (void)begin_frame;
  // The range starts at the last frame reported, not at the caller's begin, and the mark moves on
  // even when no frame was found.
  std::optional<SyncFrameMember> report = grabSyncFrameMember(_single_play_last_send_frame, end_frame);
  _single_play_last_send_frame = end_frame;
  return report;
}

// Both bounds inclusive: the last reported frame is part of the next report.
std::optional<SyncFrameMember> MatchBrain::grabSyncFrameMember(int32_t begin_frame, int32_t end_frame) const {
  // Frames that were not filed are simply passed over: with 10, 12 and 15 on file, a request for
  // 11..14 yields 12 alone. A range without any gives nullopt, not an empty report.
  auto it = _reserved_sync_frames.lower_bound(begin_frame);
  if (it == _reserved_sync_frames.end() || it->first > end_frame) return std::nullopt;
  SyncFrameMember member;
  member.member_id = _member_id;
  for (; it != _reserved_sync_frames.end() && it->first <= end_frame; ++it) member.frame_list.push_back(it->second);
  return member;
}

// A later grant of a frame replaces the earlier one.
void MatchBrain::reserveSync(const SyncFrameMember& member) {
  for (const SyncFrame& f : member.frame_list) {
    // The event count helps to pick a spare node whose list already has enough room.
    ReservedFrameAt(f.frame, f.event_list.size()) = f;
    SyncDumpLines::FrameReserved(_member_id, f);  // desync dump
  }
}

void MatchBrain::ProcessReservedSync(int32_t target_frame) {
  auto it = _reserved_sync_frames.find(target_frame);
  // The frame stays filed after it has been applied, so that a later report can still include it.
  if (it != _reserved_sync_frames.end()) ProcessSync(it->second);
}

void MatchBrain::ProcessSync(const SyncFrame& sync_frame) {
  for (const PlayEvent& e : sync_frame.event_list) {
    // Events take effect in list order, so an earlier one can spend the mana that a later one
    // needs.
    ProcessSync_Event(e);
    SyncDumpLines::EventApplied(frame(), _member_id, e.type);  // desync dump
  }
  DiscardWaitSpawnList(-1);
  SyncDumpLines::FrameProcessed(_member_id, sync_frame);  // desync dump
}

void MatchBrain::ProcessSync_Event(const PlayEvent& e) {
  // Comes before the dispatch, so even an event of an unknown type resets the idle clock of a team
  // match.
  RefreshLastOpTime();
  // In a team match every event counts as an operation, refused or not, so
  // every event goes into the log: a replay must see the same operations to
  // let the same members run away.
  if (IsTeamMatch()) RecordEventInLog(_player_match_log, e, frame());
  switch (e.type) {
    case SyncConst::Event_SpawnActor:
      ProcessSync_Event_SpawnActor(e);
      break;
    case SyncConst::Event_BuildCard:
      ProcessSync_Event_BuildCard(e);
      break;
    case SyncConst::Event_CancelBuildCard:
      ProcessSync_Event_CancelBuildCard(e);
      break;
    case SyncConst::Event_UpgradeTownHall:
      ProcessSync_Event_UpgradeTownHall(e);
      break;
    case SyncConst::Event_SpawnActor_By_DropShip:
      ProcessSync_Event_DropActors(e);
      break;
    case SyncConst::Event_ControlHero:
      ProcessSync_Event_ControlHero(e);
      break;
    case SyncConst::Event_Emotion:
      ProcessSync_Event_Emotion(e);
      break;
    case SyncConst::Event_AddDeckItem_Random:
      ProcessSync_Event_AddDeckItemRandom(e);
      break;
    case SyncConst::Event_AddDeckItem:
      ProcessSync_Event_AddDeckItem(e);
      break;
    case SyncConst::Event_Surrender:
      // Ends the match for the member this event is filed under, whatever
      // the event says.
      if (Session() != nullptr) Session()->EndGame_Surrender(_member_id);
      break;
    case SyncConst::Event_Changed_RandomSpell:
      ProcessSync_Event_ChangedRandomSpell(e, false);
      break;
    case SyncConst::Event_Changed_RandomSpell_Use:
      ProcessSync_Event_ChangedRandomSpell(e, true);
      break;
    default:
      break;
  }
}

// A build names the card and a training slot 0..2. It is refused, with the
// mana kept, unless the slot has a barracks and room in its queue.
void MatchBrain::ProcessSync_Event_BuildCard(const PlayEvent& e) {
  MatchCard* c = _card_deck != nullptr ? _card_deck->FindCard(e.param_v.x) : nullptr;
  if (c == nullptr || c->ref_card() == nullptr) return;
  int32_t slot = e.param_v.y;
  if (!_card_builder.CanReserve(slot)) {
    engine::LogWarning("build refused : slot {} is not available or full", slot);
    return;
  }
  int32_t cost = c->ref_card()->total_training_cost();
  // The same rounding as in ConsumeMana. With a different test here, ConsumeMana could refuse
  // silently and the build would be queued unpaid.
  if (static_cast<int>(_mana) < cost) {
    engine::Log("not enough mana");
    return;
  }
  ConsumeMana(Const::ManaConsumeType_Etc, cost);
  _card_builder.ReserveBuild(*c, slot);
  // Reached only by an applied build; the refusals above return before it.
  MatchLog_RecordPlayEvent(e);
}

// slot x 10 + queue index; a negative value or an index past the queue is
// refused.
void MatchBrain::ProcessSync_Event_CancelBuildCard(const PlayEvent& e) {
  // For example, 12 means slot 1, queue index 2. A negative value is turned away before HasQueued
  // is asked, since its remainder would be a negative index.
  int32_t slot = e.param_i / 10;
  int32_t index = e.param_i % 10;
  if (e.param_i < 0 || !_card_builder.HasQueued(slot, index)) {
    engine::LogWarning("cancel build refused : {}", e.param_i);
    return;
  }
  // The refund is whatever CancelBuild returns. It goes straight into the mana and is not logged
  // as a gain.
  _mana += IntFloat(_card_builder.CancelBuild(slot, index));
  ++_revision;
  MatchLog_RecordPlayEvent(e);
}

void MatchBrain::onReconnected() {
  _is_online = true;
  // Inputs queued before the break are dropped together with the pending costs they raised.
  // Clearing only the events would leave mana and population held back for plays that never come.
  _req_play_events.clear();
  DiscardWaitSpawnList(-1);
  ResetWaitConsume();
}

void MatchBrain::MatchLog_RecordPlayEvent(const PlayEvent& e) {
  // A team match logged the event when it was dispatched.
  if (!IsTeamMatch()) RecordEventInLog(_player_match_log, e, frame());
  // Quest progress: the local player's applied event, by its type.
  MatchQuestEvents::OfPlayerInput(*this, e.type, e.param_i, e.param_v);
}

nlohmann::ordered_json MatchBrain::makeMatchLogTemp() const {
  nlohmann::ordered_json j;
  j["user_id"] = _client_id;
  j["team_type"] = _user_data.team_type;
  j["role_type"] = _user_data.role_type;
  j["castle_level"] = _user_data.castle_level;
  j["point"] = _user_data.point;
  j["rank"] = _user_data.rank;
  // The first entry of the deck list is taken as the hero; an empty list gives 0.
  j["hero"] = _deck_list.empty() ? 0 : _deck_list[0].ref_id;
  j["hero_random"] = _user_data.random_hero;
  j["ai_difficulty"] = 0;
  j["user_name"] = _user_data.name;
  j["player_icon"] = 0;
  j["hero_edge"] = 0;
  j["guild_id"] = _guild_data.guild_id;
  j["guild_name"] = _guild_data.name;
  j["guild_icon"] = _guild_data.icon;
  j["guild_background"] = _guild_data.background;
  j["cardsnapshot"] = nullptr;
  // These keys are written as zeros so that the log has them all, in this order: ordered_json
  // keeps the order of insertion.
  for (const char* key : {"disconnect_count", "reconnect_count", "fps_min", "fps_max", "fps_avg", "ping_min",
                          "ping_max", "ping_last", "return_count", "mana_gain", "mana_spent", "point_delta",
                          "streak"}) {
    j[key] = 0;
  }
  j["card_deck"] = nullptr;
  j["tier"] = 1;
  return j;
}

void MatchBrain::TrySurrenderMatch() {
  if (isWaitSync()) {
    // The session can be used without a null check here, because isWaitSync is true only when
    // there is one.
    engine::Log("[Surrender] wait sync : {0}", Session()->wait_sync_remain_frame());
    return;
  }
  // One surrender per match is queued, however often the player asks; Reset clears the flag.
  if (_send_surrender) return;
  _send_surrender = true;
  Add_PlayEvent(SyncConst::Event_Surrender, {0});
}

void MatchBrain::RefreshLastOpTime() {
  MatchManager* m = Session();
  if (m == nullptr || m->match_type() != Const::MatchType_TeamMatch3v3) return;
  // This clock counts down, being the frames that remain in the match. The idle limit is read
  // again for the current tier at each operation.
  last_operation_frame = m->match_remain_frame();
  escape_check_frame = m->runaway_time_frame(_tier);
}

bool MatchBrain::CheckEscape(int32_t current_frame) const {
  // Both values are frames remaining, so the later one is smaller: last active at 5000 and now at
  // 4400 makes 600 idle frames. The limit itself does not yet count as escaped, only going past
  // it.
  int32_t idle = last_operation_frame - current_frame;
  if (escape_check_frame < idle) return true;
  MatchManager* m = Session();
  // An exact match, so the warning shows in a single frame of an idle stretch. With a limit of 900
  // and a warning frame of 300 it appears at 600 idle frames.
  if (m != nullptr && isPlayerBrain() && escape_check_frame - idle == m->runaway_warning_frame()) {
    // It tells how many seconds are left to play something.
    namespace T = Const::MatchConfig_Team3v3;
    const auto seconds = static_cast<int32_t>(RefMatchConfig::GetValue(T::runaway_warning_time));
    MatchPresentation::current().Noti(1, -1, "TEAM_MODE_TEAM_MEMBER_RUNAWAY_WARNING", std::to_string(seconds));
  }
  return false;
}

// Runs for every team member in every step: the fixed amount is looked up
// only where it is used.
IntFloat MatchBrain::RefreshEscapeValue(bool escape, bool take) {
  MatchManager* m = Session();
  auto fix = [&] { return m != nullptr ? m->runaway_mana_fix(_tier) : 0.0f; };
  float taken = 0.0f;
  if (escape) {
    // Only mana above the tier's fixed amount is taken: with 8 in hand and 5 fixed, 3 go and 5
    // stay.
    if (take && fix() < mana()) {
      taken = mana() - fix();
      if (taken > 0.0f) ConsumeMana(Const::ManaConsumeType_Team_Escape, static_cast<int32_t>(taken));
    }
    // News of a teammate, not a refusal: the information colours.
    if (!is_escape && isMyTeam()) {
      MatchPresentation::current().Noti(0, -1, "TEAM_MODE_TEAM_MEMBER_RUNAWAY", _user_data.name);
    }
  } else if (is_escape) {
    // A returning member is topped up to the fixed amount, so 2 in hand with 5 fixed adds 3. One
    // who has more keeps it.
    if (mana() < fix()) AddMana(IntFloat(fix() - mana()), ManaGainType::Normal);
    if (isMyTeam()) MatchPresentation::current().Noti(0, -1, {}, "TEAM_MODE_TEAM_MEMBER_COMEBACK");
  }
  // Set last, because the tests above compare the new decision with the old state to announce a
  // departure or a comeback once.
  is_escape = escape;
  return IntFloat(taken);
}
