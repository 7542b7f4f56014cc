/*
 * Prepares actor rows after a load and answers look-ups for single actors, spells and heroes.
 * PostLink cleans one row's text; PostLink_Static then works over the whole table, linking card
 * picks, collecting spells and numbering the heroes. GetHeroList sorts by those numbers, so its
 * default order depends on that step. Challenge mode asks RefChallengeActor first, for single
 * actors and for the spell list.
 */
#include "refdata/actors/RefActor.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/bots/RefAiCardPick.h"
#include "refdata/challenge/RefChallengeActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"

namespace {

constexpr int32_t kTypeHero = 3;
constexpr int32_t kTypeSpell = 4;
// Cards of this league or later are not offered to players.
constexpr int32_t kFirstHiddenLeague = 99;

// Within a league the three starting heroes lead, in this order.
int32_t HeroRank(int32_t id) {
  switch (id) {
    case Const::ActorID_Hero_Zuzi: return 0;
    case Const::ActorID_Hero_Dereze: return 1;
    case Const::ActorID_Hero_Zoro: return 2;
    default: return 3;
  }
}

// Orders by unlock league, then starting-hero rank, then id. Rank counts only inside a league: a
// starting hero of league 2 still comes after any hero of league 1.
bool HeroOrderLess(const RefActor* a, const RefActor* b) {
  if (a->unlock_league_ref_id != b->unlock_league_ref_id) {
    return a->unlock_league_ref_id < b->unlock_league_ref_id;
  }
  int32_t ra = HeroRank(a->id);
  int32_t rb = HeroRank(b->id);
  if (ra != rb) return ra < rb;
  return a->id < b->id;
}

// Searches on from the cut, so a match formed by joining the text around a cut stays. The text to
// remove must not be empty, or the loop would never end.
void RemoveAll(std::string& text, std::string_view what) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
}

}  // namespace

std::vector<const RefActor*> RefActor::_list_spell;
std::vector<std::shared_ptr<const RefActor>> RefActor::_list_spell_rows;

const RecordType& RefActor::Type() {
  static const RecordType type = RecordType::Of<RefActor>("RefActor", Fields<RefActor>());
  return type;
}

// Cuts the prefix wherever it occurs: "Actor/Knight" becomes "Knight".
void RefActor::PostLink() { RemoveAll(actor_data, "Actor/"); }

void RefActor::PostLink_Static() {
  _list_spell.clear();
  _list_spell_rows.clear();
  std::vector<RefActor*> heroes;
  RefRows::ForEachShared<RefActor>([&heroes](std::shared_ptr<RefActor> shared) {
    RefActor& row = *shared;
    // Done before the league test, so hidden rows are kept alive and get their card-pick link too.
    _list_spell_rows.push_back(shared);
    // Null when the card-pick table isn't loaded or has no such row, so that table has to be in
    // place before this step.
    row._ref_ai_card_pick = RefRows::ProbeShared<RefAiCardPick>(row.id);
    // Hidden heroes leave here unnumbered and keep the sort index they had, 99 by default.
    if (row.unlock_league_ref_id >= kFirstHiddenLeague) return;
    if (row.type == kTypeHero) heroes.push_back(&row);
    if (row.type == kTypeSpell) _list_spell.push_back(&row);
  });
  std::stable_sort(heroes.begin(), heroes.end(), HeroOrderLess);
  // The position becomes the sort index, starting at 0 with no gaps.
  for (size_t i = 0; i < heroes.size(); ++i) heroes[i]->_sort_index = static_cast<int32_t>(i);
}

const RefActor* RefActor::GetActor(int32_t id, bool challenge_mode) {
  if (challenge_mode) {
    // A missing challenge copy is logged, and the normal row is returned instead.
    if (const RefActor* copy = RefChallengeActor::GetRefactor(id)) return copy;
    engine::LogError("Challenge Data : Actor null!null!null!null!null! id : {}", id);
  }
  return RefDataManager::GetRefData<RefActor>(id);
}

const std::vector<const RefActor*>& RefActor::getSpellList(bool challenge_mode) {
  if (challenge_mode) return RefChallengeActor::getSpellList();
  return _list_spell;
}

std::vector<const RefActor*> RefActor::GetHeroList(bool add_random_hero, bool defalut_sort,
                                                   int32_t check_league_level) {
  // The random-hero entry is a row of its own that no table holds.
  static RefActor random_hero = [] {
    RefActor row;
    row.id = -1;
    // Below every index given out at linking, so the entry stays first after sorting too.
    row._sort_index = -100;
    return row;
  }();
  std::vector<const RefActor*> list;
  if (add_random_hero) list.push_back(&random_hero);
  RefRows::ForEach<RefActor>([&](const RefActor& row) {
    // The limit itself is excluded: 3 lists heroes of league 2 and below. A limit above 99 also
    // lets in hidden heroes.
    if (row.type == kTypeHero && row.unlock_league_ref_id < check_league_level) list.push_back(&row);
  });
  if (defalut_sort) {
    // A stable sort keeps table order among heroes with equal indexes, such as hidden ones at 99.
    std::stable_sort(list.begin(), list.end(),
                     [](const RefActor* a, const RefActor* b) { return a->_sort_index < b->_sort_index; });
  }
  return list;
}
