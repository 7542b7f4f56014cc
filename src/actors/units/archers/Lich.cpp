/*
 * Keeps the side's group in step with each lich's life and splits damage over it. Spawn joins the
 * group; death, return and removal only note the lich as leaving, and the next purge, in Spawn or
 * at the start of a split, takes it out. Damage enters AddDamage undivided, and each share comes
 * back into the same method marked as dispersion.
 */
#include "actors/units/archers/Lich.h"

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "actors/effects/Effect_Single.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"

namespace {

constexpr int32_t kLinkEffectDeath = engine::NameHash("effect_death");
constexpr int32_t kLinkSkillIdle = engine::NameHash("effect_skill_idle");

}  // namespace

LichGroups::Group* Lich::Group() const {
  Field* field = Field::instance();
  return field != nullptr ? field->lich_groups().team(_team_type) : nullptr;
}

void Lich::ShowSkillIdle(bool on) {
  if (_effect_skill_idle != nullptr) _effect_skill_idle->gameObject()->SetActive(on);
}

bool Lich::skill_idle_shown() const {
  return _effect_skill_idle != nullptr && _effect_skill_idle->gameObject()->activeSelf();
}

void Lich::Init() {
  Archer::Init();
  if (_actor_data != nullptr) {
    if (_effect_death == nullptr) _effect_death = _actor_data->FindLinkActorData(kLinkEffectDeath);
    if (_effect_skill_idle == nullptr) {
      if (auto* idle = _actor_data->FindLink<engine::GameObject>(kLinkSkillIdle)) _effect_skill_idle = &idle->transform();
    }
  }
  ShowSkillIdle(false);
}

void Lich::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  Archer::Spawn(field_nav_mesh, pos, cell_position);
  LichGroups::Group* group = Group();
  if (group == nullptr) return;
  // Runs before joining, so that an old leaving note for this same lich cannot remove it again
  // later.
  group->Purge();
  group->members.push_back(this);
  if (group->members.size() > 1) {
    for (Lich* member : group->members) member->ShowSkillIdle(true);
  } else {
    ShowSkillIdle(false);
  }
}

bool Lich::AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) {
  // A share goes straight to the base; without this exit each share would be split again, without
  // end.
  if (is_dispersion) return Archer::AddDamage(attacker, damage, damage_type, true);
  LichGroups::Group* group = Group();
  if (group == nullptr) return Archer::AddDamage(attacker, damage, damage_type, false);
  group->Purge();
  int visible = 0;
  for (const Lich* member : group->members) {
    if (!member->is_invisible()) ++visible;
  }
  // Damage of 300 with three members gives 100 each, or 150 each while one of them is hidden.
  const IntFloat share = visible > 0 ? damage / IntFloat(visible) : damage;
  // Stands when this lich gets no share, for example while it is hidden.
  bool result = is_dead();
  // By index over the members at the split's start, in the order they
  // joined: a share that kills only notes the lich as leaving.
  const size_t count = group->members.size();
  // The count fixed beforehand leaves out a lich that joins during the split, and the size check
  // guards the index if the list shrinks.
  for (size_t i = 0; i < count && i < group->members.size(); ++i) {
    Lich* member = group->members[i];
    if (member->is_invisible()) continue;
    const bool dead = member->AddDamage(attacker, share, damage_type, true);
    if (member == this) result = dead;
  }
  return result;
}

void Lich::DisableEffect_SkillIdle() {
  LichGroups::Group* group = Group();
  if (group != nullptr) {
    // Presentation: liches that left earlier but wait for the next purge do
    // not count, so the last one left behind never shows the link alone.
    size_t staying = 0;
    for (const Lich* member : group->members) {
      const bool left = std::find(group->leaving.begin(), group->leaving.end(), member) != group->leaving.end();
      if (member != this && !left) ++staying;
    }
    // Of three liches, one leaving keeps two auras lit; of two, the one left goes dark as well.
    if (staying <= 1) {
      for (Lich* member : group->members) member->ShowSkillIdle(false);
    }
  }
  ShowSkillIdle(false);
}

void Lich::Start_Dead(BaseActor* attacker) {
  Archer::Start_Dead(attacker);
  if (LichGroups::Group* group = Group()) group->NoteLeaving(this, true);
  if (_effect_death != nullptr) Effect_Single::Spawn(_effect_death, VisualPosition(), nullptr);
  DisableEffect_SkillIdle();
}

void Lich::Process_Dead() {
  if (FrameTime::frame < state_end_frame) return;
  CancelState();
  // Queued: the field removes it after this step's actors.
  if (Field* field = Field::instance()) field->RemoveActor(this);
}

void Lich::EndCommand_Return() {
  Archer::EndCommand_Return();
  // A repeated note does no harm here, since a purge finds the lich only once.
  if (LichGroups::Group* group = Group()) group->NoteLeaving(this, false);
  DisableEffect_SkillIdle();
}

void Lich::Despawn() {
  Archer::Despawn();
  // A lich that died and is still noted is not noted twice.
  if (LichGroups::Group* group = Group()) group->NoteLeaving(this, true);
}
