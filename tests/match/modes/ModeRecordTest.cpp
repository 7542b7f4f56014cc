// The single and challenge modes rewrite the start record's decks before
// the players are set up, from the sample rows; a record they would misread
// is refused before any brain exists.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../MatchFixture.h"
#include "match/modes/ModeMatchKinds.h"
#include "match/modes/ModeMatchStart.h"
#include "match/modes/ModeScreens.h"
#include "match/modes/challenge/MatchManager_Chellenge.h"
#include "match/modes/single/MatchManager_Single.h"
#include "refdata/constants/ConstCodes.h"

namespace match_test {
namespace {

class ChosenScreens : public ModeScreens {
 public:
  PracticeChoice GetCurSelectedInfo() const override { return stage; }
  std::vector<BattleCardItem> GetSelectedDeck() const override { return draft; }
  bool Actor_Early_Access(int32_t) const override { return false; }
  PracticeChoice stage;
  std::vector<BattleCardItem> draft;
};

std::vector<int32_t> Ids(const std::vector<BattleCardItem>& deck) {
  std::vector<int32_t> ids;
  for (const BattleCardItem& c : deck) ids.push_back(c.ref_id);
  return ids;
}

MatchStartMember Brought(int32_t member_id, int32_t client_id, std::vector<BattleCardItem> deck) {
  MatchStartMember m = Member(member_id, client_id, member_id, 1000);
  m.array_deck = std::move(deck);
  m.user_data.castle_level = 4;
  return m;
}

class ModeRecordTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    ModeScreens::Install(&screens_);
  }
  void TearDown() override {
    ModeScreens::Install(nullptr);
    MatchFixture::TearDown();
  }
  ChosenScreens screens_;
};

TEST_F(ModeRecordTest, SingleModeDecksComeFromTheStageAndItsWaves) {
  MatchManager_Single::InitSingleton_SingleMode();
  TcpMapPacket record = StartRecord({Brought(0, 1001, {{1008, 3, 7}, {1, 5, 0}, {100, 9, 0}}),
                                     Brought(1, 0, {{1009, 1, 0}})});
  ASSERT_TRUE(MatchManager_Single::SetupSingleModeMatch(record));
  const auto members = record.get<std::vector<MatchStartMember>>("array_member");
  // Hero, mine, camp, then the level's wave cards in first appearance, the tower last.
  EXPECT_EQ(Ids(members[1].array_deck), (std::vector<int32_t>{1002, 3, 5, 102, 101, 311, 100, 10}));
  EXPECT_EQ(members[1].user_data.name, "#싱글모드 AI");
  // The stage's hero, mine, camp, the brought town hall (its level kept),
  // then the stage deck in order.
  EXPECT_EQ(Ids(members[0].array_deck),
            (std::vector<int32_t>{1000, 3, 5, 1, 100, 102, 101, 104, 311, 307, 301, 10, 401, 406}));
  EXPECT_EQ(members[0].array_deck[3].level, 5);
  for (const BattleCardItem& c : members[0].array_deck) EXPECT_EQ(c.skin_id, 0) << c.ref_id;
}

TEST_F(ModeRecordTest, ChallengeDeckPutsTheDraftsHeroHallCampAndMineFirst) {
  MatchManager_Chellenge::InitSingleton_Chellenge();
  screens_.draft = {{1000, 1, 0}, {101, 1, 0}};
  // No hero and no hall brought; the seer is dropped.
  TcpMapPacket record =
      StartRecord({Brought(0, 1001, {{101, 2, 0}, {407, 1, 0}, {102, 2, 0}}), Brought(1, 0, {{1009, 1, 0}})});
  ASSERT_TRUE(MatchManager_Chellenge::SetupChellengeMatch(record));
  const auto members = record.get<std::vector<MatchStartMember>>("array_member");
  EXPECT_EQ(Ids(members[0].array_deck), (std::vector<int32_t>{1000, 1, 5, 3, 101, 102}));
  EXPECT_EQ(members[0].array_deck[1].level, 4);  // the castle level
  // The opponent: hero, mine, camp, every unit offered in a league (the
  // early-access boss only as the boss), the boss last.
  const std::vector<int32_t> opponent = Ids(members[1].array_deck);
  ASSERT_GE(opponent.size(), 4u + 8u);
  EXPECT_EQ(opponent[0], 1002);
  EXPECT_EQ(opponent[1], 3);
  EXPECT_EQ(opponent[2], 5);
  EXPECT_EQ(opponent.back(), Const::ActorID_Challenge_Boss);
  EXPECT_EQ(std::count(opponent.begin(), opponent.end(), Const::ActorID_Challenge_Boss), 1);
}

TEST_F(ModeRecordTest, RecordsTheRewritesWouldMisreadAreRefusedBeforeAnyBrain) {
  const ModeMatchKind* single = ModeMatchKinds::Find("single");
  const ModeMatchKind* challenge = ModeMatchKinds::Find("challenge");
  ASSERT_NE(single, nullptr);
  ASSERT_NE(challenge, nullptr);
  const MatchStartMember player = Brought(0, 1001, {{1000, 1, 0}, {100, 1, 0}});
  const MatchStartMember computer = Brought(1, 0, {{1009, 1, 0}});
  struct Case {
    const char* what;
    const ModeMatchKind* kind;
    std::vector<MatchStartMember> members;
    ModeScreens::PracticeChoice stage;
    std::vector<BattleCardItem> draft;
  };
  const std::vector<Case> cases = {
      {"one member", single, {player}, {}, {}},
      {"three members", single, {player, computer, Brought(2, 0, {{1009, 1, 0}})}, {}, {}},
      {"no player deck", single, {Brought(0, 1001, {}), computer}, {}, {}},
      {"member ids 0 and 2", single, {player, Brought(2, 0, {{1009, 1, 0}})}, {}, {}},
      {"no stage row", single, {player, computer}, {9, 9, 1}, {}},
      {"no wave rows", single, {player, computer}, {1, 1, 9}, {}},
      {"no drafted hero", challenge, {player, computer}, {}, {}},
      {"a draft led by a unit", challenge, {player, computer}, {}, {{100, 1, 0}}},
  };
  for (const Case& c : cases) {
    screens_.stage = c.stage;
    screens_.draft = c.draft;
    TcpMapPacket record = StartRecord(c.members);
    std::string refusal;
    engine::LogCapture quiet;
    EXPECT_EQ(StartModeMatch(*c.kind, record, {}, refusal), nullptr) << c.what;
    EXPECT_FALSE(refusal.empty()) << c.what;
    ASSERT_NE(MatchManager::instance(), nullptr);
    EXPECT_TRUE(MatchManager::instance()->brains().empty()) << c.what;
  }
  // A record without a member list at all.
  TcpMapPacket empty(8);
  std::string refusal;
  engine::LogCapture quiet;
  EXPECT_EQ(StartModeMatch(*single, empty, {}, refusal), nullptr);
}

}  // namespace
}  // namespace match_test
