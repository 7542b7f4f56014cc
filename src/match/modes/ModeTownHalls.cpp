/*
 * Places both members' town halls from configured and constant positions and raises them to tier
 * 3. SpawnBoth picks the cells and the spawning order, and SpawnAt does the work for one member,
 * skipping a null brain.
 */
#include "match/modes/ModeTownHalls.h"

#include "actors/buildings/TownHall.h"
#include "foundation/maths/FloatVector.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

namespace ModeTownHalls {

namespace {

void SpawnAt(MatchBrain* brain, IntVector2 cell, bool is_player) {
  if (brain == nullptr) return;
  brain->SpawnTownHall(cell);
  // The hall exists only after SpawnTownHall; if the brain then holds no TownHall, the tier and
  // sight range are left alone.
  if (auto* hall = dynamic_cast<TownHall*>(brain->town_hall_actor())) {
    hall->SetTierForce(3);
    hall->SetCastleSightRange(RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Chellenge_Castle_SightRange));
  }
  if (is_player && brain->hero() != nullptr) brain->hero()->ResetHp();
}

}  // namespace

IntVector2 PlayerCell() {
  // Truncation drops the fraction, so a configured 12.7 gives cell 12.
  return IntVector2(
      floatvector_detail::TruncToInt32(RefMatchConfig::GetValue(Const::MatchConfig_Chellenge_Castle_Deploy_x)),
      floatvector_detail::TruncToInt32(RefMatchConfig::GetValue(Const::MatchConfig_Chellenge_Castle_Deploy_y)));
}

void SpawnBoth(MatchBrain* player, MatchBrain* opponent, bool mirror) {
  // Mirroring gives the opponent position 0 instead of 1 and spawns it first; the player's cell is
  // the same either way.
  if (mirror) {
    SpawnAt(opponent, Const::Townhall_Position[0], false);
    SpawnAt(player, PlayerCell(), true);
  } else {
    SpawnAt(player, PlayerCell(), true);
    SpawnAt(opponent, Const::Townhall_Position[1], false);
  }
}

}  // namespace ModeTownHalls
