// The host's report of a seeded match read as a player reads it: every
// figure it prints is the match's own record, a fallen hall shows its
// winner's hits, statistics the match does not keep are said to be so, and
// the hash is the replayable state's.

#include "app/headless/HeadlessMatchReport.h"

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <string>

#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessMatchResult.h"
#include "actors/BaseActor.h"
#include "app/headless/ReplayStateHash.h"
#include "engine/log/Log.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "match/stats/MatchFieldRecord.h"

namespace {

std::string ResultText(const HeadlessMatch& m, const HeadlessMatchResult& r) {
  std::FILE* f = std::tmpfile();
  PrintMatchResult(f, m, r);
  std::string text(static_cast<size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  text.resize(std::fread(text.data(), 1, text.size(), f));
  std::fclose(f);
  return text;
}

// The lines of one side's block, as the report prints them from its record.
std::string SideLines(const MatchFieldRecord& r) {
  auto count = [](int32_t n, const char* thing) { return fmt::format("{} {}{}", n, thing, n == 1 ? "" : "s"); };
  auto at = [](int32_t frame) { return frame < 0 ? std::string("never") : fmt::format("frame {}", frame); };
  return fmt::format(
      "  on the field: {} and {} came on; {} and {} lost\n"
      "  built: {}, {}, {} barracks, {}; spells cast: {}\n"
      "  hits dealt: {} for {:.0f} damage; taken: {} for {:.0f}\n"
      "  first unit on: {}; first hit on the other side: {}\n",
      count(r.units_spawned, "unit"), count(r.buildings_spawned, "building"), count(r.units_lost, "unit"),
      count(r.buildings_lost, "building"), count(r.mines_built, "mine"), count(r.camps_built, "camp"),
      r.barracks_built, count(r.towers_built, "tower"), r.spells_cast, r.hits_dealt,
      static_cast<float>(r.damage_dealt), r.hits_taken, static_cast<float>(r.damage_taken), at(r.first_unit_frame),
      at(r.first_hit_frame));
}

TEST(HeadlessMatchReportTest, AFallenHallsReportShowsTheMatchsOwnRecords) {
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.seed = 5;
  o.max_frames = 2400;  // the heroes' skills hold the hall past 900 frames
  engine::LogCapture quiet;
  HeadlessMatch m(o, LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt"));
  m.Run([](const HeadlessMatch&) {});
  const HeadlessMatchResult r = ResultOf(m);
  ASSERT_EQ(r.reason, "town hall destroyed");
  ASSERT_GE(r.winner_team, 0);
  const std::string text = ResultText(m, r);
  const MatchBrain& winner = r.winner_team == 0 ? m.player() : m.computer();
  const MatchBrain& loser = r.winner_team == 0 ? m.computer() : m.player();
  // The hall fell to hits, so its winner dealt some.
  EXPECT_GT(winner.field_record().hits_dealt, 0);
  EXPECT_GT(winner.field_record().damage_dealt, IntFloat::zero);
  ASSERT_NE(loser.town_hall_actor(), nullptr);
  EXPECT_EQ(loser.town_hall_actor()->hp(), IntFloat::zero);
  for (const MatchBrain* side : {&m.player(), &m.computer()}) {
    const MatchFieldRecord& rec = side->field_record();
    EXPECT_NE(text.find(SideLines(rec)), std::string::npos) << text;
    EXPECT_NE(text.find(fmt::format("  card plays: {} applied, {} refused when applied", rec.plays_applied,
                                    rec.plays_refused_total())),
              std::string::npos)
        << text;
  }
  EXPECT_GT(winner.field_record().units_spawned, 0);
  // The opening plays its hero and its three first fighters: each card of
  // the deck counts once however often it is played.
  EXPECT_NE(text.find("  deck cards played: "), std::string::npos) << text;
  for (int32_t card : {1008, 100, 101, 102}) EXPECT_TRUE(m.player().field_record().Played(card)) << card;
  EXPECT_LT(m.player().field_record().card_kinds_played, m.player().field_record().plays_applied);
  // What each side is credited with is what the other side's actors lost,
  // counted where they lost it: no hit is credited to nobody.
  EXPECT_EQ(winner.field_record().hits_dealt, loser.field_record().hits_taken);
  EXPECT_EQ(winner.field_record().damage_dealt, loser.field_record().damage_taken);
  EXPECT_EQ(loser.field_record().hits_dealt, winner.field_record().hits_taken);
  EXPECT_EQ(loser.field_record().damage_dealt, winner.field_record().damage_taken);
  // Both sides fought before the end, and the match ended before sudden death.
  for (const MatchBrain* side : {&m.player(), &m.computer()}) {
    const MatchFieldRecord& rec = side->field_record();
    EXPECT_GE(rec.first_unit_frame, 1);
    EXPECT_GE(rec.first_hit_frame, 1);
    EXPECT_LE(rec.first_hit_frame, r.final_frame);
  }
  EXPECT_EQ(m.sudden_death_frame(), -1);
  EXPECT_NE(text.find("sudden death: not reached\n"), std::string::npos) << text;
  // Mana may stand above the refill cap (mines add past it): the end line
  // names the cap as the refill's, not as a bound the mana broke.
  for (const MatchBrain* side : {&m.player(), &m.computer()}) {
    EXPECT_NE(text.find(fmt::format("at the end: mana {:.1f} (refill to {:.0f})", side->mana(), side->mana_max())),
              std::string::npos)
        << text;
  }
  // A 1v1 match keeps no damage shares: the report says so instead of 0s.
  EXPECT_NE(text.find("not counted in 1v1"), std::string::npos) << text;
  EXPECT_EQ(text.find("damage dealt 0"), std::string::npos) << text;
  // A tier never reached reads "never", not frame 0.
  if (m.player().field_record().tier3_frame < 0) {
    EXPECT_NE(text.find("tier 3: never"), std::string::npos) << text;
  }
  EXPECT_NE(text.find(fmt::format("final state hash: {:016x}\n", ReplayStateHash(m.match()))), std::string::npos);
  // Every scripted input is accounted for: taken, refused or after the end.
  EXPECT_NE(text.find(fmt::format("scripted inputs: {} in the script; {} taken by the input side, {} refused there",
                                  m.script_input_count(), m.inputs_given(), m.inputs_refused())),
            std::string::npos)
      << text;
}

// A team match's report has a block per member, named by team, role and
// who plays it, with its share of its team's scores: a team's shares add up
// to the whole.
TEST(HeadlessMatchReportTest, ATeamMatchsReportHasEachMembersBlockAndShare) {
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.seed = 3;
  o.map_id = 300;
  engine::LogCapture quiet;
  HeadlessMatch m(o, LoadMatchScript(PROJECT_DATA_DIR "/scripts/team.txt"));
  m.Run([](const HeadlessMatch&) {});
  const HeadlessMatchResult r = ResultOf(m);
  ASSERT_TRUE(r.ended);
  const std::string text = ResultText(m, r);
  EXPECT_NE(text.find(fmt::format("result: team {} (", r.winner_team)), std::string::npos) << text;
  EXPECT_EQ(text.find("not counted in 1v1"), std::string::npos) << text;
  const char* roles[] = {"main", "sub 1", "sub 2"};
  std::array<int, 2> attack_share{};
  for (const MatchBrain* brain : m.match().brains()) {
    const std::string head = fmt::format("member {} (team {} {}, {}):\n", brain->member_id(), brain->team_type(),
                                         roles[brain->user_data().role_type], brain->is_ai() ? "computer" : "player");
    const size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos) << head << text;
    EXPECT_EQ(text.find(head, at + 1), std::string::npos) << "one block per member";
    const size_t share = text.find("  team shares: attack ", at);
    ASSERT_NE(share, std::string::npos);
    attack_share[static_cast<size_t>(brain->team_type())] += std::stoi(text.substr(share + 22));
  }
  EXPECT_EQ(m.player().member_id(), 0);
  for (int team : {0, 1}) EXPECT_NEAR(attack_share[static_cast<size_t>(team)], 100, 2) << text;
}

}  // namespace
