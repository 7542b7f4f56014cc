// The sample computers play their whole decks: on the sample data and the
// default opening, what each computer's tactics can field shows up in the
// match's own records.

#include <gtest/gtest.h>

#include "app/headless/HeadlessMatch.h"
#include "engine/log/Log.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "match/stats/MatchFieldRecord.h"

namespace {

MatchFieldRecord ComputerRecord(uint32_t seed, bool graphs, int32_t frames) {
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.seed = seed;
  o.max_frames = frames;
  o.ai_graphs = graphs;
  engine::LogCapture quiet;
  HeadlessMatch m(o, LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt"));
  m.Run([](const HeadlessMatch&) {});
  return m.computer().field_record();
}

// The cards of the member's deck, its hero's among them, it played.
size_t DeckCardsPlayed(const MatchBrain& brain) {
  size_t n = 0;
  for (const BattleCardItem& item : brain.deck_list()) n += brain.field_record().Played(item.ref_id) ? 1 : 0;
  return n;
}

// The build-order computer scouts with its scan spell while cards of the
// player's stay unseen, and the scan's cool time leaves it mana to fight.
TEST(SampleComputerTest, TheBuildOrderComputerScoutsWithItsScanSpell) {
  const MatchFieldRecord r = ComputerRecord(1, false, 900);
  EXPECT_GT(r.spells_cast, 0);
  EXPECT_LE(r.spells_cast, 4);  // one scan in 30 s at most
  EXPECT_GT(r.units_spawned, 0);
}

// The hall, which needs three cards and 30 mana, goes up to tier 2 in
// nearly every whole match. Two faults held it back: a defence that took
// the command slot while the build order's third unlock waited for mana
// dropped the step (tier 2 in none of seeds 1 to 10), and the low upgrade
// waited for more than 100 mana when the hall refills to 50, so it came
// only once mines lifted the mana past 60, often after the match was won
// (tier 2 in 14 of these 20 seeds; 20 now).
TEST(SampleComputerTest, TheBuildOrderComputerReachesTierTwo) {
  int reached = 0;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    if (ComputerRecord(seed, false, 0).tier2_frame >= 0) ++reached;
  }
  EXPECT_GE(reached, 18);
}

// Each computer's data names a barracks and a tower (two unlock steps of
// the build order, two card nodes of the opening graph); an unlocked one
// goes up ahead of a squad's units, where the computer defends or gathers
// to attack. The build order built neither before, the graphs one in 2 of
// 100 soak matches.
TEST(SampleComputerTest, EachComputerBuildsTheBarracksAndTowerItsDataNames) {
  for (bool graphs : {false, true}) {
    int barracks = 0, towers = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
      const MatchFieldRecord r = ComputerRecord(seed, graphs, 0);
      barracks += r.barracks_built > 0 ? 1 : 0;
      towers += r.towers_built > 0 ? 1 : 0;
    }
    EXPECT_GE(barracks, 4) << (graphs ? "graphs" : "build order");
    EXPECT_GE(towers, 2) << (graphs ? "graphs" : "build order");
  }
}

// The team's sub members play graphs too: with a view of each card of
// their decks in the AI card picks they unlock and field several (they had
// none and played one card).
TEST(SampleComputerTest, TeamGraphComputersPlaySeveralCardsOfTheirDecks) {
  int three_or_more = 0, members = 0;
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    HeadlessMatchOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    o.seed = seed;
    o.map_id = 300;
    o.ai_graphs = true;
    engine::LogCapture quiet;
    HeadlessMatch m(o, LoadMatchScript(PROJECT_DATA_DIR "/scripts/team.txt"));
    m.Run([](const HeadlessMatch&) {});
    for (const MatchBrain* brain : m.match().brains()) {
      if (brain == nullptr || !brain->is_ai()) continue;
      const size_t played = DeckCardsPlayed(*brain);
      EXPECT_GE(played, 2u) << "seed " << seed << " member " << brain->member_id();
      three_or_more += played >= 3 ? 1 : 0;
      ++members;
    }
  }
  EXPECT_EQ(members, 15);
  EXPECT_GE(three_or_more, 10);
}

// Each computer member of a team match plays at least three cards of its
// deck (its hero among them), with either computer. Equal cards of a tier
// went to the lowest slot while it stayed affordable, so a unit unlocked
// behind one as dear was never fielded: the build order's members played
// their hero and one unit, and in these seeds a graphs member two cards.
TEST(SampleComputerTest, EveryTeamComputerPlaysThreeCardsOfItsDeck) {
  struct Case {
    bool graphs;
    uint32_t seed;
  };
  // Seeds 10, 19 and 22 of the build order and 5 and 11 of the graphs are
  // short matches whose members lose each squad before the next: the lowest
  // slot of equal cards alone was sent then, and a card unlocked behind it
  // never went out. In graphs seeds 14 and 30 a member with an army spent
  // nothing more: its budgets weighed it against the other team's main
  // alone, which fielded little. In graphs seeds 3 and 69 a member ahead of
  // the other team's population sat on its capped mana to the end. In
  // graphs seed 20 the main's opening rush waited for more than 100 mana,
  // which its hall's refill (to 75) never gives without mines, while its
  // hero's skill spent each 20 mana it gathered (twice on a point the
  // teleport refuses after the mana is paid): it played its hero and one
  // unit. Seed 3's sub 2, ahead of the other team's population, saved
  // towards its refill cap and its hero's skill spent the mana just below
  // it, so its squads never had the whole mana to spend.
  for (Case c : {Case{false, 1}, Case{false, 4}, Case{false, 7}, Case{false, 21}, Case{false, 10}, Case{false, 19},
                 Case{false, 22}, Case{true, 1}, Case{true, 4}, Case{true, 7}, Case{true, 21}, Case{true, 5},
                 Case{true, 11}, Case{true, 14}, Case{true, 30}, Case{true, 3}, Case{true, 69}, Case{true, 20}}) {
    HeadlessMatchOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    o.seed = c.seed;
    o.map_id = 300;
    o.ai_graphs = c.graphs;
    engine::LogCapture quiet;
    HeadlessMatch m(o, LoadMatchScript(PROJECT_DATA_DIR "/scripts/team.txt"));
    m.Run([](const HeadlessMatch&) {});
    int members = 0;
    for (const MatchBrain* brain : m.match().brains()) {
      if (brain == nullptr || !brain->is_ai()) continue;
      const size_t played = DeckCardsPlayed(*brain);
      EXPECT_GE(played, 3u) << (c.graphs ? "graphs" : "build order") << " seed " << c.seed << " member "
                            << brain->member_id();
      ++members;
    }
    EXPECT_EQ(members, 5);
  }
}

// A computer on team 0 has its own side at the field's least y, where team
// 1's is at the greatest: its squads stand behind their target towards its
// own hall, not towards the other team's (where no cell was its to place
// on, so it fielded nothing until enemies came deep into its half).
TEST(SampleComputerTest, ATeamZeroComputerFieldsItsSquadsFromItsOwnSide) {
  for (bool graphs : {false, true}) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      HeadlessMatchOptions o;
      o.data_folder = PROJECT_DATA_DIR;
      o.seed = seed;
      o.map_id = 300;
      o.ai_graphs = graphs;
      o.max_frames = 250;
      engine::LogCapture quiet;
      HeadlessMatch m(o, LoadMatchScript(PROJECT_DATA_DIR "/scripts/team.txt"));
      m.Run([](const HeadlessMatch&) {});
      int team_zero = 0;
      for (const MatchBrain* brain : m.match().brains()) {
        if (brain == nullptr || !brain->is_ai() || brain->team_type() != 0) continue;
        EXPECT_GE(brain->field_record().first_unit_frame, 0)
            << (graphs ? "graphs" : "build order") << " seed " << seed << " member " << brain->member_id();
        ++team_zero;
      }
      EXPECT_EQ(team_zero, 2);
    }
  }
}

// A team member's main and sub halls, which stand from the start, are no
// buildings it put up (they were counted as towers).
TEST(SampleComputerTest, ATeamMembersHallsAreNotCountedAsItsBuildings) {
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.map_id = 300;
  o.max_frames = 40;
  engine::LogCapture quiet;
  HeadlessMatch m(o, LoadMatchScript(PROJECT_DATA_DIR "/scripts/team.txt"));
  m.Run([](const HeadlessMatch&) {});
  for (const MatchBrain* brain : m.match().brains()) {
    if (brain == nullptr) continue;
    EXPECT_EQ(brain->field_record().buildings_spawned, 0) << brain->member_id();
    EXPECT_EQ(brain->field_record().towers_built, 0) << brain->member_id();
  }
}

// The graphs' mine tactic counts the camp steps to each free mine by the
// room a camp gives to spawn in; the sample camp gives room, so the mines
// beside the computer's side are as near as the central one and get built.
TEST(SampleComputerTest, TheGraphsComputerBuildsAMine) {
  const MatchFieldRecord r = ComputerRecord(1, true, 0);
  EXPECT_GT(r.mines_built, 0);
}

}  // namespace
