// The opponent's timed routines: interval spawns, the hero's skill, its
// enlargement and the removal of its tutorial buff. They run on the
// tutorial session between simulation steps (offline only) and are
// stopped with the match.
#include "actors/BaseActor.h"
#include "engine/scene/Transform.h"
#include "field/Field.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "ai/brain/MatchBrain_Tutorial_AI.h"
#include "match/modes/tutorial/MatchBrain_Tutorial_Player.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {

constexpr float kHeroSearchStep = 0.1f;
constexpr float kHeroSearchLimit = 10.0f;
// Where the hero aims a targeted skill when no viking of the player's is there.
const Vector2f kDefaultSkillTarget{-6.2021f, 127.4431f};

void Start(engine::Routine routine) {
  if (auto* m = MatchManager_Tutorial::tutorial_instance()) m->StartScriptRoutine(std::move(routine));
}

}  // namespace

void MatchBrain_Tutorial_AI::SpawnIntervalActorOneType(int32_t ref_id, RVO::Vector2 field_pos, int32_t count,
                                                       float term) {
  if (count <= 0) return;
  Start(_SpawnIntervalActor(std::vector<RVO::Vector2>(static_cast<size_t>(count), field_pos),
                            std::vector<int32_t>(static_cast<size_t>(count), ref_id), term));
}

engine::Routine MatchBrain_Tutorial_AI::_SpawnIntervalActor(std::vector<RVO::Vector2> positions,
                                                           std::vector<int32_t> ids, float term) {
  if (positions.size() != ids.size()) co_return;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) co_await engine::WaitForSeconds(term);
    Tutorial_SpawnCard(ids[i], 1, positions[i]);
  }
}

void MatchBrain_Tutorial_AI::UseSkill(float delay_time) { Start(_UseSkill(delay_time)); }

engine::Routine MatchBrain_Tutorial_AI::_UseSkill(float delay_time) {
  co_await engine::WaitForSeconds(delay_time);
  float waited = 0.0f;
  while (_hero_actor == nullptr) {
    if (waited >= kHeroSearchLimit) co_return;
    co_await engine::WaitForSeconds(kHeroSearchStep);
    waited += kHeroSearchStep;
  }
  MatchManager* m = MatchManager::instance();
  while (m == nullptr || !m->is_match_started() || (_hero_actor != nullptr && _hero_actor->is_deploying())) {
    co_await engine::WaitForSeconds(kHeroSearchStep);
    m = MatchManager::instance();
  }
  const MatchCard_Hero* h = hero();
  const MatchHeroSkill* skill = h != nullptr ? h->skill(Const::HeroSkillType_Active) : nullptr;
  const RefHeroSkill* row = skill != nullptr ? skill->ref_skill() : nullptr;
  if (row == nullptr || !row->need_target) {
    ControlHero(Const::HeroSkillType_Active, Vector2f{}, 0);
    co_return;
  }
  Vector2f target = kDefaultSkillTarget;
  if (Field* field = Field::instance()) {
    if (BaseActor* viking = field->FindActor_ActorID(0, Const::ActorID_Viking)) {
      // The simulated position, not the drawn one: the target travels in
      // the input event and must not depend on how the frame was drawn.
      const RVO::Vector2 p = viking->Position();
      target = Vector2f{static_cast<float>(p.x), static_cast<float>(p.y) + 10.0f};
    }
  }
  ControlHero(Const::HeroSkillType_Active, target, 0);
}

void MatchBrain_Tutorial_AI::SetScaleHeroActor() { Start(_SetScaleHeroActor()); }

engine::Routine MatchBrain_Tutorial_AI::_SetScaleHeroActor() {
  float waited = 0.0f;
  while (_hero_actor == nullptr) {
    if (waited >= kHeroSearchLimit) co_return;
    co_await engine::WaitForSeconds(kHeroSearchStep);
    waited += kHeroSearchStep;
  }
  BaseActor* actor = _hero_actor;
  engine::Transform& t = actor->transform();
  const Vector3f s = t.localScale();
  t.SetLocalScale(Vector3f{s.x * 1.5f, s.y * 1.5f, s.z * 1.5f});
  actor->AddBuffEffect(_team_type, actor->id(), MatchBrain_Tutorial_Player::tutorial_unit_add_hp_buff_id,
                       Const::BuffType_Tutorial_Unit_Add_Hp, 10000, IntFloat(10000000), IntFloat::zero);
  MatchBrain_Tutorial_Player::CountBuffsNow(actor);
  co_await engine::NextFrame();
  if (_hero_actor != actor) co_return;
  actor->UpdateHp();
  actor->Heal(actor->hp_max());
}

void MatchBrain_Tutorial_AI::RemoveActorBuff() {
  BaseActor* actor = _hero_actor;
  if (actor == nullptr) return;
  actor->RemoveBuffEffect(MatchBrain_Tutorial_Player::tutorial_unit_add_hp_buff_id,
                          Const::BuffType_Tutorial_Unit_Add_Hp);
  MatchBrain_Tutorial_Player::CountBuffsNow(actor);
  actor->UpdateHp();
  // Back to full health without the buff. Healing by minus the health
  // first would leave the hero at 0, where no heal reaches it any more.
  actor->Heal(actor->hp_max() - actor->hp());
  auto* m = MatchManager_Tutorial::tutorial_instance();
  MatchBrain_Tutorial_Player* player = m != nullptr ? m->tutorial_player() : nullptr;
  if (player == nullptr) return;
  player->SetHalfHp(actor);
  if (BaseActor* hall = m->opponent() != nullptr ? m->opponent()->town_hall_actor() : nullptr) {
    player->SetHalfHp(hall);
    player->SetHalfHp(hall);
  }
}
