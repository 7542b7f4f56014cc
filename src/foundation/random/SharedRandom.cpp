/*
 * Sends each call, Seed included, to the calling thread's redirected generator if it has one,
 * otherwise to the process-wide one.
 */
#include "foundation/random/SharedRandom.h"

#include "foundation/random/LockedRandom.h"

namespace SharedRandom {
namespace {

thread_local LockedRandom* redirected = nullptr;

LockedRandom& TheSource() {
  static LockedRandom source;
  return redirected != nullptr ? *redirected : source;
}

}  // namespace

float Value() { return TheSource().Value(); }

float Range(float min, float max) { return TheSource().Range(min, max); }

int Range(int min, int max) { return TheSource().Range(min, max); }

void Seed(uint32_t seed) { TheSource().Seed(seed); }

// Keeping the previous pointer lets redirects nest. They must end in reverse order on the same
// thread, and source must outlive them.
Redirect::Redirect(LockedRandom& source) : previous_(redirected) { redirected = &source; }

Redirect::~Redirect() { redirected = previous_; }

}  // namespace SharedRandom
