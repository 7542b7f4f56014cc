// Two players of one sample server, one of them the client as game_client
// assembles it: signed in to the stand-in social network, it finds the
// other player on its friend list, takes the other's invitation into a
// guild from its mailbox, and each reads the other's lines in the guild
// chat. The other player talks to the server in process.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/http/MessageID.h"
#include "platform/SignIn.h"
#include "social/mail/UserMailManager.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "support/SampleWallet.h"
#include "tools/ClientFixture.h"
#include "tools/client/ClientSocial.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/screens/social/friends/UISocial_Friend.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/mail/UIMailDetail.h"
#include "social/friends/FriendRecords.h"
#include "social/mail/UserMail.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Social.h"
#include "userdata/sync/SyncData.h"

namespace clienttest {
namespace {

using json = nlohmann::json;

class TwoPlayersClientTest : public ClientTest {
 protected:
  void TearDown() override {
    platform::SignIn::SetFacebookSignedIn(false);
    platform::SignIn::SetFacebookTokenUserId("");
    ClientTest::TearDown();
  }
  // A call of the other player, in process.
  std::shared_ptr<MsgPackMessage> Other(int32_t id, std::vector<std::pair<const char*, MsgPackValue>> fields = {}) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(id));
    if (other_id_ != 0) {
      request.put(NetConst::Message_ClientID, MsgPackValue(other_id_));
      request.put(NetConst::Message_SessionID, MsgPackValue(other_session_));
    }
    for (const auto& [name, value] : fields) request.put(std::string_view(name), value);
    return server->answers().Call(request);
  }
  int32_t other_id_ = 0;
  int32_t other_session_ = 0;
};

TEST_F(TwoPlayersClientTest, AFriendsInvitationBringsThePlayerIntoItsGuildAndEachReadsTheOthersLines) {
  // The other player logs in with its social id and founds a guild.
  auto login = Other(MessageID::Login, {{"uuid", MsgPackValue(std::string("device-other"))},
                                        {"fb_id", MsgPackValue(std::string("social-other"))}});
  ASSERT_TRUE(login->succeeded());
  other_id_ = static_cast<int32_t>(login->getLong("client_id"));
  other_session_ = static_cast<int32_t>(login->getLong(NetConst::Message_SessionID));
  SampleWallet::SetGold(server->answers(), other_id_, 5000);
  ASSERT_TRUE(Other(MessageID::Guild_Create_CheckName, {{"name", MsgPackValue(std::string("Night Pair"))}})->succeeded());
  ASSERT_TRUE(Other(MessageID::Guild_Create_Establish, {{"icon", MsgPackValue(int32_t{1})},
                                                        {"background", MsgPackValue(int32_t{1})},
                                                        {"recruitment_type", MsgPackValue(int32_t{3})}})
                  ->succeeded());

  // The client, a friend of the other's on the social network.
  ClientSocial::SignIn("social-me", {"social-other"});
  Start();
  FramesUntil([&] { return Showing("lobby"); }, 900);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kSocial]->gameObject()));
  FramesUntil([&] { return Showing("social"); }, 100);
  for (int tries = 0; tries < 5 && UISocial::instance()->current_tab() != 1; ++tries) {
    for (int i = 0; i < 30; ++i) Frame();
    Driver().Tap("Social/Tabs/Tab1");
  }
  ASSERT_EQ(UISocial::instance()->current_tab(), 1) << "the friends page";
  FramesUntil([&] { return UISocial_Friend::instance() != nullptr && !UISocial_Friend::instance()->friend_list().empty(); },
              600, true);
  const auto& friends = UISocial_Friend::instance()->friend_list();
  ASSERT_EQ(friends.size(), 1u);
  EXPECT_EQ(friends[0]->user_id, other_id_);
  EXPECT_EQ(friends[0]->guild_name, "Night Pair");
  Driver().Screenshot("client_two_players_friends");
  const int32_t my_id = HttpClient::instance().ClientID();

  // The other invites the client's player; the mailbox brings it and the
  // player accepts on the mail's screen.
  ASSERT_TRUE(Other(MessageID::Guild_Invite_Req, {{"target_user_id", MsgPackValue(my_id)}})->succeeded());
  bool read = false;
  UserMailManager::instance().getMails([&](bool) { read = true; }, true);
  FramesUntil([&] { return read; }, 400, true);
  std::shared_ptr<UserMail> invitation;
  for (const auto& mail : UserMailManager::instance().mail_list()) {
    if (mail->getBodyValue<int32_t>("client_id") == other_id_) invitation = mail;
  }
  ASSERT_NE(invitation, nullptr) << "the other's invitation in the mailbox";
  UIMailDetail::instance()->Show(invitation);
  UIMailDetail::instance()->OnBtnInviteConfirm(true);
  FramesUntil([&] { return GuildScreenKit::MyGuildId() != 0; }, 400, true);

  // Each writes a line; each reads the other's.
  ASSERT_TRUE(Other(MessageID::Guild_Chat_Send, {{"data", MsgPackValue(std::string("welcome in"))}})->succeeded());
  UISocial_GuildPage::instance()->SendChat("thanks, glad to be here");
  FramesUntil([&] { return Requests(MessageID::Guild_Chat_Send) == 1; }, 400, true);
  const auto seen = [&](int32_t user, const std::string& text) {
    bool found = false;
    GuildMessageManager_Client::instance().dic_guild_message().ForEach([&](int64_t, const std::shared_ptr<GuildMessage>& m) {
      found = found || (m != nullptr && m->ack_user.user_id == user && m->msg == text);
    });
    return found;
  };
  FramesUntil([&] {
    if (UIMenu_Button_Social* tab = UIMenu_Button_Social::instance()) tab->RefreshChatUpdateTime(0.0f);
    return seen(other_id_, "welcome in");
  }, 900, true);
  EXPECT_TRUE(seen(other_id_, "welcome in")) << "the other's line in the client's chat";
  for (int tries = 0; tries < 5 && UISocial::instance()->current_tab() != 0; ++tries) {
    Driver().Tap("Social/Tabs/Tab0");
    for (int i = 0; i < 30; ++i) Frame();
  }
  for (int i = 0; i < 60; ++i) Frame();
  Driver().Screenshot("client_two_players_chat");
  auto chat = Other(MessageID::Guild_Chat_Recv, {{"slot_id", MsgPackValue(int32_t{0})}});
  bool mine = false;
  const std::shared_ptr<SyncData> sync = chat->get(NetConst::Message_SyncData)->AsRecord<SyncData>();
  ASSERT_NE(sync, nullptr);
  const std::string rows = *sync->map_data.at("/guild").AsRecord<SyncData>()->map_data.at("/chat").AsRecord<SyncData>()
                                ->map_data.at("").Get<std::string>();
  const json table = json::parse(rows);
  for (const json& row : table["r"]) {
    const json line = json::parse(row[3].get<std::string>());
    mine = mine || (line["data_lv1"]["common_user_info"]["user_id"] == my_id &&
                    line["data_lv1"]["msg"] == "thanks, glad to be here");
  }
  EXPECT_TRUE(mine) << "the client's line in the other's chat";
}

}  // namespace
}  // namespace clienttest
