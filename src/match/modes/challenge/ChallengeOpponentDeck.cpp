/*
 * Builds the challenge opponent's deck from reference rows in two passes over one table, units
 * first and the boss last. The order matters, because ChallengeStartingSlots gives the opponent's
 * cards the slot of their deck index.
 */
#include "match/modes/challenge/ChallengeOpponentDeck.h"

#include "engine/log/Log.h"
#include "foundation/maths/FloatVector.h"
#include "match/modes/ModeDecks.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/challenge/RefChallengeActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchConfig.h"

namespace ChallengeOpponentDeck {

namespace {

constexpr int32_t kCharacter = 2;
constexpr int32_t kHeroRarity = 5;

// A missing table visits nothing, and a row of another type is passed over.
template <class F>
void ForEachRow(F&& f) {
  const auto* table = RefDataManager::FindRefDataDic<RefChallengeActor>();
  if (table == nullptr) return;
  for (const auto& [id, row] : *table) {
    if (const auto* r = dynamic_cast<const RefChallengeActor*>(row.get())) f(*r);
  }
}

}  // namespace

// The callback is asked only about character rows of league 99, but it must not be empty: calling
// an empty std::function throws.
std::vector<BattleCardItem> Build(int32_t g, const std::function<bool(int32_t)>& is_early_access) {
  const int32_t hero =
      floatvector_detail::TruncToInt32(RefMatchConfig::GetValue(Const::MatchConfig_TutorialBattle1_NpcHero));
  std::vector<BattleCardItem> deck;
  deck.push_back(ModeDecks::CardAtLevel(hero, kHeroRarity, g));
  deck.emplace_back(Const::ActorID_Mine, 1, 0);
  deck.emplace_back(Const::ActorID_Camp, 1, 0);
  int32_t units = 0;
  ForEachRow([&](const RefChallengeActor& r) {
    // League 0 marks a unit that is not offered. The boss is left out here because the second pass
    // adds it; otherwise it could enter the deck twice.
    if (r.type != kCharacter || r.unlock_league_ref_id == 0 || r.id == Const::ActorID_Challenge_Boss) return;
    if (r.unlock_league_ref_id == kEarlyAccessLeague && !is_early_access(r.id)) return;
    deck.push_back(ModeDecks::CardAtLevel(r.id, r.rarity, g));
    ++units;
  });
  engine::Log("---->> Challenge Mode Unit Card Count : {}", units);
  // A second pass keeps the boss behind the units wherever its row stands in the table.
  ForEachRow([&](const RefChallengeActor& r) {
    if (r.id == Const::ActorID_Challenge_Boss) deck.push_back(ModeDecks::CardAtLevel(r.id, r.rarity, g));
  });
  return deck;
}

std::vector<int32_t> EarlyAccessRows() {
  std::vector<int32_t> ids;
  ForEachRow([&](const RefChallengeActor& r) {
    if (r.type == kCharacter && r.unlock_league_ref_id == kEarlyAccessLeague) ids.push_back(r.id);
  });
  return ids;
}

}  // namespace ChallengeOpponentDeck
