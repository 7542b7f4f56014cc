// The team match's rules: who the opponent is, one copy of a card per team,
// capture decreases, the refill, team emotions, the end by the main halls,
// refused starts; and what a one-against-one on a 3v3-style map reads.

#include <gtest/gtest.h>

#include "match/team/MatchBrain_Team3v3.h"
#include "match/cards/MatchCardDeck.h"
#include "match/team/MatchEndFixture.h"
#include "match/services/MatchPlayerData.h"
#include "match/services/MatchPresentation.h"
#include "match/team/TeamMatchFixture.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstMatch.h"

namespace team_test {
namespace {

using Config = MatchManager_Team3v3::ConfigInfo;

class ShownEmotions : public MatchPresentation {
 public:
  struct Shown {
    int32_t member;
    int32_t id;
    bool player_team;
    bool is_mine;
    bool unit;
  };
  void ShowTeamEmotion(const MatchBrain& b, int32_t id, bool player_team, bool is_mine) override {
    shown.push_back({b.member_id(), id, player_team, is_mine, false});
  }
  void ShowTeamUnitEmoticon(const MatchBrain& b, int32_t id, bool player_team, bool is_mine) override {
    shown.push_back({b.member_id(), id, player_team, is_mine, true});
  }
  std::vector<Shown> shown;
};

class BlockingEmotions : public MatchPlayerData {
 public:
  bool emotions_blocked() const override { return block; }
  bool block = false;
};

class Team3v3Test : public TeamMatchFixture {
 public:
  void SetUp() override {
    TeamMatchFixture::SetUp();
    MatchPresentation::Install(&ui_);
    MatchPlayerData::Install(&data_);
  }
  void TearDown() override {
    TeamMatchFixture::TearDown();
    MatchPresentation::Install(nullptr);
    MatchPlayerData::Install(nullptr);
  }
  ShownEmotions ui_;
  BlockingEmotions data_;
};

TEST_F(Team3v3Test, TheOpponentIsTheOtherTeamsMainWhereverItStands) {
  struct Case {
    int32_t local;
    int32_t opponent;
  };
  for (Case c : {Case{0, 1}, Case{4, 1}, Case{3, 2}, Case{5, 2}}) {
    ASSERT_TRUE(Start(c.local));
    ASSERT_NE(m().player(), nullptr);
    EXPECT_EQ(m().player()->member_id(), c.local);
    ASSERT_NE(m().opponent(), nullptr) << c.local;
    EXPECT_EQ(m().opponent()->member_id(), c.opponent) << c.local;
    // Every member is a team member, none a computer.
    for (MatchBrain* b : m().brains()) EXPECT_NE(dynamic_cast<MatchBrain_Team3v3*>(b), nullptr);
  }
}

TEST_F(Team3v3Test, TeamListsAreInMemberOrder) {
  ASSERT_TRUE(Start());
  std::vector<MatchBrain*> mine;
  std::vector<MatchBrain*> theirs;
  m().getMyTeamBrains(0, mine);
  m().getOpponentBrains(0, theirs);
  ASSERT_EQ(mine.size(), 3u);
  ASSERT_EQ(theirs.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(mine[i]->member_id(), static_cast<int32_t>(2 * i));
    EXPECT_EQ(theirs[i]->member_id(), static_cast<int32_t>(2 * i + 1));
  }
  // The neutral buildings' owner is no member: team 10, member 9.
  ASSERT_NE(m().brain_manager(), nullptr);
  EXPECT_EQ(m().brain_manager()->team_type(), 10);
  EXPECT_EQ(m().brain_manager()->member_id(), 9);
  std::vector<MatchBrain*> neutral;
  m().getBrains(10, neutral);
  EXPECT_TRUE(neutral.empty());
}

TEST_F(Team3v3Test, ATeamHoldsACardOnceAndTheOtherTeamMayHoldItToo) {
  ASSERT_TRUE(Start());
  Step({AddCard(0, 1, 0)});  // member 0 (team 0) takes card 100
  ASSERT_NE(brain(0).card_deck()->FindRealCard(100), nullptr);
  struct Case {
    int32_t member;
    int32_t index;
    int32_t slot;
    int32_t code;
  };
  for (Case c : {Case{4, 1, 0, 100}, Case{2, 1, 3, 100}, Case{0, 1, 1, 4}, Case{1, 1, 0, 0}, Case{3, 1, 2, 0},
                 Case{4, 2, 0, 0}, Case{4, 99, 0, 1}}) {
    EXPECT_EQ(brain(c.member).canAddDeck(c.index, c.slot), c.code) << c.member << " " << c.index;
  }
  // The refused play changes nothing; the other team's copy is taken.
  const IntFloat mana4 = brain(4).mana_ifloat();
  Step({AddCard(4, 1, 0), AddCard(1, 1, 0)});
  EXPECT_EQ(brain(4).card_deck()->FindRealCard(100), nullptr);
  EXPECT_EQ(brain(4).mana_ifloat(), mana4);
  EXPECT_NE(brain(1).card_deck()->FindRealCard(100), nullptr);
}

// A computer member named with a bot (the host's offline team match)
// thinks for itself under the team's rules; one without a bot (a server's
// start record) stays a team brain.
TEST_F(Team3v3Test, AComputerMemberWithABotPlaysTheTeamRules) {
  std::vector<MatchStartMember> members = SixMembers();
  members[4].client_id = 0;
  members[4].bot_id = 1;
  members[4].bot_difficulty = 1;
  members[5].client_id = 0;
  ASSERT_TRUE(Start(0, members));
  EXPECT_TRUE(brain(4).is_ai());
  EXPECT_FALSE(brain(5).is_ai());
  for (int32_t member : {4, 5}) {
    SCOPED_TRACE(member);
    EXPECT_EQ(brain(member).mana_ifloat(), brain(0).mana_ifloat()) << "the team's start mana";
    EXPECT_EQ(brain(member).refill_mana_interval(), brain(0).refill_mana_interval());
    EXPECT_EQ(brain(member).GetRefillAmount(0, 1), brain(0).GetRefillAmount(0, 1));
    EXPECT_EQ(brain(member).GetRefillAmount(1, 0), IntFloat::zero) << "only the hall refills";
    EXPECT_TRUE(brain(member).showTeamMarker());
  }
  Step({AddCard(0, 1, 0)});  // member 0 takes card 100: its team mates may not
  EXPECT_EQ(brain(4).canAddDeck(1, 0), 100);
  EXPECT_EQ(brain(5).canAddDeck(1, 0), 0) << "the other team";
}

// Every client computes the computers and checks what is granted under a
// computer's id against what it computed, in order: a peer that files
// anything else stops the match before the input is applied.
TEST_F(Team3v3Test, AComputersGrantedInputsAreCheckedAgainstWhatThisClientComputed) {
  std::vector<MatchStartMember> members = SixMembers();
  members[4].client_id = 0;
  members[4].bot_id = 1;
  members[4].bot_difficulty = 1;
  ASSERT_TRUE(Start(0, members));
  const PlayEvent computed = MakePlayEvent(SyncConst::Event_Emotion, {3});
  brain(4).Add_PlayEvent(SyncConst::Event_Emotion, {3});  // as its graphs would
  Step();  // sent under the computer's id
  Step({Grant{4, computed}});
  EXPECT_FALSE(m().is_match_over()) << "the input it computed";
  Step({Emotion(4, 7)});
  EXPECT_TRUE(m().is_match_over()) << "an input it never computed";
}

TEST_F(Team3v3Test, CaptureDecreasesQueueAndEachRefillTakesEveryFront) {
  ASSERT_TRUE(Start());
  // Six members: a count of 1 gives 3 values a queue; before the first
  // boost the boost-0 amount.
  std::optional<ConfigValue> count(std::in_place, "3v3.occupy.mana.decrease.count", 2.0f);
  ConfigValue amount0("3v3.occupy.mana.boost0.dec.amount", 1.5f);  // truncated to 1
  MatchManager_Team3v3::SetDecreaseMana(0);
  count.emplace("3v3.occupy.mana.decrease.count", 1.0f);
  ConfigValue amount0b("3v3.occupy.mana.boost0.dec.amount", 2.0f);
  MatchManager_Team3v3::SetDecreaseMana(0);
  EXPECT_EQ(MatchManager_Team3v3::decrease_queue_count(0), 2u);
  EXPECT_EQ(MatchManager_Team3v3::decrease_queue_count(1), 0u);
  // Teams outside 0 and 1 have no queues.
  MatchManager_Team3v3::SetDecreaseMana(10);
  EXPECT_EQ(MatchManager_Team3v3::TakeDecreaseMana(10), IntFloat::zero);
  std::vector<IntFloat> taken;
  for (int i = 0; i < 7; ++i) taken.push_back(m().GetCurDecreaseMana(0));
  EXPECT_EQ(taken, (std::vector<IntFloat>{IntFloat(3), IntFloat(3), IntFloat(3), IntFloat(1), IntFloat(1),
                                          IntFloat(1), IntFloat::zero}));
  EXPECT_EQ(MatchManager_Team3v3::decrease_queue_count(0), 0u);
}

TEST_F(Team3v3Test, CarrierShipListsAreKeptPerTeamAndClearedByTheNextMatch) {
  ASSERT_TRUE(Start());
  match_test::TestHall a, b;
  MatchManager_Team3v3::AddTeamCarrierShip(0, &a);
  MatchManager_Team3v3::AddTeamCarrierShip(1, &b);
  MatchManager_Team3v3::AddTeamCarrierShip(10, &b);  // the neutral team has no list
  MatchManager_Team3v3::AddTeamCarrierShip(0, &b);
  MatchManager_Team3v3::RemoveTeamCarrierShip(0, &a);
  EXPECT_EQ(MatchManager_Team3v3::GetTeamCarrierShipList(0), std::vector<BaseActor*>{&b});
  EXPECT_EQ(MatchManager_Team3v3::GetTeamCarrierShipList(1), std::vector<BaseActor*>{&b});
  EXPECT_TRUE(MatchManager_Team3v3::GetTeamCarrierShipList(10).empty());
  EXPECT_TRUE(MatchManager_Team3v3::GetTeamCarrierShipList(-1).empty());
  ASSERT_TRUE(Start());
  EXPECT_TRUE(MatchManager_Team3v3::GetTeamCarrierShipList(0).empty());
  EXPECT_TRUE(MatchManager_Team3v3::GetTeamCarrierShipList(1).empty());
}

TEST_F(Team3v3Test, ARefillGivesTheTeamAmountLessThePendingDecrease) {
  ConfigValue refill("3v3.mana.refill_townhall", 7.0f);
  ConfigValue rule_refill("1v1_3v3.rule.mana.refill_townhall", 3.0f);
  ConfigValue start("3v3.mana.startup", 20.0f);
  ConfigValue refill_time("3v3.mana.refill.time", 1.0f);
  ConfigValue rule_refill_time("1v1_3v3.rule.mana.refill.time", 3.0f);
  ASSERT_TRUE(Start());
  MatchBrain& b = brain(2);
  EXPECT_EQ(b.mana_ifloat(), IntFloat(20));
  EXPECT_EQ(b.refill_mana_interval(), 10);
  EXPECT_EQ(b.GetRefillAmount(0, 0), IntFloat(7));
  EXPECT_EQ(b.GetRefillAmount(1, 0), IntFloat::zero);
  EXPECT_EQ(b.GetRefillAmount(2, 1), IntFloat::zero);
  EXPECT_EQ(b.GetRefillAmount(0, 5), IntFloat::zero);
  ConfigValue dec_count("3v3.occupy.mana.decrease.count", 1.0f);
  ConfigValue dec_amount("3v3.occupy.mana.boost0.dec.amount", 2.0f);
  MatchManager_Team3v3::SetDecreaseMana(0);
  // The pending values go to whichever member refills first (all refill in
  // the same frame, in member order): members 0, 2, 4 take 2 each.
  for (int i = 0; i < 10; ++i) {
    // Everyone keeps operating, so no one runs away.
    std::vector<Grant> g;
    for (int32_t member = 0; member < 6; ++member) g.push_back(Emotion(member, (member + 1) * 1000 + 101));
    Step(g);
  }
  EXPECT_EQ(brain(0).mana_ifloat(), IntFloat(25));
  EXPECT_EQ(brain(2).mana_ifloat(), IntFloat(25));
  EXPECT_EQ(brain(4).mana_ifloat(), IntFloat(25));
  EXPECT_EQ(brain(1).mana_ifloat(), IntFloat(27));
}

TEST_F(Team3v3Test, EmotionsTravelWithTheSenderAndShowUnderTheMemberTheyAreFiledUnder) {
  ASSERT_TRUE(Start());
  // The sender's own number: (member id + 1) x 1000 + type x 100 + sub id.
  brain(0).TrySendEmotion(1, 7);
  ASSERT_EQ(brain(0).req_play_events().size(), 1u);
  EXPECT_EQ(brain(0).req_play_events()[0].param_i, 1107);
  struct Case {
    int32_t member;
    int32_t value;
    int32_t shown_member;
    int32_t id;
    bool player_team;
    bool is_mine;
    bool unit;
  };
  for (Case c : {Case{4, 5107, 4, 7, true, false, false}, Case{0, 1103, 0, 3, true, true, false},
                 Case{1, 100107, 1, 7, false, false, false},  // names member 99: shown as its sender's
                 Case{3, 1107, 3, 7, false, false, false},    // names member 0 from the other team
                 Case{5, 6212, 5, 12, false, false, true}}) {
    ui_.shown.clear();
    Step({Emotion(c.member, c.value)});
    ASSERT_EQ(ui_.shown.size(), 1u) << c.value;
    EXPECT_EQ(ui_.shown[0].member, c.shown_member) << c.value;
    EXPECT_EQ(ui_.shown[0].id, c.id) << c.value;
    EXPECT_EQ(ui_.shown[0].player_team, c.player_team) << c.value;
    EXPECT_EQ(ui_.shown[0].is_mine, c.is_mine) << c.value;
    EXPECT_EQ(ui_.shown[0].unit, c.unit) << c.value;
  }
  // Values outside both ranges show nothing; the opponents' are hidden
  // under the preference, the team's are not.
  ui_.shown.clear();
  Step({Emotion(2, 3050), Emotion(2, -1107)});
  EXPECT_TRUE(ui_.shown.empty());
  data_.block = true;
  Step({Emotion(1, 2101), Emotion(2, 3101)});
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].member, 2);
}

TEST_F(Team3v3Test, TheMainHallsDecideTheEnd) {
  using match_test::TestHall;
  struct Case {
    bool mine_down;
    bool theirs_down;
    int32_t reason;
  };
  for (Case c : {Case{true, true, GameConst::MatchEndReason::Timeout},
                 Case{true, false, GameConst::MatchEndReason::TownHallDestroyed},
                 Case{false, true, GameConst::MatchEndReason::TownHallDestroyed}}) {
    ASSERT_TRUE(Start(4));  // a sub member: its own hall is its main's
    server_->end_reqs.clear();
    std::vector<TestHall*> halls;
    for (int32_t team = 0; team < 2; ++team) {
      auto* hall = engine_->CreateGameObject("hall")->AddComponent<TestHall>();
      hall->Set(team, nullptr);
      for (MatchBrain* b : m().brains()) {
        if (b->team_type() == team) b->SetShareTownHall(hall);
      }
      halls.push_back(hall);
    }
    Step();
    if (c.mine_down) halls[0]->Strike();
    if (c.theirs_down) halls[1]->Strike();
    m().processTownHallDestroied();
    ASSERT_EQ(server_->end_reqs.size(), 1u);
    EXPECT_EQ(server_->end_reqs[0].get<int32_t>("end_reason"), c.reason);
  }
}

TEST_F(Team3v3Test, StartRecordsOfOtherTeamShapesAreRefused) {
  auto with = [](auto change) {
    std::vector<MatchStartMember> members = SixMembers();
    change(members);
    return members;
  };
  const std::vector<std::vector<MatchStartMember>> refused = {
      with([](auto& v) { v[3].user_data.role_type = 0; }),    // two mains in team 1
      with([](auto& v) { v[2].user_data.role_type = 1; }),    // no main in team 0
      with([](auto& v) { v[4].user_data.team_type = 1; v[4].user_data.role_type = 1; }),  // four in team 1
      with([](auto& v) { v[5].user_data.team_type = 10; }),   // the neutral team
      {TeamMember(0, 0, 0), TeamMember(1, 0, 1)},               // nobody on team 1
  };
  for (const auto& members : refused) {
    EXPECT_FALSE(Start(0, members));
    EXPECT_FALSE(m().start_game());
    EXPECT_FALSE(m().is_match_started());
  }
  // One against one, each a main, is a team match too.
  EXPECT_TRUE(Start(0, {TeamMember(0, 0, 0), TeamMember(1, 1, 0)}));
  EXPECT_EQ(m().opponent()->member_id(), 1);
}

TEST_F(Team3v3Test, TheTeamMatchReadsItsOwnKeys) {
  ConfigValue tier2("3v3.upgrade.tier2.time", 11.0f);
  ConfigValue rule_tier2("1v1_3v3.rule.upgrade.tier2.time", 22.0f);
  ConfigValue fix2("3v3.runaway.mana_fix_tier2", 33.0f);
  ConfigValue warn("3v3.runaway.warning_time", 4.0f);
  ConfigValue population("3v3.population.startup", 14.0f);
  ConfigValue rule_population("1v1_3v3.rule.population.startup", 9.0f);
  ConfigValue population2("3v3.population.tier2", 21.0f);
  ASSERT_TRUE(Start());
  // The team deck's limit is the team value of the member's tier.
  EXPECT_EQ(brain(3).card_deck()->population_max(), IntFloat(14));
  brain(3).SetCurrentTier(2);
  brain(3).card_deck()->OnTownHallUpgraded();
  EXPECT_EQ(brain(3).card_deck()->population_max(), IntFloat(21));
  EXPECT_EQ(Config::config_upgrade_tier2_frame, 110);
  EXPECT_FLOAT_EQ(m().runaway_mana_fix(2), 33.0f);
  EXPECT_FLOAT_EQ(m().runaway_mana_fix(0), 0.0f);
  EXPECT_FLOAT_EQ(m().runaway_mana_fix(4), 0.0f);
  EXPECT_EQ(m().runaway_time_frame(-1), 0);
  EXPECT_EQ(m().runaway_warning_frame(), 40);
}

// A one-against-one on a 3v3-style map: the rule keys, not the team's.
class OneOnOneOnTeamMapTest : public match_test::MatchFixture {};

TEST_F(OneOnOneOnTeamMapTest, ReadsTheRuleKeysForUpgradesAndDecreases) {
  ConfigValue tier2("3v3.upgrade.tier2.time", 11.0f);
  ConfigValue rule_tier2("1v1_3v3.rule.upgrade.tier2.time", 22.0f);
  ConfigValue rule_tier3d("1v1_3v3.rule.upgrade.tier3.duration", 3.0f);
  ConfigValue count("3v3.occupy.mana.decrease.count", 5.0f);
  ConfigValue rule_count("1v1_3v3.rule.occupy.mana.decrease.count", 2.0f);
  ConfigValue amount("3v3.occupy.mana.boost0.dec.amount", 9.0f);
  ConfigValue rule_amount("1v1_3v3.rule.occupy.mana.boost0.dec.amount", 4.0f);
  MatchManager* m = MatchManager::InitSingleton();
  m->SetMatchType(4);
  m->SetTrainingOption(kTeamMap, 1002, 1, 0);
  m->PrepareMatch(1, 1, "127.0.0.1", 0);
  ASSERT_TRUE(m->StartGame(match_test::StartRecord(
      {match_test::Member(0, 1001, 0, 1000), match_test::Member(1, 0, 1, 1009)})));
  ASSERT_TRUE(m->is_3v3_map_style());
  EXPECT_EQ(Config::config_upgrade_tier2_frame, 220);
  EXPECT_EQ(Config::config_upgrade_tier3_duration, 30);
  MatchManager_Team3v3::SetDecreaseMana(1);
  // Two members: (2 / 2) x 2 values of 4.
  EXPECT_EQ(m->GetCurDecreaseMana(1), IntFloat(4));
  EXPECT_EQ(m->GetCurDecreaseMana(1), IntFloat(4));
  EXPECT_EQ(m->GetCurDecreaseMana(1), IntFloat::zero);
  // A new match starts without the decreases of the one before.
  MatchManager_Team3v3::SetDecreaseMana(0);
  ASSERT_TRUE(m->StartGame(match_test::StartRecord(
      {match_test::Member(0, 1001, 0, 1000), match_test::Member(1, 0, 1, 1009)})));
  EXPECT_EQ(m->GetCurDecreaseMana(0), IntFloat::zero);
  // Outside team matches nobody is warned of an escape.
  EXPECT_EQ(m->runaway_warning_frame(), -1);
}

}  // namespace
}  // namespace team_test
