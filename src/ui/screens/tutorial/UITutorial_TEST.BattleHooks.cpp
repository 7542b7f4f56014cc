// The tutorial's hooks on its battles: health and buffs, stuns, the
// scripted opponent's commands, the town-hall upgrade, unlock timing,
// deploy counts, the zoom onto an actor and the ghost preview.
//
// Only a tutorial battle (match type 3, played on this device alone and
// never replayed) is changed outside its input events, and only from the
// director's routines and calls, between the simulation's steps: each hook
// that changes the battle asks `TutorialBattle` first.
#include <vector>

#include "actors/BaseActor.h"
#include "actors/buildings/TownHall.h"
#include "actors/units/Character.h"
#include "ai/brain/MatchBrain_Tutorial_AI.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchCard.h"
#include "match/modes/tutorial/MatchBrain_Tutorial_Player.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/status/UIMineEffectRoot.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/screens/tutorial/TutorialHooks.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"

namespace {

constexpr int32_t kTutorialMatch = 3;
constexpr int32_t kStunFrames = 100000;
constexpr int32_t kGhostBuffFrames = 10000;
constexpr float kStunUpkeepSeconds = 0.3f;
constexpr float kPollSeconds = 0.1f;
constexpr float kCountPollSeconds = 0.05f;
constexpr int32_t kArcher = 102;
constexpr int32_t kWolf = 206;

// The running tutorial battle, null outside one.
MatchManager* TutorialBattle() {
  MatchManager* match = MatchManager::instance();
  return match != nullptr && match->match_type() == kTutorialMatch ? match : nullptr;
}

// A copy of a team's list (or of every actor): the hooks may change lists.
std::vector<BaseActor*> Actors(int team) {
  const Field* field = Field::instance();
  if (field == nullptr) return {};
  // A negative team stands for every actor on the field.
  return team < 0 ? std::vector<BaseActor*>(field->actors().begin(), field->actors().end())
                  : std::vector<BaseActor*>(field->GetActorList(team).begin(), field->GetActorList(team).end());
}

int CountActors(int team, int ref_id) {
  const Field* field = Field::instance();
  if (field == nullptr) return 0;
  int count = 0;
  for (const BaseActor* actor : field->GetActorList(team)) {
    if (actor != nullptr && actor->ref_id() == ref_id) ++count;
  }
  return count;
}

// The actor still stands on the field under the same id.
bool StillOnField(const Field& field, const BaseActor* actor, int id) {
  // The given pointer is compared by address and never followed, because the actor may be gone.
  // The id is read from the listed actor, which tells a reused address from the same unit.
  for (const BaseActor* a : field.actors()) {
    if (a == actor) return a->id() == id;
  }
  return false;
}

MatchCard* HandCard(int slot_index) {
  const UICardDeck* hand = UICardDeck::instance();
  const UICardDeck_Item* item = hand != nullptr ? hand->GetDeckItem(slot_index) : nullptr;
  // Null covers a missing hand, an unknown slot and a slot without a card alike, so the polling
  // routines can simply ask again.
  return item != nullptr ? item->slot.card : nullptr;
}

}  // namespace

MatchBrain_Tutorial_Player* UITutorial_TEST::TutorialPlayer() const {
  MatchManager* match = TutorialBattle();
  // Looked up afresh on each call and null outside a tutorial battle. Routines that wait should
  // ask again after the wait instead of keeping the pointer.
  return match != nullptr ? dynamic_cast<MatchBrain_Tutorial_Player*>(match->player()) : nullptr;
}

MatchBrain_Tutorial_AI* UITutorial_TEST::TutorialOpponent() const {
  MatchManager* match = TutorialBattle();
  return match != nullptr ? dynamic_cast<MatchBrain_Tutorial_AI*>(match->opponent()) : nullptr;
}

// ---- health and buffs ----

void UITutorial_TEST::SetHalfHpOpponentAllBuilding() {
  if (MatchBrain_Tutorial_Player* brain = TutorialPlayer()) brain->HalveOpponentBuildings();
}

void UITutorial_TEST::AddBuffHpActors(int ref_id) {
  if (MatchBrain_Tutorial_Player* brain = TutorialPlayer()) brain->AddHpBuffToActors(ref_id);
}

void UITutorial_TEST::AddCureActorList(int ref_id) {
  if (MatchBrain_Tutorial_Player* brain = TutorialPlayer()) brain->AddCureActorList(ref_id);
}

void UITutorial_TEST::SetRefillManaActive(bool active) {
  MatchBrain_Tutorial_Player* brain = TutorialPlayer();
  if (brain == nullptr) return;
  brain->set_refill_mana_active(active);
  // The effect texts follow the refill switch, but only once a tutorial brain was found; otherwise
  // both stay untouched.
  if (UIMineEffectRoot* texts = UIMineEffectRoot::instance()) texts->gameObject()->SetActive(active);
}

void UITutorial_TEST::StartCheckSpawnFunnel() {
  if (MatchBrain_Tutorial_Player* brain = TutorialPlayer()) brain->StartCheckSpawnFunnel();
}

// ---- stuns ----

void UITutorial_TEST::AddStun(BaseActor* actor) {
  if (actor == nullptr) return;
  // RemoveStun names the same id and buff type, so the two calls must be changed together.
  actor->AddBuffEffect(1, actor->id(), tutorial_unit_set_stun_id, Const::BuffType_Stun, kStunFrames, IntFloat::one,
                       IntFloat::zero);
}

void UITutorial_TEST::RemoveStun(BaseActor* actor) {
  if (actor != nullptr) actor->RemoveBuffEffect(tutorial_unit_set_stun_id, Const::BuffType_Stun);
}

void UITutorial_TEST::StunOpponentAllActors() {
  if (TutorialBattle() == nullptr) return;
  for (BaseActor* actor : Actors(1)) AddStun(actor);
}

void UITutorial_TEST::StunFieldActors(int ref_id) {
  if (TutorialBattle() == nullptr) return;
  for (BaseActor* actor : Actors(-1)) {
    if (actor != nullptr && actor->ref_id() == ref_id) AddStun(actor);
  }
}

void UITutorial_TEST::StunFieldActorsWhileCurStep(int ref_id) { StartCoroutine(StunUpkeep(ref_id)); }

engine::Routine UITutorial_TEST::StunUpkeep(int ref_id) {
  // The loop has no exit of its own and runs until its host stops it. Repeating the stun also
  // catches units that arrive later, at most about 0.3 seconds after they appear.
  while (true) {
    StunFieldActors(ref_id);
    co_await engine::WaitForSeconds(kStunUpkeepSeconds);
  }
}

void UITutorial_TEST::ResotreStunFieldActors(int ref_id) {
  if (TutorialBattle() == nullptr) return;
  for (BaseActor* actor : Actors(-1)) {
    if (actor != nullptr && actor->ref_id() == ref_id) RemoveStun(actor);
  }
}

void UITutorial_TEST::RestoreSturnAllActors() {
  if (TutorialBattle() == nullptr) return;
  // Stuns are not looked up first: each actor gets the removal call, whether or not the tutorial
  // stunned it.
  for (BaseActor* actor : Actors(-1)) RemoveStun(actor);
}

void UITutorial_TEST::RestoreStunOpponentActors() {
  if (TutorialBattle() == nullptr) return;
  for (BaseActor* actor : Actors(1)) RemoveStun(actor);
}

// ---- the scripted opponent ----

void UITutorial_TEST::RemoveOpponentHeroBuff() {
  if (MatchBrain_Tutorial_AI* ai = TutorialOpponent()) ai->RemoveActorBuff();
}

void UITutorial_TEST::UseOpponentHeroSkill() {
  if (MatchBrain_Tutorial_AI* ai = TutorialOpponent()) ai->UseSkill(0.0f);
}

void UITutorial_TEST::CommandReturnOpponent() {
  if (MatchBrain_Tutorial_AI* ai = TutorialOpponent()) ai->UseHeroSkill_Return_TutorialAI();
}

void UITutorial_TEST::ResetOpponentSpawnTime(int spawn_delay_time) {
  if (MatchBrain_Tutorial_AI* ai = TutorialOpponent()) ai->ResetNextSpawnTime(static_cast<float>(spawn_delay_time));
}

// ---- the town hall ----

void UITutorial_TEST::CheckTierUpgrading() {
  MatchBrain_Tutorial_Player* brain = TutorialPlayer();
  if (brain == nullptr) return;
  // Nothing is asked for while an upgrade is running or when there is no town hall.
  const auto* hall = dynamic_cast<const TownHall*>(brain->town_hall_actor());
  // Asked as the player's own tier-up would be.
  if (hall != nullptr && !hall->is_upgrading()) brain->TryTownHallUpgrade();
}

void UITutorial_TEST::SetTownHallUpgradeTime(float time) { StartCoroutine(UpgradeTimeWait(time)); }

engine::Routine UITutorial_TEST::UpgradeTimeWait(float time) {
  // Polls until the upgrade has begun, since there is no time to change before that. The brain and
  // the hall are fetched on every pass, as the match may end or change during a wait.
  while (true) {
    MatchBrain_Tutorial_Player* brain = TutorialPlayer();
    auto* hall = brain != nullptr ? dynamic_cast<TownHall*>(brain->town_hall_actor()) : nullptr;
    if (hall != nullptr && hall->is_upgrading()) {
      hall->SetUpgradeTime(time);
      break;
    }
    co_await engine::WaitForSeconds(kPollSeconds);
  }
  // The same time is waited out before the tutorial moves on: with 3, the next sub step comes
  // about 3 seconds after the running upgrade was noticed.
  co_await engine::WaitForSeconds(time);
  NextSubStep();
}

// ---- counts and deploys ----

void UITutorial_TEST::CheckOpponentUnitCount(int condition_count) {
  if (GetCurrentSubStep() == nullptr) return;
  // Set before the routine starts, because a count that already matches lets the routine clear the
  // flag without a single wait.
  _waiting = true;
  StartCoroutine(UnitCountWait(1, condition_count));
}

void UITutorial_TEST::CheckPlayerUnitCount(int condition_count) {
  if (GetCurrentSubStep() == nullptr) return;
  _waiting = true;
  StartCoroutine(UnitCountWait(0, condition_count));
}

engine::Routine UITutorial_TEST::UnitCountWait(int team, int condition_count) {
  // Read once and kept, so the wait goes on for the same unit whatever the current step becomes.
  // The count must match exactly: with a condition of 2, three units on the field keep it waiting
  // until one is gone.
  const int ref_id = GetCurrentSubStep()->str_id;
  while (CountActors(team, ref_id) != condition_count) co_await engine::WaitForSeconds(kCountPollSeconds);
  _waiting = false;
  NextSubStep();
}

void UITutorial_TEST::WaitSpawnUnit() {
  const TutorialSubStep* step = GetCurrentSubStep();
  if (step == nullptr) return;
  // A need of 0 selects the other mode of SpawnWatch, in which any change of the count is enough.
  StartCoroutine(SpawnWait(step->str_id, 0));
}

void UITutorial_TEST::CheckSpawnCount(int need_spawn_count) {
  const TutorialSubStep* step = GetCurrentSubStep();
  if (step == nullptr) return;
  StartCoroutine(SpawnWait(step->str_id, need_spawn_count));
}

// Waits on a flag that SpawnWatch raises. Preview loops on the same flag, so the awaited deploy
// ends the ghost preview too.
engine::Routine UITutorial_TEST::SpawnWait(int ref_id, int need) {
  _waiting = true;
  // Cleared before the watch starts, or a deploy seen in an earlier step would end this wait at
  // once.
  _spawn_unit = false;
  StartCoroutine(SpawnWatch(ref_id, need));
  co_await engine::WaitUntil([this] { return _spawn_unit; });
  _waiting = false;
  NextSubStep();
}

engine::Routine UITutorial_TEST::SpawnWatch(int ref_id, int need) {
  const MatchBrain_Tutorial_Player* brain = TutorialPlayer();
  if (brain == nullptr) co_return;
  const int start = brain->GetSpawnUnitCount(ref_id);
  if (need > 0) {
    // Counts from the present total: with 4 already deployed and 2 needed, the target is 6.
    // Comparing with >= also accepts two deploys that land in the same frame.
    const int target = start + need;
    while (true) {
      brain = TutorialPlayer();
      if (brain != nullptr && brain->GetSpawnUnitCount(ref_id) >= target) break;
      co_await engine::NextFrame{};
    }
  } else {
    while (true) {
      co_await engine::NextFrame{};
      brain = TutorialPlayer();
      // The brain is fetched again on each frame, so a battle that ended meanwhile is not read.
      if (brain != nullptr && brain->GetSpawnUnitCount(ref_id) != start) break;
    }
  }
  _spawn_unit = true;
}

// ---- unlock timing ----

void UITutorial_TEST::WaitUnlockCard(int slot_index) {
  if (GetCurrentSubStep() == nullptr) return;
  StartCoroutine(UnlockWait(slot_index));
}

engine::Routine UITutorial_TEST::UnlockWait(int slot_index) {
  while (true) {
    const MatchCard* card = HandCard(slot_index);
    // An empty slot keeps the routine polling, so the wait may begin before the card is there.
    if (card != nullptr && card->unlock_remain_frame() < 1) break;
    co_await engine::WaitForSeconds(kPollSeconds);
  }
  NextSubStep();
}

void UITutorial_TEST::SetSlotCardUnlockTimeWhileCurStep(int slot_index) {
  TutorialSubStep* step = GetCurrentSubStep();
  if (step == nullptr) return;
  // The fallback of 6 seconds is written into the step itself, because UnlockPin reads str_type
  // from the step on every pass. It therefore stays there after this call.
  if (step->str_type == 0) step->str_type = 6;
  StartCoroutine(UnlockPin(slot_index, step));
}

engine::Routine UITutorial_TEST::UnlockPin(int slot_index, TutorialSubStep* step) {
  while (true) {
    // The card is looked up on each pass, so a card that enters the slot later is held to the same
    // time as the one before it.
    if (MatchCard* card = HandCard(slot_index); card != nullptr && TutorialBattle() != nullptr) {
      card->UnlockSecond(static_cast<float>(step->str_type));
    }
    co_await engine::WaitForSeconds(kPollSeconds);
  }
}

void UITutorial_TEST::UnlockSlotTimeControl(int slot_index) {
  TutorialSubStep* step = GetCurrentSubStep();
  if (step == nullptr) return;
  if (step->str_id == 0) step->str_id = 5;
  // Runs on the root host and takes the seconds by value, so it depends neither on this sub step
  // staying current nor on the step's record.
  RootHost()->StartCoroutine(UnlockCap(slot_index, step->str_id));
}

engine::Routine UITutorial_TEST::UnlockCap(int slot_index, int seconds) {
  // Also ends with the match: a card that never comes does not poll on.
  const MatchManager* match = TutorialBattle();
  while (true) {
    if (match == nullptr || TutorialBattle() != match) co_return;
    if (HandCard(slot_index) != nullptr) break;
    co_await engine::WaitForSeconds(kPollSeconds);
  }
  // Cannot be null: the loop ended on a successful lookup and nothing was awaited since.
  MatchCard* card = HandCard(slot_index);
  // Only shortens the wait: with 5 seconds, a card that has 20 left is set to 5, and one that has
  // 3 left keeps its 3.
  if (card->unlock_remain_frame() > FrameTime::TimeToFrameRound(static_cast<float>(seconds))) {
    card->UnlockSecond(static_cast<float>(seconds));
  }
}

// ---- the camera ----

void UITutorial_TEST::ProduceZoomOpponentActor(int ref_id) {
  const TutorialSubStep* step = GetCurrentSubStep();
  // The zoom takes its two numbers from the first pair of the step, so a step without pairs does
  // nothing.
  if (step == nullptr || step->array_target_fieldPos.empty()) return;
  for (BaseActor* actor : Actors(1)) {
    if (actor != nullptr && actor->ref_id() == ref_id) {
      const Vector2f pair = step->array_target_fieldPos[0];
      if (UIZoom* zoom = UIZoom::instance()) zoom->MoveToTargetZoom(actor, pair.x, pair.y, false);
      // Only the first matching opponent is zoomed onto, even if more of them stand on the field.
      return;
    }
  }
}

// ---- the ghost preview ----

void UITutorial_TEST::PreviewActor() {
  TutorialSubStep* step = GetCurrentSubStep();
  if (step == nullptr) return;
  // The preview has card lists for these two main steps only.
  if (_cur_main_step_index != 2 && _cur_main_step_index != 3) return;
  StartCoroutine(Preview(step));
}

engine::Routine UITutorial_TEST::Preview(TutorialSubStep* step) {
  const std::vector<int32_t> cards = _cur_main_step_index == 2 ? std::vector<int32_t>{kArcher, kArcher, kArcher}
                                                                : std::vector<int32_t>{kArcher, kWolf, kWolf, kArcher};
  // Must be cleared before the loop below, which runs for as long as the flag is false.
  _spawn_unit = false;
  engine::Transform* pointer = production_manager.Effect(2);
  MatchBrain_Tutorial_Player* brain = TutorialPlayer();
  engine::Animator* animator = pointer != nullptr ? pointer->gameObject()->GetComponent<engine::Animator>() : nullptr;
  if (pointer == nullptr || animator == nullptr || brain == nullptr) co_return;
  pointer->gameObject()->SetActive(true);
  size_t positions = step->array_target_fieldPos.size();
  if (positions == 0) {
    engine::LogError("array_target_fieldPos count <= 0!!");
    co_return;
  }
  UICardDeck* hand = UICardDeck::instance();
  if (hand == nullptr) co_return;
  std::vector<MatchCard*> ghosts;
  for (int32_t ref_id : cards) {
    const UICardDeck_Item* item = hand->GetDeckItem(hand->GetSlotIndex(ref_id));
    // One missing card is enough to give up the preview, so the list of ghosts never holds a null.
    if (item == nullptr || item->slot.card == nullptr) co_return;
    ghosts.push_back(item->slot.card);
  }
  // Keeps the index valid for both lists: with 2 positions and 3 cards only the first two of each
  // are used, in turn.
  positions = std::min(positions, ghosts.size());
  // The town hall on the screen: the pointer's start in the director's
  // space, the ghosts' in the battlefield's.
  const BaseActor* hall = brain->town_hall_actor();
  const Vector3f hall_at = hall != nullptr ? hall->transform().position() : Vector3f{};
  const Vector3f local_position = pointer->parent() != nullptr ? pointer->parent()->InverseTransformPoint(hall_at) : hall_at;
  const Field* field = Field::instance();
  const Vector3f field_position = field != nullptr ? field->transform().InverseTransformPoint(hall_at) : hall_at;
  size_t index = 0;
  while (!_spawn_unit) {
    if (index >= positions) index = 0;
    const Vector2f offset = step->array_target_fieldPos[index];
    // The same offset is added in the pointer's parent space here and in the field's space below,
    // so one pair from the script places both the finger and its ghost.
    pointer->SetLocalPosition({local_position.x + offset.x, local_position.y + offset.y, 0.0f});
    animator->Play("TutorialFinger", 0, 0.0f);
    co_await engine::WaitForSeconds(0.2f);
    // The battle may have ended during the wait, so the brain is fetched again before it spawns
    // anything.
    brain = TutorialPlayer();
    if (brain == nullptr) co_return;
    const RVO::Vector2 at(Vector2f{field_position.x + offset.x, field_position.y + offset.y});
    if (BaseActor* ghost = brain->SpawnGhostCard(*ghosts[index], at)) {
      // The removal outlives the sub step: a ghost never stays on the field.
      RootHost()->StartCoroutine(DespawnGhost(ghost));
    }
    // Advances even when no ghost was made, so a refused position does not hold up the others. One
    // pass takes about 0.6 seconds, or 1.8 for three positions.
    ++index;
    co_await engine::WaitForSeconds(0.4f);
  }
}

engine::Routine UITutorial_TEST::DespawnGhost(BaseActor* actor) {
  Field* field = Field::instance();
  // Only in the tutorial battle that spawned it: a later match's pooled
  // actor may repeat the field, the address and the id.
  const MatchManager* match = TutorialBattle();
  if (field == nullptr || actor == nullptr || match == nullptr) co_return;
  // Taken while the actor is known to be there; after a wait the address alone would not prove
  // that it is the same unit.
  const int id = actor->id();
  // Ghosts that are not characters are removed at once, without the buff and the delay below.
  if (dynamic_cast<Character*>(actor) == nullptr) {
    field->RemoveActor(actor);
    co_return;
  }
  actor->AddBuffEffect(0, id, MatchBrain_Tutorial_Player::tutorial_unit_add_hp_buff_id,
                       Const::BuffType_Tutorial_Unit_Add_Hp, kGhostBuffFrames, IntFloat(-10000000), IntFloat::zero);
  co_await engine::NextFrame{};
  // The actor may be gone (the match ended, the pool took it back).
  if (TutorialBattle() != match || Field::instance() != field || !StillOnField(*field, actor, id)) co_return;
  actor->doStep();
  actor->UpdateHp();
  // Comes after UpdateHp, so the amount healed is the maximum as it stands after that call.
  actor->Heal(actor->hp_max());
  co_await engine::WaitForSeconds(2.0f);
  // The checks are repeated because two seconds have passed. If the battle, the field or the unit
  // has changed, nothing is removed, as the address may now belong to another actor.
  if (TutorialBattle() == match && Field::instance() == field && StillOnField(*field, actor, id)) field->RemoveActor(actor);
}
