/*
 * Turns a match deck into a sorted list of UnlockEntry values for one tab or for all tiers. Build
 * filters the deck, has AddRandom append the tier's random card where allowed, and sorts with
 * CompareCard, a chain of rules in which each one passes only ties on to the next. The entries
 * point into the caller's deck and into random_rows_, so the deck must stay in place while they
 * are used.
 */
#include "ui/battle/boards/UnlockCardList.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int32_t kBuilding = 1;
constexpr int32_t kUnit = 2;
constexpr int32_t kHero = 3;
constexpr int32_t kSpell = 4;
constexpr int32_t kArtifact = 6;
constexpr int32_t kRandom = 100;

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// One side passes a test: the side given by `pass_first` goes first.
// Both or neither: undecided (0).
int Exactly(bool a, bool b, bool pass_first) {
  if (a == b) return 0;
  return a == pass_first ? -1 : 1;
}

template <typename T>
int Lower(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int ByKind(const RefActor& a, const RefActor& b) {
  if (a.type == kUnit || a.type == kHero) {
    if (int r = Exactly(a.is_air_unit, b.is_air_unit, false)) return r;
    if (a.type == kHero && b.type == kHero) return Lower(a.unlock_league_ref_id, b.unlock_league_ref_id);
    // Between two units that both fly or both stay on the ground, the one with an attack range of
    // 0 or less goes first.
    if (a.type != kHero) return Exactly(a.attack_range <= IntFloat(0), b.attack_range <= IntFloat(0), true);
    return 0;
  }
  if (a.type == kSpell) {
    const bool a_free = a.training_cost < 1;
    const bool b_free = b.training_cost < 1;
    if (int r = Exactly(a_free, b_free, true)) return r;
    // The arguments are swapped on purpose of order: among two spells costing less than 1, the
    // longer hit_time goes first.
    if (a_free && b_free) return Lower(b.hit_time, a.hit_time);
  }
  return 0;
}

int ByType(int32_t a, int32_t b) {
  if (a == b) return 0;
  if (int r = Exactly(a == kBuilding, b == kBuilding, true)) return r;
  // Types other than building and unit tie here, so a hero and a spell are left to the rarity rule
  // that follows.
  return Exactly(a == kUnit, b == kUnit, true);
}

}  // namespace

int CompareCard(const UnlockEntry& a, const UnlockEntry& b) {
  if (a.item.ref_id == b.item.ref_id) return 0;
  if (int r = Exactly(a.book_mark, b.book_mark, true)) return r;
  if (int r = Exactly(a.item.ref_id < 0, b.item.ref_id < 0, true)) return r;
  if (int r = Exactly(a.item.level < 0, b.item.level < 0, false)) return r;
  if (int r = Exactly(a.early_access, b.early_access, false)) return r;
  // An entry with a row goes before one without, and two without tie. Returning here keeps the
  // references below from binding to null.
  if (a.row == nullptr || b.row == nullptr) return Exactly(a.row != nullptr, b.row != nullptr, true);
  const RefActor& ra = *a.row;
  const RefActor& rb = *b.row;
  if (int r = Exactly(ra.type == kArtifact, rb.type == kArtifact, false)) return r;
  if (int r = ByType(ra.type, rb.type)) return r;
  if (int r = Lower(ra.rarity, rb.rarity)) return r;
  if (int r = ByKind(ra, rb)) return r;
  if (int r = Lower(ra.tier, rb.tier)) return r;
  if (ra.type == kSpell) {
    // Two free spells get here only with equal hit times, since ByKind has already ordered the
    // rest; for two paid spells the shorter time goes first.
    if (int r = Lower(ra.hit_time, rb.hit_time)) return r;
  }
  return Lower(ra.id, rb.id);
}

std::vector<int32_t> ParseBookmarks(std::string_view joined) {
  std::vector<int32_t> ids;
  while (!joined.empty()) {
    const size_t end = std::min(joined.find(':'), joined.size());
    const std::string_view part = joined.substr(0, end);
    int32_t id = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
    // The whole part must be a number that fits: "12x:5" gives only 5, because parsing stops at
    // the x.
    if (!part.empty() && ec == std::errc() && ptr == part.data() + part.size()) ids.push_back(id);
    // The last part has no colon after it, so end + 1 would pass the end of the text; the cap
    // keeps remove_prefix within its allowed range.
    joined.remove_prefix(std::min(end + 1, joined.size()));
  }
  return ids;
}

const std::vector<UnlockEntry>& UnlockCardList::Build(const std::vector<BattleCardItem>& deck, const Query& query) {
  entries_.clear();
  bool duplicate_check = false;
  for (const BattleCardItem& card : deck) {
    const bool early = query.early_access && query.early_access(card.ref_id);
    // The flag stays set until a card is added. With 7 in early access, a deck of 9, 9, 7, 7 lists
    // both 9s but only one 7: the second 7 sets the flag and is found in the list.
    duplicate_check = duplicate_check || early;
    const RefActor* row = card.ref_data();
    if (row == nullptr || row->tier == 0 || card.is_builtin()) continue;
    if (query.tab != 0 && row->tier != query.tab) continue;
    const bool listed = std::any_of(entries_.begin(), entries_.end(),
                                    [&](const UnlockEntry& e) { return e.item.ref_id == card.ref_id; });
    if (duplicate_check && listed) continue;
    duplicate_check = false;
    entries_.push_back({card, &card, row, Contains(query.bookmarks, card.ref_id), early});
  }
  // Tab 0 gets no random card, and the range also keeps AddRandom's index tab - 1 within its three
  // rows.
  if (query.tab >= 1 && query.tab <= 3 && query.random_allowed) AddRandom(query);
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const UnlockEntry& a, const UnlockEntry& b) { return CompareCard(a, b) < 0; });
  return entries_;
}

void UnlockCardList::AddRandom(const Query& query) {
  // Each tier has its own row in the object, so the entry's pointer stays valid after this method
  // returns. Tab 2 uses index 1 and gets id -11; the negative id is what makes is_random() true.
  RefActor& row = random_rows_[static_cast<size_t>(query.tab - 1)];
  row = RefActor{};
  row.id = RandomCardId(query.tab);
  row.type = kRandom;
  row.rarity = 1;
  row.tier = query.tab;
  row.icon = "icon_card_random";
  row.unlock_cost = query.random_cost;
  row.unlock_time = query.random_time;
  entries_.push_back({BattleCardItem(row.id, -1, 0), nullptr, &row, Contains(query.bookmarks, row.id), false});
}
