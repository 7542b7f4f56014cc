// The account's own rows, the flag and A/B managers, the polling intervals
// and the error-text parameters.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "refdata/strings/StringManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/ErrorCodeParam.h"
#include "userdata/account/FlagManager.h"
#include "userdata/RefreshInterval.h"
#include "userdata/SyncTestTree.h"
#include "userdata/account/UserGameData.h"

namespace {

using synctest::Add;
using synctest::Node;

TEST(AccountRecords, GameDataSumsAndCopiesOnlyWhatTravelsBetweenRows) {
  UserGameData held;
  // Both cash parts are above the 32-bit range and come as text; their sum, 9000000000, must be
  // formed in 64 bits.
  held.Update(ParseTableText(R"({"c":["user_id","user_grade","castle_level","castle_exp","cash_system","cash_bought"],
                                 "r":[[7,100,3,40,"5000000000","4000000000"]]})"));
  EXPECT_EQ(held.Cash(), 9000000000);

  UserGameData other;
  other.Update(ParseTableText(R"({"c":["user_id","user_grade","castle_level","hero","name"],"r":[[8,0,4,1101,"Ann"]]})"));
  int32_t revision = held.revision();
  // The cast picks the overload that copies from another row, not the one that reads a parsed
  // table. The id 7 and grade 100 stay with the held row, while level, hero and name come from the
  // other.
  held.Update(static_cast<const UserDataBase&>(other));
  EXPECT_EQ(held.user_id, 7);
  EXPECT_EQ(held.user_grade, 100);
  EXPECT_EQ(held.castle_level, 4);
  EXPECT_EQ(held.hero, 1101);
  EXPECT_EQ(held.name, "Ann");
  EXPECT_EQ(held.revision(), revision + 1);
  // The castle values from before the copy, 3 and 40, are put aside, so a level-up from 3 to 4 can
  // still be seen afterwards. They are shared, not kept per row.
  EXPECT_EQ(UserClientPreData::pre_castle_level, 3);
  EXPECT_EQ(UserClientPreData::pre_castle_exp, 40);
}

TEST(AccountRecords, FriendlyMatchCopyKeepsOwnIdAndTutorialKeepsItsPack) {
  UserFriendshipMatch held;
  held.user_id = 5;
  UserFriendshipMatch invite;
  invite.user_id = 9;
  invite.opponent_hero_edge = 3;
  invite.opponent_hero_skin = 12;
  // Takes over the opponent's fields but not user_id, so the held row stays the player's own.
  held.CopyFrom(invite);
  EXPECT_EQ(held.user_id, 5);
  EXPECT_EQ(held.opponent_hero_edge, 3);
  EXPECT_EQ(held.opponent_hero_skin, 12);

  UserTutorial tutorial;
  tutorial.card_pack_ref_id = 77;
  UserTutorial next;
  next.step_seq = 4;
  next.card_pack_ref_id = 88;
  // The step moves on to 4, but the pack already held, 77, is not replaced by the 88 of the newer
  // row.
  tutorial.Update(static_cast<const UserDataBase&>(next));
  EXPECT_EQ(tutorial.step_seq, 4);
  EXPECT_EQ(tutorial.card_pack_ref_id, 77);
}

TEST(AccountRecords, AbTestKinds) {
  struct Case {
    int32_t type, id, status;
    bool expired, cnai, card_pack;
  };
  // Status 0 is expired and then no kind applies, even to type 2 with an id. With status 1, type 2
  // is a card pack test and type 1 a CNAI one, unless its id is 0: that row is not expired and
  // still has no kind.
  for (const Case& c : {Case{2, 5, 0, true, false, false}, Case{2, 5, 1, false, false, true},
                        Case{1, 5, 1, false, true, false}, Case{1, 0, 1, false, false, false}}) {
    UserABTest ab;
    ab.ab_type = c.type;
    ab.ab_id = c.id;
    ab.status = c.status;
    EXPECT_EQ(ab.isExpired(), c.expired) << c.type << c.id << c.status;
    EXPECT_EQ(ab.isCNAIType(), c.cnai) << c.type << c.id << c.status;
    EXPECT_EQ(ab.isCardPackType(), c.card_pack) << c.type << c.id << c.status;
  }
}

TEST(AccountRecords, FlagAndAbManagersWalkTheirPaths) {
  auto flag = Node(R"({"c":["brenlow_acacount_link_reward"],"r":[[true]]})");
  // A child the manager doesn't know is logged with its full path, while the flag row beside it is
  // still applied.
  Add(*flag, "odd", Node(R"({"c":[],"r":[]})"));
  FlagManager flags;
  engine::LogCapture log;
  flags.Update("/user/flag", *flag);
  ASSERT_TRUE(flags.flag());
  EXPECT_TRUE(flags.flag()->brenlow_acacount_link_reward);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "unknown flag sync_data element!! : /user/flag/odd"));
  EXPECT_EQ(flags.revision(), 2);
  flags.Reset();
  EXPECT_FALSE(flags.flag());
  // Reset drops the row without moving the revision, so code that watches the revision alone won't
  // notice it.
  EXPECT_EQ(flags.revision(), 2);

  auto ab = Node();
  // The second row has status 0 and is kept all the same: the map holds expired tests too, and
  // whoever reads it has to ask isExpired.
  Add(*ab, "test", Node(R"({"c":["slot_id","ab_type","ab_id","status"],"r":[[1,2,3,1],[4,1,1,0]]})"));
  ABManager tests;
  tests.Update("/user/ab", *ab);
  ASSERT_EQ(tests.dic_ab_test().size(), 2u);
  EXPECT_TRUE(tests.dic_ab_test().at(1)->isCardPackType());
}

TEST(AccountRecords, RefreshIntervalMissingKeyIsMinusOne) {
  RefreshInterval interval;
  interval.Set("_user_notify", 30);
  EXPECT_EQ(interval.UserNotify(), 30);
  // A missing interval reads as -1, which can't be confused with an interval of 0.
  EXPECT_EQ(interval.GuildSupportInfo(), -1);
}

TEST(AccountRecords, ErrorParametersBuildTexts) {
  ErrorCodeParam both;
  // Type 0 takes the text as it is, type 1 reads a number and makes a time text of it. "abc" and
  // "90" give a message each; "0" and "x", both of type 1, give none, so four parameters end in
  // two messages.
  both.array_param = {"abc", "90", "0", "x"};
  both.array_param_type = {0, 1, 1, 1};
  both.SetupErrorString();
  EXPECT_EQ(both.list_error_msg(), (std::vector<std::string>{"abc", StringManager::MakeTimeSpanString(90)}));

  // One parameter against two types: the lengths must agree, or no message is built, not even for
  // the pair that would fit.
  ErrorCodeParam mismatched;
  mismatched.array_param = {"abc"};
  mismatched.array_param_type = {0, 1};
  engine::LogCapture log;
  mismatched.SetupErrorString();
  EXPECT_TRUE(mismatched.list_error_msg().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "SetupErrorString Error"));
  // An index past the end of the list gives an empty text, so callers needn't check the length
  // first.
  EXPECT_EQ(mismatched.GetMessage(1), "");
}

}  // namespace
