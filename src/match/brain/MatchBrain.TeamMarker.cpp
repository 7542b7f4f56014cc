/*
 * Picks the marker colour by side: blue for my team, red otherwise.
 */
#include "match/brain/MatchBrain.h"
#include "refdata/constants/GameConstMatch.h"

engine::Color MatchBrain::getTeamMarkerColor() const {
  return isMyTeam() ? GameConst::Team3v3::TeamColor::blue : GameConst::Team3v3::TeamColor::red;
}
