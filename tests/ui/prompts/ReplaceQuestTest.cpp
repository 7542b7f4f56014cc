// The replace-quest popup on the player data: both buttons count down once
// a second while unavailable (the quest renew record and the ad row of
// quest replacement), and a refused or impossible replacement keeps the
// popup. The requests go to a recording stand-in of the server client.

#include <nlohmann/json.hpp>

#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "ui/framework/popup/UIPopupReplaceQuest.h"
#include "ui/prompts/PromptFixture.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"
#include "userdata/quests/UserQuest.h"

namespace uitest {
namespace {

// The player data's clock follows the engine's, so due times count down
// with the frames.
engine::Engine* g_engine = nullptr;
// SetUtcClock is given a plain function, which can't capture the fixture, so the engine is reached
// through g_engine. The base of 438,000 hours (50 years of 365 days) puts the clock far past a
// default DateTime even at engine time zero.
Util::DateTime EngineNow() {
  return Util::DateTime{} + std::chrono::hours(24 * 365 * 50) +
         std::chrono::duration_cast<Util::Ticks>(std::chrono::duration<double>(g_engine->time().timeAsDouble()));
}

// A test logs the player in, opens the popup with Show, presses a button or calls SendRenewMsg,
// then plays the server by calling pending with a Reply. Login has to come before Show, because
// the quest passed to Show is looked up in the player data.
class ReplaceQuestTest : public PromptTest {
 protected:
  void SetUp() override {
    PromptTest::SetUp();
    // Set before the clock is installed, since EngineNow dereferences it without a check.
    g_engine = &engine;
    Util::SetUtcClock(&EngineNow);
    UseUIStrings({{"QUEST_REPLACE_INSTANT", "Replace now"}, {"QUEST_REPLACE_BTN", "Watch a video"}});
    // Slot 1 draws from group 1 (101 held, so 102 next); slot 3 has no group.
    reftest::LoadTables({{"RefQuestGroup", R"({"c":["id"],"r":[[1]]})"},
                         {"RefQuest", R"({"c":["id","group_id","goal"],"r":[[101,1,5],[102,1,5]]})"}});
    engine::GameObject* o = engine.CreateGameObject("ReplaceQuest", ui_root);
    o->SetActive(false);
    popup = o->AddComponent<UIPopupReplaceQuest>();
    popup->text_desc = engine.CreateGameObject("Desc", o)->AddComponent<engine::Text>();
    // MakeButton returns the button and writes its label through the last argument, so one call
    // fills two of the popup's fields.
    popup->btn_replace_free = MakeButton(o, "Free", popup->text_btn_free);
    popup->btn_replace_ad = MakeButton(o, "Ad", popup->text_btn_ad);
    // The request is written to the log without its third number, and its callback is kept instead
    // of answered, so a test can look at the popup while the reply is still out.
    UIPopupReplaceQuest::hooks().quest_renew_now = [this](int32_t slot, int32_t ref, int32_t, int32_t pay,
                                                          std::function<void(std::shared_ptr<MsgPackMessage>)> done) {
      log.push_back("renew " + std::to_string(slot) + " " + std::to_string(ref) + " pay " + std::to_string(pay));
      pending = std::move(done);
    };
    UIPopupReplaceQuest::hooks().hide_quest_detail = [this] { log.push_back("detail hidden"); };
  }
  void TearDown() override {
    // The hooks are static and their lambdas hold this fixture's address, so they must be emptied
    // before the fixture is destroyed.
    UIPopupReplaceQuest::hooks() = {};
    UserDataManager::DestroyInstance();
    // EngineNow reads this fixture's engine, so the clock has to be handed back before the engine
    // is gone.
    Util::SetUtcClock(nullptr);
    PromptTest::TearDown();
  }
  // The player: quests in slots 1 and 3, the renew record and the ad row.
  void Login(int free_count, int64_t refill_ms, int64_t ad_ms) {
    // Starting from a new manager lets a test log in a second time with other numbers, as the
    // refill test does while its popup is open.
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    UserDataManager::instance().SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(R"({"sync_data":{}})")));
    // Login(0, 3720500, 0) gives the renew row [0,3720500] and the ad row [4,0]. Both times are
    // remaining milliseconds, not points in time.
    UserDataManager::instance().SyncData(
        logintest::PackNode(
            nlohmann::ordered_json::parse(
                R"({"/user":{"/quest":{"":{"c":["slot_id","ref_id","state","renew_seq"],"r":[[1,101,0,12],[3,301,0,12]]},)"
                R"("/renew":{"":{"c":["free_count","free_count_refill_remain_tick"],"r":[[)" +
                std::to_string(free_count) + "," + std::to_string(refill_ms) +
                R"(]]}}},"/ad":{"":{"c":["ad_reward_type","ad_reward_type_tick"],"r":[[4,)" + std::to_string(ad_ms) +
                "]]}}}}"))
            .get());
  }
  // Gives null when no quest holds the slot; after Login that is every slot but 1 and 3.
  std::shared_ptr<UserQuest> Quest(int32_t slot) const {
    for (const auto& q : UserDataManager::instance().quest_list()) {
      if (q->slot_id == slot) return q;
    }
    return nullptr;
  }
  engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Text*& label) {
    engine::GameObject* b = engine.CreateGameObject(name, parent);
    b->AddComponent<engine::Image>();
    engine.CreateGameObject(name + "Icon", b)->AddComponent<engine::Image>();
    label = engine.CreateGameObject(name + "Label", b)->AddComponent<engine::Text>();
    return b->AddComponent<engine::Button>();
  }
  // createFail serves for success too: result 1 goes without an error text and the popup takes it
  // as accepted, while another result carries "refused".
  static std::shared_ptr<MsgPackMessage> Reply(int32_t result) {
    return MsgPackMessage::createFail(result, result == 1 ? std::nullopt : std::optional<std::string>("refused"));
  }

  UIPopupReplaceQuest* popup = nullptr;
  // Empty until the popup sends a request, so testing it for true or false tells whether one went
  // out.
  std::function<void(std::shared_ptr<MsgPackMessage>)> pending;
};

TEST_F(ReplaceQuestTest, TheFreeButtonCountsDownToTheRefillAndThenOffersTheReplacement) {
  // The extra 500 ms are dropped from the label: 3,720,500 ms shows as 3,720 seconds.
  Login(0, 3720500, 0);  // 1 h 2 min
  popup->Show(Quest(1));
  EXPECT_FALSE(popup->btn_replace_free->interactable());
  EXPECT_TRUE(UIPopupReplaceQuest::IsGreyed(*popup->btn_replace_free));
  const std::string first = popup->text_btn_free->text();
  EXPECT_EQ(first, StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(3720)));
  // Slightly more than a second, so that the once-a-second refresh has come round; about 3,719.45
  // seconds are then left and the label must differ.
  Seconds(1.05);
  EXPECT_NE(popup->text_btn_free->text(), first);  // a second later
  // The refill arrives with the server's next renew record.
  Login(1, 0, 0);
  Seconds(1.1);
  EXPECT_EQ(popup->text_btn_free->text(), "Replace now");
  EXPECT_TRUE(popup->btn_replace_free->interactable());
  EXPECT_FALSE(UIPopupReplaceQuest::IsGreyed(*popup->btn_replace_free));
}

TEST_F(ReplaceQuestTest, TheVideoButtonCountsDownItsCoolDown) {
  // Of the 2.5 seconds, 1.45 are left at the first check, so the button is still off. The second
  // wait brings the total to 3.55 seconds, past the end with room for a refresh.
  Login(1, 0, 2500);
  popup->Show(Quest(1));
  EXPECT_FALSE(popup->btn_replace_ad->interactable());
  EXPECT_TRUE(UIPopupReplaceQuest::IsGreyed(*popup->btn_replace_ad));
  Seconds(1.05);
  EXPECT_FALSE(popup->btn_replace_ad->interactable());
  Seconds(2.5);
  EXPECT_EQ(popup->text_btn_ad->text(), "Watch a video");
  EXPECT_TRUE(popup->btn_replace_ad->interactable());
}

TEST_F(ReplaceQuestTest, ARefusedFreeReplacementReenablesOnlyTheFreeButton) {
  // The video's cool-down of 100 seconds outlasts the test, so a reply handler that switched both
  // buttons back on would fail here.
  Login(1, 0, 100000);
  popup->Show(Quest(1));
  popup->OnBtnReplaceQuestFree();
  EXPECT_FALSE(popup->btn_replace_free->interactable());
  ASSERT_TRUE(pending);
  pending(Reply(NetConst::ErrorCode::INVALID_CONDITION));
  EXPECT_TRUE(popup->btn_replace_free->interactable());
  EXPECT_FALSE(popup->btn_replace_ad->interactable());
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  // The free way sends pay 0 and the video way pay 1. No "detail hidden" entry may follow a
  // refusal.
  EXPECT_EQ(log, (std::vector<std::string>{"renew 1 102 pay 0"}));
}

TEST_F(ReplaceQuestTest, ASuccessClosesThePopupAndTheQuestDetail) {
  Login(1, 0, 0);
  popup->Show(Quest(1));
  popup->SendRenewMsg();  // after a watched video
  ASSERT_TRUE(pending);
  pending(Reply(1));
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"renew 1 102 pay 1", "detail hidden"}));
}

TEST_F(ReplaceQuestTest, ACancelledOrUnavailableVideoGivesTheVideoButtonBack) {
  Login(1, 0, 0);
  popup->Show(Quest(1));
  std::function<void()> cancel;
  // The cancel callback is kept so the test can check the button while the video is still open,
  // then close it.
  UIPopupReplaceQuest::hooks().show_video = [&cancel](int32_t kind, std::function<void()> on_cancel) {
    EXPECT_EQ(kind, UIPopupReplaceQuest::kRewardQuestReplace);
    cancel = std::move(on_cancel);
  };
  popup->OnBtnReplaceQuestAd();
  EXPECT_FALSE(popup->btn_replace_ad->interactable());
  cancel();
  EXPECT_TRUE(popup->btn_replace_ad->interactable());
  UIPopupReplaceQuest::hooks().show_video = nullptr;  // no video service at all
  // With the hook empty nobody will call back, so the press itself has to give the button back
  // before it returns.
  popup->OnBtnReplaceQuestAd();
  EXPECT_TRUE(popup->btn_replace_ad->interactable());
}

TEST_F(ReplaceQuestTest, WithoutANextQuestNothingIsSentAndTheButtonStaysOff) {
  Login(1, 0, 0);
  // Quest 301 has no row in RefQuest and its slot no group, so there is no successor to ask for
  // although a free replacement is left.
  popup->Show(Quest(3));
  popup->OnBtnReplaceQuestFree();
  EXPECT_FALSE(pending);
  EXPECT_FALSE(popup->btn_replace_free->interactable());
  // Two seconds take in at least one refresh, which must not switch the button on again just
  // because the free count is 1.
  Seconds(2.0);
  EXPECT_FALSE(popup->btn_replace_free->interactable());
}

}  // namespace
}  // namespace uitest
