/*
 * Three-way comparisons built from a chain of keys, where each key decides only if the ones before
 * it are equal.
 */
#include "ui/screens/stats/season/SeasonRecordOrder.h"

#include <cstdint>

#include "refdata/actors/RefActor.h"

namespace {

// Compares instead of subtracting, so a missing row's INT32_MAX cannot overflow.
int Ascending(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A card without a row sorts after every tier.
int32_t Tier(int32_t card_ref_id) {
  const RefActor* row = RefActor::GetActor(card_ref_id, false);
  return row != nullptr ? row->tier : INT32_MAX;
}

}  // namespace

namespace SeasonRecordOrder {

int CompareHero(const UserSeasonRecordWin& x, const UserSeasonRecordWin& y) {
  // Exactly one -1 settles the order at once; two such entries go on to the wins.
  const bool x_none = x.hero_ref_id == -1, y_none = y.hero_ref_id == -1;
  if (x_none != y_none) return x_none ? -1 : 1;
  if (x.win != y.win) return x.win > y.win ? -1 : 1;
  return Ascending(x.hero_ref_id, y.hero_ref_id);
}

int CompareCard(const UserSeasonRecordCard& x, const UserSeasonRecordCard& y) {
  if (const int tier = Ascending(Tier(x.card_ref_id), Tier(y.card_ref_id)); tier != 0) return tier;
  if (x.use_cnt != y.use_cnt) return x.use_cnt > y.use_cnt ? -1 : 1;
  return Ascending(x.card_ref_id, y.card_ref_id);
}

}  // namespace SeasonRecordOrder
