#include "foundation/random/SharedRandom.h"

#include "foundation/random/LockedRandom.h"

namespace SharedRandom {
namespace {

LockedRandom& TheSource() {
  static LockedRandom source;
  return source;
}

}  // namespace

float Value() { return TheSource().Value(); }

float Range(float min, float max) { return TheSource().Range(min, max); }

int Range(int min, int max) { return TheSource().Range(min, max); }

void Seed(uint32_t seed) { TheSource().Seed(seed); }

}  // namespace SharedRandom
