// The runaway check of team matches: a member idle for longer than its
// tier's time runs away; the mana it holds above the tier's amount goes in
// equal shares to those who stayed, whose refills carry an extra that grows
// with the runaways and the boost phase; a member who plays again is back.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "match/services/MatchPresentation.h"
#include "match/team/TeamMatchFixture.h"

namespace team_test {
namespace {

class TeamRunawayTest : public TeamMatchFixture {
 public:
  // Idle for more than 10 frames is a runaway; 10.5 mana stay with it; the
  // extras 4, 6 and 9 by boost phase. Mana: 30 at start, 5 every 20 frames.
  TeamRunawayTest()
      : time_("3v3.runaway_time_tier1", 1.0f),
        fix_("3v3.runaway.mana_fix_tier1", 10.5f),
        boost0_("3v3.runaway.mana_distribute_boost0", 4.0f),
        boost1_("3v3.runaway.mana_distribute_boost1", 6.0f),
        boost2_("3v3.runaway.mana_distribute_boost2", 9.0f),
        start_("3v3.mana.startup", 30.0f),
        refill_("3v3.mana.refill_townhall", 5.0f) {}

  // One frame in which every member not in `idle` operates (an emotion,
  // which costs nothing), with `extra` events besides.
  void StepKeeping(const std::set<int32_t>& idle, std::vector<Grant> extra = {}) {
    for (int32_t member = 0; member < 6; ++member) {
      if (idle.count(member) == 0) extra.push_back(Emotion(member, (member + 1) * 1000 + 101));
    }
    Step(extra);
  }
  std::vector<IntFloat> Manas() {
    std::vector<IntFloat> out;
    for (MatchBrain* b : m().brains()) out.push_back(b->mana_ifloat());
    return out;
  }
  // A card of member's deck it can pay, but not for nothing.
  int32_t PayableCard(int32_t member) {
    const std::vector<BattleCardItem>& deck = brain(member).deck_list();
    for (size_t i = 1; i < deck.size(); ++i) {
      if (deck[i].unlock_cost() >= 1 && deck[i].unlock_cost() <= static_cast<int>(brain(member).mana_ifloat())) {
        return static_cast<int32_t>(i);
      }
    }
    return -1;
  }

  ConfigValue time_, fix_, boost0_, boost1_, boost2_, start_, refill_;
};

TEST_F(TeamRunawayTest, NobodyIdleMovesNoMana) {
  ASSERT_TRUE(Start());
  for (int i = 0; i < 30; ++i) StepKeeping({});
  for (MatchBrain* b : m().brains()) {
    EXPECT_FALSE(b->is_escape);
    EXPECT_EQ(b->escape_refill_mana, IntFloat::zero);
    EXPECT_EQ(b->mana_ifloat(), IntFloat(35));  // the one refill, nothing else
  }
}

TEST_F(TeamRunawayTest, AWholeTeamIdleTakesNothing) {
  ASSERT_TRUE(Start());
  for (int i = 0; i < 30; ++i) StepKeeping({1, 3, 5});
  for (MatchBrain* b : m().brains()) {
    EXPECT_EQ(b->is_escape, b->team_type() == 1) << b->member_id();
    EXPECT_EQ(b->escape_refill_mana, IntFloat::zero) << b->member_id();
    // Nobody left to receive: the runaways keep their mana and refill on.
    EXPECT_EQ(b->mana_ifloat(), IntFloat(35)) << b->member_id();
  }
  EXPECT_TRUE(m().checkAllEscape(1));
  EXPECT_FALSE(m().checkAllEscape(0));
}

TEST_F(TeamRunawayTest, OneOfThreeHandsItsManaAboveTheFixToTheTwoWhoStayedUntilItComesBack) {
  ASSERT_TRUE(Start());
  for (int i = 0; i < 11; ++i) StepKeeping({4});
  EXPECT_FALSE(brain(4).is_escape);
  StepKeeping({4});  // idle for 11 frames: gone
  ASSERT_TRUE(brain(4).is_escape);
  // 19.5 above the fix: the member spends 19, the two others get 9.75 each.
  EXPECT_EQ(brain(4).mana_ifloat(), IntFloat(11));
  EXPECT_EQ(brain(0).mana_ifloat(), IntFloat(39.75));
  EXPECT_EQ(brain(2).mana_ifloat(), IntFloat(39.75));
  // Before the first boost: entry 0 / 2 stayed x 1 gone, stored by all three.
  for (int32_t member : {0, 2, 4}) EXPECT_EQ(brain(member).escape_refill_mana, IntFloat(2)) << member;
  for (int32_t member : {1, 3, 5}) {
    EXPECT_EQ(brain(member).escape_refill_mana, IntFloat::zero);
    EXPECT_EQ(brain(member).mana_ifloat(), IntFloat(30));
  }
  EXPECT_FALSE(m().checkAllEscape(0));
  // The refill: the extra for those who stayed, nothing for the runaway.
  // Each later check hands on the runaway's half point again (it spends
  // only whole points; peers and replays count on it): 8 x 0.25 more.
  while (m().frame() < 20) StepKeeping({4});
  EXPECT_EQ(brain(0).mana_ifloat(), IntFloat(39.75 + 2 + 7));
  EXPECT_EQ(brain(4).mana_ifloat(), IntFloat(11));
  EXPECT_EQ(brain(1).mana_ifloat(), IntFloat(35));
  // Back with a play that takes it below the fix: the fix is restored.
  const int32_t card = PayableCard(4);
  ASSERT_GE(card, 1);
  StepKeeping({4}, {AddCard(4, card, 0)});
  EXPECT_FALSE(brain(4).is_escape);
  EXPECT_EQ(brain(4).mana_ifloat(), IntFloat(10.5));
  for (int32_t member : {0, 2, 4}) EXPECT_EQ(brain(member).escape_refill_mana, IntFloat::zero);
}

TEST_F(TeamRunawayTest, TheExtraFollowsTheBoostPhaseAndTheRunawayCount) {
  struct Case {
    float boost1_time;  // seconds left when boost 1 begins
    float boost2_time;
    std::set<int32_t> idle;
    IntFloat extra;  // of team 0
  };
  // The match has 300 s: 1000 s puts it in a boost phase from its start.
  for (const Case& c : {Case{150, 75, {4}, IntFloat(2)}, Case{1000, 75, {4}, IntFloat(3)},
                        Case{1000, 1000, {4}, IntFloat(4.5)}, Case{150, 75, {0, 4}, IntFloat(8)},
                        Case{1000, 1000, {0, 2, 4}, IntFloat::zero}}) {
    ConfigValue b1("3v3.mana.refill_townhall.boost1.time", c.boost1_time);
    ConfigValue b2("3v3.mana.refill_townhall.boost2.time", c.boost2_time);
    ASSERT_TRUE(Start());
    for (int i = 0; i < 12; ++i) StepKeeping(c.idle);
    for (int32_t member : {0, 2, 4}) EXPECT_EQ(brain(member).escape_refill_mana, c.extra) << member;
  }
}

// Both teams are checked in every step, the viewer's first; each check
// touches only its own team, so every viewer computes the same mana.
TEST_F(TeamRunawayTest, BothTeamsEveryStepTheSameFromEitherSide) {
  auto run = [&](int32_t local) {
    EXPECT_TRUE(Start(local));
    std::vector<std::vector<IntFloat>> manas;
    for (int i = 0; i < 40; ++i) {
      std::vector<Grant> extra;
      if (m().frame() == 29) extra.push_back(Emotion(5, 6101));  // member 5 comes back
      StepKeeping(m().frame() < 29 ? std::set<int32_t>{4, 5} : std::set<int32_t>{4}, extra);
      manas.push_back(Manas());
      if (m().frame() == 12) {
        EXPECT_TRUE(brain(4).is_escape);
        EXPECT_TRUE(brain(5).is_escape);
      }
    }
    EXPECT_FALSE(brain(5).is_escape);
    return manas;
  };
  const auto from_team0 = run(0);
  const auto from_team1 = run(3);
  ASSERT_EQ(from_team0.size(), from_team1.size());
  for (size_t f = 0; f < from_team0.size(); ++f) ASSERT_EQ(from_team0[f], from_team1[f]) << "frame " << f + 1;
}

}  // namespace
}  // namespace team_test

namespace team_test {
namespace {

// The notices the local player's screen is asked for, as key and filling.
class HeardNotices : public MatchPresentation {
 public:
  void Noti(int32_t type, int32_t icon, std::string_view title, std::string_view text) override {
    (void)type, (void)icon;
    heard.emplace_back(std::string(title), std::string(text));
  }
  void ShowNotice(std::string_view text) override { heard.emplace_back(std::string(text), ""); }
  std::vector<std::pair<std::string, std::string>> heard;
};

// The local team hears of a teammate's running away by its name and of its
// return; the idle player is warned with the seconds it has left. The other
// team's runaway tells the local team nothing.
TEST_F(TeamRunawayTest, TheLocalTeamHearsOfARunawayByNameAndOfItsReturn) {
  // Idle for more than 20 frames is a runaway, warned 10 frames before.
  ConfigValue idle_time("3v3.runaway_time_tier1", 2.0f);
  ConfigValue warning("3v3.runaway.warning_time", 1.0f);
  HeardNotices notices;
  MatchPresentation::Install(&notices);
  ASSERT_TRUE(Start());
  for (int i = 0; i < 22; ++i) StepKeeping({0, 4, 5});
  ASSERT_TRUE(brain(0).is_escape && brain(4).is_escape && brain(5).is_escape);
  StepKeeping({5}, {});
  MatchPresentation::Install(nullptr);
  using Heard = std::vector<std::pair<std::string, std::string>>;
  const Heard expected = {{"TEAM_MODE_TEAM_MEMBER_RUNAWAY_WARNING", "1"},
                          {"TEAM_MODE_TEAM_MEMBER_RUNAWAY", brain(0).user_data().name},
                          {"TEAM_MODE_TEAM_MEMBER_RUNAWAY", brain(4).user_data().name},
                          {"", "TEAM_MODE_TEAM_MEMBER_COMEBACK"},
                          {"", "TEAM_MODE_TEAM_MEMBER_COMEBACK"}};
  Heard runaway;
  for (const auto& notice : notices.heard) {
    if (notice.first.starts_with("TEAM_MODE_") || notice.second.starts_with("TEAM_MODE_")) runaway.push_back(notice);
  }
  EXPECT_EQ(runaway, expected);
}

}  // namespace
}  // namespace team_test
