// The replace-quest popup of the assembled client against the loopback game
// server: the player data says what is free and when, the server's reply
// replaces the quest, and a watched video sends the paid request.

#include "app/assembly/AssemblyFixture.h"
#include "app/platform/AdManager.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/Text.h"
#include "net/http/MessageID.h"
#include "platform/VideoAds.h"
#include "ui/framework/popup/UIPopupReplaceQuest.h"
#include "userdata/quests/UserQuest.h"

namespace assembly_test {
namespace {

// Drives the replace-quest popup end to end: SetUp starts the client, loads two quests and
// installs a server answer, and a test then logs a player in, opens the popup for slot 1 and
// clicks. The click leads to a renew request, whose reply changes the shared user data that Slot1
// and Slot1Quest read back. Replies arrive later, so the tests pump the client with RunUntil
// before they check the result. Player must run before the popup opens, because the popup is given
// the quest that the login delivered.
class ReplaceQuestFlowTest : public AssemblyTest {
 protected:
  void SetUp() override {
    AssemblyTest::SetUp();
    StartRoot();
    UseUIStrings({{"QUEST_REPLACE_INSTANT", "Replace now"}, {"QUEST_REPLACE_BTN", "Watch a video"}});
    // Quests 101 and 102 share group 1. With 101 in the slot, 102 is the one other quest there, so
    // the tests can wait for that exact id.
    reftest::LoadTables({{"RefQuestGroup", R"({"c":["id"],"r":[[1]]})"},
                         {"RefQuest", R"({"c":["id","group_id","goal"],"r":[[101,1,5],[102,1,5]]})"}});
    // The server replaces slot 1's quest by the one asked for and uses up
    // the free replacement.
    server.SetAnswer(MessageID::Quest_RenewNow, [](const MsgPackMessage& request) {
      // The asked ref_id is echoed into slot 1, so a slot that turns to 102 shows both that the
      // client asked for 102 and that it applied the reply.
      const int64_t ref = request.getLong("ref_id");
      return SyncReply(1, R"({"/quest":{"":{"c":["slot_id","ref_id","state","renew_seq"],"r":[[1,)" +
                              std::to_string(ref) + R"(,0,12]]},"/renew":{"":{"c":["free_count"],"r":[[0]]}}}})");
    });
    popup = UIPopupRoot::instance()->popup_replace_quest;
  }
  // Logs in with quest 101 in slot 1. The "/renew" table is nested inside "/quest", as in the
  // renew reply, so the closing braces must keep that shape. The refill time is in milliseconds.
  void Player(int free_count, int64_t refill_ms) {
    Login(R"({"/quest":{"":{"c":["slot_id","ref_id","state","renew_seq"],"r":[[1,101,0,12]]},)"
          R"("/renew":{"":{"c":["free_count","free_count_refill_remain_tick"],"r":[[)" +
          std::to_string(free_count) + "," + std::to_string(refill_ms) +
          R"(]]}}},"/ad":{"":{"c":["ad_reward_type","ad_reward_type_tick"],"r":[[4,0]]}}})");
  }
  // Searches the current list at each call instead of keeping a pointer, so a sync that puts
  // another object in the slot is still seen.
  static std::shared_ptr<UserQuest> Slot1() {
    for (const auto& q : UserDataManager::instance().quest_list()) {
      if (q->slot_id == 1) return q;
    }
    return nullptr;
  }
  // An absent slot gives 0, which is neither test quest, so a RunUntil on 102 just keeps waiting.
  static int32_t Slot1Quest() { return Slot1() != nullptr ? Slot1()->ref_id : 0; }
  // The last replacement sent; the client's pollers send their own requests besides.
  int64_t PayTypeSent() const {
    // The list is held in a local so that rbegin and rend belong to the same container.
    const auto requests = server.requests();
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
      if ((*it)->getLong(NetConst::Message_ID) == MessageID::Quest_RenewNow) return (*it)->getLong("pay_type");
    }
    // With no renew request at all the result is -1, which lets a comparison with an expected pay
    // type fail cleanly.
    return -1;
  }

  UIPopupReplaceQuest* popup = nullptr;
};

TEST_F(ReplaceQuestFlowTest, OneFreeReplacementReplacesTheQuestWithoutAVideo) {
  Player(1, 0);
  UIPopupRoot::instance()->ShowReplaceQuestPopup(Slot1());
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->text_btn_free->text(), "Replace now");
  popup->btn_replace_free->Click();
  ASSERT_TRUE(RunUntil([] { return Slot1Quest() == 102; }));
  EXPECT_EQ(PayTypeSent(), UIPopupReplaceQuest::kPayFree);
  EXPECT_EQ(AdManager::instance()->reward_type(), AdManager::VideoRewardType::None);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(UserDataManager::instance().quest_renew()->free_count, 0);
}

TEST_F(ReplaceQuestFlowTest, WithNoneFreeTheFreeButtonShowsTheRefillTime) {
  // 3720500 ms is 3720.5 s. The label is expected to show 3720 s, so the half second is dropped.
  Player(0, 3720500);
  UIPopupRoot::instance()->ShowReplaceQuestPopup(Slot1());
  EXPECT_FALSE(popup->btn_replace_free->interactable());
  EXPECT_EQ(popup->text_btn_free->text(),
            StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(3720)));
  EXPECT_EQ(popup->text_btn_ad->text(), "Watch a video");
}

TEST_F(ReplaceQuestFlowTest, AWatchedVideoReplacesTheQuest) {
  Player(0, 3720500);
  AdManager* ads = AdManager::instance();
  // The placement is reported ready before the popup opens and the button is clicked, so that the
  // click has a video to start.
  ads->OnAdsReady(AdManager::PlacementOf(AdManager::VideoRewardType::QuestReplace));
  UIPopupRoot::instance()->ShowReplaceQuestPopup(Slot1());
  popup->btn_replace_ad->Click();
  // The click leaves the reward pending. The finish callback below then reports the same
  // placement, and the quest changes after that.
  ASSERT_EQ(ads->reward_type(), AdManager::VideoRewardType::QuestReplace);
  ads->OnAdsDidFinish(AdManager::PlacementOf(AdManager::VideoRewardType::QuestReplace), platform::ShowResult::Finished);
  ASSERT_TRUE(RunUntil([] { return Slot1Quest() == 102; }));
  EXPECT_EQ(PayTypeSent(), UIPopupReplaceQuest::kPayAd);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(ReplaceQuestFlowTest, ARefusedReplacementKeepsTheOldQuest) {
  // Takes the place of the answer from SetUp for this message, so the reply carries no quest or
  // renew rows.
  server.SetReply(MessageID::Quest_RenewNow, MsgPackMessage::createFail(NetConst::ErrorCode::INVALID_CONDITION, "no"));
  Player(1, 0);
  UIPopupRoot::instance()->ShowReplaceQuestPopup(Slot1());
  popup->btn_replace_free->Click();
  // The click must lock the button at once. Without this check the wait below could succeed before
  // any reply had come, and the unchanged quest would prove nothing.
  ASSERT_FALSE(popup->btn_replace_free->interactable());
  ASSERT_TRUE(RunUntil([&] { return popup->btn_replace_free->interactable(); }));
  EXPECT_EQ(Slot1Quest(), 101);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(UserDataManager::instance().quest_renew()->free_count, 1);
}

}  // namespace
}  // namespace assembly_test
