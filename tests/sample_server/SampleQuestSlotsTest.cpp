// The sample server's quest slots: a quest runs from the progress the
// client reports to its claim, and a new one starts in the idle slot; a
// renewal replaces a quest for a free renewal or a video, within the
// videos' interval and daily limit; the daily battle
// quests the client judged done are accomplished and then pay once. Every
// refusal carries the code a game server gives, and a refused report keeps
// nothing.

#include <gtest/gtest.h>

#include <string>

#include "net/http/MessageID.h"
#include "sample_server/SampleCalls.h"
#include "sample_server/SampleReplyTables.h"
#include "tools/sample_server/SampleAnswers.h"

namespace {

using samplecall::Call;
using samplecall::Ints;
using samplereply::Cell;
using samplereply::Table;
using Error = NetConst::ErrorCode;

// Plays quest calls against a SampleAnswers object in the test's own process and checks both the
// tables of each reply and what a later login reports. The fixture is built anew for each test,
// but within a test the calls share one server state, so their order matters: a slot must be
// claimed before a start can fill it. Refusals are checked by their code and, where it counts, by
// reading the slot again. Two tests edit the stored quests part between Snapshot and Restore to
// reach states that calls alone do not give.
class SampleQuestSlotsTest : public ::testing::Test {
 protected:
  SampleQuestSlotsTest() : answers(PROJECT_DATA_DIR) {
    answers.SetBaseUrl("https://127.0.0.1:4443");
    answers.SetQuestSamples(true);
  }
  // The quest row of `slot` as the login reports it.
  nlohmann::json Slot(int slot) {
    // The login reply is a temporary that is gone after this line; Table returns its JSON by
    // value, so the rows outlive it.
    const auto quests = Table(*Call(answers, MessageID::Login), "/user/quest");
    for (size_t row = 0; row < quests.at("r").size(); ++row) {
      if (Cell(quests, "slot_id", row) == slot) return quests.at("r").at(row);
    }
    // A missing slot gives null JSON, on which at() throws, so a check of its state fails instead
    // of passing unnoticed.
    return nullptr;
  }
  SampleAnswers answers;
};

// Columns of the sample's quest rows.
constexpr size_t kRefId = 2;
// Slot hands back a bare row without column names, so these positions must follow the column order
// of the quest table. Where a whole table is at hand, Cell finds the column by name instead.
constexpr size_t kState = 3;
constexpr size_t kProgress = 8;

TEST_F(SampleQuestSlotsTest, AReportedQuestPaysAtItsGoalAndItsSlotStartsTheNextFromNothing) {
  // Quest 101 of slot 1 needs 3; the seed's progress is 1.
  EXPECT_EQ(Call(answers, MessageID::Quest_Complete, "slot_id", 1)->error_code(), Error::NOT_YET);
  // The two lists pair up by index: slot 1 gets progress 3, which is its goal, and slot 3 gets
  // progress 1. The reply syncs a row for each.
  auto report = Call(answers, MessageID::Quest_UpdateMulti, "slot_list", Ints({1, 3}), "progress_list", Ints({3, 1}));
  ASSERT_TRUE(report->succeeded()) << report->error_message().value_or("");
  EXPECT_EQ(Table(*report, "/user/quest").at("r").size(), 2u);
  ASSERT_TRUE(Call(answers, MessageID::Quest_Complete, "slot_id", 1)->succeeded());
  // State 0 is an idle slot, which the start below requires; state 1 is a running one.
  EXPECT_EQ(Slot(1).at(kState), 0);

  auto start = Call(answers, MessageID::Quest_Start, "slot_id", 1, "ref_id", 102, "seq", 12);
  ASSERT_TRUE(start->succeeded()) << start->error_message().value_or("");
  const auto row = Table(*start, "/user/quest");
  EXPECT_EQ(Cell(row, "ref_id"), 102);
  EXPECT_EQ(Cell(row, "state"), 1);
  EXPECT_EQ(Cell(row, "progress"), 0);
  EXPECT_EQ(Cell(row, "renew_seq"), 12);
  // The old quest's progress of 3 would have met a goal of 3, so this refusal also shows that
  // nothing carried over to the new quest.
  EXPECT_EQ(Call(answers, MessageID::Quest_Complete, "slot_id", 1)->error_code(), Error::NOT_YET);
  ASSERT_TRUE(Call(answers, MessageID::Quest_Update, "slot_id", 1, "progress", 4)->succeeded());
  EXPECT_EQ(Slot(1).at(kProgress), 4) << "the next login reports the kept progress";
}

TEST_F(SampleQuestSlotsTest, StartsAndReportsTheSlotsCannotTakeAreRefusedAndKeepNothing) {
  // This claim needs no report first, as the seed already has slot 2 at its goal. The cases below
  // need an idle slot: without one, the unknown quest and the quest already running would be
  // refused for the busy slot instead.
  ASSERT_TRUE(Call(answers, MessageID::Quest_Complete, "slot_id", 2)->succeeded());  // slot 2 goes idle
  const nlohmann::json before = Slot(1);
  struct Refused {
    const char* what;
    std::shared_ptr<MsgPackMessage> reply;
    int32_t code;
  };
  // All eight calls run here, in order, while the array is filled; the loop only checks their
  // replies. The last case lists the good slot 1 before the unknown slot 9, so a server that
  // applied entries as it read them would leave slot 1 at 3.
  const Refused refusals[] = {
      {"a running slot", Call(answers, MessageID::Quest_Start, "slot_id", 1, "ref_id", 102, "seq", 12), Error::INVALID_CONDITION},
      {"no such slot", Call(answers, MessageID::Quest_Start, "slot_id", 9, "ref_id", 102, "seq", 12), Error::INVALID_PARAM},
      {"no such quest", Call(answers, MessageID::Quest_Start, "slot_id", 2, "ref_id", 9999, "seq", 12), Error::INVALID_REFERENCES},
      {"a quest another slot runs", Call(answers, MessageID::Quest_Start, "slot_id", 2, "ref_id", 101, "seq", 12),
       Error::INVALID_CONDITION},
      {"progress of an idle slot", Call(answers, MessageID::Quest_Update, "slot_id", 2, "progress", 1), Error::INVALID_CONDITION},
      {"progress below 0", Call(answers, MessageID::Quest_Update, "slot_id", 1, "progress", -1), Error::INVALID_PARAM},
      {"lists of two lengths", Call(answers, MessageID::Quest_UpdateMulti, "slot_list", Ints({1, 3}), "progress_list", Ints({2})),
       Error::INVALID_PARAM},
      {"one bad slot among good ones",
       Call(answers, MessageID::Quest_UpdateMulti, "slot_list", Ints({1, 9}), "progress_list", Ints({3, 1})), Error::INVALID_PARAM},
  };
  for (const Refused& refused : refusals) {
    EXPECT_TRUE(refused.reply->failed()) << refused.what;
    EXPECT_EQ(refused.reply->error_code(), refused.code) << refused.what;
  }
  EXPECT_EQ(Slot(1), before) << "no refused call changed slot 1";
  // A batch naming the idle slot keeps the running one's report.
  auto batch = Call(answers, MessageID::Quest_UpdateMulti, "slot_list", Ints({2, 1}), "progress_list", Ints({1, 2}));
  ASSERT_TRUE(batch->succeeded());
  // Slot 2 is skipped rather than refused, unlike the single update of an idle slot above, so the
  // one row in the reply is slot 1's.
  EXPECT_EQ(Table(*batch, "/user/quest").at("r").size(), 1u);
  EXPECT_EQ(Slot(1).at(kProgress), 2);
  EXPECT_EQ(Slot(2).at(kState), 0);
  auto empty = Call(answers, MessageID::Quest_UpdateMulti, "slot_list", Ints({}), "progress_list", Ints({}));
  EXPECT_TRUE(empty->succeeded()) << "an empty report is a report of nothing";
}

TEST_F(SampleQuestSlotsTest, ARenewalSpendsTheFreeOneThenWaitsADayWhileVideosPayWithinTheirIntervalAndDailyLimit) {
  // The pay type picks how the renewal is paid: 0 spends the free one, 1 a video. Slot 1 still
  // runs its seed quest, which the renewal replaces without a claim.
  auto free = Call(answers, MessageID::Quest_RenewNow, "slot_id", 1, "ref_id", 102, "seq", 12, "pay_type", 0);
  ASSERT_TRUE(free->succeeded()) << free->error_message().value_or("");
  EXPECT_EQ(Cell(Table(*free, "/user/quest"), "ref_id"), 102);
  EXPECT_EQ(Cell(Table(*free, "/user/quest"), "progress"), 0);
  const auto renew = Table(*free, "/user/quest/renew");
  EXPECT_EQ(Cell(renew, "free_count"), 0);
  const int64_t wait = Cell(renew, "free_count_refill_remain_tick").get<int64_t>();
  // The wait is counted from the renewal, so it is checked as a range: over 82,800,000 ms and at
  // most 86,400,000 ms.
  EXPECT_GT(wait, 23 * 3600 * 1000LL);
  EXPECT_LE(wait, 24 * 3600 * 1000LL);

  EXPECT_EQ(Call(answers, MessageID::Quest_RenewNow, "slot_id", 1, "ref_id", 103, "seq", 12, "pay_type", 0)->error_code(),
            Error::NOT_YET);
  EXPECT_EQ(Slot(1).at(kRefId), 102) << "the refused renewal kept the quest";
  // A video pays although the free renewal is still waiting, so the two waits are separate.
  auto video = Call(answers, MessageID::Quest_RenewNow, "slot_id", 1, "ref_id", 103, "seq", 12, "pay_type", 1);
  ASSERT_TRUE(video->succeeded());
  EXPECT_EQ(Slot(1).at(kRefId), 103);
  // The video record of quest renewals (kind 4): an hour to the next, one
  // of the day's three watched.
  const auto ad = Table(*video, "/user/ad");
  EXPECT_EQ(Cell(ad, "ad_reward_type"), 4);
  EXPECT_GT(Cell(ad, "ad_reward_type_tick").get<int64_t>(), 59 * 60'000);
  EXPECT_EQ(Cell(ad, "param1"), 1);
  EXPECT_EQ(Call(answers, MessageID::Quest_RenewNow, "slot_id", 1, "ref_id", 102, "seq", 12, "pay_type", 1)->error_code(),
            Error::NOT_YET);
  nlohmann::ordered_json quests = nlohmann::ordered_json::parse(answers.Snapshot().at("quests"));
  // Setting next_ms to 0 lifts the interval, so the refusal below can come only from the count of
  // 3. The right side is built in full before it replaces the old record, which lets it read the
  // stored day and keep the views on that day.
  quests["renew_video"] = {{"next_ms", 0}, {"day", quests["renew_video"]["day"]}, {"views", 3}};
  answers.Restore({{"quests", quests.dump()}});
  EXPECT_EQ(Call(answers, MessageID::Quest_RenewNow, "slot_id", 1, "ref_id", 102, "seq", 12, "pay_type", 1)->error_code(),
            Error::REACH_TO_LIMIT);
  EXPECT_EQ(Slot(1).at(kRefId), 103);
  // 7 is neither way of paying, and it is refused as a bad parameter even though the video limit
  // is used up as well.
  EXPECT_EQ(Call(answers, MessageID::Quest_RenewNow, "slot_id", 1, "ref_id", 102, "seq", 12, "pay_type", 7)->error_code(),
            Error::INVALID_PARAM);
  const auto login = Table(*Call(answers, MessageID::Login), "/user/quest/renew");
  EXPECT_EQ(Cell(login, "free_count"), 0) << "the login tells the spent renewal and its wait";
  EXPECT_GT(Cell(login, "free_count_refill_remain_tick").get<int64_t>(), 0);
}

TEST_F(SampleQuestSlotsTest, DailyBattleQuestsTheClientJudgedDoneAreAccomplishedAndPayOnce) {
  // Slot 1 runs, slot 2 is ready to accomplish, slot 3 is accomplished.
  EXPECT_EQ(Call(answers, MessageID::QuestDailyBattle_Reward, "slot_id", 1)->error_code(), Error::NOT_YET);
  // Slot 1 was still running a line ago; the server takes the client's word that it is done and
  // moves it to state 2, from which the reward moves it to 3.
  auto done = Call(answers, MessageID::QuestDailyBattle_Accomplish, "slot_list", Ints({1, 2}));
  ASSERT_TRUE(done->succeeded()) << done->error_message().value_or("");
  const auto rows = Table(*done, "/user/quest/daily/battle/slot");
  ASSERT_EQ(rows.at("r").size(), 2u);
  EXPECT_EQ(Cell(rows, "state", 0), 2);
  EXPECT_EQ(Cell(rows, "state", 1), 2);
  EXPECT_GT(Cell(rows, "updated_time", 0).get<int64_t>(), 0);

  auto paid = Call(answers, MessageID::QuestDailyBattle_Reward, "slot_id", 1);
  ASSERT_TRUE(paid->succeeded());
  // The wallet carries gold as text, and this is the total after the reward, not the reward
  // itself.
  EXPECT_EQ(Cell(Table(*paid, "/user/game"), "gold"), "2550");
  EXPECT_EQ(Cell(Table(*paid, "/user/quest/daily/battle/slot"), "state"), 3);
  EXPECT_EQ(Cell(Table(*paid, "/user/quest/daily/battle/slot"), "finish_count"), 1);
  EXPECT_EQ(Call(answers, MessageID::QuestDailyBattle_Reward, "slot_id", 1)->error_code(), Error::ALREADY_COMPLETED);
  EXPECT_EQ(Call(answers, MessageID::QuestDailyBattle_Accomplish, "slot_list", Ints({3}))->error_code(),
            Error::ALREADY_COMPLETED);
  EXPECT_EQ(Call(answers, MessageID::QuestDailyBattle_Accomplish, "slot_list", Ints({9}))->error_code(), Error::INVALID_PARAM);
  EXPECT_EQ(Call(answers, MessageID::QuestDailyBattle_Reward, "slot_id", 9)->error_code(), Error::INVALID_PARAM);
}

TEST_F(SampleQuestSlotsTest, AQuestStateStoredBeforeTheBattleQuestsAndRenewalsGetsThemFromTheSeed) {
  nlohmann::ordered_json old = nlohmann::ordered_json::parse(answers.Snapshot().at("quests"));
  // The keys carry their slashes as plain text, so each level is looked up by its literal name and
  // not as a JSON pointer.
  old["/quest"]["/daily"].erase("/battle");
  old["/quest"].erase("/renew");
  answers.Restore({{"quests", old.dump()}});
  auto login = Call(answers, MessageID::Login);
  EXPECT_EQ(Table(*login, "/user/quest/daily/battle/slot").at("r").size(), 3u);
  // The seed's renewal is unspent, so one free renewal is on offer again.
  EXPECT_EQ(Cell(Table(*login, "/user/quest/renew"), "free_count"), 1);
}

}  // namespace
