// Two players of one sample server, one of them the client as game_client
// assembles it: signed in to the stand-in social network, it finds the
// other player on its friend list, takes the other's invitation into a
// guild from its mailbox, and each reads the other's lines in the guild
// chat. The other player talks to the server in process. An invitation
// taken by taps lands the player on the guild's page, the guild's chat tells
// of the join, and the player's profile names the guild.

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
#include "ui/screens/social/mail/UIMail_Box.h"
#include "ui/screens/social/mail/UIMail_Item.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/social/SocialHooks.h"
#include "refdata/constants/GameConstGuild.h"
#include "refdata/strings/StringManager.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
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
  // The other player logs in with its social id and founds a guild.
  void OtherFoundsAGuild(const std::string& name) {
    auto login = Other(MessageID::Login, {{"uuid", MsgPackValue(std::string("device-other"))},
                                          {"fb_id", MsgPackValue(std::string("social-other"))}});
    ASSERT_TRUE(login->succeeded());
    other_id_ = static_cast<int32_t>(login->getLong("client_id"));
    other_session_ = static_cast<int32_t>(login->getLong(NetConst::Message_SessionID));
    SampleWallet::SetGold(server->answers(), other_id_, 5000);
    ASSERT_TRUE(Other(MessageID::Guild_Create_CheckName, {{"name", MsgPackValue(name)}})->succeeded());
    ASSERT_TRUE(Other(MessageID::Guild_Create_Establish, {{"icon", MsgPackValue(int32_t{1})},
                                                          {"background", MsgPackValue(int32_t{1})},
                                                          {"recruitment_type", MsgPackValue(int32_t{3})}})
                    ->succeeded());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  int32_t other_id_ = 0;
  int32_t other_session_ = 0;
};

TEST_F(TwoPlayersClientTest, AFriendsInvitationBringsThePlayerIntoItsGuildAndEachReadsTheOthersLines) {
  OtherFoundsAGuild("Night Pair");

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
    // The chat's other rows (a member joining, say) carry no words.
    const json& lv1 = line.at("data_lv1");
    mine = mine || (lv1.at("common_user_info").at("user_id") == my_id &&
                    lv1.value("msg", std::string()) == "thanks, glad to be here");
  }
  EXPECT_TRUE(mine) << "the client's line in the other's chat";
}

// The player takes the invitation by taps: the mailbox's row, the mail's
// accept. The lobby lands on the guild's own page, the guild's chat tells
// of the player joining, and the player's own profile names the guild.
TEST_F(TwoPlayersClientTest, AnInvitationTakenFromTheMailboxLandsOnTheGuildsPageToldInItsChatAndNamedInTheProfile) {
  // The client's player comes first: the server's seed account.
  Start();
  FramesUntil([&] { return Showing("lobby") && UIMenu::instance()->CurrentSelectedMenu() == 3; }, 900);
  Frames(30);
  player.reset();
  const int32_t my_id = HttpClient::instance().ClientID();
  OtherFoundsAGuild("Night Pair");
  // The player's own profile, seen before: in no guild.
  SocialHooks::Get().open_profile(my_id, "", 0, false);
  FramesUntil([&] { return Showing("profile") && UIProfile::instance()->cur_profile() != nullptr; }, 400, true);
  Frames(20);
  EXPECT_EQ(UIProfile::instance()->txt_guild_name->text(), StringManager::FindUIString("CLAN_NOT_IN_A_CLAN"));
  UIProfile::instance()->Hide();
  Frames(20);
  ASSERT_TRUE(Other(MessageID::Guild_Invite_Req, {{"target_user_id", MsgPackValue(my_id)}})->succeeded());

  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/RightBottom/Mail/Body/Button");
  UIMail_Box* box = UIMail_Box::instance();
  ASSERT_NE(box, nullptr);
  const auto invitation = [&]() -> UIMail_Item* {
    for (UIMail_Item* item : box->item_list()) {
      if (item != nullptr && item->gameObject()->activeInHierarchy() && item->user_mail() != nullptr &&
          item->user_mail()->getBodyValue<int32_t>("client_id") == other_id_) {
        return item;
      }
    }
    return nullptr;
  };
  FramesUntil([&] { return invitation() != nullptr; }, 600, true);
  ASSERT_NE(invitation(), nullptr) << "the other's invitation in the mailbox";
  Frames(30);
  Driver().Tap(Driver().Centre(*invitation()->btn_confim->gameObject()));
  UIMailDetail* detail = UIMailDetail::instance();
  FramesUntil([&] { return detail->gameObject()->activeInHierarchy() && detail->btn_invite_confirm->gameObject()->activeInHierarchy(); },
              400, true);
  Frames(30);
  Driver().Tap(Driver().Centre(*detail->btn_invite_confirm->gameObject()));
  FramesUntil([&] { return GuildScreenKit::MyGuildId() != 0; }, 400, true);
  Frames(60);

  EXPECT_EQ(UIMenu::instance()->CurrentSelectedMenu(), UIMenuPage::kSocial);
  ASSERT_NE(UISocial::instance(), nullptr);
  EXPECT_EQ(UISocial::instance()->current_tab(), 0) << "the guild's own page, not the search";
  EXPECT_TRUE(UISocial_GuildPage::instance()->gameObject()->activeInHierarchy());
  const auto told = [&] {
    bool found = false;
    GuildMessageManager_Client::instance().dic_guild_message().ForEach([&](int64_t, const std::shared_ptr<GuildMessage>& m) {
      found = found || (m != nullptr && m->chat_type == GameConst::Guild::ChatType::Join && m->ack_user.user_id == my_id);
    });
    return found;
  };
  FramesUntil(told, 900, true);
  EXPECT_TRUE(told()) << "the chat's line of the player joining";
  Frames(30);
  Driver().Screenshot("client_invitation_taken");

  SocialHooks::Get().open_profile(my_id, "", 0, false);
  FramesUntil([&] { return Showing("profile") && UIProfile::instance()->cur_profile() != nullptr; }, 400, true);
  FramesUntil([&] { return UIProfile::instance()->txt_guild_name->text() == "Night Pair"; }, 200, true);
  EXPECT_EQ(UIProfile::instance()->txt_guild_name->text(), "Night Pair");
}

}  // namespace
}  // namespace clienttest
