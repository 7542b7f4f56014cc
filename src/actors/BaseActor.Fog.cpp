/*
 * Recomputes an actor's fog reveal data at every request, from its position and sight range.
 */
#include "actors/BaseActor.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"

const MatchFog_Reveal& BaseActor::fog_reveal_data() {
  UpdateFogRevealData(_fog_reveal_data);
  return _fog_reveal_data;
}

void BaseActor::UpdateFogRevealData(MatchFog_Reveal& data) const {
  MatchManager* m = MatchManager::instance();
  const IntFloat sight = _ref_data != nullptr ? _ref_data->sight_range : IntFloat::zero;
  // Without a match the bound is zero; without reference data the sight is zero.
  data.bound = m != nullptr ? m->match_fog().makeBound(Position(), sight) : IntVector4::zero;
  data.check_obstacle_visible = !is_air_unit();
}
