// The castle tab's and the mail button's news on the sample server: new
// cards before upgradable ones, a redraw held back while a card pack opens,
// the extra mark kept during the tutorial, unread key mails the player
// could not claim, and the forced mail query after a level-up.

#include <nlohmann/json.hpp>

#include "net/http/MessageID.h"
#include "social/mail/UserMail.h"
#include "social/mail/UserMailManager.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/lobby/badges/CastleBadges.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"

namespace clienttest {
namespace {

class LobbyCastleTest : public LobbyClientTest {
 protected:
  void Enter() {
    // The sample mailbox stays out of the way of the mails these tests write.
    server->answers().SetOverride(MessageID::Mail_Query, [](const MsgPackMessage&) {
      return ReplyJson::Pack(nlohmann::ordered_json::parse(R"({"sync_data":{}})"));
    });
    EnterLobby(150);  // the mail query 2 s after the login has come back
  }
  static bool Shown(const engine::GameObject* o) { return o->activeSelf(); }
  // Unread mails of unpack keys (reward type 70), `keys` each.
  static void KeyMails(int count, int keys) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int i = 1; i <= count; ++i) rows.push_back({i, 1, 0, 70, keys});
    nlohmann::ordered_json reply;
    reply["sync_data"]["/user"]["/mail"][""] = {{"c", {"slot_id", "type", "state", "reward_type", "reward_amount"}},
                                                {"r", rows}};
    LobbyReply::ApplySyncData(*ReplyJson::Pack(reply), "test mails");
  }
};

TEST_F(LobbyCastleTest, NewCardsComeBeforeUpgradableOnesAndWaitForTheCardPackToOpen) {
  Enter();
  UIMenu_Button_CastleBottom* castle = UIMenu_Button_CastleBottom::instance();
  bool opening = true;
  LobbyHooks::SetQuery("UICardPackOpen.Shown", [&opening] { return opening ? 1 : 0; });
  UserDataManager& data = UserDataManager::instance();
  const std::shared_ptr<CardItem>& card = data.card_list().front();
  card->card_state = CardItem::kNew;
  card->count = 9999;
  data.game_data()->gold = 999999999;
  data.UpdateCardSummery();
  ASSERT_GT(data.card_summery().total_upgradable_count(), 0);
  Frames(3);
  EXPECT_FALSE(Shown(castle->tr_new_noti)) << "the card pack is still opening";
  opening = false;
  Frames(2);
  EXPECT_TRUE(Shown(castle->tr_new_noti));
  EXPECT_FALSE(Shown(castle->tr_noti_root)) << "new cards first";
  castle->RefreshPlugView(true);
  auto driver = Driver();
  driver.Tap(driver.Centre(*UIMenu::instance()->btns_menu_bottom[0]->gameObject()));
  Frames(3);
  Driver().Screenshot("lobby_castle_tab_new_cards_and_extra_mark");
  card->card_state = 0;
  data.UpdateCardSummery();
  Frames(2);
  EXPECT_FALSE(Shown(castle->tr_new_noti));
  EXPECT_TRUE(Shown(castle->tr_noti_root));
  EXPECT_EQ(castle->noti_count->text(), std::to_string(data.card_summery().total_upgradable_count()));
  EXPECT_TRUE(Shown(UIMenu_Button_CastleLeft::instance()->tr_upgradable));
}

TEST_F(LobbyCastleTest, TheExtraMarkGathersTheNewsAndKeepsItsStateDuringTheTutorial) {
  Enter();
  UIMenu_Button_CastleBottom* castle = UIMenu_Button_CastleBottom::instance();
  castle->RefreshPlugView(true);
  EXPECT_TRUE(Shown(castle->tr_ex_mark));
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [] { return 1; });
  castle->RefreshPlugView(false);
  EXPECT_TRUE(Shown(castle->tr_ex_mark)) << "unchanged during the tutorial";
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [] { return 0; });
  // The sample player's reached icon mission is news of its own; silenced here.
  LobbyHooks::SetQuery("UIAchievement.show_player_icon_noti", [] { return 0; });
  castle->RefreshExNotiCount();
  EXPECT_FALSE(Shown(castle->tr_ex_mark));
  castle->RefreshMailBoxCount(2);
  EXPECT_TRUE(Shown(castle->tr_ex_mark));
}

// Keys 5 + 3 reach a maximum of 8: none of the viewed key mails can be
// claimed, so they are no news; with a maximum of 10 all three can.
TEST_F(LobbyCastleTest, ViewedKeyMailsThatWouldPassTheKeyMaximumAreNoNews) {
  Enter();
  KeyMails(3, 5);
  ASSERT_EQ(UserMailManager::instance().mail_list().size(), 3u);
  UIMenu_Button_Mail::viewed_key_mails = [] { return UserMailManager::instance().mail_list(); };
  const auto& game = UserDataManager::instance().game_data();
  game->unpack_key = 3;
  UIMenu_Button_Mail* mail = UIMenu_Button_Mail::instance();
  UIMenu_Button_CastleBottom* castle = UIMenu_Button_CastleBottom::instance();
  struct Case {
    int64_t key_max;
    bool news;
  };
  for (const Case& c : {Case{8, false}, Case{10, true}}) {
    game->unpack_key_max = c.key_max;
    mail->UpdateState();
    EXPECT_EQ(Shown(mail->noti_root), c.news) << c.key_max;
    EXPECT_EQ(castle->_mailbox_noti_count, c.news ? 3 : 0) << c.key_max;
  }
  UIMenu_Button_Mail::viewed_key_mails = nullptr;
  mail->UpdateState();
  EXPECT_TRUE(Shown(mail->noti_root)) << "unread mails nobody viewed";
}

TEST_F(LobbyCastleTest, ALevelUpQueriesTheMailBoxTwoSecondsLater) {
  Enter();
  const int before = Requests(MessageID::Mail_Query);
  LobbyHooks::Run("UIMenu_Button_Mail.CheckMailForced");
  Frames(114);  // 1.9 s
  EXPECT_EQ(Requests(MessageID::Mail_Query), before);
  Frames(12);
  EXPECT_EQ(Requests(MessageID::Mail_Query), before + 1) << "forced, though the last query is under a minute old";
}

}  // namespace
}  // namespace clienttest
