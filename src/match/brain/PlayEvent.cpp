/*
 * Packs a list of typed values into one event record, raising a bit in `data_mask` for each field
 * it fills.
 */
#include "match/brain/PlayEvent.h"

namespace {

void PutPosition(PlayEvent& e, IntVector2 v) {
  // The mask bit decides, not the stored value, so a first cell of (0, 0) still counts as taken
  // and the next goes to `param_v2`.
  if ((e.data_mask & EventMask_PositionParam) == 0) {
    e.param_v = v;
    e.data_mask |= EventMask_PositionParam;
  } else {
    e.param_v2 = v;
    e.data_mask |= EventMask_Position2Param;
  }
}

}  // namespace

PlayEvent MakePlayEvent(int32_t type, std::initializer_list<PlayEventValue> values) {
  PlayEvent e;
  e.type = type;
  for (const PlayEventValue& value : values) {
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      e.param_i = *i;
      e.data_mask |= EventMask_IntParam;
    } else if (const float* f = std::get_if<float>(&value)) {
      e.param_f = *f;
      e.data_mask |= EventMask_FloatParam;
    } else if (const Vector2f* fv = std::get_if<Vector2f>(&value)) {
      PutPosition(e, IntVector2(*fv));
    } else if (const IntVector2* iv = std::get_if<IntVector2>(&value)) {
      PutPosition(e, *iv);
    }
  }
  return e;
}
