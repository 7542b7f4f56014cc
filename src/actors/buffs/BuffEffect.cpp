/*
 * Runs one effect on timers measured by its manager's clock. Setup starts it with one timer,
 * ResetDuration restarts or adds an attacker's timer, and doStep ends it once none is left.
 * Attackers are kept as ids and looked up in the field at each call.
 */
#include "actors/buffs/BuffEffect.h"

#include "actors/BaseActor.h"
#include "actors/buffs/BuffManager.h"
#include "field/Field.h"
#include "foundation/rvo/RVOMath.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"

void BuffEffect::Setup(BuffManager* owner, BaseActor* owner_actor, int attacker_team_type, int attacker_id, int id,
                       int type, int duration, IntFloat param1, IntFloat param2) {
  _owner_actor = owner_actor;
  _attacker_team_type = attacker_team_type;
  _id = id;
  _type = type;
  _param1 = param1;
  _param2 = param2;
  _look_dir_set = false;
  _list_buff_info.clear();
  // Bound before the first timer, whose end is the clock's step plus duration: 30 frames set at
  // step 100 end at step 130.
  _list_buff_info.Bind(owner != nullptr ? &owner->clock() : nullptr);
  _list_buff_info.emplace_back(attacker_id, duration);
  _key = MakeKey(id, type);
  // Last, so an override finds the fields, key and first timer in place.
  StartBuffEffect();
}

bool BuffEffect::doStep() {
  _list_buff_info.DropEnded();
  if (!_list_buff_info.empty()) return false;
  EndBuffEffect();
  return true;
}

void BuffEffect::ResetDuration(int duration, int attacker_id, IntFloat p1, IntFloat p2) {
  _param1 = p1;
  _param2 = p2;
  // An attacker already listed keeps its place and gets a new end, not a second timer.
  if (!_list_buff_info.Restart(attacker_id, duration)) _list_buff_info.emplace_back(attacker_id, duration);
}

void BuffEffect::EndBuffEffect() {
  if (_type == Const::BuffType_Provocation && _owner_actor != nullptr) {
    const RefActor* ref = _owner_actor->ref_data();
    const int ai_type = ref != nullptr ? ref->ai_type : 0;
    if (ai_type == Const::AIType_BuildingFirst || ai_type == Const::AIType_CastleFirst) {
      _owner_actor->releaseAttackTarget();
    }
  }
  _list_buff_info.clear();
}

void BuffEffect::SetDir(RVO::Vector2 look_pos) {
  if (_owner_actor == nullptr) return;
  _look_dir = RVO::RVOMath::normalize(look_pos - _owner_actor->Position());
  _look_dir_set = true;
}

BaseActor* BuffEffect::attacker() const {
  if (_list_buff_info.empty() || Field::instance() == nullptr) return nullptr;
  return Field::instance()->FindActor(_attacker_team_type, _list_buff_info.front().attacker_id());
}

void BuffEffect::list_attacker(std::vector<BaseActor*>& list) const {
  if (Field::instance() == nullptr) return;
  // Follows timer order, which matters: BuffManager::getEffectMapAttacker tests only the first
  // actor against its ref id.
  for (const BuffeffectInfo& info : _list_buff_info) {
    if (BaseActor* a = Field::instance()->FindActor(_attacker_team_type, info.attacker_id())) list.push_back(a);
  }
}
