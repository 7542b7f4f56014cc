// Quest progress from one queued event, by the quest's type (c1..c5 are the
// quest row's conditions). An event whose reference actor does not exist
// gives nothing.

#include <algorithm>

#include "actors/buildings/Mine.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/progress/PerformQuest.h"
#include "match/progress/QuestRules.h"
#include "match/session/MatchManager.h"
#include "net/wire/SyncConst.h"
#include "refdata/actors/RefActor.h"
#include "refdata/quests/RefQuest.h"
#include "userdata/quests/UserQuest.h"
#include "userdata/UserDataManager.h"

namespace {

using P = PerformQuest;
constexpr int32_t kTypeStructure = 1;
constexpr int32_t kTypeHero = 3;
constexpr int32_t kTypeSpell = 4;
// A spell card that the type 5 rule for spells leaves out.
constexpr int32_t kSeerSpell = 407;
constexpr int32_t kMineBuilding = 3;
constexpr int32_t kPopulationBuilding = 5;
constexpr int32_t kGroupTutorialQuests = 4;

const RefActor* Actor(int32_t ref_id) { return RefActor::GetActor(ref_id, false); }

bool IsEnd(int32_t type) { return type == P::MatchEnd || type == P::MatchEnd_Training || type == P::MatchEnd_SingleMode; }

const MatchBrain* Local() {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr ? match->player() : nullptr;
}

// Gives 0 when there is no match.
int64_t CurrentMatchId() { return MatchManager::instance() != nullptr ? MatchManager::instance()->match_id() : 0; }

// Reads the deck of the match running at the time of the pass, while `hero_card` in the match end
// facts was copied when the event was posted. Gives 0 when there is no local player or no hero in
// the deck.
int32_t LocalHeroCard() {
  const MatchBrain* local = Local();
  if (local == nullptr) return 0;
  for (const BattleCardItem& card : local->deck_list()) {
    const RefActor* row = Actor(card.ref_id);
    if (row != nullptr && row->type == kTypeHero) return card.ref_id;
  }
  return 0;
}

// All conditions must hold together. A 0 in cond2 to cond5 switches that test off, while cond1 is
// a minimum that 0 meets with any number of unlocks.
bool WinWithCondition(const RefQuest& q, const MatchEndFacts& f) {
  if (!f.has_member || f.unlocked_count < q.cond1) return false;
  // A cond2 of -1 asks for a randomly chosen hero; other non-zero values name the hero card
  // itself.
  if (q.cond2 != 0 && !((q.cond2 == -1 && f.random_hero) || (q.cond2 != -1 && f.hero_card == q.cond2))) return false;
  if (q.cond3 != 0 && f.tier > q.cond3) return false;
  // cond4 is the ceiling and cond5 the floor for the highest unlocked tier. With both at 2, a
  // highest tier of 3 fails the first test and 1 fails the second, so only 2 passes.
  if ((q.cond4 != 0 && f.max_unlocked_tier > q.cond4) || (q.cond5 != 0 && f.max_unlocked_tier < q.cond5)) return false;
  return true;
}

// Type 5, by the first condition that is set.
int32_t UnlockOrSpawn(const RefQuest& q, const PerformQuestRecord& e) {
  if (q.cond1 != 0) {
    if (e.type != P::PlayEvent || e.play_type != SyncConst::Event_AddDeckItem) return 0;
    const MatchBrain* local = Local();
    // The slot is the parameter without its last digit: 37 means slot 3. The bounds test below is
    // needed because the deck is read at the pass, not when the input was posted.
    const int32_t index = e.play_param_i / 10;
    if (local == nullptr || index < 0 || static_cast<size_t>(index) >= local->deck_list().size()) return 0;
    const RefActor* row = Actor(local->deck_list()[static_cast<size_t>(index)].ref_id);
    // A cond1 of 4 accepts a card of any tier; other values must equal the card's tier.
    return row != nullptr && (row->tier == q.cond1 || q.cond1 == 4) ? 1 : 0;
  }
  // For these two events `param_i` is the reference id of what was built, so other events must not
  // reach the lookup with it.
  const bool built = e.type == P::ConstructBuilding || e.type == P::UnitBuild;
  if (q.cond2 != 0) {
    const RefActor* row = built ? Actor(e.param_i) : nullptr;
    return row != nullptr && row->tier == q.cond2 ? 1 : 0;
  }
  // Each value of cond3 goes with one kind of event, and a mismatch gives 0. With cond3 at 4, for
  // example, an air unit counts on UnitBuild, but a ConstructBuilding event falls through to the
  // final return.
  switch (q.cond3) {
    case 1: case 2: case 4: case 7: {
      const RefActor* row = built ? Actor(e.param_i) : nullptr;
      if (row == nullptr) return 0;
      if (e.type == P::UnitBuild && q.cond3 == 4) return row->is_air_unit ? 1 : 0;
      if (e.type == P::UnitBuild && q.cond3 == 2) return row->type == kTypeSpell && row->id != kSeerSpell ? 1 : 0;
      if (e.type == P::ConstructBuilding && q.cond3 == 7) return row->type == kTypeStructure && row->id == 5 ? 1 : 0;
      // Structures other than ids 3 and 5, which are the mine and the population building; cond3
      // at 7 counts id 5 instead.
      if (e.type == P::ConstructBuilding && q.cond3 == 1) {
        return row->type == kTypeStructure && row->id != 3 && row->id != 5 ? 1 : 0;
      }
      return 0;
    }
    case 3: case 6:
      if (e.type != P::PlayEvent || e.play_type != SyncConst::Event_ControlHero) return 0;
      // Only two parameters of the hero input count: 0 for cond3 at 6, and 2 for cond3 at 3.
      return (q.cond3 == 6 && e.play_param_i == 0) || (q.cond3 == 3 && e.play_param_i == 2) ? 1 : 0;
    case 5:
      if (e.type != P::PlayEvent || e.play_type != SyncConst::Event_SpawnActor) return 0;
      // The hero's card id is the parameter without its last digit, so 1234 stands for card 123.
      return e.play_param_i / 10 == LocalHeroCard() ? 1 : 0;
    default:
      return 0;
  }
}

// Type 6, a mine built.
int32_t DominateMine(const RefQuest& q, const PerformQuestRecord& e) {
  if (e.type != P::ConstructBuilding) return 0;
  const Mine* mine = nullptr;
  // The record holds only id and team, so the actor is looked up now and may have left the field
  // since the event was posted. A null actor stays null through the cast.
  if (e.actor_id != 0) {
    const Field* field = Field::instance();
    const BaseActor* actor = field != nullptr ? field->FindActor(e.actor_team_type, e.actor_id) : nullptr;
    if (actor == nullptr) engine::LogWarning("can't find actor : id{0} team_type:{1}", e.actor_id, e.actor_team_type);
    mine = dynamic_cast<const Mine*>(actor);
  }
  if (e.param_i != kMineBuilding) return 0;
  // This condition takes any mine, so it is answered before the null test and counts even when the
  // mine is already gone.
  if (q.cond1 == 3) return 1;
  if (mine == nullptr) {
    engine::LogWarning("mine was gone!");
    return 0;
  }
  return (q.cond1 == 1 && !mine->is_enchanced()) || (q.cond1 == 2 && mine->is_enchanced()) ? 1 : 0;
}

// Types 15 and 16: at most once per match.
void OncePerMatch(UserQuest& quest, const RefQuest& q, const PerformQuestRecord& e, int32_t building) {
  if (e.type != P::BuildingActivated || e.param_i != building) return;
  const int64_t match_id = CurrentMatchId();
  const MatchBrain* local = Local();
  // The quest remembers the match that last gave it progress, and a second activation in the same
  // match stops here.
  if (local == nullptr || quest.last_issued_match_id() == match_id) return;
  int32_t have = 0;
  if (building == kMineBuilding) {
    // Both counts go into one total: 2 and 1 together meet a cond1 of 3.
    have = local->mine_count() + local->enchanced_mine_count();
  } else if (const MatchCardDeck* deck = local->card_deck()) {
    have = static_cast<int>(deck->population_max());
  }
  // Returning before the match id is stored keeps the match open: an activation that falls short
  // now can still be followed by one that reaches cond1.
  if (have < q.cond1) return;
  quest.AddProgress(1);
  quest.last_issued_match_id(match_id);
}

}  // namespace

namespace QuestRules {

// Called for one quest and one event at a time; an event that doesn't fit the quest's type leaves
// the quest as it is. Most rules yield an amount for `add`, while types 15, 16 and 17 write to the
// quest themselves.
void Apply(UserQuest& quest, const PerformQuestRecord& e) {
  const RefQuest* q = quest.ref_data();
  if (q == nullptr) return;
  const MatchEndFacts& f = e.end;
  // Rules return 0 for "nothing happened", and this keeps such events from touching the quest.
  auto add = [&quest](int32_t n) {
    if (n != 0) quest.AddProgress(n);
  };
  switch (q->type) {
    case 1:
      // The id test also guards the index, since `scores` has just two slots and the id is -1
      // without a local player.
      if (e.type == P::MatchEnd && (f.member_id == 0 || f.member_id == 1)) {
        const auto& score = f.scores[static_cast<size_t>(f.member_id)];
        // Integer division drops the rest: a score of 57 adds 5, and a score of 9 adds nothing.
        if (score) add(*score / 10);
      }
      return;
    case 2: {
      const int32_t t = f.log_match_type;
      // All three kinds of match end count here, unlike types 1, 4 and 11, which take MatchEnd
      // alone. A cond1 of -1 accepts every match type, and 10 also accepts the types 1, 2 and 12.
      if (IsEnd(e.type) && f.win && (q->cond1 == -1 || q->cond1 == t || (q->cond1 == 10 && (t == 1 || t == 2 || t == 12)))) add(1);
      return;
    }
    case 3: if (e.type == P::DestroyBuilding && e.param_i == q->cond1) add(1); return;
    case 4: if (e.type == P::MatchEnd && f.win && WinWithCondition(*q, f)) add(1); return;
    case 5: add(UnlockOrSpawn(*q, e)); return;
    case 6: add(DominateMine(*q, e)); return;
    case 7: if (e.type == P::UnitBuild && e.param_i == q->cond1) add(1); return;
    case 8: if (e.type == P::ConstructBuilding && e.param_i == q->cond1) add(1); return;
    case 9: if (e.type == P::UpgradeTownHall) add(1); return;
    case 10:
      // Completed quests of type 10 are left out, so a quest of this type is not advanced by the
      // completion of its own kind.
      if (e.type == P::CompleteQuest && e.ref_quest != nullptr && e.ref_quest->type != 10 &&
          e.ref_quest->group_id == kGroupTutorialQuests && q->cond1 == 0) {
        add(1);
      }
      return;
    case 11:
      // -1 is the record's default for no tutorial step, and it is ruled out before the comparison
      // so that it can't match a cond1 of -1.
      if (e.type == P::MatchEnd && f.win && e.tutorial_step != -1 && e.tutorial_step == q->cond1) add(1);
      return;
    case 12: if (e.type == P::WatchReplay) add(1); return;
    case 13: if (e.type == P::LevelUpCard) add(1); return;
    // The event's parameter is the amount, so one event can add more than 1.
    case 14: if (e.type == P::BuyCard_RoadShop) add(e.param_i); return;
    case 15: OncePerMatch(quest, *q, e, kMineBuilding); return;
    case 16: OncePerMatch(quest, *q, e, kPopulationBuilding); return;
    case 17:
      if (e.type == P::UpdateSingleMode && UserDataManager::is_instance_created()) {
        int32_t clear = 0, stars = 0;
        UserDataManager::instance().single_mode_data_manager().GetSinlgeModeClearCount(clear, stars);
        // Sets the total instead of adding to it, so repeated events do no harm: a clear count of
        // 7 seen twice leaves 7, not 14.
        quest.SetProgress(clear);
      }
      return;
    default:
      return;
  }
}

}  // namespace QuestRules
