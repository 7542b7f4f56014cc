// The castle's touches: press to select, release to act.

#include "field/castle/CastleCrowd.h"
#include "foundation/rvo/RVOMath.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"

void CastleCrowd::Press(int member_id, RVO::Vector2 pos) {
  const CastleMember* member = Find(member_id);
  // 0 stands for no pressed member, so a press on an unknown id also drops an earlier press.
  _touch_down_member = member != nullptr ? member_id : 0;
  _touch_down_pos = pos;
  if (member != nullptr && _hooks.select) _hooks.select(*member, true);
}

CastleRelease CastleCrowd::Release(RVO::Vector2 pos, bool over_ui) {
  const CastleMember* found = Find(_touch_down_member);
  _touch_down_member = 0;
  if (found == nullptr) return CastleRelease::Nothing;
  // A copy, since a hook may remove the member from the list and leave the pointer dangling.
  const CastleMember member = *found;
  CastleRelease done = CastleRelease::Nothing;
  if (!over_ui) {
    const int32_t id = member.ref_actor->id;
    const bool special = id == Const::ActorID_GoblinMarket || id == Const::ActorID_Soldier;
    // A move of exactly kDragDistance still counts as a tap. Dragging either special actor only
    // deselects it.
    if (RVO::RVOMath::abs(pos - _touch_down_pos) > IntFloat(kDragDistance)) {
      if (!special) {
        if (_hooks.walk_to) _hooks.walk_to(member, pos);
        done = CastleRelease::Walk;
      }
    } else if (id == Const::ActorID_Soldier) {
      if (_hooks.open_bot_training) _hooks.open_bot_training();
      done = CastleRelease::BotTraining;
    } else if (id != Const::ActorID_GoblinMarket && member.ref_actor->type == CastleRoster::kTypeHero) {
      if (_hooks.show_attack) _hooks.show_attack(member);
      done = CastleRelease::ShowAttack;
    }
  }
  // Reached over the interface as well, so a release ends the selection whenever the pressed
  // member is still there.
  if (_hooks.select) _hooks.select(member, false);
  return done;
}
