// The replace-quest popup: both buttons count down once a second while
// unavailable, and a refused or impossible replacement keeps the popup.

#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "refdata/quests/RefQuest.h"
#include "ui/framework/popup/UIPopupReplaceQuest.h"
#include "ui/prompts/PromptFixture.h"
#include "userdata/quests/UserQuest.h"

namespace uitest {
namespace {

class ReplaceQuestTest : public PromptTest {
 protected:
  void SetUp() override {
    PromptTest::SetUp();
    UseUIStrings({{"QUEST_REPLACE_INSTANT", "Replace now"}, {"QUEST_REPLACE_BTN", "Watch a video"}});
    engine::GameObject* o = engine.CreateGameObject("ReplaceQuest", ui_root);
    o->SetActive(false);
    popup = o->AddComponent<UIPopupReplaceQuest>();
    popup->text_desc = engine.CreateGameObject("Desc", o)->AddComponent<engine::Text>();
    popup->btn_replace_free = MakeButton(o, "Free", popup->text_btn_free);
    popup->btn_replace_ad = MakeButton(o, "Ad", popup->text_btn_ad);
    next_quest.id = 501;
    quest = std::make_shared<UserQuest>();
    quest->slot_id = 2;
    auto& h = UIPopupReplaceQuest::hooks();
    h.free_count = [this] { return Now() >= refill_at ? 1 : 0; };
    h.next_refill_remain_seconds = [this] { return static_cast<int64_t>(refill_at - Now()); };
    h.ad_remain_seconds = [this] { return std::optional<int64_t>(static_cast<int64_t>(ad_ready_at - Now())); };
    h.choose_next_quest = [this](UserQuest& q) { q.next_ref_quest(has_next ? &next_quest : nullptr); };
    h.quest_renew_now = [this](int32_t slot, int32_t ref, int32_t, int32_t pay,
                               std::function<void(std::shared_ptr<MsgPackMessage>)> done) {
      log.push_back("renew " + std::to_string(slot) + " " + std::to_string(ref) + " pay " + std::to_string(pay));
      pending = std::move(done);
    };
    h.hide_quest_detail = [this] { log.push_back("detail hidden"); };
  }
  void TearDown() override {
    UIPopupReplaceQuest::hooks() = {};
    PromptTest::TearDown();
  }
  engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Text*& label) {
    engine::GameObject* b = engine.CreateGameObject(name, parent);
    b->AddComponent<engine::Image>();
    engine.CreateGameObject(name + "Icon", b)->AddComponent<engine::Image>();
    label = engine.CreateGameObject(name + "Label", b)->AddComponent<engine::Text>();
    return b->AddComponent<engine::Button>();
  }
  double Now() const { return engine.time().timeAsDouble(); }
  static std::shared_ptr<MsgPackMessage> Reply(int32_t result) {
    auto reply = MsgPackMessage::createFail(result, result == 1 ? std::nullopt : std::optional<std::string>("refused"));
    return reply;
  }

  UIPopupReplaceQuest* popup = nullptr;
  std::shared_ptr<UserQuest> quest;
  RefQuest next_quest;
  bool has_next = true;
  double refill_at = 0;
  double ad_ready_at = 0;
  std::function<void(std::shared_ptr<MsgPackMessage>)> pending;
};

TEST_F(ReplaceQuestTest, TheFreeButtonCountsDownToTheRefillAndThenOffersTheReplacement) {
  refill_at = Now() + 3720.5;  // 1 h 2 min
  popup->Show(quest);
  EXPECT_FALSE(popup->btn_replace_free->interactable());
  EXPECT_TRUE(UIPopupReplaceQuest::IsGreyed(*popup->btn_replace_free));
  const std::string first = popup->text_btn_free->text();
  EXPECT_EQ(first, StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(3720)));
  Seconds(1.05);
  EXPECT_NE(popup->text_btn_free->text(), first);  // a second later
  refill_at = Now() + 0.5;
  Seconds(1.1);
  EXPECT_EQ(popup->text_btn_free->text(), "Replace now");
  EXPECT_TRUE(popup->btn_replace_free->interactable());
  EXPECT_FALSE(UIPopupReplaceQuest::IsGreyed(*popup->btn_replace_free));
}

TEST_F(ReplaceQuestTest, TheVideoButtonCountsDownItsCoolDown) {
  ad_ready_at = Now() + 2.5;
  popup->Show(quest);
  EXPECT_FALSE(popup->btn_replace_ad->interactable());
  EXPECT_TRUE(UIPopupReplaceQuest::IsGreyed(*popup->btn_replace_ad));
  Seconds(1.05);
  EXPECT_FALSE(popup->btn_replace_ad->interactable());
  Seconds(2.0);
  EXPECT_EQ(popup->text_btn_ad->text(), "Watch a video");
  EXPECT_TRUE(popup->btn_replace_ad->interactable());
}

TEST_F(ReplaceQuestTest, ARefusedFreeReplacementReenablesOnlyTheFreeButton) {
  ad_ready_at = Now() + 100;
  popup->Show(quest);
  popup->OnBtnReplaceQuestFree();
  EXPECT_FALSE(popup->btn_replace_free->interactable());
  ASSERT_TRUE(pending);
  pending(Reply(NetConst::ErrorCode::INVALID_CONDITION));
  EXPECT_TRUE(popup->btn_replace_free->interactable());
  EXPECT_FALSE(popup->btn_replace_ad->interactable());
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"renew 2 501 pay 0"}));
}

TEST_F(ReplaceQuestTest, ASuccessClosesThePopupAndTheQuestDetail) {
  popup->Show(quest);
  popup->SendRenewMsg();  // after a watched video
  ASSERT_TRUE(pending);
  pending(Reply(1));
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"renew 2 501 pay 1", "detail hidden"}));
}

TEST_F(ReplaceQuestTest, ACancelledOrUnavailableVideoGivesTheVideoButtonBack) {
  popup->Show(quest);
  std::function<void()> cancel;
  UIPopupReplaceQuest::hooks().show_video = [&cancel](int32_t kind, std::function<void()> on_cancel) {
    EXPECT_EQ(kind, UIPopupReplaceQuest::kRewardQuestReplace);
    cancel = std::move(on_cancel);
  };
  popup->OnBtnReplaceQuestAd();
  EXPECT_FALSE(popup->btn_replace_ad->interactable());
  cancel();
  EXPECT_TRUE(popup->btn_replace_ad->interactable());
  UIPopupReplaceQuest::hooks().show_video = nullptr;  // no video service at all
  popup->OnBtnReplaceQuestAd();
  EXPECT_TRUE(popup->btn_replace_ad->interactable());
}

TEST_F(ReplaceQuestTest, WithoutANextQuestNothingIsSentAndTheButtonStaysOff) {
  has_next = false;
  popup->Show(quest);
  popup->OnBtnReplaceQuestFree();
  EXPECT_FALSE(pending);
  EXPECT_FALSE(popup->btn_replace_free->interactable());
  Seconds(2.0);
  EXPECT_FALSE(popup->btn_replace_free->interactable());
}

}  // namespace
}  // namespace uitest
