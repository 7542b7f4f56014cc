// The quest layer over the castle: bubbles over an actor's quests (never
// slot 1, the second flipped), and the start pass that asks the server to
// start quests in empty slots one second after login: none during the
// tutorial's quests, an in-flight slot not resent, failed starts backing off.

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/NameHash.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/quests/QuestScreensFixture.h"
#include "ui/screens/quests/bubbles/CastleQuestRow.h"

namespace questtest {
namespace {

// Each test starts from the fixture's slots, where slot 1 runs and slots 2 and 3 are complete,
// then reshapes them with Sync and reads the bubble root's rows, in-flight slots and back-off
// waits.
class QuestBubblesTest : public QuestScreenTest {
 protected:
  UIActorQuestRoot& Root() { return *screens.bubbles; }
  engine::GameObject* Actor(const std::string& name, Vector2f at) {
    return WidgetSamples::Panel(name, ui_root, at, {80, 80}, {0.3f, 0.5f, 0.8f, 1})->gameObject();
  }
  // Slots 1 and 3 empty, renewable at once.
  void EmptySlots() {
    // The rows follow the column order of QuestSlots: ref_id 0 and state 0 make the slot empty,
    // renew_seq is 12 and the remaining time is 0. Slot 2 has no row here and so keeps its active
    // quest.
    Sync({{"/user", {{"/quest", {{"", {{"c", QuestSlots()["c"]},
                                       {"r", {{7001, 1, 0, 0, 1, 0, 0, 0, 0, 12, 1, 0}, {7001, 3, 0, 0, 1, 0, 0, 0, 0, 12, 1, 0}}}}}}}}}});
  }
  void Tutorial(int done) {
    // Writes the count of finished tutorial quests that the start pass looks at: with 0 it stays
    // silent, with 10 it may send.
    Sync({{"/user", {{"/tutorial", {{"", {{"c", {"step_seq", "quest_complete"}}, {"r", {{-1, done}}}}}}}}}});
  }
  // Keeps the order in which the server received the requests, so a test can check which slot went
  // first.
  static std::vector<int64_t> Slots(const std::vector<std::shared_ptr<MsgPackMessage>>& sent) {
    std::vector<int64_t> out;
    for (const auto& r : sent) out.push_back(r->getLong("slot_id"));
    return out;
  }
};

TEST_F(QuestBubblesTest, AnActorCarriesABubblePerQuestTheSecondFlippedAndNoneForSlotOne) {
  engine::GameObject* unit = Actor("Unit101", {-150, 0});
  engine::GameObject* other = Actor("Unit100", {150, 0});
  Root().Add(101, unit);
  Root().Add(100, other);
  Root().Add(101, unit);  // a second add does nothing
  // The quest layer lies over the castle's actors.
  Root().transform().SetSiblingIndex(ui_root->childCount() - 1);
  Frames(2);
  ASSERT_EQ(Root().dic_row().size(), 2u);
  const CastleQuestRow& row = *Root().dic_row().at(unit);
  // Quests 201 and 301 in slots 2 and 3 both name client 101, which gives this actor two bubbles.
  // Slot 1's quest 101 names client 100, the other actor.
  ASSERT_EQ(row.list_quest().size(), 2u);
  EXPECT_FALSE(row.list_quest()[0]->flipped());
  EXPECT_TRUE(row.list_quest()[1]->flipped());
  EXPECT_EQ(row.list_quest()[0]->quest()->slot_id, 2);
  auto* board = row.list_quest()[1]->gameObject()->GetComponent<engine::Animator>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->GetFloat(engine::NameHash("flipped")), 1.0f);
  // Slot 3 holds quest 301 with progress 4 of goal 4, so its bubble shows as complete.
  EXPECT_EQ(board->GetFloat(engine::NameHash("complete")), 1.0f);
  EXPECT_TRUE(Root().dic_row().at(other)->list_quest().empty()) << "slot 1's quest is about this actor";
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("quest_bubbles")));
  // A bubble opens the quest's detail.
  std::shared_ptr<UserQuest> opened_quest;
  // The hook captures a local by reference and is static, so it outlives this test body until
  // TearDown empties it.
  UIActorQuest::open_detail = [&](const std::shared_ptr<UserQuest>& q) { opened_quest = q; };
  ui.Tap(*row.list_quest()[1]->gameObject());
  EXPECT_EQ(opened_quest, Quest(3));
  Root().Remove(other);
  Root().Remove(other);
  EXPECT_EQ(Root().dic_row().size(), 1u);
  Root().RemoveAll_ActorRow();
  Root().RemoveAll_ActorRow();
  EXPECT_TRUE(Root().dic_row().empty());
}

TEST_F(QuestBubblesTest, BubblesFollowTheQuestsRevision) {
  engine::GameObject* unit = Actor("Unit101", {0, 0});
  Root().Add(101, unit);
  Frames(1);
  ASSERT_EQ(Root().dic_row().at(unit)->list_quest().size(), 2u);
  // Only slot 3 is sent, now with state 0 and time still to wait, so slot 2's bubble is the one
  // left.
  Sync({{"/user", {{"/quest", {{"", {{"c", QuestSlots()["c"]}, {"r", {{7001, 3, 301, 0, 1, 0, 0, 0, 0, 12, 0, 3600000}}}}}}}}}});
  Frames(2);
  EXPECT_EQ(Root().dic_row().at(unit)->list_quest().size(), 1u) << "an inactive slot loses its bubble";
}

TEST_F(QuestBubblesTest, NoStartDuringTheTutorialsQuests) {
  Tutorial(0);
  EmptySlots();
  // Three seconds of frames go well past the one-second delay, so the silence comes from the
  // tutorial count.
  Seconds(3);
  EXPECT_TRUE(Sent(MessageID::Quest_Start).empty());
}

TEST_F(QuestBubblesTest, TwoEmptySlotsGetTwoStartsOneSecondAfterLogin) {
  Tutorial(10);
  EmptySlots();
  Root().InitUserData();  // the login: passes start a second later
  // The server starts what it is asked: the slot becomes active.
  game.SetAnswer(MessageID::Quest_Start, [](const MsgPackMessage& r) {
    // The reply echoes the slot, quest and sequence of the request with state 1, so the store ends
    // up with the very quest the client picked.
    const json row = {7001, r.getLong("slot_id"), r.getLong("ref_id"), 1, 1, 0, 0, 0, 0, r.getLong("seq"), 0, 0};
    return ReplyJson::Pack({{"sync_data", {{"/user", {{"/quest", {{"", {{"c", QuestSlots()["c"]}, {"r", {row}}}}}}}}}}});
  });
  Seconds(0.9f);
  // Frames tick without real waiting; this pause gives a request that had wrongly left time to
  // reach the server before the check.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(Sent(MessageID::Quest_Start).empty());
  Seconds(0.2f);
  RunUntil([&] { return Sent(MessageID::Quest_Start).size() >= 2 && Root().in_flight().empty(); });
  Seconds(2.0f);
  // The condition is never true, so this just runs frames for 100 ms to catch a late extra
  // request.
  RunUntil([] { return false; }, std::chrono::milliseconds(100));
  const auto sent = Sent(MessageID::Quest_Start);
  ASSERT_EQ(Slots(sent), (std::vector<int64_t>{1, 3})) << "active slots are not started again";
  EXPECT_EQ(sent[0]->getLong("seq"), 12);
  const int64_t first = sent[0]->getLong("ref_id");
  // Slot 1 draws from group 1 (quests 101 and 102) and slot 3 from group 3 (301 and 302), so
  // either quest of the group is accepted.
  EXPECT_TRUE(first == 101 || first == 102) << first;
  const int64_t third = sent[1]->getLong("ref_id");
  EXPECT_TRUE(third == 301 || third == 302) << third;
  EXPECT_EQ(Quest(1)->ref_id, first);
  EXPECT_EQ(Quest(1)->state, 1);
  EXPECT_TRUE(Logged("Start Quest - SlotID: 1 RefID: " + std::to_string(first)));
}

TEST_F(QuestBubblesTest, ASlotInFlightIsNotResentAndFailedStartsBackOff) {
  Tutorial(10);
  EmptySlots();
  Refuse(MessageID::Quest_Start);
  // The delay runs in real time while Seconds only ticks frames, so the first answer is still
  // pending after 2.1 game seconds and the 300 ms pause below.
  game.SetDelay(MessageID::Quest_Start, std::chrono::milliseconds(800));
  Root().InitUserData();
  Seconds(1.1f);
  // A slot counts as in flight from the moment its start is queued, even though only one request
  // has reached the server.
  EXPECT_EQ(Root().in_flight().size(), 2u);
  Seconds(1.0f);  // a pass while both wait for their answers
  EXPECT_EQ(Root().in_flight().size(), 2u);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Sent(MessageID::Quest_Start).size(), 1u) << "the second waits its turn, the first is not resent";
  game.SetDelay(MessageID::Quest_Start, std::chrono::milliseconds(0));
  RunUntil([&] { return Root().in_flight().empty(); });
  EXPECT_TRUE(Logged("start failed : 5"));
  EXPECT_EQ(Root().backoff_wait(1), 1.0f);
  EXPECT_EQ(Root().backoff_wait(3), 1.0f);
  RunUntil([&] { return Root().backoff_wait(1) == 2.0f && Root().backoff_wait(3) == 2.0f; });
  // The first refusal set the wait to 1, and each further one doubles it. RunUntil gives up after
  // ten seconds, so the check below is what reports a wait that never reached 4.
  RunUntil([&] { return Root().backoff_wait(1) == 4.0f; });
  EXPECT_EQ(Root().backoff_wait(1), 4.0f) << "1, 2, 4 ... seconds";
}

}  // namespace
}  // namespace questtest
