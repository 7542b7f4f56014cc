// A quest replaced in the assembled client on the sample server with its
// quest samples: the quest detail's change button opens the replace popup,
// whose free button renews the slot with the next quest from no progress;
// the server keeps it, and the popup then counts down to the next free
// renewal.

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/text/Text.h"
#include "platform/VideoAds.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/widgets/Button.h"
#include "tools/LobbyFixture.h"
#include "ui/framework/consent/UIPopupGDPR_TargetAD.h"
#include "ui/framework/popup/UIPopupReplaceQuest.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"
#include "userdata/UserDataManager.h"
#include "userdata/quests/UserQuest.h"

namespace clienttest {
namespace {

class QuestRenewalClientTest : public LobbyClientTest {
 protected:
  static std::shared_ptr<UserQuest> Quest(int32_t slot) {
    for (const auto& q : UserDataManager::instance().quest_list()) {
      if (q->slot_id == slot) return q;
    }
    return nullptr;
  }
  static UIPopupReplaceQuest& Popup() { return *UIPopupRoot::instance()->popup_replace_quest; }
  static bool PopupShown() { return Popup().gameObject()->activeInHierarchy(); }
  // Slot `slot`'s quest as the server keeps it.
  int64_t ServerRefId(int slot) {
    const nlohmann::json quests = nlohmann::json::parse(server->answers().Snapshot().at("quests"));
    for (const auto& row : quests["/quest"][""]["r"]) {
      if (row[1] == slot) return row[2].get<int64_t>();
    }
    return 0;
  }
};

TEST_F(QuestRenewalClientTest, TheReplacePopupRenewsAQuestForFreeOnceAndThenCountsDownToTheNext) {
  server->answers().SetQuestSamples(true);
  EnterLobby(30);
  player.reset();  // the test taps
  const std::shared_ptr<UserQuest> quest = Quest(1);
  ASSERT_NE(quest, nullptr);
  const int32_t before = quest->ref_id;
  UIQuestInfoDetail_2::instance()->Show(quest);
  Frames(20);
  UIQuestInfoDetail_2::instance()->OnBtnChange();
  FramesUntil(PopupShown, 60);
  ASSERT_TRUE(Popup().btn_replace_free->interactable());
  Driver().Tap(Driver().Centre(*Popup().btn_replace_free->gameObject()));
  FramesUntil([] { return !PopupShown(); }, 300);
  FramesUntil([] { return !UIQuestInfoDetail_2::instance()->gameObject()->activeSelf(); }, 120);
  EXPECT_FALSE(UIQuestInfoDetail_2::instance()->gameObject()->activeSelf()) << "the replaced quest's detail closes too";

  const std::shared_ptr<UserQuest> renewed = Quest(1);
  ASSERT_NE(renewed, nullptr);
  EXPECT_NE(renewed->ref_id, before);
  EXPECT_NE(renewed->state, 0);
  EXPECT_EQ(renewed->progress, 0);
  EXPECT_EQ(ServerRefId(1), renewed->ref_id) << "the server keeps the renewed quest";
  ASSERT_NE(UserDataManager::instance().quest_renew(), nullptr);
  EXPECT_EQ(UserDataManager::instance().quest_renew()->free_count, 0);

  // The free renewal is spent: the button waits, counting down.
  UIPopupRoot::instance()->ShowReplaceQuestPopup(renewed);
  FramesUntil(PopupShown, 60);
  Frames(70);
  EXPECT_FALSE(Popup().btn_replace_free->interactable());
  const std::string countdown = Popup().text_btn_free->text();
  EXPECT_TRUE(countdown.starts_with("23h")) << "a day less the test's seconds: " << countdown;
  Driver().Screenshot("client_quest_replace_waits");
}

// The video's way asks first whether its ads may suit the player; each
// answer, and the back key, closes that question (it stood over the quest
// detail for good: its answers were wired to nothing).
TEST_F(QuestRenewalClientTest, TheVideosConsentQuestionClosesOnEachAnswerAndTheBackKey) {
  server->answers().SetQuestSamples(true);
  EnterLobby(30);
  player.reset();
  UIPopupGDPR_TargetAD* consent = UIPopupGDPR_TargetAD::instance();
  ASSERT_NE(consent, nullptr);
  const auto asked = [consent] { return consent->gameObject()->activeSelf(); };
  const auto answer = [&](const char* name) {
    for (engine::Button* b : consent->gameObject()->GetComponentsInChildren<engine::Button>()) {
      if (b->gameObject()->name() == name) Driver().Tap(Driver().Centre(*b->gameObject()));
    }
  };
  const std::shared_ptr<UserQuest> quest = Quest(1);
  ASSERT_NE(quest, nullptr);
  UIQuestInfoDetail_2::instance()->Show(quest);
  Frames(20);
  const std::vector<std::pair<const char*, std::function<void()>>> answers = {
      {"the back key", [&] { Driver().Key(engine::KeyCode::Escape); }},
      {"No", [&] { answer("No"); }},
      {"Yes", [&] { answer("Yes"); }},
  };
  for (const auto& [name, give] : answers) {
    if (!PopupShown()) UIQuestInfoDetail_2::instance()->OnBtnChange();
    FramesUntil(PopupShown, 60);
    Frames(40);
    Driver().Tap(Driver().Centre(*Popup().btn_replace_ad->gameObject()));
    FramesUntil(asked, 60);
    Frames(40);
    give();
    FramesUntil([&] { return !asked(); }, 120);
    EXPECT_FALSE(asked()) << name;
  }
  // With no question over it, the detail's own close takes it away.
  if (PopupShown()) Popup().OnClickClose();
  FramesUntil([] { return !PopupShown(); }, 60);
  UIQuestInfoDetail_2::instance()->OnClose();
  FramesUntil([] { return !UIQuestInfoDetail_2::instance()->gameObject()->activeSelf(); }, 120);
}

// Watched to its end, the replacement's video replaces the quest: the
// popup sends the replacement paid by the video, and the server keeps it.
TEST_F(QuestRenewalClientTest, AWatchedVideoReplacesTheQuest) {
  server->answers().SetQuestSamples(true);
  EnterLobby(30);
  player.reset();
  const std::string placement = "rewardedVideo_Quest_Replace";
  platform::VideoAds::FireReady(placement);
  const std::shared_ptr<UserQuest> quest = Quest(1);
  ASSERT_NE(quest, nullptr);
  const int32_t before = quest->ref_id;
  UIQuestInfoDetail_2::instance()->Show(quest);
  Frames(20);
  UIQuestInfoDetail_2::instance()->OnBtnChange();
  FramesUntil(PopupShown, 60);
  Frames(40);
  ASSERT_TRUE(Popup().btn_replace_ad->interactable());
  Driver().Tap(Driver().Centre(*Popup().btn_replace_ad->gameObject()));
  // The ads' consent question, answered Yes, comes first.
  UIPopupGDPR_TargetAD* consent = UIPopupGDPR_TargetAD::instance();
  FramesUntil([consent] { return consent->gameObject()->activeSelf(); }, 60);
  Frames(40);
  for (engine::Button* b : consent->gameObject()->GetComponentsInChildren<engine::Button>()) {
    if (b->gameObject()->name() == "Yes") Driver().Tap(Driver().Centre(*b->gameObject()));
  }
  const auto shown = [&] {
    const auto& calls = platform::VideoAds::calls();
    return std::find(calls.begin(), calls.end(), "show " + placement) != calls.end();
  };
  FramesUntil(shown, 120);
  ASSERT_TRUE(shown());
  platform::VideoAds::FireFinish(placement, platform::ShowResult::Finished);
  FramesUntil([&] { return Quest(1) != nullptr && Quest(1)->ref_id != before; }, 600, true);
  const std::shared_ptr<UserQuest> renewed = Quest(1);
  ASSERT_NE(renewed, nullptr);
  EXPECT_NE(renewed->ref_id, before);
  EXPECT_EQ(ServerRefId(1), renewed->ref_id) << "the server keeps the renewed quest";
  ASSERT_NE(UserDataManager::instance().quest_renew(), nullptr);
  EXPECT_EQ(UserDataManager::instance().quest_renew()->free_count, 1) << "the free renewal is kept";
  platform::VideoAds::Reset();
}

}  // namespace
}  // namespace clienttest
