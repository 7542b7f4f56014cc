/*
 * Draws between two fixed-point bounds by way of float, then converts back.
 */
#include "foundation/rvo/RVOMath.h"

#include "foundation/random/SharedRandom.h"

namespace RVO {

IntFloat RVOMath::RandomRange(IntFloat a, IntFloat b) {
  return IntFloat(SharedRandom::Range(static_cast<float>(a), static_cast<float>(b)));
}

}  // namespace RVO
