/*
 * Finds the side behind an attacker and chains the open scopes through one shared pointer.
 */
#include "actors/HitCredit.h"

#include "actors/BaseActor.h"

namespace {

// The innermost open scope; none between landings.
const HitCredit* g_open = nullptr;

}  // namespace

HitCredit HitCredit::Of(const BaseActor* attacker) {
  if (attacker == nullptr) return {};
  return {attacker->owner_brain(), attacker->is_not_owner()};
}

// Only the address is kept, so `credit` must outlive the scope.
HitCredit::Scope::Scope(const HitCredit& credit) : outer_(g_open) { g_open = &credit; }

HitCredit::Scope::~Scope() { g_open = outer_; }

const HitCredit* HitCredit::Scope::current() { return g_open; }
