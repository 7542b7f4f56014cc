// Target choice: whom an actor attacks now, whom it may attack at all, and
// the reveal of an attacker in the fog.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "actors/BaseActor.h"
#include "actors/BattleServices.h"
#include "actors/targeting/TargetPick.h"
#include "actors/buildings/TownHall.h"
#include "actors/buildings/TownHall_3v3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"

namespace {

constexpr int kRefTypeBuilding = 1;
constexpr int kRefTypeCharacter = 2;
constexpr int kRefTypeSpell = 4;
constexpr int kRefTypeObstacle = 5;
constexpr int kRefIdMainTownHall = 1;
constexpr int kRefIdWall = 4;
constexpr int kHelpFrames = 50;

int AiType(const BaseActor& a) { return a.ref_data() != nullptr ? a.ref_data()->ai_type : 0; }
int RefType(const BaseActor& a) { return a.ref_data() != nullptr ? a.ref_data()->type : 0; }

MatchFog* Fog() {
  MatchManager* m = MatchManager::instance();
  return m != nullptr ? &m->match_fog() : nullptr;
}

bool Revealed(int team, RVO::Vector2 pos) {
  MatchFog* fog = Fog();
  return fog != nullptr && fog->IsRevealed(team, pos);
}

bool IsMainTownHall(const BaseActor& target) {
  MatchManager* m = MatchManager::instance();
  const bool team3v3 = m != nullptr && (m->match_type() == Const::MatchType_TeamMatch3v3 || m->is_3v3_map_style());
  // On 3v3-style maps the sub halls are town halls too; only a main counts.
  if (team3v3) return dynamic_cast<const TownHall_3v3_Main*>(&target) != nullptr;
  return target.ref_id() == kRefIdMainTownHall;
}

}  // namespace

bool BaseActor::CanAttack(BaseActor* target) {
  if (target == nullptr) return false;
  if (target->team_type() == _team_type) return false;
  if (RefType(*target) == kRefTypeObstacle) return false;
  if (!_can_attack_ground_unit && !target->is_air_unit()) return false;
  if (RefType(*target) == kRefTypeSpell) return false;
  if (!_can_attack_air_unit && target->is_air_unit()) return false;
  const int ai = AiType(*this);
  if (ai == Const::AIType_CastleFirst && !IsMainTownHall(*target)) return false;
  if (ai == Const::AIType_BuildingFirst && RefType(*target) != kRefTypeBuilding) return false;
  if (ai == Const::AIType_WallFirst && target->ref_id() != kRefIdWall) return false;
  return true;
}

BaseActor* BaseActor::FindAttackableActor(IntFloat range) {
  if (_is_stunned) return nullptr;
  if (help_requester_attacker != nullptr) {
    BaseActor* candidate = nullptr;
    if (FrameTime::frame <= help_reserved_time_out_frame && CanAttack(help_requester_attacker)) {
      candidate = help_requester_attacker;
    }
    help_requester = nullptr;
    help_requester_attacker = nullptr;
    if (candidate != nullptr) return candidate;
  }
  if (_buff_provocation != nullptr) {
    BaseActor* giver = _buff_provocation->attacker();
    if (giver != nullptr && !giver->is_dead() && !giver->is_invisible()) return giver;
  }

  BaseActor* result = nullptr;
  list_pickenemyactors.Reset();
  if (AiType(*this) == Const::AIType_CastleFirst) {
    SetTargetOpponentTownhall(result);
  } else if (Field* field = Field::instance()) {
    BaseActor* candidate = PickAttackableActor(*field, range);
    if (candidate != nullptr && CanAttack(candidate)) result = candidate;
  }

  BaseActor* last = last_attacked_actor;
  if (last == nullptr || last->is_dead() || !CanAttack(last)) return result;
  // An attacker not strictly closer than the search's choice (the choice
  // itself included) is forgotten and the choice stands whatever the checks
  // below say; with no minimum range they change nothing else either, so
  // the distance is asked first.
  if (result != nullptr && none_attack_range() == IntFloat::zero &&
      !(SqrDistanceTo(*last) < SqrDistanceTo(*result))) {
    ForgetLastAttacker();
    return result;
  }
  if (none_attack_range() > IntFloat::zero && CheckAttackableDistance(*last) == 1) {
    ForgetLastAttacker();
    last = nullptr;
  }
  if (last != nullptr && !Revealed(_team_type, last->Position())) {
    ForgetLastAttacker();
    last = nullptr;
  }
  if (last == nullptr) return result;
  IntFloat dist;
  if (!last->InCircle(Position(), sight_range(), dist) || !canChooseAttackableActor(last)) {
    ForgetLastAttacker();
    return result;
  }
  if (result == nullptr) return last;
  // Only a strictly closer attacker replaces the search's choice.
  if (SqrDistanceTo(*last) < SqrDistanceTo(*result)) return last;
  ForgetLastAttacker();
  return result;
}

// Where the choice starts from the nearest pick, that pick is found alone,
// and only when it cannot be chosen are all the others listed; the choice
// then goes on as it would have past its first test, so every test is made
// in the same order on the same actors as with the whole list from the start.
BaseActor* BaseActor::PickAttackableActor(Field& field, IntFloat range) {
  if (ChoosesNearestFirst() && AiType(*this) != Const::AIType_BuildingFirst) {
    const TargetPick::Nearest nearest = TargetPick::NearestEnemy(field, Position(), range, _team_type,
                                                                 _can_attack_air_unit, _can_attack_ground_unit);
    if (nearest.answered) {
      if (nearest.actor == nullptr) return nullptr;
      if (canChooseAttackableActor(nearest.actor)) return nearest.actor;
      if (none_attack_range() == IntFloat::zero) return LastChoosableOfPick(field, range, nearest.actor);
      TargetPick::PickEnemyActors(field, Position(), range, _team_type, _can_attack_air_unit,
                                  _can_attack_ground_unit, list_pickenemyactors);
      return ChooseAttackableActorPastNearest(list_pickenemyactors);
    }
  }
  TargetPick::PickEnemyActors(field, Position(), range, _team_type, _can_attack_air_unit, _can_attack_ground_unit,
                              list_pickenemyactors);
  if (list_pickenemyactors.actor_list.empty()) return nullptr;
  return ChooseAttackableActor(list_pickenemyactors);
}

int BaseActor::CompareAttackableActor(const BaseActor& chooser, const PickActorData& a, const PickActorData& b) {
  const BaseActor& x = *a.actor;
  const BaseActor& y = *b.actor;
  switch (AiType(chooser)) {
    case Const::AIType_BuildingFirst:
      if (RefType(x) == kRefTypeBuilding && RefType(y) == kRefTypeCharacter) return -1;
      if (RefType(x) == kRefTypeCharacter && RefType(y) == kRefTypeBuilding) return 1;
      break;
    case Const::AIType_WallFirst: {
      const bool wx = x.ref_id() == kRefIdWall;
      const bool wy = y.ref_id() == kRefIdWall;
      if (wx != wy) return wx ? -1 : 1;
      break;
    }
    case Const::AIType_Normal: {
      const bool px = x.attack_power() > IntFloat::zero;
      const bool py = y.attack_power() > IntFloat::zero;
      if (px != py) return px ? -1 : 1;
      break;
    }
    default:
      break;
  }
  if (a.distance < b.distance) return -1;
  if (b.distance < a.distance) return 1;
  return 0;
}

namespace {

// One candidate's place in the order: its category (0 before 1), its
// distance and, for ties, its place in the pick order. `item` is the pick
// entry or, for LastChoosableOfPick, the actor.
template <class T>
struct Ranked {
  int rank = 0;
  int64_t distance = 0;
  size_t index = 0;
  T* item = nullptr;
  bool operator<(const Ranked& o) const {
    if (rank != o.rank) return rank < o.rank;
    if (distance != o.distance) return distance < o.distance;
    return index < o.index;
  }
};
using RankedPick = Ranked<PickActorData>;
using RankedActor = Ranked<BaseActor>;

// Shorter lists are sorted in place by insertion.
constexpr size_t kRankedSortMin = 8;

// The category of a candidate in a chooser's order (0 before 1); every
// candidate is of one category where the order is the distance alone. Not
// for building-first choosers, whose order is not of this form.
int RankOf(int ai, const BaseActor& x) {
  if (ai == Const::AIType_WallFirst) return x.ref_id() == kRefIdWall ? 0 : 1;
  if (ai == Const::AIType_Normal) return x.attack_power() > IntFloat::zero ? 0 : 1;
  return 0;
}

}  // namespace

// The choice past an unchoosable nearest pick without a minimum range: the
// last choosable entry of the whole pick sorted by the chooser's order
// (SortAttackableActors, a total order by category, distance and pick
// order for every chooser that comes here), found from plain entries, read
// from the team grid's buckets that can hold a point of the circle where the
// grid serves it. The test only reads, so it is skipped for the nearest,
// already refused, and the entries are taken from the last in that order on,
// off a heap: most searches stop at one of the first few, and none needs
// the rest in order.
BaseActor* BaseActor::LastChoosableOfPick(Field& field, IntFloat range, BaseActor* refused) {
  static std::vector<TargetPick::Placed> placed;
  static std::vector<TargetPick::Plain> picks;
  static std::vector<RankedActor> ranked;
  placed.clear();
  ranked.clear();
  placed.reserve(256);
  ranked.reserve(256);
  const int ai = AiType(*this);
  if (TargetPick::PickEnemyDistancesByBucket(field, Position(), range, _team_type, _can_attack_air_unit,
                                             _can_attack_ground_unit, placed)) {
    for (const TargetPick::Placed& p : placed) {
      ranked.push_back({RankOf(ai, *p.actor), p.distance.value, static_cast<size_t>(p.order), p.actor});
    }
  } else {
    picks.clear();
    picks.reserve(256);
    TargetPick::PickEnemyDistances(field, Position(), range, _team_type, _can_attack_air_unit,
                                   _can_attack_ground_unit, picks);
    for (size_t i = 0; i < picks.size(); ++i) {
      ranked.push_back({RankOf(ai, *picks[i].actor), picks[i].distance.value, i, picks[i].actor});
    }
  }
  std::make_heap(ranked.begin(), ranked.end());
  for (auto end = ranked.end(); end != ranked.begin(); --end) {
    std::pop_heap(ranked.begin(), end);
    BaseActor* candidate = (end - 1)->item;
    if (candidate != refused && canChooseAttackableActor(candidate)) return candidate;
  }
  return nullptr;
}

// Equal entries keep the pick order, the same on every client whatever the
// library. Where the ranking is a category then the distance (every chooser
// but a building-first one, whose ranking leaves some pairs to the distance
// alone and so need not be transitive), the entries are ranked once and
// sorted by (category, distance, pick order): a total order, so the result is
// the stable one, in n log n rather than the insertion sort's n^2 (a dense
// battle puts dozens of enemies in sight). Otherwise, and for short lists,
// an insertion sort with the comparer. Neither allocates once warm.
void BaseActor::SortAttackableActors(BaseActor& chooser, std::vector<PickActorData*>& list) {
  for (PickActorData* p : list) p->ResolveDistance();  // the ranking reads every distance
  const int ai = AiType(chooser);
  if (list.size() >= kRankedSortMin && ai != Const::AIType_BuildingFirst) {
    static std::vector<RankedPick> ranked;
    ranked.clear();
    ranked.reserve(std::max<size_t>(list.size(), 256));
    for (size_t i = 0; i < list.size(); ++i) ranked.push_back({RankOf(ai, *list[i]->actor), list[i]->distance.value, i, list[i]});
    std::sort(ranked.begin(), ranked.end());
    for (size_t i = 0; i < ranked.size(); ++i) list[i] = ranked[i].item;
    return;
  }
  for (size_t i = 1; i < list.size(); ++i) {
    PickActorData* moving = list[i];
    size_t j = i;
    while (j > 0 && CompareAttackableActor(chooser, *moving, *list[j - 1]) < 0) {
      list[j] = list[j - 1];
      --j;
    }
    list[j] = moving;
  }
}

// Without a minimum range the test only reads (the fog, the mesh, the
// target), so the walk may start from the end and stop at the first
// choosable entry; with one, the range check keeps the attack point of each
// target it measures, so every entry is tested in order, as the rule walks.
BaseActor* BaseActor::LastChoosable(const std::vector<PickActorData*>& list) {
  if (none_attack_range() == IntFloat::zero) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (canChooseAttackableActor((*it)->actor)) return (*it)->actor;
    }
    return nullptr;
  }
  BaseActor* chosen = nullptr;
  for (PickActorData* p : list) {
    if (canChooseAttackableActor(p->actor)) chosen = p->actor;
  }
  return chosen;
}

BaseActor* BaseActor::ChooseAttackableActor(PickActorDataList& actor_list) {
  if (actor_list.actor_list.empty()) return nullptr;
  const bool building_rule = is_building() && none_attack_range() > IntFloat::zero;
  PickActorData* guess =
      !building_rule && AiType(*this) == Const::AIType_BuildingFirst ? actor_list.min_building : actor_list.min_actor;
  if (guess != nullptr && canChooseAttackableActor(guess->actor)) return guess->actor;
  return ChooseAttackableActorPastNearest(actor_list);
}

BaseActor* BaseActor::ChooseAttackableActorPastNearest(PickActorDataList& actor_list) {
  if (actor_list.actor_list.empty()) return nullptr;
  SortAttackableActors(*this, actor_list.actor_list);
  if (is_building() && none_attack_range() > IntFloat::zero) {
    for (PickActorData* p : actor_list.actor_list) {
      if (canChooseAttackableActor(p->actor)) return p->actor;
    }
    return nullptr;
  }
  // The last choosable entry in sorted order (peers and replays rely on it).
  return LastChoosable(actor_list.actor_list);
}

bool BaseActor::canChooseAttackableActor(BaseActor* target) {
  if (target == nullptr) return false;
  if (none_attack_range() > IntFloat::zero && CheckAttackableDistance(*target) == 1) return false;
  if (target->is_invisible()) return false;
  if (!_is_air_unit) {
    MatchFog* fog = Fog();
    const bool visible = fog != nullptr && fog->checkVisible_For_PickUnit(_team_type, Position(), target->Position());
    if (!visible) {
      const bool melee = _ref_data == nullptr || _ref_data->attack_range == IntFloat::zero;
      if (melee) {
        if (dynamic_cast<TownHall*>(target) == nullptr) return false;
      } else {
        IntFloat dist;
        if (!Revealed(_team_type, target->Position()) || !target->InCircle(Position(), sight_range(), dist)) {
          return false;
        }
      }
    }
  }
  Field* field = Field::instance();
  return field != nullptr && field->canFindPath(this, target);
}

void BaseActor::SetTargetOpponentTownhall(BaseActor*& target) {
  target = nullptr;
  TownHall* enemy = TownHall::getTeamMainTownHall(MatchManager::getOpponentTeamType(_team_type));
  TownHall* own = TownHall::getTeamMainTownHall(_team_type);
  if (enemy == nullptr || own == nullptr) return;
  const IntFloat d = enemy->Position().y - own->Position().y;
  // Single precision on the raw values, in this order, on every client.
  const float y = static_cast<float>(Position().y.value);
  const float fd = static_cast<float>(d.value);
  if (d > IntFloat::zero) {
    const float base = static_cast<float>(own->Position().y.value);
    const float line = base + 0.6f * fd;
    if (y >= line) target = enemy;
  } else {
    const float base = static_cast<float>(enemy->Position().y.value);
    const float line = base + (-0.6f) * fd;
    if (y <= line) target = enemy;
  }
}

void BaseActor::AskForHelp(BaseActor* attacker) {
  (void)attacker;
  if (FrameTime::frame >= next_ask_for_help_frame) next_ask_for_help_frame = FrameTime::frame + kHelpFrames;
}

void BaseActor::ReserveHelp(BaseActor* requester, BaseActor* attacker) {
  help_requester = requester;
  help_requester_attacker = attacker;
  help_reserved_time_out_frame = FrameTime::frame + kHelpFrames;
}

void BaseActor::RevealForAttack(float duration) {
  if (is_in_castle()) return;
  MatchFog* fog = Fog();
  if (fog == nullptr) return;
  fog_revealed_cache_time = 0.0f;
  // The fog's radius counts cells: two cells around the attacker.
  fog->createInstanceReveal(_team_type, _id, 0, Position(), IntFloat(2), duration, false, -1);
}

void BaseActor::LookOpponentTownHall() {
  const std::optional<int> viewer = BattleServices::instance().viewer_team();
  if (MatchManager::instance() == nullptr || !viewer) return;
  const int mine = *viewer;
  const int toward = isMyTeam() ? MatchManager::getOpponentTeamType(mine) : mine;
  if (TownHall* hall = TownHall::getTeamMainTownHall(toward)) SetLookDir(hall->Position());
}

engine::Transform* BaseActor::GetMuzzle() const { return _muzzle != nullptr ? _muzzle : &transform(); }

Vector2f BaseActor::GetMuzzlePosition(int muzzle_index) const {
  (void)muzzle_index;
  if (_muzzle == nullptr) return VisualPosition();
  // The muzzle's offset from the actor, in the actor's parent space.
  const Vector3f local = _muzzle->localPosition();
  const Vector3f scale = transform().localScale();
  const Vector2f base = VisualPosition();
  return {base.x + local.x * scale.x, base.y + local.y * scale.y};
}
