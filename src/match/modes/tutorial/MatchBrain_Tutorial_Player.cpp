/*
 * Overrides the ordinary match brain at the points where a lesson needs other rules. StartGame
 * takes the tutorial step and StartSpawnBuilding the stage index; the later overrides branch on
 * these two values. Health changes follow one order: add the buff, recount the sums, refresh the
 * health, then heal. Actors to be kept up or cured are remembered by id and looked up again each
 * frame. The hero's boost spans several methods: a counted deployment starts a routine that buffs
 * the hero and records its maximum, and the frame step heals it when that maximum changes.
 */
#include "match/modes/tutorial/MatchBrain_Tutorial_Player.h"

#include <algorithm>

#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "actors/units/Character.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/territory/DominationData.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/modes/tutorial/MatchCardDeck_Tutorial.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"
#include "match/modes/tutorial/TutorialDirector.h"
#include "match/session/MatchStateDigest.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

constexpr int32_t kHeroSkillCap = 10;  // seconds of cooldown shown at most

// The form in which prev_hp_max_ is kept, so that the frame step compares like with like.
int32_t Whole(IntFloat v) { return static_cast<int32_t>(v); }

}  // namespace

MatchBrain_Tutorial_Player::MatchBrain_Tutorial_Player() = default;
MatchBrain_Tutorial_Player::~MatchBrain_Tutorial_Player() = default;

void MatchBrain_Tutorial_Player::Reset(int32_t team_type) {
  MatchBrain::Reset(team_type);
  tutorial_step_ = 0;
  list_ghost_actor_.clear();
  refill_mana_active_ = true;
  hero_heal_ = false;
  // -1 means the hero has not been buffed yet, which holds back the heal in doStep.
  prev_hp_max_ = -1;
  // Until StartSpawnBuilding runs, -1 fails the tests for stages 2 and 3 but passes those for
  // stage 1 or lower.
  stage_index_ = -1;
  first_spawn_ = first_mine_spawn_ = false;
  dic_spawn_positions_.clear();
  dic_unitSpawn_count_.clear();
  list_already_spawn_building_.clear();
  list_cure_actor_.clear();
  // True means no report is due. StartCheckSpawnFunnel clears it, and the first matching
  // deployment sets it again.
  check_spawn_funnel_ = true;
}

std::unique_ptr<MatchCardDeck> MatchBrain_Tutorial_Player::createCardDeck() {
  return std::make_unique<MatchCardDeck_Tutorial>();
}

// The mana values are written after the base StartGame, so the configured tutorial values are the
// ones that stand when this returns.
void MatchBrain_Tutorial_Player::StartGame() {
  MatchBrain::StartGame();
  DiscardWaitSpawnList(-1);
  dic_unitSpawn_count_.clear();
  const MatchManager_Tutorial* m = MatchManager_Tutorial::tutorial_instance();
  // Without a tutorial session the step is -1, which behaves like a later step: the town hall
  // check runs and the skill cooldown is capped.
  tutorial_step_ = m != nullptr ? m->tutorial_step() : -1;
  _mana_max = IntFloat(RefMatchConfig::GetValue("mana.max"));
  _refill_mana_amount = IntFloat(RefMatchConfig::GetValue("mana.refill.amount"));
  _refill_mana_interval = FrameTime::TimeToFrameRound(RefMatchConfig::GetValue("mana.refill.time"));
  _mana = IntFloat(RefMatchConfig::GetValue("tutorial.battle1.player.initmana"));
}

// ---- the opening ----

void MatchBrain_Tutorial_Player::StartSpawnBuilding() {
  stage_index_ = TutorialDirector::current().stage_index();
  const int32_t level = _user_data.castle_level;
  _extra_cards.push_back(std::make_unique<MatchCard>(_card_deck.get(), 1, BattleCardItem(Const::ActorID_Camp, level, 0)));
  // Refers to the card itself, not to the vector's slot, so it stays valid when the next push_back
  // moves the slots. The cards must outlive this call's buildings, hence _extra_cards owns them.
  MatchCard& camp = *_extra_cards.back();
  _extra_cards.push_back(std::make_unique<MatchCard>(_card_deck.get(), 1, BattleCardItem(Const::ActorID_Mine, level, 0)));
  MatchCard& mine = *_extra_cards.back();
  dic_spawn_positions_.clear();
  list_already_spawn_building_.clear();
  // Stages 1 to 3 each open with one camp on a fixed cell; with another index the list stays empty
  // and no building is placed.
  if (stage_index_ == 1) dic_spawn_positions_.push_back({Const::ActorID_Camp, {IntVector2(12, 17)}});
  if (stage_index_ == 2) dic_spawn_positions_.push_back({Const::ActorID_Camp, {IntVector2(12, 10)}});
  if (stage_index_ == 3) dic_spawn_positions_.push_back({Const::ActorID_Camp, {IntVector2(7, 13)}});
  for (const auto& [ref_id, positions] : dic_spawn_positions_) {
    MatchCard& card = ref_id == Const::ActorID_Mine ? mine : camp;
    for (IntVector2 at : positions) {
      auto* building = dynamic_cast<Building*>(SpawnCard(card, RVO::Vector2(at.x, at.y)));
      // A failed spawn ends the positions of this card only; the loop goes on with the next entry.
      if (building == nullptr) break;
      list_already_spawn_building_.push_back(building->id());
      building->CompleteBuild();
      // The heal is a separate call because hp_max() must be read after the buff has raised it.
      // Passed as the heal argument here, it would be read before the buff and give the old
      // maximum.
      BuffAndHeal(building, 1, IntFloat::zero);
      building->Heal(building->hp_max());
    }
  }
  MatchManager* m = MatchManager::instance();
  BaseActor* hall = m != nullptr && m->opponent() != nullptr ? m->opponent()->town_hall_actor() : nullptr;
  if (hall != nullptr) {
    SetHalfHp(hall);
    // The second call takes its half from the maximum the first one left, not from the original.
    if (stage_index_ == 2) SetHalfHp(hall);
  }
}

// ---- buffs and heals ----

void MatchBrain_Tutorial_Player::AddBuffSpawnActor(BaseActor* actor, int32_t value_type) {
  if (actor == nullptr) return;
  switch (value_type) {
    case 0:
      actor->AddBuffEffect(_team_type, actor->id(), tutorial_hero_attack_buff_id, Const::BuffType_Tutorial_Hero_Attack,
                           50, IntFloat(5), IntFloat::zero);
      break;
    case 1:
      actor->AddBuffEffect(_team_type, actor->id(), tutorial_unit_add_hp_buff_id, Const::BuffType_Tutorial_Unit_Add_Hp,
                           10000, IntFloat(10000000), IntFloat::zero);
      break;
    // Shares its buff id and type with case 1 but carries a negative amount.
    case 2:
      // Computed in floating point, as every client computes it.
      actor->AddBuffEffect(_team_type, actor->id(), tutorial_unit_add_hp_buff_id, Const::BuffType_Tutorial_Unit_Add_Hp,
                           10000, IntFloat(-(static_cast<float>(actor->hp_max()) * 0.5f)), IntFloat::zero);
      break;
    default:
      break;
  }
  // Must follow the buff: callers refresh the health right after this returns and need the new
  // sums. An unknown value_type adds no buff but still recounts.
  CountBuffsNow(actor);
}

// The actor must not be null, since only the buff step tolerates that. A zero heal changes the
// maximum and leaves the healing to the caller.
void MatchBrain_Tutorial_Player::BuffAndHeal(BaseActor* actor, int32_t value_type, IntFloat heal) {
  AddBuffSpawnActor(actor, value_type);
  actor->UpdateHp();
  if (heal != IntFloat::zero) actor->Heal(heal);
}

void MatchBrain_Tutorial_Player::CountBuffsNow(BaseActor* actor) {
  // The sums are the manager's own; only their timing is brought forward
  // (the actor's next buff step makes the same sums again).
  if (actor != nullptr) const_cast<BuffManager&>(actor->buff_manager()).RecalcBuffParams();
}

// For a maximum of 3000 the buff takes 1500, and the heal then asks for the maximum as read after
// the refresh. Null is ignored, so callers may pass a missing hall.
void MatchBrain_Tutorial_Player::SetHalfHp(BaseActor* target_actor) {
  if (target_actor == nullptr) return;
  AddBuffSpawnActor(target_actor, 2);
  target_actor->UpdateHp();
  target_actor->Heal(target_actor->hp_max());
}

void MatchBrain_Tutorial_Player::HalveOpponentBuildings() {
  Field* field = Field::instance();
  if (field == nullptr) return;
  // A copy: the buffs change no list, but the field's is not ours to hold.
  const std::vector<BaseActor*> actors = field->GetActorList(1);
  for (BaseActor* a : actors) {
    if (a != nullptr && a->is_building()) SetHalfHp(a);
  }
}

// Takes the team 0 actors on the field at the time of the call; ones deployed later are not added.
// A second call appends the same ids again, and each entry is worth one cure.
void MatchBrain_Tutorial_Player::AddCureActorList(int32_t ref_id) {
  Field* field = Field::instance();
  if (field == nullptr) return;
  for (BaseActor* a : field->GetActorList(0)) {
    if (a != nullptr && a->ref_id() == ref_id) list_cure_actor_.push_back(a->id());
  }
}

void MatchBrain_Tutorial_Player::AddHpBuffToActors(int32_t ref_id) {
  Field* field = Field::instance();
  if (field == nullptr) return;
  const std::vector<BaseActor*> actors = field->GetActorList(0);
  for (BaseActor* a : actors) {
    if (a == nullptr || a->ref_id() != ref_id) continue;
    BuffAndHeal(a, 1, IntFloat::zero);
    a->Heal(a->hp_max());
  }
}

// A dead actor counts as missing even while the field still finds it. The lists in doStep rely on
// this to drop their ids.
BaseActor* MatchBrain_Tutorial_Player::OnField(int32_t team, int32_t id) const {
  Field* field = Field::instance();
  BaseActor* actor = field != nullptr ? field->FindActor(team, id) : nullptr;
  return actor != nullptr && !actor->is_dead() ? actor : nullptr;
}

// ---- each frame ----

void MatchBrain_Tutorial_Player::doStep() {
  MatchBrain::doStep();
  // A fallen opening building has left the field: it is no longer kept up.
  std::erase_if(list_already_spawn_building_, [&](int32_t id) { return OnField(_team_type, id) == nullptr; });
  for (int32_t id : list_already_spawn_building_) {
    // Not null, because the erase above has just removed each id that OnField cannot find.
    BaseActor* b = OnField(_team_type, id);
    const float half = static_cast<float>(b->hp_max()) * 0.5f;
    // Tops up to exactly half: with a maximum of 10000 and 3000 left, it heals 2000.
    if (static_cast<float>(b->hp()) < half) b->Heal(IntFloat(half) - b->hp());
  }
  BaseActor* hero_actor = _hero_actor;
  // Happens once per battle, in stage 1 or lower, when the maximum differs from the one _FindHero
  // recorded.
  if (stage_index_ <= 1 && !hero_heal_ && hero_actor != nullptr && prev_hp_max_ != -1 &&
      Whole(hero_actor->hp_max()) != prev_hp_max_) {
    hero_heal_ = true;
    hero_actor->Heal(hero_actor->hp_max());
  }
  // Must come before the loop, which uses the looked-up actors without a null check.
  std::erase_if(list_cure_actor_, [&](int32_t id) { return OnField(0, id) == nullptr; });
  for (auto it = list_cure_actor_.begin(); it != list_cure_actor_.end(); ++it) {
    BaseActor* a = OnField(0, *it);
    // An actor at exactly half is passed over and keeps its entry, so its cure waits until it
    // drops lower.
    if (static_cast<float>(a->hp()) >= static_cast<float>(a->hp_max()) * 0.5f) continue;
    AddBuffSpawnActor(a, 1);
    a->UpdateHp();
    // Read after the refresh, so this is half of the raised maximum, far more than the actor had
    // before.
    a->Heal(a->hp_max() * IntFloat(0.5f));
    // The erase invalidates the iterator, so the loop has to stop here. At most one actor is cured
    // per frame; a second wounded one waits for the next.
    list_cure_actor_.erase(it);
    break;
  }
  // Step 2 keeps the ordinary cooldown. In other steps a wait of exactly 10 s is left alone and a
  // longer one is reset.
  if (tutorial_step_ != 2) {
    MatchCard_Hero* h = hero();
    MatchHeroSkill* skill = h != nullptr ? h->skill(Const::HeroSkillType_Active) : nullptr;
    if (skill != nullptr && !skill->CanUse() && skill->remain_cool_time_second() > kHeroSkillCap) {
      skill->ResetToStartCoomTimeForTutorial();
    }
  }
}

void MatchBrain_Tutorial_Player::RefillMana() {
  if (refill_mana_active_) MatchBrain::RefillMana();
}

// Shares its switch with RefillMana, so while it is off neither the timed refill nor a gain
// through this call arrives. The starting mana is not affected, as StartGame assigns it directly.
void MatchBrain_Tutorial_Player::AddMana(IntFloat d, int32_t gain_type) {
  if (refill_mana_active_) MatchBrain::AddMana(d, gain_type);
}

// Gives buildings finished during play the same buff and full heal as the opening ones. A null or
// non-building actor fails the cast; another brain's buildings and the one with id 1 are left out.
void MatchBrain_Tutorial_Player::OnCompleteSpawnActor(BaseActor* actor) {
  auto* building = dynamic_cast<Building*>(actor);
  if (building == nullptr || building->owner_brain() != this || building->id() == 1) return;
  BuffAndHeal(building, 1, IntFloat::zero);
  building->Heal(building->hp_max());
}

// ---- deployments ----

bool MatchBrain_Tutorial_Player::TrySpawnCard(MatchCard& card, IntVector2 cell_pos, int32_t try_spawn_count,
                                              RVO::Vector2 field_pos, RVO::Vector2 drop_ship_start_pos) {
  // Counted before the base decides: the director's checks count requests.
  AddSpawnUnitCount(card.ref_id());
  // The cell and the field position are replaced together, since the base receives both. Each flag
  // is set before the base decides, so just the first camp request and the first mine request are
  // moved; later ones go where the player put them.
  if (stage_index_ == 2) {
    if (card.ref_id() == Const::ActorID_Camp && !first_spawn_) {
      first_spawn_ = true;
      cell_pos = IntVector2(16, 15);
      field_pos = RVO::Vector2(57.984f, -87.2677f);
    } else if (card.ref_id() == Const::ActorID_Mine && !first_mine_spawn_) {
      first_mine_spawn_ = true;
      cell_pos = IntVector2(4, 3);
      field_pos = RVO::Vector2(-115.968f, -236.8669f);
    }
  }
  return MatchBrain::TrySpawnCard(card, cell_pos, try_spawn_count, field_pos, drop_ship_start_pos);
}

void MatchBrain_Tutorial_Player::AddSpawnUnitCount(int32_t ref_id) {
  auto it = std::find_if(dic_unitSpawn_count_.begin(), dic_unitSpawn_count_.end(),
                         [&](const auto& e) { return e.first == ref_id; });
  if (it == dic_unitSpawn_count_.end()) {
    dic_unitSpawn_count_.push_back({ref_id, 1});
  } else {
    ++it->second;
  }
  CheckSpawnFunnel(ref_id);
  // The hero is not on the field yet when its card is requested, so buffing it is left to a
  // routine that waits. Without a tutorial session no routine starts and prev_hp_max_ stays -1.
  if (stage_index_ <= 1 && ref_id == Const::ActorID_Hero_Zuzi && _hero_actor == nullptr) {
    if (auto* m = MatchManager_Tutorial::tutorial_instance()) m->StartScriptRoutine(_FindHero());
  }
}

// A card that was never requested counts 0.
int32_t MatchBrain_Tutorial_Player::GetSpawnUnitCount(int32_t ref_id) const {
  for (const auto& [id, count] : dic_unitSpawn_count_) {
    if (id == ref_id) return count;
  }
  return 0;
}

// Reports at most once for each StartCheckSpawnFunnel. A card other than the one the stage looks
// for leaves the check waiting.
void MatchBrain_Tutorial_Player::CheckSpawnFunnel(int32_t ref_id) {
  if (check_spawn_funnel_) return;
  if (stage_index_ == 3 && ref_id == Const::ActorID_Viking) {
    check_spawn_funnel_ = true;
    TutorialDirector::current().ReportTrackingEvent("Tutorial_Step3_Deploy_Optional");
  } else if (stage_index_ == 2 && ref_id == Const::ActorID_Archer) {
    check_spawn_funnel_ = true;
    TutorialDirector::current().ReportTrackingEvent("Tutorial_Step2_Deploy_Archer2");
  }
}

// Looks for the hero every 0.1 s until it stands on the field, then gives
// it the health buff; the frame step heals it once its maximum has grown.
engine::Routine MatchBrain_Tutorial_Player::_FindHero() {
  while (_hero_actor == nullptr) co_await engine::WaitForSeconds(0.1f);
  AddBuffSpawnActor(_hero_actor, 1);
  // The health is not refreshed here, unlike in BuffAndHeal: this is the value the frame step
  // waits to see change.
  prev_hp_max_ = Whole(_hero_actor->hp_max());
}

// ---- other rules ----

void MatchBrain_Tutorial_Player::SpawnBuilder(Building* target_building) {
  MatchManager* m = MatchManager::instance();
  // The opponent's side gets builders only in a rookie battle, and none when there is no manager
  // to ask.
  if (_team_type == 1 && (m == nullptr || !m->is_rookie_battle())) return;
  // At frame 0 neither side sends a builder.
  if (frame() == 0) return;
  MatchBrain::SpawnBuilder(target_building);
}

// In step 0 this check never upgrades the hall; other steps follow the base.
void MatchBrain_Tutorial_Player::Check_n_Upgrade_TownHall() {
  if (tutorial_step_ != 0) MatchBrain::Check_n_Upgrade_TownHall();
}

// Spawns straight on the field without TrySpawnCard, so a ghost is not counted as a deployment and
// is not moved by the stage 2 rules. Returns null when the field, the manager, the card's data or
// the spawn is missing.
BaseActor* MatchBrain_Tutorial_Player::SpawnGhostCard(MatchCard& card, RVO::Vector2 field_pos) {
  Field* field = Field::instance();
  MatchManager* m = MatchManager::instance();
  ActorData* data = GetActorDataSource(card);
  if (field == nullptr || m == nullptr || data == nullptr) return nullptr;
  const IntVector2 cell = m->domination().MakeCellPos(field_pos);
  BaseActor* actor = field->SpawnActor(data, &card, field_pos, cell, _team_type, 0);
  if (actor == nullptr) return nullptr;
  if (auto* unit = dynamic_cast<Character*>(actor)) {
    BaseActor* hall = m->opponent() != nullptr ? m->opponent()->town_hall_actor() : nullptr;
    // Without an opponent hall the unit gets no target but still becomes a ghost.
    if (hall != nullptr) unit->RushToTargetTutorial(hall->Position());
    unit->SetGhostType(2.0f);
  }
  InformWhenRevealed(actor);
  return actor;
}

// Each list entry becomes a field of its own, in list order, under a repeated name.
void MatchBrain_Tutorial_Player::VisitModeState(MatchStateVisitor& v) const {
  v.BeginScope("tutorial_player", 0);
  v.Field("tutorial_step", tutorial_step());
  v.Field("stage_index", stage_index());
  v.Field("hero_heal", hero_heal());
  v.Field("prev_hp_max", prev_hp_max());
  v.Field("first_spawn", first_spawn());
  v.Field("first_mine_spawn", first_mine_spawn());
  v.Field("check_spawn_funnel", check_spawn_funnel());
  for (int32_t id : list_already_spawn_building()) v.Field("opening_building", id);
  for (int32_t id : list_cure_actor()) v.Field("cure_actor", id);
  v.EndScope();
}
