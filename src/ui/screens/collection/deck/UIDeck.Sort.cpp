// The collection's order. Each step decides only when it says so; else the
// next one applies. Steps that look at a kind of card test both cards, so
// the order is the same whichever card is asked first (a sort needs that);
// two cards of different kinds that the kind steps leave open go by kind
// after their rarity, so the kinds' own rules never meet the id.
#include "refdata/actors/RefActor.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "userdata/cards/CardItem.h"

namespace {

constexpr int32_t kTypeBuilding = 1;
constexpr int32_t kTypeUnit = 2;
constexpr int32_t kTypeHero = 3;
constexpr int32_t kTypeSpell = 4;
constexpr int32_t kTypeArtifact = 6;
constexpr uint8_t kLocked = 2;
constexpr uint8_t kComingSoon = 3;
constexpr uint8_t kEarlyAccess = 4;

// -1 when only a passes, 1 when only b does, 0 otherwise.
int FirstWhere(bool a, bool b) { return a == b ? 0 : (a ? -1 : 1); }
template <class T>
int Lower(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int32_t UnlockLeague(const CardItem& c, const RefActor& row) {
  return UIDeck::Actor_Early_Access(c.ref_id) ? UIDeck::early_access_unlock_level() : row.unlock_league_ref_id;
}

int ByState(uint8_t sa, uint8_t sb) {
  if (sa == sb) return 0;
  if (int d = -FirstWhere(sa == kComingSoon, sb == kComingSoon)) return d;
  if (int d = -FirstWhere(sa == kLocked, sb == kLocked)) return d;
  return -FirstWhere(sa == kEarlyAccess, sb == kEarlyAccess);
}

int ByKind(const RefActor& a, const RefActor& b) {
  if (a.type != b.type) return 0;
  if (a.type == kTypeUnit || a.type == kTypeHero) {
    if (int d = FirstWhere(!a.is_air_unit, !b.is_air_unit)) return d;
    if (a.type == kTypeHero) {
      if (int d = Lower(a.sort_index(), b.sort_index())) return d;
      return Lower(a.unlock_league_ref_id, b.unlock_league_ref_id);
    }
    return FirstWhere(a.attack_range <= IntFloat(0), b.attack_range <= IntFloat(0));
  }
  if (a.type == kTypeSpell) {
    const bool fa = a.training_cost <= 0;
    const bool fb = b.training_cost <= 0;
    if (int d = FirstWhere(fa, fb)) return d;
    if (fa && fb) return -Lower(a.hit_time, b.hit_time);
  }
  return 0;
}

}  // namespace

int UIDeck::CompareCard(const CardItem& a, const CardItem& b) { return CompareCard(a, a.ref_data(), b, b.ref_data()); }

int UIDeck::CompareCard(const CardItem& a, const RefActor* ra, const CardItem& b, const RefActor* rb) {
  if (a.ref_id == b.ref_id) return 0;
  if (int d = FirstWhere(a.book_mark, b.book_mark)) return d;
  if (int d = ByState(a.card_state, b.card_state)) return d;
  if (ra == nullptr || rb == nullptr) return Lower(a.ref_id, b.ref_id);
  const bool locked_a = a.card_state == kLocked;
  const bool locked_b = b.card_state == kLocked;
  if (locked_a && locked_b) {
    if (int d = Lower(UnlockLeague(a, *ra), UnlockLeague(b, *rb))) return d;
  } else if (!locked_a && !locked_b) {
    if (int d = -FirstWhere(ra->type == kTypeArtifact, rb->type == kTypeArtifact)) return d;
  }
  if (int d = FirstWhere(a.ref_id < 0, b.ref_id < 0)) return d;
  if (ra->type != rb->type) {
    if (int d = FirstWhere(ra->type == kTypeBuilding, rb->type == kTypeBuilding)) return d;
    if (int d = FirstWhere(ra->type == kTypeUnit, rb->type == kTypeUnit)) return d;
  }
  if (int d = Lower(ra->rarity, rb->rarity)) return d;
  // Cards of two other kinds go by kind here: were they left to the tier and
  // id while cards of one kind go by that kind's own rule first, three cards
  // could each come before the next and the sort would have no order.
  if (ra->type != rb->type) return Lower(ra->type, rb->type);
  if (int d = ByKind(*ra, *rb)) return d;
  if (int d = Lower(ra->tier, rb->tier)) return d;
  if (ra->type == kTypeSpell && rb->type == kTypeSpell) {
    if (int d = Lower(ra->hit_time, rb->hit_time)) return d;
  }
  return Lower(ra->id, rb->id);
}
