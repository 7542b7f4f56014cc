// Every reading of the match a behaviour graph's condition may take, on one
// position of a real match (the computer on its graphs, seed 3, frame 700,
// both sides fighting): each is worked out here from the sides' state as
// the reading defines it, and the graph's own reading must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "actors/BaseActor.h"
#include "actors/buildings/Mine.h"
#include "actors/buildings/TownHall.h"
#include "ai/brain/MatchBrain_AI.h"
#include "ai/graph/AIManager.h"
#include "ai/graph/AINodeLogic.h"
#include "ai/tactics/construction/AITactic_BuildMine.h"
#include "field/Field.h"
#include "lockstep/LockstepFixture.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchMap.h"

namespace lockstep_test {
namespace {

// The one spell card the readings keep apart: of_type(4) leaves it out of the spell count, and
// spell_cool is asked either for it or for the other spells.
constexpr int32_t kSeerSpell = 407;
// What spell_cool answers when the deck holds no matching spell. It can't be 0, which would read
// as a spell whose cool time is over.
constexpr float kNoSpellCard = 10.0f;

// The sums and counts over one side, as the readings define them.
struct Side {
  // Borrowed from the match, which must outlive this Side. Nothing is cached: each call reads the
  // brain or the field as it stands, so the match must not step while the expected values are
  // gathered.
  const MatchBrain* brain;

  const MatchCardDeck& deck() const { return *brain->card_deck(); }
  const Field::ActorList& team() const { return Field::instance()->GetActorList(brain->team_type()); }
  // Cards still being unlocked count as well as the unlocked ones. Readings 11 and 28 take this
  // sum from 6, so 4 unlocked and 1 unlocking leave 1.
  float reg() const { return static_cast<float>(deck().unlocked_count() + deck().unlocking_count()); }
  float population() const { return static_cast<float>(deck().population()); }
  // Holding a hero card is not enough: only state 1 counts as out, and a side without a hero reads
  // false.
  bool hero_out() const { return brain->hero() != nullptr && brain->hero()->state() == 1; }
  float upgrading() const {
    // The cast gives null both for a missing hall and for an actor of another type, and either
    // then reads as not upgrading.
    const auto* hall = dynamic_cast<const TownHall*>(brain->town_hall_actor());
    return hall != nullptr && hall->is_upgrading() ? 1.0f : 0.0f;
  }
  float returning() const {
    // One returning actor is enough, and an empty team reads 0. For the computer, reading 40 asks
    // the brain's own returning flag first and comes here only when that is off.
    return std::any_of(team().begin(), team().end(), [](const BaseActor* a) { return a->is_returning(); }) ? 1.0f
                                                                                                             : 0.0f;
  }
  // The buildings' population, in fixed point, then as a float once.
  float buildings_population() const {
    // Converting once at the end matters because the test compares floats exactly: rounding each
    // building by itself could end on another last bit. Reading 8 is summed the other way, in
    // tower_population.
    IntFloat sum;
    for (const BaseActor* a : team()) {
      if (a->is_building() && a->ref_data() != nullptr) sum = sum + a->ref_data()->population;
    }
    return static_cast<float>(sum);
  }
  float cards(const std::function<bool(const MatchCard&)>& which) const {
    int n = 0;
    // A deck entry may be null, so it is tested before the predicate runs and the predicates can
    // take a reference. The conditional covers the whole "and" expression, adding 1 or 0.
    for (const auto& c : deck().cards()) n += c != nullptr && which(*c) ? 1 : 0;
    return static_cast<float>(n);
  }
  float of_type(int32_t type) const {
    return cards([type](const MatchCard& c) {
      // The seer exclusion applies to type 4 alone. The type is read from ref_card, while of_tier
      // reads the tier from ref_real_card; the two must not be swapped.
      return c.ref_card() != nullptr && c.ref_card()->type == type && !(type == 4 && c.ref_id() == kSeerSpell);
    });
  }
  float of_tier(int32_t tier) const {
    return cards([tier](const MatchCard& c) { return c.ref_real_card() != nullptr && c.ref_real_card()->tier == tier; });
  }
  float spell_cool(bool seer) const {
    // The first match in deck order decides, not the shortest cool time, so with two ordinary
    // spells the later one is never looked at.
    for (const auto& c : deck().cards()) {
      const auto* s = dynamic_cast<const MatchCard_Spell*>(c.get());
      // Comparing the two booleans serves both questions: with seer true only card 407 passes,
      // with seer false any spell card but 407.
      if (s != nullptr && (c->ref_id() == kSeerSpell) == seer) return static_cast<float>(s->remain_cool_time_second());
    }
    return kNoSpellCard;
  }
  float mines() const {
    auto list = Field::instance()->GetMineList(brain->team_type());
    return list ? static_cast<float>(list->size()) : 0.0f;
  }
};

// Adds nothing of its own, so the values asked of it are those of AINodeLogic itself.
class Readings : public AINodeLogic {};

// Plays to the position, works out the expected values from both sides' state, and only then asks
// the graph for each reading by number. No step is taken in between, so both describe the same
// frame.
TEST(GraphReadingsTest, EveryReadingAgreesWithItsDefinitionOnAPositionOfAMatch) {
  HeadlessMatchOptions o = Options(3, 3000);
  o.ai_graphs = true;
  engine::LogCapture quiet;
  HeadlessMatch m(o, SampleScript());
  while (!m.finished() && m.frame() < 700) m.Step();
  // The loop also ends when the match finishes early, and the readings would then describe some
  // other position.
  ASSERT_FALSE(m.finished()) << "the position is taken while both sides still play";
  auto* ai_brain = dynamic_cast<MatchBrain_AI*>(&m.computer());
  ASSERT_NE(ai_brain, nullptr);
  Readings graph;
  // Ties the readings to the computer's brain, which is why "ai" below is the computer's side and
  // "user" the player's.
  graph.Bind("readings", ai_brain);
  const Side ai{&m.computer()};
  const Side user{&m.player()};
  const AIManager& config = ai_brain->ai_manager();
  // Tiers count from 1 and the array from 0: tier 2 takes values[1]. A tier outside 1 to 3 gives 0
  // instead of indexing past the array.
  auto tier_entry = [](const std::array<float, 3>& values, int32_t tier) {
    return tier >= 1 && tier <= 3 ? values[static_cast<size_t>(tier - 1)] : 0.0f;
  };
  // The hero's share is added only while the hero is out. Both sides use the computer's
  // configuration, each at its own tier; reading 32 is the difference.
  auto hero_population = [&](const Side& s) {
    return s.population() + (s.hero_out() ? tier_entry(config.ai_config_ref_hero_population, s.brain->tier()) : 0.0f);
  };
  // Mine positions on the computer's half that no mine stands on.
  float empty_mines = 0.0f;
  {
    // Holds cells of both teams' mines, since a mine of either side takes the position.
    std::set<std::pair<int, int>> taken;
    for (int team : {0, 1}) {
      if (auto list = Field::instance()->GetMineList(team)) {
        for (const BaseActor* mine : *list) taken.insert({mine->CellPosition().x, mine->CellPosition().y});
      }
    }
    for (const auto& slot : m.match().ref_map()->mines) {
      // The computer's half begins at row 22: a free position at y 22 counts, one at y 21 does
      // not.
      if (slot->y >= 22 && taken.count({slot->x, slot->y}) == 0) empty_mines += 1.0f;
    }
  }
  // Each population becomes a float before it is added, unlike in buildings_population, and the
  // exact comparison of reading 8 depends on that order.
  float tower_population = 0.0f;
  for (const BaseActor* a : ai.team()) {
    if (a->is_building() && a->ref_data() != nullptr) tower_population += static_cast<float>(a->ref_data()->population);
  }
  const MatchCard_Hero* ai_hero = ai.brain->hero();
  // Readings 59 and 60 are not worked out again here: the expected values are this tactic's own
  // answers, so those two check only that the graph passes them on.
  AITactic_BuildMine* mine_tactic = ai_brain->ai_tactic_buildmine();
  // The index is the reading's number, so an entry added or removed in the middle shifts all later
  // ones against the graph.
  const float expected[] = {
      0.0f,                                                            // 0 nothing chosen
      ai.reg(),                                                        // 1
      ai.population(),                                                 // 2
      ai.deck().population_add_hero(),                                 // 3
      ai.deck().population_latent(),                                   // 4
      ai.brain->mana(),                                                // 5
      static_cast<float>(ai.brain->tier()),                            // 6
      ai.upgrading(),                                                  // 7
      tower_population,                                                // 8
      ai.hero_out() ? 1.0f : 0.0f,                                     // 9
      static_cast<float>(ai.brain->mine_count()),                      // 10
      6.0f - ai.reg(),                                                 // 11
      empty_mines,                                                     // 12
      ai_hero->hp_ratio(),                                             // 13
      static_cast<float>(ai_hero->skills()[0]->remain_cool_time_second()),  // 14
      ai.spell_cool(true),                                             // 15
      ai.spell_cool(false),                                            // 16
      ai.deck().have_air_unit() ? 1.0f : 0.0f,                         // 17
      ai.deck().have_air_attack_unit() ? 1.0f : 0.0f,                  // 18
      user.reg(),                                                      // 19
      user.population(),                                               // 20
      user.deck().population_add_hero(),                               // 21
      user.deck().population_latent(),                                 // 22
      user.brain->mana(),                                              // 23
      static_cast<float>(user.brain->tier()),                          // 24
      user.upgrading(),                                                // 25
      user.hero_out() ? 1.0f : 0.0f,                                   // 26
      static_cast<float>(user.brain->mine_count()),                    // 27
      6.0f - user.reg(),                                               // 28
      0.0f,                                                            // 29 the user's return is not read
      user.deck().have_air_unit() ? 1.0f : 0.0f,                       // 30
      user.deck().have_air_attack_unit() ? 1.0f : 0.0f,                // 31
      hero_population(ai) - hero_population(user),                     // 32
      tier_entry(config.ai_config_weak_troops_tier, ai.brain->tier()),       // 33
      tier_entry(config.ai_config_weak_troops_hero_tier, ai.brain->tier()),  // 34
      ai_brain->ai_field_status().enemy_target_our_building() ? 1.0f : 0.0f,  // 35
      config.ai_can_deploy_hero_hp_ratio,                              // 36
      config.ai_mana_capacity_ratio,                                   // 37
      ai.deck().population_latent() - user.deck().population_add_hero(),     // 38
      ai.deck().population_latent() - user.deck().population_latent(),       // 39
      ai.brain->is_returning_ai_logic() ? 1.0f : ai.returning(),       // 40
      user.returning(),                                                // 41
      ai.deck().population_add_hero() - ai.buildings_population(),     // 42
      ai.deck().population_latent() - ai.buildings_population(),       // 43
      user.deck().population_add_hero() - user.buildings_population(),  // 44
      user.deck().population_latent() - user.buildings_population(),   // 45
      ai.of_type(2),                                                   // 46
      ai.of_type(4),                                                   // 47
      user.of_type(2),                                                 // 48
      user.of_type(4),                                                 // 49
      ai.of_tier(1),                                                   // 50
      ai.of_tier(2),                                                   // 51
      ai.of_tier(3),                                                   // 52
      user.of_tier(1),                                                 // 53
      user.of_tier(2),                                                 // 54
      user.of_tier(3),                                                 // 55
      ai_brain->battle_ai_config() ? static_cast<float>(ai_brain->battle_ai_config()->goal) : 0.0f,  // 56
      ai.mines() - user.mines(),                                       // 57
      ai.deck().population_latent() - (user.deck().population_add_hero() - user.buildings_population()),  // 58
      static_cast<float>(mine_tactic->GetImmediatelyBuildMineCount()),  // 59
      static_cast<float>(mine_tactic->GetOptimumBuildMineCount()),      // 60
      static_cast<float>(ai.brain->mine_count() + ai.brain->enchanced_mine_count()),  // 61
      0.0f,                                                            // 62 and beyond: nothing
  };
  int nonzero = 0;
  // The table has 63 entries, so this asks for readings 0 to 62.
  for (int32_t v = 0; v < static_cast<int32_t>(std::size(expected)); ++v) {
    // Exact equality is meant, with no tolerance. A mismatch doesn't stop the loop, so one run
    // reports each reading that disagrees.
    EXPECT_EQ(graph.GetGameStateValue(v), expected[v]) << "reading " << v;
    // Counted from the expected values, so the final check judges the position and not the graph's
    // answers.
    nonzero += expected[v] != 0.0f ? 1 : 0;
  }
  // One past the table's last entry: a number with no reading behind it gives 0.
  EXPECT_EQ(graph.GetGameStateValue(63), 0.0f);
  // A position where most readings say something, so that a reading of the
  // wrong quantity shows.
  EXPECT_GE(nonzero, 30);
}

}  // namespace
}  // namespace lockstep_test
