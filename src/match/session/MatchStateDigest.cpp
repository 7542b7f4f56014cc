/*
 * One walk, VisitMatchState, goes over the match clock, the members, the grids, the mode's own
 * state and then the battlefield, handing integers to a visitor. The helpers before it each read
 * one kind of object and change nothing. Two visitors receive the walk: HashVisitor folds the
 * values into one number, and ListVisitor records them under their paths, so a differing hash can
 * be traced to a field. The hash depends on order, so adding, dropping or moving a field changes
 * it, and two results compare only if both come from the same walk with the same with_inputs.
 */
#include "match/session/MatchStateDigest.h"

#include <bit>
#include <utility>
#include <vector>

#include "actors/BaseActor.h"
#include "actors/buffs/BuffEffect.h"
#include "actors/Command.h"
#include "actors/buildings/Building.h"
#include "actors/buildings/DefenseTower.h"
#include "actors/buildings/Camp_3v3.h"
#include "actors/buildings/Mine.h"
#include "actors/buildings/TownHall_3v3_Sub.h"
#include "actors/buildings/TownHall.h"
#include "actors/projectiles/DelayedProjectileData.h"
#include "actors/projectiles/ObliqueProjectile.h"
#include "actors/projectiles/Projectile.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/projectiles/ProjectileManager.h"
#include "actors/spells/AuraField.h"
#include "actors/spells/AuraFieldManager.h"
#include "field/Field.h"
#include "foundation/random/PrivateRandom.h"
#include "match/territory/DominationCell.h"
#include "match/territory/DominationData.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardBuilder.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/cards/MatchHeroSkill_AttackCount.h"
#include "match/cards/MatchHeroSkill_Stackable.h"
#include "match/fog/MatchFog.h"
#include "match/fog/MatchFog_InstanceReveal.h"
#include "match/fog/MatchFog_Player.h"
#include "match/session/MatchManager.h"

namespace {

// Opens a scope for the lifetime of the object.
class Scope {
 public:
  // The destructor closes the scope on each way out of a block, early returns and continue
  // included, so BeginScope and EndScope stay paired. It must be a named local: a temporary would
  // close the scope at the end of its own statement.
  Scope(MatchStateVisitor& v, const char* kind, int64_t index) : v_(v) { v_.BeginScope(kind, index); }
  ~Scope() { v_.EndScope(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  // Held by reference, so the visitor has to outlive the scope.
  MatchStateVisitor& v_;
};

// The caller spells out both names because a point opens no scope of its own; x goes before y, and
// that order is part of the hash.
void VisitPoint(MatchStateVisitor& v, const char* x_name, const char* y_name, RVO::Vector2 p) {
  v.Field(x_name, p.x.value);
  v.Field(y_name, p.y.value);
}

// Writes all parameters whatever data_mask holds, so two events with equal masks still differ if
// any parameter does.
void VisitEvent(MatchStateVisitor& v, const PlayEvent& e, int64_t index) {
  Scope s(v, "event", index);
  v.Field("type", e.type);
  v.Field("data_mask", e.data_mask);
  v.Field("param_i", e.param_i);
  // The float parameter travels as its bits, so compare it exactly.
  v.Field("param_f_bits", static_cast<int64_t>(std::bit_cast<uint32_t>(e.param_f)));
  v.Field("param_v.x", e.param_v.x);
  v.Field("param_v.y", e.param_v.y);
  v.Field("param_v2.x", e.param_v2.x);
  v.Field("param_v2.y", e.param_v2.y);
}

void VisitCard(MatchStateVisitor& v, const MatchCard* c, int64_t index, bool with_inputs) {
  Scope s(v, "card", index);
  // An empty slot still opens its scope and reports itself, so the cards after it keep their index
  // and an emptied slot changes the hash.
  if (c == nullptr) {
    v.Field("empty", 1);
    return;
  }
  v.Field("ref_id", c->ref_id());
  v.Field("index", c->index());
  v.Field("level", c->level());
  v.Field("unlock_remain_frame", c->unlock_remain_frame());
  v.Field("amount_in_deck", c->amount_in_deck());
  v.Field("amount_in_field", c->amount_in_field());
  // The challenge player's count drops where the play is made, on the
  // input side, before its event comes back (a replay has no input side).
  if (with_inputs) v.Field("deck_possession_count", c->deck_possession_count());
  v.Field("replace_actor_id", c->ReplaceActor_ID());
  // The cast makes the field appear for spell cards alone; a card of another kind ends its scope
  // without it.
  if (const auto* spell = dynamic_cast<const MatchCard_Spell*>(c)) v.Field("remain_cool_time", spell->remain_cool_time());
}

void VisitSkill(MatchStateVisitor& v, const MatchHeroSkill* skill, int64_t index) {
  Scope s(v, "skill", index);
  if (skill == nullptr) {
    v.Field("empty", 1);
    return;
  }
  v.Field("remain_cool_time", skill->remain_cool_time());
  v.Field("cool_time_frame", skill->cool_time_frame());
  // The two casts are tested independently, so a skill that matches neither reports just its cool
  // time, and one that matched both would report both counters.
  if (const auto* stack = dynamic_cast<const MatchHeroSkill_Stackable*>(skill)) {
    v.Field("stack_count", stack->stack_count());
  }
  if (const auto* count = dynamic_cast<const MatchHeroSkill_AttackCount*>(skill)) {
    v.Field("attack_count", count->current_count());
  }
}

void VisitDeck(MatchStateVisitor& v, const MatchCardDeck* deck, bool with_inputs) {
  if (deck == nullptr) return;
  Scope s(v, "deck", 0);
  v.Field("population", deck->population().value);
  v.Field("population_max", deck->population_max().value);
  v.Field("unlocked_count", deck->unlocked_count());
  v.Field("occupied_deck_count", deck->occupied_deck_count());
  v.Field("camp_count", deck->camp_count());
  v.Field("neutrality_camp_count", deck->neutrality_camp_count());
  v.Field("deck_revision", deck->deck_revision());
  // One counter runs through both lists: with 8 entries in cards(), the first built-in card is
  // "card 8". Resetting it between the loops would give two cards the same path in the field list.
  int64_t i = 0;
  for (const auto& c : deck->cards()) VisitCard(v, c.get(), i++, with_inputs);
  for (const auto& c : deck->builtin_cards()) VisitCard(v, c.get(), i++, with_inputs);
  // A deck without a hero writes no hero scope at all, unlike an empty card or skill, which writes
  // a marker.
  if (const MatchCard_Hero* hero = deck->hero()) {
    Scope h(v, "hero", 0);
    v.Field("ref_id", hero->ref_id());
    v.Field("state", hero->state());
    v.Field("hp", hero->hp().value);
    v.Field("revive_remain_frame", hero->revive_remain_frame());
    v.Field("refill_hp_frame", hero->refill_hp_frame());
    int64_t k = 0;
    for (const auto& skill : hero->skills()) VisitSkill(v, skill.get(), k++);
  }
}

void VisitBuilder(MatchStateVisitor& v, const MatchCardBuilder& builder) {
  // Its revision only tells the screen to redraw, so it stays out.
  Scope s(v, "card_builder", 0);
  v.Field("barracks_count", builder.barracks_count());
  for (int32_t slot = 0; slot < MatchCardBuilder::kSlotCount; ++slot) {
    // A scope opens for each slot even when its queue is empty, so the same card moved from slot 0
    // to slot 1 gives another hash.
    Scope q(v, "queue", slot);
    int64_t k = 0;
    for (const MatchCard* card : builder.build_queue(slot)) {
      // A null entry is written as -1 and still takes a position, so the entries behind it keep
      // their "at" value.
      v.Field("ref_id", card != nullptr ? card->ref_id() : -1);
      v.Field("at", k++);
    }
  }
}

// Writes one member: its own counters first, then the input side if asked for, then deck, training
// queues and whatever the mode adds. The frame is used just to choose which reserved input frames
// still count.
void VisitBrain(MatchStateVisitor& v, const MatchBrain& brain, int32_t frame, bool with_inputs) {
  Scope s(v, "member", brain.member_id());
  v.Field("client_id", brain.client_id());
  v.Field("team_type", brain.team_type());
  v.Field("mana", brain.mana_ifloat().value);
  v.Field("mana_max", brain.mana_max_ifloat().value);
  v.Field("remain_refill_mana", brain.remain_refill_mana());
  v.Field("refill_mana_interval", brain.refill_mana_interval());
  v.Field("tier", brain.tier());
  v.Field("revision", brain.revision());
  v.Field("builder_remain", brain.builder_remain());
  v.Field("builder_max", brain.builder_max());
  v.Field("mine_count", brain.mine_count());
  v.Field("enchanced_mine_count", brain.enchanced_mine_count());
  v.Field("hp_bonus", brain.hp_bonus().value);
  v.Field("attack_power_bonus", brain.attack_power_bonus().value);
  v.Field("last_actor_id", brain.last_actor_id());
  // Actors owned elsewhere in the walk are named by id here, with -1 for none; their full state is
  // written once, with the field's actor list.
  v.Field("town_hall_id", brain.town_hall_actor() != nullptr ? brain.town_hall_actor()->id() : -1);
  v.Field("hero_actor_id", brain.hero_actor() != nullptr ? brain.hero_actor()->id() : -1);
  v.Field("send_surrender", brain.send_surrender());
  v.Field("is_escape", brain.is_escape);
  v.Field("last_operation_frame", brain.last_operation_frame);
  if (with_inputs) {
    // The costs of plays still on their way: the input side of the member's
    // own client holds them until the events come back.
    v.Field("wait_consume_mana", brain.wait_consume_mana());
    v.Field("wait_consume_population", brain.wait_consume_population().value);
    v.Field("single_play_last_send_frame", brain.single_play_last_send_frame());
    int64_t i = 0;
    for (const PlayEvent& e : brain.req_play_events()) VisitEvent(v, e, i++);
    // Frames already applied decide nothing more (and offline they are all
    // kept, so walking them would grow with the match).
    const auto& reserved = brain.reserved_sync_frames();
    // lower_bound starts at the first key not below the current frame: at frame 100 with keys 98,
    // 100 and 103, it visits 100 and 103. The frame number becomes the scope's index, so the same
    // events reserved for another frame hash differently.
    for (auto it = reserved.lower_bound(frame); it != reserved.end(); ++it) {
      Scope r(v, "reserved_frame", it->first);
      int64_t k = 0;
      for (const PlayEvent& e : it->second.event_list) VisitEvent(v, e, k++);
    }
  }
  VisitDeck(v, brain.card_deck(), with_inputs);
  VisitBuilder(v, brain.card_builder_view());
  brain.VisitModeState(v);
}

// An actor another one points at, as (team, id); a missing one as -1.
void VisitActorRef(MatchStateVisitor& v, const char* name, const BaseActor* a) {
  // Team 1 with id 42 gives 1000042, so ids below 1000000 cannot run into the team part. The cast
  // comes before the product so that it is computed in 64 bits. A pointer value would not do,
  // since addresses differ between processes.
  v.Field(name, a != nullptr ? static_cast<int64_t>(a->team_type()) * 1000000 + a->id() : -1);
}

// Writes the generator's state without drawing from it; a draw would advance the stream and make
// the act of hashing alter the match.
void VisitRandom(MatchStateVisitor& v, const PrivateRandom* random) {
  if (random == nullptr) {
    v.Field("random", -1);
    return;
  }
  Scope s(v, "random", 0);
  v.Field("first", random->state_first());
  v.Field("second", random->state_second());
  // The table folded into one value keeps the field list short.
  uint64_t folded = 0;
  for (int32_t i = 0; i < PrivateRandom::kStateTableSize; ++i) {
    // The entry is cast to 32 unsigned bits first, so a negative one does not spread its sign over
    // the upper half. Each step multiplies the earlier result, so two entries changing places also
    // changes the fold. The product wraps modulo 2^64, which is defined for unsigned values.
    folded = (folded ^ static_cast<uint32_t>(random->state_table()[i])) * 0x100000001b3ull;
  }
  v.Field("table", static_cast<int64_t>(folded));
}

void VisitBuffs(MatchStateVisitor& v, const BuffManager& buffs) {
  Scope s(v, "buffs", 0);
  int64_t i = 0;
  for (const IntFloat& p : buffs.buff_params()) {
    // Zero parameters are skipped to keep the list short, and the index goes out with each value
    // so that no position is lost: {0, 5, 0} writes param_type 1 and param 5, while {5, 0, 0}
    // writes param_type 0 and param 5.
    if (p.value != 0) {
      v.Field("param_type", i);
      v.Field("param", p.value);
    }
    ++i;
  }
  i = 0;
  // Buffs are numbered in the order ForEach hands them out, so that order has to agree between two
  // runs for their hashes to agree.
  buffs.effect_map().ForEach([&](int64_t key, const BuffEffect* e) {
    Scope b(v, "buff", i++);
    v.Field("key", key);
    // Leaves the lambda for this entry alone; its key is already written, and the scope closes on
    // the way out.
    if (e == nullptr) return;
    v.Field("id", e->id());
    v.Field("type", e->type());
    v.Field("param1", e->param1().value);
    v.Field("param2", e->param2().value);
    v.Field("attacker_team_type", e->attacker_team_type());
    for (const auto& info : e->list_buff_info()) {
      v.Field("attacker_id", info.attacker_id());
      v.Field("remain_frame", info.remain_frame());
    }
  });
}

// A sub hall's cool-down, minion schedule and (neutral) capture pools.
void VisitSubTownHall(MatchStateVisitor& v, const TownHall_3v3_Sub& sub) {
  v.Field("sub.remain_invisible_frame", sub.remain_invisible_frame());
  v.Field("sub.team_change_state", sub.team_change_state());
  v.Field("sub.next_spawn_minion_frame", sub.next_spawn_minion_frame());
  v.Field("sub.next_spawn_minion_ref_id", sub.next_spawn_minion_ref_id());
  v.Field("sub.next_spawn_minion_count", sub.next_spawn_minion_count());
  if (const auto* neutral = dynamic_cast<const TownHall_3v3_Sub_NoTeam*>(&sub)) {
    // Both teams' pools share one name, so in the field list they are told apart by order, team 0
    // first.
    for (int team = 0; team < 2; ++team) v.Field("sub.team_hp", neutral->GetTeamHp(team).value);
  }
}

// The countdowns of buildings, towers, town halls, sub halls, camps and mines.
void VisitBuilding(MatchStateVisitor& v, const BaseActor& a) {
  const auto* b = dynamic_cast<const Building*>(&a);
  // Actors that are not buildings add nothing here, so VisitActor can call this for each actor
  // without testing its type.
  if (b == nullptr) return;
  v.Field("remain_activate_frame", b->remain_activate_frame());
  v.Field("hp_activate_frame", b->hp_activate_frame().value);
  v.Field("self_destruction_next_frame", b->self_destruction_next_frame());
  // These casts are separate tests rather than alternatives, so a building that matches more than
  // one type writes the fields of each. Turning them into an else chain could drop state for such
  // a type.
  if (const auto* tower = dynamic_cast<const DefenseTower*>(b)) v.Field("last_guard_step", tower->last_guard_step());
  if (const auto* hall = dynamic_cast<const TownHall*>(b)) {
    v.Field("upgrade_remain_frame", hall->upgrade_remain_frame());
    v.Field("upgrade_tier", hall->upgrade_tier());
    v.Field("sudden_death_mode", hall->sudden_death_mode());
    v.Field("sudden_death_mode_damage", hall->sudden_death_mode_damage().value);
  }
  if (const auto* sub = dynamic_cast<const TownHall_3v3_Sub*>(b)) VisitSubTownHall(v, *sub);
  if (const auto* camp = dynamic_cast<const Camp_3v3*>(b)) {
    for (int team = 0; team < 2; ++team) v.Field("camp.team_hp", camp->GetTeamHp(team).value);
  }
  if (const auto* mine = dynamic_cast<const Mine*>(b)) {
    v.Field("mine.remain_refill_mana", mine->remain_refill_mana());
    v.Field("mine.refill_interval", mine->refill_interval());
    v.Field("mine.remain_delete_frame", mine->remain_delete_frame());
    v.Field("mine.is_enchanced", mine->is_enchanced());
  }
}

// Shared by waiting and flying shots. It opens no scope, so its fields land in that of the caller,
// and a shot without a context leaves a single -1 there.
void VisitShot(MatchStateVisitor& v, const ProjectileContext* ctx) {
  if (ctx == nullptr) {
    v.Field("context", -1);
    return;
  }
  VisitPoint(v, "start.x", "start.y", ctx->start);
  VisitPoint(v, "end.x", "end.y", ctx->end);
  v.Field("attack_power", ctx->attack_power.value);
  v.Field("target_id", ctx->target_id);
  v.Field("shooter_team_type", ctx->shooter_team_type);
  v.Field("shooter_id", ctx->shooter_id);
}

// Shots waiting for their delay and in flight, and the aura fields.
void VisitFieldEffects(MatchStateVisitor& v) {
  const ProjectileManager& pm = ProjectileManager::instance();
  int64_t i = 0;
  for (const DelayedProjectileData* d : pm.reserved_list()) {
    Scope s(v, "reserved_shot", i++);
    // The scope is already open and counted, so a null entry shows as an empty scope and the shots
    // behind it keep their index.
    if (d == nullptr) continue;
    v.Field("remain_frame", d->remain_frame);
    VisitShot(v, d->ctx);
  }
  i = 0;
  for (const Projectile* p : pm.projectile_list()) {
    Scope s(v, "projectile", i++);
    if (p == nullptr) continue;
    VisitPoint(v, "pos.x", "pos.y", p->position());
    VisitShot(v, p->ctx_info());
    if (const auto* arc = dynamic_cast<const ObliqueProjectile*>(p)) {
      // Flight in floats: their bits are compared exactly.
      const Vector3f fp = arc->flight_position();
      const Vector3f fv = arc->flight_velocity();
      // Six values follow under the one name "flight": position x, y, z, then velocity x, y, z.
      for (float f : {fp.x, fp.y, fp.z, fv.x, fv.y, fv.z}) {
        v.Field("flight", static_cast<int64_t>(std::bit_cast<uint32_t>(f)));
      }
      v.Field("landed", arc->landed());
    }
  }
  const AuraFieldManager& am = AuraFieldManager::instance();
  // Written outside any aura scope, so two runs that have created different numbers of auras can
  // differ here even when the live ones look alike.
  v.Field("next_aura_id", am.next_aura_id());
  i = 0;
  for (const auto& aura : am.aura_list()) {
    Scope s(v, "aura", i++);
    if (aura == nullptr) continue;
    v.Field("id", aura->id());
    v.Field("remain_frame", aura->remain_frame());
    VisitPoint(v, "pos.x", "pos.y", aura->position());
    v.Field("radius", aura->radius().value);
  }
}

// Writes one actor in full: identity, movement, combat values, command, targets, then buffs,
// random stream and building countdowns. Other actors it refers to are written as a team and id,
// which also keeps actors that target each other from sending the walk round in circles.
void VisitActor(MatchStateVisitor& v, const BaseActor& a, int64_t index) {
  Scope s(v, "actor", index);
  v.Field("id", a.id());
  v.Field("ref_id", a.ref_id());
  v.Field("team_type", a.team_type());
  v.Field("level", a.level());
  VisitPoint(v, "pos.x", "pos.y", a.Position());
  VisitPoint(v, "destination.x", "destination.y", a.destination_pos);
  v.Field("cell.x", a.CellPosition().x);
  v.Field("cell.y", a.CellPosition().y);
  v.Field("move_speed", a.move_speed.value);
  v.Field("radius", a.radius.value);
  v.Field("path_expired_frame", a._path_expired_frame);
  v.Field("preferred_velocity_step", a.build_preferred_velocity_step);
  v.Field("hp", a.hp().value);
  v.Field("hp_max", a.hp_max().value);
  v.Field("shield", a.shield().value);
  v.Field("predicted_damage", a.predicted_damage().value);
  v.Field("attack_power", a.attack_power().value);
  v.Field("attack_speed", a.attack_speed().value);
  v.Field("attack_cool_time", a.attack_cool_time().value);
  v.Field("actor_state", a.actor_state());
  v.Field("state_end_frame", a.state_end_frame);
  const Command* cmd = a.cur_command();
  // The command type is followed by its details only if there is a command; without one the -1
  // stands alone.
  v.Field("command", cmd != nullptr ? static_cast<int64_t>(cmd->type) : -1);
  if (cmd != nullptr) {
    v.Field("command.param", cmd->param);
    v.Field("command.step", cmd->process_step);
    VisitPoint(v, "command.pos.x", "command.pos.y", cmd->target_position);
    VisitActorRef(v, "command.target", cmd->target_actor);
  }
  v.Field("command_end_frame", a.command_end_frame);
  VisitActorRef(v, "attack_target", a.attack_target());
  VisitPoint(v, "attack_pos.x", "attack_pos.y", a.attack_pos());
  v.Field("next_attackable_frame", a.next_attackable_frame);
  v.Field("last_attacked_actor_team_type", a.last_attacked_actor_team_type);
  v.Field("last_attacked_actor_id", a.last_attacked_actor_id);
  v.Field("attack_target_stress", a.attack_target_stress);
  VisitActorRef(v, "help_requester", a.help_requester);
  VisitActorRef(v, "help_requester_attacker", a.help_requester_attacker);
  v.Field("help_reserved_time_out_frame", a.help_reserved_time_out_frame);
  v.Field("next_ask_for_help_frame", a.next_ask_for_help_frame);
  v.Field("deploy_end_frame", a.deploy_end_frame);
  v.Field("is_stunned", a.is_stunned());
  v.Field("is_invisible", a.is_invisible());
  v.Field("replaced_attack_range", a.replaced_attack_range().value);
  VisitPoint(v, "look_dir.x", "look_dir.y", a.look_dir());
  v.Field("reserved_damage_count", static_cast<int64_t>(a.reserved_damage_count()));
  VisitBuffs(v, a.buff_manager());
  VisitRandom(v, a._random.get());
  VisitBuilding(v, a);
}

// FNV-style mixing of whole 64-bit words, with a marker per scope so that
// moving a value from one scope into the next changes the hash.
// One 64-bit digest per cell array: the arrays are thousands of cells, and
// a field per cell would swamp the field-by-field report; a difference in
// one still shows at its frame, under the array's name.
class CellDigest {
 public:
  void add(int64_t value) {
    // The product carries a difference only towards higher bits, so the shift on the next line
    // brings high bits back down for the following cells. Each result feeds the next, which makes
    // the digest depend on cell order.
    h_ = (h_ ^ static_cast<uint64_t>(value)) * 0x100000001b3ull;
    h_ ^= h_ >> 29;
  }
  int64_t value() const { return static_cast<int64_t>(h_); }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

int64_t DigestOf(const std::vector<uint8_t>& cells) {
  CellDigest d;
  // The length goes in first, so an empty array and one holding a single 0 start from different
  // values (0 and 1).
  d.add(static_cast<int64_t>(cells.size()));
  for (uint8_t c : cells) d.add(c);
  return d.value();
}

// The territory cells decide where a side may build and spawn; the fog
// cells what its units and the computer may see and target.
void VisitGrids(MatchStateVisitor& v, const MatchManager& match) {
  CellDigest territory;
  for (const DominationCell& c : match.domination().datas()) {
    territory.add(c.team_type);
    territory.add(c.weight);
    territory.add(c.dominate_type);
    territory.add(c.mine_field_index);
    // Three flags share one value, a bit each: a cell that can be stepped on and built on but is
    // not enchanted adds 2 + 4 = 6.
    territory.add((c.is_enchaned_mine_field ? 1 : 0) | (c.can_step ? 2 : 0) | (c.can_construct ? 4 : 0));
  }
  v.Field("territory.cells", territory.value());
  const MatchFog& fog = match.match_fog();
  // By team, whichever side the local client watches from.
  const MatchFog_Player* teams[2] = {&fog.player_data, &fog.opponent_data};
  // Puts the lower team first: a client playing team 1 holds {1, 0} and swaps to {0, 1}, the order
  // the client of team 0 already has. Only the local pointers move, not the fog itself.
  if (fog.player_data.team_type > fog.opponent_data.team_type) std::swap(teams[0], teams[1]);
  for (const MatchFog_Player* team : teams) {
    Scope s(v, "fog team", team->team_type);
    v.Field("fog_data", DigestOf(team->fog_data));
    v.Field("fog_data_for_building", DigestOf(team->fog_data_for_building));
    v.Field("fog_data_for_unit", DigestOf(team->fog_data_for_unit));
  }
  CellDigest reveals;
  for (const auto& [key, reveal] : fog.instance_reveal_map) {
    // The key goes in before the null test, so an entry without a reveal still counts.
    reveals.add(key);
    if (reveal == nullptr) continue;
    reveals.add(reveal->end_frame);
    reveals.add(reveal->bound.x);
    reveals.add(reveal->bound.y);
    reveals.add(reveal->bound.z);
    reveals.add(reveal->bound.w);
    // The visibility flag takes the lowest bit and the team filter, raised by one, the bits above
    // it: filter -1 gives 0 or 1, filter 0 gives 2 or 3, filter 1 gives 4 or 5.
    reveals.add((reveal->check_obstacle_visible ? 1 : 0) + 2 * (reveal->team_type_filter + 1));
  }
  v.Field("fog.reveals", reveals.value());
}

// Keeps one running 64-bit state. Field names stay out of it, so renaming a field leaves the hash
// as it was, while changing the order of two unequal values does not.
class HashVisitor final : public MatchStateVisitor {
 public:
  void BeginScope(const char* kind, int64_t index) override {
    // Only the first letter of the kind enters, so "card" and "card_builder" open with the same
    // mark and are told apart by their index, position and contents.
    mix(0x5c0be11a5c0be11aull ^ static_cast<uint64_t>(kind[0]));
    mix(static_cast<uint64_t>(index));
  }
  void EndScope() override { mix(0xe11d5c0be11d5c0bull); }
  void Field(const char* name, int64_t value) override {
    (void)name;
    mix(static_cast<uint64_t>(value));
  }
  // Folds high bits down once more in the returned copy; the running state stays as it is, so
  // reading the value does not disturb later mixing.
  uint64_t value() const { return h_ ^ (h_ >> 29); }

 private:
  void mix(uint64_t w) {
    h_ = (h_ ^ w) * 0x100000001b3ull;
    h_ ^= h_ >> 32;
  }
  uint64_t h_ = 0xcbf29ce484222325ull;
};

class ListVisitor final : public MatchStateVisitor {
 public:
  void BeginScope(const char* kind, int64_t index) override {
    // Each level stores the whole path so far, so leaving a scope is a single pop. Inside member
    // 1, deck 0, card 3 the top is "member 1 / deck 0 / card 3 / ", and a field's name is appended
    // to it.
    prefix_.push_back(prefix_.empty() ? std::string() : prefix_.back());
    prefix_.back() += std::string(kind) + " " + std::to_string(index) + " / ";
  }
  void EndScope() override { prefix_.pop_back(); }
  void Field(const char* name, int64_t value) override {
    // Fields written outside any scope, such as "frame", get their bare name.
    fields.push_back({(prefix_.empty() ? std::string() : prefix_.back()) + name, value});
  }
  std::vector<MatchStateField> fields;

 private:
  std::vector<std::string> prefix_;
};

}  // namespace

void VisitMatchState(const MatchManager& match, MatchStateVisitor& v, bool with_inputs) {
  v.Field("frame", match.frame());
  // The match id seeds every actor's random stream.
  v.Field("match_id", match.match_id());
  if (with_inputs) v.Field("reserved_frame", match.reserved_frame());
  v.Field("match_remain_frame", match.match_remain_frame());
  v.Field("is_match_over", match.is_match_over());
  v.Field("sudden_death_mode", match.sudden_death_mode());
  v.Field("surrender_member_id", match.surrender_member_id());
  // The brains are dereferenced without a test, so the session's list must hold no null, unlike
  // the actor list below.
  for (const MatchBrain* brain : match.brains()) VisitBrain(v, *brain, match.frame(), with_inputs);
  VisitGrids(v, match);
  match.VisitModeState(v);
  const Field* field = Field::instance();
  // Without a battlefield the walk ends here, leaving out actors, shots and auras.
  if (field == nullptr) return;
  v.Field("field.simulated_frame", field->simulated_frame());
  v.Field("field.actor_revision", field->actor_revision());
  int64_t i = 0;
  for (const BaseActor* a : field->actors()) {
    if (a != nullptr) VisitActor(v, *a, i);
    // Counts null entries too: for the list A, null, B the scopes are "actor 0" and "actor 2".
    ++i;
  }
  VisitFieldEffects(v);
}

uint64_t MatchStateDigest(const MatchManager& match, bool with_inputs) {
  HashVisitor v;
  VisitMatchState(match, v, with_inputs);
  return v.value();
}

std::vector<MatchStateField> MatchStateFields(const MatchManager& match, bool with_inputs) {
  ListVisitor v;
  VisitMatchState(match, v, with_inputs);
  // The member of a local object is not moved implicitly on return, so std::move spares a copy of
  // the whole list.
  return std::move(v.fields);
}
