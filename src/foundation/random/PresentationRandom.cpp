/*
 * Forwards every call to one LockedRandom, built on first use and reachable only here, so its
 * draws advance no other generator.
 */
#include "foundation/random/PresentationRandom.h"

#include "foundation/random/LockedRandom.h"

namespace PresentationRandom {
namespace {

LockedRandom& TheSource() {
  static LockedRandom source;
  return source;
}

}  // namespace

float Value() { return TheSource().Value(); }

float Range(float min, float max) { return TheSource().Range(min, max); }

void Seed(uint32_t seed) { TheSource().Seed(seed); }

}  // namespace PresentationRandom
